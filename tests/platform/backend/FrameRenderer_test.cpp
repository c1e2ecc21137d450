#include "platform/app/FrameRenderer.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Stage.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

using platform::app::FrameRenderer;

TEST(FrameRenderer, ATallWindowIsDrawnAtTheDesignHeightWithTheStageScaledDown) {
    auto stage = std::make_shared<flash::display::Stage>();
    stage->setDesignHeight(768);
    stage->color = 0x336699;
    stage->resize(1920, 1536); // twice the design height: render scale 1/2
    auto box = std::make_shared<flash::display::Sprite>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(200, 100, 100, 60);
    box->graphics().endFill();
    stage->addChild(box);

    FrameRenderer renderer;
    const auto* frame = renderer.render(*stage);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width(), 960);
    EXPECT_EQ(frame->height(), 768);
    EXPECT_EQ(frame->getPixel32(125, 65), 0xFFFF0000u); // the box lands at half its stage position
    EXPECT_EQ(frame->getPixel32(175, 65), 0xFF336699u); // beyond its scaled right edge
    EXPECT_EQ(frame->getPixel32(959, 767), 0xFF336699u);

    // A smaller window is drawn at its own size, into a new buffer.
    stage->resize(400, 300);
    frame = renderer.render(*stage);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width(), 400);
    EXPECT_EQ(frame->getPixel32(250, 130), 0xFFFF0000u);
}

TEST(FrameRenderer, NothingIsDrawnForAMinimisedWindowOrAnImpossibleSize) {
    quillane::test::TraceCapture traces;
    flash::display::Stage stage;
    FrameRenderer renderer;
    stage.resize(0, 0);
    EXPECT_EQ(renderer.render(stage), nullptr);
    // Too wide for any bitmap: refused with one trace, not one per frame.
    stage.resize(100000, 10);
    EXPECT_EQ(renderer.render(stage), nullptr);
    EXPECT_EQ(renderer.render(stage), nullptr);
    EXPECT_EQ(traces.lines().size(), 1u);
    stage.resize(50, 40);
    EXPECT_NE(renderer.render(stage), nullptr);
}
