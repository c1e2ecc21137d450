// The journal's scrolling text: the bands it is drawn into, the limits it moves between, and the
// drag with its glide.
#include "tests/framework/diary/DiaryTestEnv.h"

#include "engine/app/TextField.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/text/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

struct BandCase {
    double height;
    std::vector<int> bands;
};

class CScrollingTextBands : public ::testing::TestWithParam<BandCase> {};

// The last band used to be cut to a whole pixel count downwards, so 0.4 px left gave a band of
// no pixels.
TEST_P(CScrollingTextBands, AreBandsOf255WithTheLastOneRoundedUp) {
    EXPECT_EQ(CScrollingText::bandHeights(GetParam().height), GetParam().bands);
}

INSTANTIATE_TEST_SUITE_P(Heights, CScrollingTextBands,
                         ::testing::Values(BandCase{255, {255}}, BandCase{256, {255, 1}},
                                           BandCase{510.4, {255, 255, 1}}, BandCase{510, {255, 255}},
                                           BandCase{40, {40}}, BandCase{0, {}}));

class CScrollingTextTest : public DiaryTest {
protected:
    // A text of n lines in a window of the given height, on the layer "diaries" at y 100.
    std::shared_ptr<CScrollingText> make(int lineCount, double window) {
        auto text = flash::display::create<CScrollingText>(lines(lineCount));
        text->constructTextField(500, window, 0xECE1CD, 40, "hinttext1.ttf");
        text->setMouseDownClip();
        text->set_y(100);
        CG::layers->addChildToLayer(text, "diaries");
        made.push_back(text);
        return text;
    }
    void TearDown() override {
        for (auto& t : made) t->destructor();
        DiaryTest::TearDown();
    }
    std::vector<std::shared_ptr<CScrollingText>> made;
};

TEST_F(CScrollingTextTest, KeepsTheBandsNearItsWindowEachDrawnFromItsOwnRowsOfTheText) {
    const auto text = make(60, 300);
    const auto& field = *text->m_pTextField->m_pTextField;
    EXPECT_TRUE(tracedPart("height: "));
    const std::vector<int> bands = CScrollingText::bandHeights(field.height());
    ASSERT_GT(bands.size(), 8u);
    EXPECT_EQ(text->textHeight(), std::accumulate(bands.begin(), bands.end(), 0));
    // The whole text drawn in one piece, to compare the bands with.
    const int h = text->textHeight();
    flash::display::BitmapData whole(500, h, true, 0);
    field.renderTo({reinterpret_cast<std::uint8_t*>(whole.data()), 500, h, whole.stride()}, {});

    // The bands shown: their tops, each checked against the rows it stands for.
    const auto shownBands = [&] {
        std::vector<int> tops;
        for (const auto& child : text->m_pCapturedTF->children()) {
            const auto bitmap = std::dynamic_pointer_cast<flash::display::Bitmap>(child);
            EXPECT_NE(bitmap, nullptr);
            if (!bitmap) continue;
            const auto& band = *bitmap->bitmapData();
            const int top = static_cast<int>(bitmap->y());
            EXPECT_EQ(top % CScrollingText::BAND_HEIGHT, 0);
            EXPECT_EQ(band.width(), 500);
            EXPECT_EQ(band.height(), bands[static_cast<std::size_t>(top / CScrollingText::BAND_HEIGHT)]);
            bool ink = false;
            for (int y = 0; y < band.height(); ++y)
                for (int x = 0; x < 500; ++x) {
                    EXPECT_EQ(band.getPixel32(x, y), whole.getPixel32(x, top + y))
                        << "band " << top << " at " << x << "," << y;
                    if (band.getPixel32(x, y) != whole.getPixel32(x, top + y)) return tops;
                    ink = ink || (band.getPixel32(x, y) >> 24) != 0;
                }
            EXPECT_TRUE(ink) << "band " << top;
            tops.push_back(top);
        }
        std::sort(tops.begin(), tops.end());
        return tops;
    };
    // At the top: the window (300) and a screen (768) below it, the first five bands.
    EXPECT_EQ(shownBands(), (std::vector<int>{0, 255, 510, 765, 1020}));
    // At the end: the last bands, those of the top dropped.
    text->scroll(-100000);
    const std::vector<int> atEnd = shownBands();
    ASSERT_FALSE(atEnd.empty());
    EXPECT_EQ(atEnd.back(), static_cast<int>((bands.size() - 1) * CScrollingText::BAND_HEIGHT));
    EXPECT_GT(atEnd.front(), 1020);
    // Centred on the stage.
    EXPECT_NEAR(text->m_pCapturedTF->x(), 1363 / 2.0 - 250, 1e-9);
}

enum class Expect { Top, TenDown, Bottom };
struct ClampCase {
    const char* name;
    int lineCount;
    double window;
    std::vector<double> amounts;
    Expect where;
    bool lastMovedFreely;
};

