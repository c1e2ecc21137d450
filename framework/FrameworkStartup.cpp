#include "framework/FrameworkStartup.h"

#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "framework/CBbtManager.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "framework/dialogs/CHintManager.h"
#include "framework/gui/CGui.h"
#include "framework/kit/Actions.h"
#include "framework/transitions/InputBlock.h"

namespace framework {

// What a scene change closes before the old scene goes: the hint dialog, blocker included. (The
// journal's open page joins here as closeDiaryEntry.)
void installSwapHooks() {
    CSceneManager::SwapHooks hooks;
    hooks.hideHint = [] {
        if (CG::hintManager) CG::hintManager->hideHint();
    };
    CSceneManager::setSwapHooks(std::move(hooks));
}

void installStartupSteps() {
    using Step = CRoot::Step;
    CRoot::setStep(Step::SceneManager, [](CRoot&) { CG::scenes = corecode::create<CSceneManager>(); });
    // The GUI bar, with the inventory loaded from the save store (before the progress store exists).
    CRoot::setStep(Step::Gui, [](CRoot&) { CG::gui = corecode::create<CGui>(); });
    CRoot::setStep(Step::CaptionBar, [](CRoot&) { CG::bbt = corecode::create<CBbtManager>(); });
    CRoot::setStep(Step::Progress, [](CRoot&) { CG::progress = corecode::create<CProgress>(); });
    // The hints, read once (the progress store already holds which are retired); from here on a
    // scene change closes the hint dialog.
    CRoot::setStep(Step::Hints, [](CRoot&) {
        CG::hintManager = corecode::create<CHintManager>();
        CG::hintManager->loadFile("hints.xml");
        installSwapHooks();
    });
    // The game opens on its splash screen; a build without one (the engine's own tests and tools)
    // starts with no scene until someone asks for one.
    CRoot::setStep(Step::FirstScene, [](CRoot&) {
        if (CG::scenes && CSceneManager::isSceneClass("CSplash_scene")) CG::scenes->GotoScene("CSplash_scene");
    });
}

void resetState() {
    CSceneManager::resetStatics();
    InputBlock::reset();
    // The location kit's record of link targets.
    kit::clearSceneTargets();
}

} // namespace framework
