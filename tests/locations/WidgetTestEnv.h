#pragma once
#include "engine/CObjectUpdateList.h"
#include "engine/CSaveGame.h"
#include "framework/CProgress.h"
#include "framework/FrameworkStartup.h"
#include "tests/engine/input/InputTestEnv.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

// A drag widget on a clip of the scene layer, turned by a pointer the test moves on the stage:
// the engine's root, layers, timer and mouse (InputTest), the update list (tweens) and the
// progress store in a scratch folder.
class WidgetTest : public InputTest {
protected:
    // The widget clip's origin on the stage.
    static constexpr double kPivotX = 500;
    static constexpr double kPivotY = 300;

    void SetUp() override {
        InputTest::SetUp();
        framework::resetState();
        CG::updatelist = corecode::create<CObjectUpdateList>();
        CG::savegame = corecode::create<CSaveGame>("quillane_save");
        CG::persSavegame = corecode::create<CSaveGame>("quillane_persistent_save");
        CG::progress = corecode::create<CProgress>();
    }
    void TearDown() override {
        framework::resetState();
        InputTest::TearDown();
    }

    // A clip turning about its origin at the pivot, its drawing the rectangle (0, 0, w, h).
    static std::shared_ptr<flash::display::MovieClip> pivotClip(const std::string& name, double w, double h) {
        return boxOnLayer("scene", name, kPivotX, kPivotY, w, h);
    }
    // The stage point at `degrees` (clockwise from the x axis) and `radius` from the pivot.
    static std::pair<double, double> at(double degrees, double radius) {
        const double r = degrees * std::numbers::pi / 180;
        return {kPivotX + radius * std::cos(r), kPivotY + radius * std::sin(r)};
    }
    static void pressAt(double degrees, double radius) {
        const auto [x, y] = at(degrees, radius);
        press(x, y);
    }
    // Moves the pointer there and runs a frame, so the widget follows.
    static void dragTo(double degrees, double radius) {
        const auto [x, y] = at(degrees, radius);
        move(x, y);
        frame();
    }
    static void releaseAt(double degrees, double radius) {
        const auto [x, y] = at(degrees, radius);
        release(x, y);
    }
};
