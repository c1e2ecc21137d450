/*
 * Shared fixture for the input tests. SetUp builds a game root on a 1363 by 768 stage, adds the
 * layers in LAYERS order and starts the main timer. It then routes CMouse's inventory hooks to the
 * fixture's selected value and retainClears counter, turns on mouse-up-on-mouse-out, and creates
 * CG::mouse last. TearDown disposes of the mouse and clears the static hooks, catcher factory,
 * flag and sound player so that no test leaks into the next. The helpers build drawn rectangle
 * clips and listeners that log their name, and send presses, releases and moves through the stage
 * as pointer events.
 */
#pragma once
#include "engine/CLayerManager.h"
#include "engine/input/CCustomButton.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "tests/engine/EngineTestEnv.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A game root with its layers on a 1363 x 768 stage, the main timer running and CG::mouse
// installed, with the inventory's selection played by the test.
class InputTest : public EngineTest {
protected:
    // The layers are added in this order. The hit tests expect "gui" to cover "scene", and the
    // release tests expect "black_bars" above the catcher on "mouse".
    static constexpr const char* LAYERS[] = {"scene",   "transitions2", "diaries_blocker", "diaries", "bbt",
                                             "gui",     "blocker",      "dialogs",         "mouse",   "transitions",
                                             "console", "fps",          "black_bars"};

    void SetUp() override {
        EngineTest::SetUp();
        stage()->resize(1363, 768);
        CG::stageWidth = 1363;
        CG::stageHeight = 768;
        CG::root = std::make_shared<CRoot>();
        stage()->addChild(CG::root);
        CG::layers = corecode::create<CLayerManager>();
        for (const char* name : LAYERS) CG::layers->addLayer(name);
        corecode::CMainTimer::start(CG::root.get());
        // Both hooks capture this: selected is read at every call, and retainClears counts each
        // retain-clear request.
        CMouse::setInventoryHooks([this] { return selected; }, [this] { ++retainClears; });
        CMouse::m_bMouseUpOnMouseOut = true;
        CG::mouse = corecode::create<CMouse>();
    }

    void TearDown() override {
        // The mouse is disposed of first, so its listeners and timer callback go away before the
        // hooks into this fixture are cleared.
        if (CG::mouse) CG::mouse->destructor();
        CMouse::setInventoryHooks(nullptr, nullptr);
        CMouse::setCatcherFactory(nullptr);
        CMouse::m_bMouseUpOnMouseOut = false;
        CCustomButton::setSoundPlayer(nullptr);
        EngineTest::TearDown();
    }

    static std::shared_ptr<flash::display::Stage> stage() { return flash::system::Runtime::instance().stage(); }

    // A named clip whose drawing is the rectangle (x, y, w, h) in its parent's coordinates.
    static std::shared_ptr<flash::display::MovieClip> box(const std::string& name, double x, double y, double w,
                                                          double h) {
        auto clip = flash::display::create<flash::display::MovieClip>();
        clip->set_name(name);
        clip->set_x(x);
        clip->set_y(y);
        clip->graphics().beginFill(0x808080);
        // The rectangle is drawn from (0, 0) in the clip's own space while the clip itself is
        // moved to (x, y). Its local coordinates therefore start at its top-left corner, which
        // getMouseX relies on.
        clip->graphics().drawRect(0, 0, w, h);
        clip->graphics().endFill();
        return clip;
    }
    // The same, put on top of a layer's content.
    static std::shared_ptr<flash::display::MovieClip> boxOnLayer(const std::string& layer, const std::string& name,
                                                                 double x, double y, double w, double h) {
        auto clip = box(name, x, y, w, h);
        // addChildToLayer puts the clip above anything already on that layer.
        CG::layers->addChildToLayer(clip, layer);
        return clip;
    }

    // A listener that writes its name to the log.
    corecode::MouseFunc logger(const std::string& name) {
        // The name is copied into the closure, so the listener can outlive the caller's string.
        return [this, name](const corecode::SelectedItem&) { log.push_back(name); };
    }

    // These go through the stage, so the dispatcher sees them as it would see real window events.
    static void press(double x, double y) { stage()->mouseDown(x, y); }
    static void release(double x, double y) { stage()->mouseUp(x, y); }
    static void move(double x, double y) { stage()->mouseMove(x, y); }

    // nullopt means no item is selected, which is the state each test starts in.
    corecode::SelectedItem selected;
    int retainClears = 0;
    std::vector<std::string> log;
};
