// A symbol with every kind of timeline child, drawn headless: a bitmap-filled shape, a vector
// shape with curves, a nested animated clip and an edit text. The frame is also written as a PNG
// ("timeline_picture.png" in the test scratch folder) for a person to look at.
#include "SwfTestFiles.h"
#include "tests/engine/text/GameFontFolder.h"

#include "platform/backend/headless/PngWriter.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/render/Renderer.h"
#include "swf/timeline/MovieClip2.h"
#include "swf/utils/CSwfMemoryManager.h"

#include <gtest/gtest.h>

using swfwriter::TagStream;

namespace {

swfwriter::Matrix at(int x, int y) { return swfwriter::Matrix{std::nullopt, std::nullopt, x * 20, y * 20}; }

swfwriter::Shape rectangle(int id, const swfwriter::FillStyle& fill, int w, int h) {
    swfwriter::Shape s;
    s.id = id;
    s.version = 3;
    s.bounds = {0, w * 20, 0, h * 20};
    s.styles.fills = {fill};
    swfwriter::StyleChange start;
    start.moveTo = std::pair{0, 0};
    start.fill1 = 1;
    s.records = {start, swfwriter::StraightEdge{w * 20, 0}, swfwriter::StraightEdge{0, h * 20},
                 swfwriter::StraightEdge{-w * 20, 0}, swfwriter::StraightEdge{0, -h * 20}};
    return s;
}

// A round blob of four quadratic curves around (r, r).
swfwriter::Shape blob(int id, uint32_t argb, int r) {
    swfwriter::Shape s;
    s.id = id;
    s.version = 3;
    s.bounds = {0, 2 * r * 20, 0, 2 * r * 20};
    s.styles.fills = {swfwriter::FillStyle::solid(argb)};
    swfwriter::StyleChange start;
    start.moveTo = std::pair{r * 20, 0};
    start.fill1 = 1;
    const int t = r * 20;
    s.records = {start, swfwriter::CurvedEdge{t, 0, 0, t}, swfwriter::CurvedEdge{0, t, -t, 0},
                 swfwriter::CurvedEdge{-t, 0, 0, -t}, swfwriter::CurvedEdge{0, -t, t, 0}};
    return s;
}

std::vector<uint8_t> pictureLibrary() {
    // An 8x8 checker of orange and teal as premultiplied ARGB bytes (lossless v2, format 5).
    std::vector<uint8_t> checker;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool odd = (x + y) % 2;
            checker.insert(checker.end(),
                           {0xFF, uint8_t(odd ? 0x20 : 0xF0), uint8_t(odd ? 0xA0 : 0x90), uint8_t(odd ? 0xA0 : 0x20)});
        }
    swfwriter::EditText text;
    text.id = 6;
    text.bounds = {0, 360 * 20, 0, 60 * 20};
    text.fontId = 7;
    text.fontHeight = 32 * 20;
    text.textColor = 0xFF202060;
    text.initialText = "Quillane";

    TagStream spin, main, root;
    spin.placeObject2({.depth = 1, .characterId = 3, .matrix = at(0, 0)}).showFrame();
    spin.placeObject2({.depth = 1, .move = true, .matrix = at(40, 0)}).showFrame().end();
    main.placeObject2({.depth = 1, .characterId = 2, .matrix = at(10, 10), .name = "floor"});
    main.placeObject2({.depth = 2, .characterId = 4, .matrix = at(250, 20), .name = "ball"});
    main.placeObject2({.depth = 3, .characterId = 5, .matrix = at(230, 160), .name = "spinner"});
    main.placeObject2({.depth = 4, .characterId = 6, .matrix = at(20, 220), .name = "title"});
    main.showFrame().end();
    root.defineBitsLossless(2, 1, 5, 8, 8, checker)
        .defineShape(
            rectangle(2, swfwriter::FillStyle::bitmap(1, swfwriter::Matrix{std::pair{400.0, 400.0}}, 0x43), 200, 160))
        .defineShape(blob(3, 0xFF3050D0, 25))
        .defineShape(blob(4, 0xFFD03030, 50))
        .defineSprite(5, 2, spin)
        .defineFontName(7, "plain")
        .defineEditText(text)
        .defineSprite(10, 1, main)
        .exportAssets({{10, "Picture_mc"}});
    return swftest::fileWith(root);
}

class TimelinePicture : public GameFontFolder {};

} // namespace

TEST_F(TimelinePicture, EveryKindOfChildShowsOnScreen) {
    if (IsSkipped()) return;
    swfnew::utils::CSwfMemoryManager::Init(80);
    swfnew::CSwf swf;
    ASSERT_EQ(swftest::load(swf, swftest::Backend::Memory, pictureLibrary()), "");
    auto clip = swf.getMovieClip("Picture_mc");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->numChildren(), 4);
    auto spinner = std::dynamic_pointer_cast<swfnew::movieclip2::MovieClip2>(clip->getChildByName("spinner"));
    ASSERT_TRUE(spinner);
    spinner->nextFrame(); // the nested clip's second frame: its blob moved right by 40

    flash::display::BitmapData frame(400, 300, false, 0xFFFFFFFF);
    platform::render::Renderer::shared().render(*clip, platform::render::RenderTarget::of(frame));
    const char* tmp = std::getenv("QUILLANE_TEST_TMP");
    platform::backend::PngWriter::write(frame, std::string(tmp ? tmp : "/tmp") + "/timeline_picture.png");

    // Checker cells are 20 pixels, sampled smoothly: the middle of the first is orange, of the next teal.
    auto near = [&](int x, int y, uint32_t rgb) {
        const uint32_t p = frame.getPixel(x, y);
        for (int shift : {0, 8, 16})
            if (std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) > 24) return false;
        return true;
    };
    EXPECT_TRUE(near(20, 20, 0xF09020));
    EXPECT_TRUE(near(40, 20, 0x20A0A0));
    EXPECT_EQ(frame.getPixel(300, 70), 0xD03030u);  // the red ball's centre
    EXPECT_EQ(frame.getPixel(295, 185), 0x3050D0u); // the spinner's blob after its move
    EXPECT_EQ(frame.getPixel(255, 185), 0xFFFFFFu); // where it was on frame 1
    int ink = 0;
    for (int y = 222; y < 270; ++y)
        for (int x = 22; x < 200; ++x) ink += frame.getPixel(x, y) != 0xFFFFFF;
    EXPECT_GT(ink, 200); // the edit text drew its letters
    EXPECT_TRUE(messages().empty() || std::none_of(messages().begin(), messages().end(), [](const std::string& m) {
                    return m.find("dont know what it is") != std::string::npos;
                }));
}
