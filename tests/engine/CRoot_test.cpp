/*
 * Tests CRoot start-up, which runs a numbered list of steps whose handlers setStep can replace or
 * remove. CContainerClass::main builds the container with the root inside and runs the start-up.
 * The LoadEffects step calls onSWFsLoaded, and the steps after it run inside that call. With the
 * default steps, the tests expect the globals, layers, text reader, timer and update list to be
 * ready, and per-frame callbacks to be listed in step order.
 */
#include "engine/CLayerManager.h"
#include "engine/CObjectUpdateList.h"
#include "engine/CRandom.h"
#include "engine/CTextTagReader.h"
#include "engine/app/CContainerClass.h"
#include "engine/app/Conf.h"
#include "platform/flash/display/Stage.h"
#include "tests/engine/EngineTestEnv.h"

#include <string>
#include <vector>

namespace {

using Step = CRoot::Step;
using Names = std::vector<std::string>;
using CRootTest = EngineTest;

// The expected log is 1 to 29 and only then "13 returns", so steps 14 to 29 run inside step 13's
// call to onSWFsLoaded.
TEST_F(CRootTest, StartUpRunsEveryStepInOrderWithTheSecondHalfInsideTheEffectsLoad) {
    Names log;
    for (int s = CRoot::FIRST_STEP; s <= CRoot::LAST_STEP; ++s) {
        // s is captured by value so each handler logs its own step.
        CRoot::setStep(static_cast<Step>(s), [&log, s](CRoot& root) {
            log.push_back(std::to_string(s));
            if (static_cast<Step>(s) == Step::LoadEffects) {
                root.onSWFsLoaded();
                log.push_back("13 returns");
            }
        });
    }
    bool barsBeforeFirstScene = true;
    CRoot::setStep(Step::FirstScene, [&](CRoot&) {
        log.push_back("29");
        const auto container =
            std::dynamic_pointer_cast<CContainerClass>(flash::system::Runtime::instance().stage()->getChildAt(0));
        // Records whether the container's left bar exists while the first scene step runs.
        barsBeforeFirstScene = container && container->leftBar() != nullptr;
    });
    flash::system::Runtime::instance().stage()->resize(1920, 1080);
    const auto container = CContainerClass::main();
    Names expected;
    for (int s = 1; s <= 29; ++s) expected.push_back(std::to_string(s));
    expected.push_back("13 returns");
    EXPECT_EQ(log, expected);
    // The bars come last, after the root's init has returned.
    EXPECT_FALSE(barsBeforeFirstScene);
    EXPECT_NE(container->leftBar(), nullptr);
}

// However the second half is reached, through init or the explicit call, SceneManager runs only
// once.
TEST_F(CRootTest, TheSecondHalfRunsOnlyOnce) {
    int runs = 0;
    CRoot::setStep(Step::SceneManager, [&](CRoot&) { ++runs; });
    auto root = std::make_shared<CRoot>();
    flash::system::Runtime::instance().stage()->addChild(root);
    root->init();
    root->onSWFsLoaded();
    EXPECT_EQ(runs, 1);
}

TEST_F(CRootTest, AnUninstalledStepIsSkippedAndTheOthersKeepTheirOrder) {
    Names log;
    CRoot::setStep(Step::SaveGame, [&](CRoot&) { log.push_back("save"); });
    CRoot::setStep(Step::Hints, [&](CRoot&) { log.push_back("hints"); });
    CRoot::setStep(Step::Mouse, [&](CRoot&) { log.push_back("mouse"); });
    // Setting a null handler uninstalls Mouse, so only the two other steps log.
    CRoot::setStep(Step::Mouse, nullptr);
    CContainerClass::main();
    EXPECT_EQ(log, (Names{"save", "hints"}));
}

// A class list added before start-up is run into the registry, and the steps set up the root as
// the container's first child, the globals and thirteen layers.
TEST_F(CRootTest, TheEngineStepsFillTheRegistry) {
    CClassDefs::addClassList(
        [] { corecode::ClassRegistry::add("CListed", [] { return std::make_shared<CRandom>(); }); });
    const auto container = CContainerClass::main();
    EXPECT_TRUE(corecode::ClassRegistry::has("CListed"));
    EXPECT_EQ(CG::root.get(), container->getChildAt(0).get());
    EXPECT_NE(CG::random, nullptr);
    ASSERT_NE(CG::layers, nullptr);
    EXPECT_EQ(CG::root->numChildren(), 13);
    EXPECT_EQ(CG::root->getChildAt(12)->name(), "black_bars");
    EXPECT_NE(CG::conf, nullptr);
    ASSERT_NE(CG::textloader, nullptr);
    // No language configured: the folder name is empty.
    EXPECT_TRUE(traced("CTextTagReader: could not read external/text//text.xml"));
    EXPECT_TRUE(corecode::CMainTimer::started());
    EXPECT_NE(CG::updatelist, nullptr);
}

TEST_F(CRootTest, PerFrameCallbacksRunInTheStartUpOrder) {
    Names ran;
    // Installs a handler for step that registers times callbacks, each logging label.
    const auto add = [&ran](Step step, std::string name, std::string label, int times = 1) {
        CRoot::setStep(step, [&ran, name, label, times](CRoot&) {
            for (int i = 0; i < times; ++i)
                corecode::CMainTimer::addCallback(name, [&ran, label] { ran.push_back(label); });
        });
    };
    add(Step::SaveGame, "saveGame", "saveGame current");
    add(Step::PersistentSaveGame, "saveGame", "saveGame persistent");
    add(Step::SceneManager, "LocManagerUpdate", "LocManagerUpdate");
    add(Step::Mouse, "Cmouse", "Cmouse");
    add(Step::Replay, "replay", "replay");
    add(Step::Gui, "CCustomButton", "CCustomButton", 3);
    add(Step::CaptionBar, "BBT_update", "BBT_update");
    add(Step::MusicAndAmbience, "music and ambience", "music and ambience");
    CContainerClass::main();
    corecode::CMainTimer::addCallback("scene effect", [&ran] { ran.push_back("scene effect"); });
    // The list follows step order, with the engine's own "UpdateList" between "LocManagerUpdate"
    // and "Cmouse", and a callback added after start-up goes last.
    EXPECT_EQ(corecode::CMainTimer::callbackNames(),
              (Names{"saveGame", "saveGame", "LocManagerUpdate", "UpdateList", "Cmouse", "replay", "CCustomButton",
                     "CCustomButton", "CCustomButton", "BBT_update", "music and ambience", "scene effect"}));
    frame();
    // "UpdateList" is missing here because it runs but logs nothing to ran.
    EXPECT_EQ(ran,
              (Names{"saveGame current", "saveGame persistent", "LocManagerUpdate", "Cmouse", "replay", "CCustomButton",
                     "CCustomButton", "CCustomButton", "BBT_update", "music and ambience", "scene effect"}));
}

} // namespace
