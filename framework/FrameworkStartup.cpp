#include "framework/FrameworkStartup.h"

#include "framework/frontend/CTitlePreparation.h"
#include "framework/frontend/CTitleTextEffect.h"

#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "engine/devtools/CCommander.h"
#include "framework/CBbtManager.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "framework/devtools/ConsoleCommands.h"
#include "framework/dialogs/CHintManager.h"
#include "framework/diary/CDiaryManager.h"
#include "framework/gui/CGui.h"
#include "framework/gui/SaveTroubleNotice.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Journal.h"
#include "framework/transitions/InputBlock.h"
// Front-end scenes and the stored full-screen setting.
#include "engine/CFunctions.h"
#include "engine/app/CClassDefs.h"
#include "framework/frontend/FrontEndScenes.h"

namespace framework {

// What a scene change closes before the old scene goes: the journal's open page, the hint dialog
// (blocker included) and the developer console's puzzle skip.
void installSwapHooks() {
    CSceneManager::SwapHooks hooks;
    hooks.closeDiaryEntry = [] {
        if (CG::diaryManager) CG::diaryManager->closeDiaryEntry();
    };
    hooks.hideHint = [] {
        if (CG::hintManager) CG::hintManager->hideHint();
    };
    // The developer console's puzzle skip belongs to the old scene.
    hooks.clearSkipCallback = [] {
        if (CG::commander && CG::commander->m_commandList) CG::commander->m_commandList->clearSkipCallback();
    };
    CSceneManager::setSwapHooks(std::move(hooks));
}

void installStartupSteps() {
    using Step = CRoot::Step;
    // Before the save stores open: one that finds its file damaged tells the player.
    SaveTroubleNotice::install();
    CRoot::setStep(Step::SceneManager, [](CRoot&) { CG::scenes = corecode::create<CSceneManager>(); });
    // The GUI bar, with the inventory loaded from the save store (before the progress store exists).
    CRoot::setStep(Step::Gui, [](CRoot&) { CG::gui = corecode::create<CGui>(); });
    CRoot::setStep(Step::CaptionBar, [](CRoot&) { CG::bbt = corecode::create<CBbtManager>(); });
    CRoot::setStep(Step::Progress, [](CRoot&) { CG::progress = corecode::create<CProgress>(); });
    // The splash, title, options, credits and the two videos; and the window as the player left it (full screen
    // on a first run).
    CClassDefs::addClassList(registerFrontEndScenes);
    CRoot::setStep(Step::FullScreen,
                   [](CRoot&) { CFunctions::setStageToFullScreen(CProgress::GETBOOL("FULLSCREEN", true, true)); });
    // The hints, read once (the progress store already holds which are retired); from here on a
    // scene change closes the hint dialog.
    CRoot::setStep(Step::Hints, [](CRoot&) {
        CG::hintManager = corecode::create<CHintManager>();
        CG::hintManager->loadFile("hints.xml");
        installSwapHooks();
    });
    // The journal.
    CRoot::setStep(Step::Diary, [](CRoot&) {
        CG::diaryManager = corecode::create<CDiaryManager>();
        CG::diaryManager->loadFile("diary.xml");
    });
    // The game opens on its splash screen; a build without one (the engine's own tests and tools)
    // starts with no scene until someone asks for one.
    CRoot::setStep(Step::FirstScene, [](CRoot&) {
        if (CG::scenes && CSceneManager::isSceneClass("CSplash_scene")) CG::scenes->GotoScene("CSplash_scene");
    });
    // Developer console: its commands reach the scenes, the progress store and the inventory.
    installConsoleCommands();
}

void resetState() {
    CSceneManager::resetStatics();
    SaveTroubleNotice::reset();
    InputBlock::reset();
    // The location kit's record of link targets.
    kit::clearSceneTargets();
    // The journal pages the locations asked for.
    kit::clearJournalPages();
    // A title built ahead and never shown, and the title's glows kept for its next showing.
    CTitlePreparation::reset();
    CTitleTextEffect::clearGlowCache();
}

} // namespace framework
