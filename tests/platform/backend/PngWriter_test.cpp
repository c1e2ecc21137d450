/*
 * Writes BitmapData frames with PngWriter and reads them back with libpng's simplified API to
 * check size and colours. Each test runs on the HeadlessApp fixture, writes into a per-process
 * scratch folder, and has that folder removed in TearDown.
 */
#include "tests/platform/backend/HeadlessApp.h"

#include "platform/backend/headless/PngWriter.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Sprite.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

using flash::display::BitmapData;
using platform::backend::PngWriter;

namespace {

struct Rgba {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;
    // Packs the pixel as 0xRRGGBBAA, with alpha last, unlike BitmapData's 0xAARRGGBB.
    uint32_t at(int x, int y) const { // as 0xRRGGBBAA
        const uint8_t* p = &bytes[size_t(y * width + x) * 4];
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
};

Rgba readPng(const std::string& path) {
    // libpng's simplified API requires a zeroed struct with the version set before any read.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    Rgba out;
    // Any failure yields an Rgba of width 0 with no bytes, which the tests catch with their size
    // checks.
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    // Asking for RGBA makes libpng convert whatever the file stores into 8-bit RGBA, so at()
    // always reads four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    out.bytes.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr)) return {};
    out.width = int(image.width);
    out.height = int(image.height);
    return out;
}

std::filesystem::path scratchFolder() {
    const char* root = std::getenv("QUILLANE_TEST_TMP");
    // An empty QUILLANE_TEST_TMP counts as unset; the process id keeps parallel test runs out of
    // each other's folders.
    return std::filesystem::path(root && *root ? root : "/tmp") / ("png-" + std::to_string(::getpid()));
}

std::filesystem::path scratchFile(const std::string& name) {
    std::filesystem::create_directories(scratchFolder());
    return scratchFolder() / name;
}

class PngWriterTest : public quillane::test::HeadlessApp {
protected:
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a missing folder from throwing before the base TearDown
        // runs.
        std::filesystem::remove_all(scratchFolder(), ec);
        HeadlessApp::TearDown();
    }
};

} // namespace

TEST_F(PngWriterTest, AHeadlessFrameWrittenAsPngReadsBackWithTheStageColourAtRenderScale) {
    auto config = smallWindow();
    // A 200-high window with design height 100 gives render scale 1/2, so the frame is 160 x 100.
    // The box spans x 100 to 140 and y 40 to 80, which becomes 50 to 70 and 20 to 40; (60,30)
    // falls inside it and (75,30) falls outside.
    config.designHeight = 100; // the 320 x 200 window renders at half size
    start(config);
    auto box = std::make_shared<flash::display::Sprite>();
    box->graphics().beginFill(0xFFCC00);
    box->graphics().drawRect(100, 40, 40, 40);
    box->graphics().endFill();
    stage()->addChild(box);
    app->runFrames(2);
    const BitmapData* frame = app->renderFrame();
    ASSERT_NE(frame, nullptr);
    const auto path = scratchFile("frame.png");
    ASSERT_TRUE(PngWriter::write(*frame, path.string()));

    const Rgba png = readPng(path.string());
    EXPECT_EQ(png.width, 160);
    EXPECT_EQ(png.height, 100);
    ASSERT_FALSE(png.bytes.empty());
    EXPECT_EQ(png.at(0, 0), 0x336699FFu);
    EXPECT_EQ(png.at(60, 30), 0xFFCC00FFu); // the box, at half its stage position
    EXPECT_EQ(png.at(75, 30), 0x336699FFu);
    EXPECT_EQ(png.at(159, 99), 0x336699FFu);
}

TEST_F(PngWriterTest, TranslucentPixelsAreStoredWithStraightColour) {
    // A transparent 2 x 1 bitmap, so the alpha values set below are kept.
    BitmapData bitmap(2, 1, true, 0);
    bitmap.setPixel32(0, 0, 0x80FF00FF);
    bitmap.setPixel32(1, 0, 0x00000000);
    const auto path = scratchFile("translucent.png");
    ASSERT_TRUE(PngWriter::write(bitmap, path.string()));
    const Rgba png = readPng(path.string());
    ASSERT_EQ(png.width, 2);
    // Premultiplied storage must not leak out as darkened colour.
    EXPECT_EQ(png.at(0, 0), 0xFF00FF80u);
    // Only alpha is checked, because the colour of a fully transparent pixel is not fixed.
    EXPECT_EQ(png.at(1, 0) & 0xFF, 0u);
}

TEST_F(PngWriterTest, AnEmptyBitmapOrAnUnwritablePathFailsWithATrace) {
    BitmapData empty(0, 0);
    BitmapData pixel(1, 1);
    // Clearing first means the count below covers only the two failed writes.
    traces.clear();
    EXPECT_FALSE(PngWriter::write(empty, scratchFile("empty.png").string()));
    EXPECT_FALSE(PngWriter::write(pixel, "/nonexistent-folder/frame.png"));
    EXPECT_EQ(traces.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(scratchFile("empty.png")));
}
