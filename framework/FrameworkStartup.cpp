#include "framework/FrameworkStartup.h"

#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "framework/CBbtManager.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "framework/diary/CDiaryManager.h"
#include "framework/transitions/InputBlock.h"

namespace framework {

void installStartupSteps() {
    using Step = CRoot::Step;
    CRoot::setStep(Step::SceneManager, [](CRoot&) { CG::scenes = corecode::create<CSceneManager>(); });
    CRoot::setStep(Step::CaptionBar, [](CRoot&) { CG::bbt = corecode::create<CBbtManager>(); });
    CRoot::setStep(Step::Progress, [](CRoot&) { CG::progress = corecode::create<CProgress>(); });
    // The journal, and a scene change closing its open page.
    CRoot::setStep(Step::Diary, [](CRoot&) {
        CG::diaryManager = corecode::create<CDiaryManager>();
        CG::diaryManager->loadFile("diary.xml");
    });
    CSceneManager::SwapHooks hooks;
    hooks.closeDiaryEntry = [] {
        if (CG::diaryManager) CG::diaryManager->closeDiaryEntry();
    };
    CSceneManager::setSwapHooks(hooks);
    // The game opens on its splash screen; a build without one (the engine's own tests and tools)
    // starts with no scene until someone asks for one.
    CRoot::setStep(Step::FirstScene, [](CRoot&) {
        if (CG::scenes && CSceneManager::isSceneClass("CSplash_scene")) CG::scenes->GotoScene("CSplash_scene");
    });
}

void resetState() {
    CSceneManager::resetStatics();
    InputBlock::reset();
}

} // namespace framework