class CScrollingTextClamps : public CScrollingTextTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(CScrollingTextClamps, HoldTheTextBetweenItsTopAndTheBottomOfItsWindow) {
    const ClampCase& c = GetParam();
    const auto text = make(c.lineCount, c.window);
    const double height = text->textHeight();
    bool result = true;
    for (const double a : c.amounts) result = text->scroll(a);
    const double expected = c.where == Expect::Top ? 0 : c.where == Expect::TenDown ? -10 : c.window - height;
    EXPECT_DOUBLE_EQ(text->m_pCapturedTF->y(), expected);
    EXPECT_EQ(result, c.lastMovedFreely);
}

INSTANTIATE_TEST_SUITE_P(Cases, CScrollingTextClamps,
                         ::testing::Values(ClampCase{"LongDownAtTop", 30, 300, {10}, Expect::Top, false},
                                           ClampCase{"LongUpByTen", 30, 300, {-10}, Expect::TenDown, true},
                                           ClampCase{"LongPastTheEnd", 30, 300, {-100000}, Expect::Bottom, false},
                                           ClampCase{
                                               "LongBackPastTheTop", 30, 300, {-100000, 100000}, Expect::Top, false},
                                           ClampCase{"LongZero", 30, 300, {-10, 0}, Expect::TenDown, false},
                                           // A short text used to jump to the bottom of its window on any upward move.
                                           ClampCase{"ShortUp", 3, 600, {-10}, Expect::Top, false},
                                           ClampCase{"ShortDown", 3, 600, {10}, Expect::Top, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class CScrollingTextDrag : public CScrollingTextTest {
protected:
    // Presses on the text at y 300, moves the pointer by each step (a frame each), then moves by
    // the last value and releases in the same frame.
    void drag(const std::vector<double>& steps, double releaseMove) {
        double y = 300;
        press(681, y);
        frame();
        for (const double s : steps) {
            y += s;
            move(681, y);
            frame();
        }
        y += releaseMove;
        move(681, y);
        release(681, y);
    }
    // The text's moves, frame by frame, until it rests (at most `limit` frames).
    std::vector<double> glide(const CScrollingText& text, int limit = 200) {
        std::vector<double> moves;
        double last = text.m_pCapturedTF->y();
        for (int i = 0; i < limit; ++i) {
            frame();
            const double now = text.m_pCapturedTF->y();
            if (now == last) break;
            moves.push_back(now - last);
            last = now;
        }
        return moves;
    }
};

TEST_F(CScrollingTextDrag, FollowsThePointerThenGlidesOnTheMeanOfTheLastThreeMovesLosingAPixelAFrame) {
    const auto text = make(120, 300);
    drag({-10, -20, -30}, -40);
    EXPECT_DOUBLE_EQ(text->m_pCapturedTF->y(), -60);
    EXPECT_TRUE(text->m_bEasing);
    const std::vector<double> moves = glide(*text);
    // The release's move counts twice (the release and the glide's first frame both see it):
    // mean(-30, -40, -40) = -36.67, then one pixel less each frame, ending below one pixel.
    ASSERT_EQ(moves.size(), 36u);
    for (std::size_t k = 0; k < moves.size(); ++k)
        EXPECT_NEAR(moves[k], -110.0 / 3 + 1 + static_cast<double>(k), 1e-9) << "frame " << k;
    EXPECT_FALSE(text->m_bEasing);
    EXPECT_EQ(text->m_nDirection, 0);
    EXPECT_EQ(text->m_nEaseValue, 0);
}

TEST_F(CScrollingTextDrag, AReleaseWithoutMovementInTheLastFrameStartsNoGlide) {
    const auto text = make(120, 300);
    drag({-10, -20, -30}, 0);
    EXPECT_FALSE(text->m_bEasing);
    EXPECT_TRUE(glide(*text).empty());
    EXPECT_DOUBLE_EQ(text->m_pCapturedTF->y(), -60);
}

TEST_F(CScrollingTextDrag, AGlideStopsAtTheLimit) {
    const auto text = make(12, 300);
    const double bottom = 300 - text->textHeight();
    ASSERT_LT(bottom, -80);
    ASSERT_GT(bottom, -400);
    drag({-30, -30, -30}, -30);
    glide(*text);
    EXPECT_DOUBLE_EQ(text->m_pCapturedTF->y(), bottom);
    EXPECT_FALSE(text->m_bEasing);
    // And downwards, back to the top.
    drag({30, 30, 30}, 30);
    glide(*text);
    EXPECT_DOUBLE_EQ(text->m_pCapturedTF->y(), 0);
}

TEST_F(CScrollingTextDrag, APressStopsAGlide) {
    const auto text = make(120, 300);
    drag({-10, -20, -30}, -40);
    frame();
    frame();
    const double y = text->m_pCapturedTF->y();
    press(681, 300);
    frame();
    EXPECT_FALSE(text->m_bEasing);
    EXPECT_DOUBLE_EQ(text->m_pCapturedTF->y(), y);
    release(681, 300);
}

TEST_F(CScrollingTextTest, DestroyedItNeitherListensNorMoves) {
    const auto text = make(120, 300);
    text->destructor();
    text->destructor();
    press(681, 300);
    move(681, 200);
    frame();
    release(681, 200);
    frame();
    EXPECT_DOUBLE_EQ(text->m_pCapturedTF->y(), 0);
}

} // namespace
