#include "swf/SwfStartup.h"

#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "engine/input/CMouse.h"
#include "platform/app/Application.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CAssetLoader.h"
#include "swf/CSwf.h"
#include "swf/timeline/MovieClip2.h"
#include "swf/utils/CSwfDrawingBudget.h"
#include "swf/utils/CSwfMemoryManager.h"

namespace swfnew {
namespace {
void stopStartup(const std::string& fileName) {
    const std::string reason = CG::assetLoader ? CG::assetLoader->lastError() : std::string("no asset loader");
    const std::string message = "cannot start: the art library " + fileName + " could not be loaded (" + reason + ")";
    flash::utils::trace(message);
    // Also in a message box: a player who started the game from a desktop launcher has no terminal.
    platform::app::Application::reportFatalError(message);
    if (auto* app = platform::app::Application::current()) app->exit(kExitArtLibraryFailed);
}
} // namespace

void installStartupSteps() {
    using Step = CRoot::Step;
    CRoot::setStep(Step::AssetLoader, [](CRoot&) { CG::assetLoader = std::make_shared<corecode::CAssetLoader>(); });
    CRoot::setStep(Step::ImageBudget, [](CRoot&) { utils::CSwfMemoryManager::Init(80); });
    CRoot::setStep(Step::LoadAssets, [](CRoot&) {
        if (!CG::assetLoader->loadFromAppDataFolder("assets.swf", nullptr, true)) stopStartup("assets.swf");
    });
    CRoot::setStep(Step::LoadEffects, [](CRoot& root) {
        // The rest of the start-up runs from the completion, inside this call.
        auto loaded = [&root](CSwf&) { root.onSWFsLoaded(); };
        if (!CG::assetLoader->libraries().count("assets")) return; // the first library already failed
        if (!CG::assetLoader->loadFromAppDataFolder("effect_assets_flash.swf", loaded, true))
            stopStartup("effect_assets_flash.swf");
    });
    // The mouse's catcher is art of the library; without the library the mouse makes a plain one.
    CMouse::setCatcherFactory([]() -> std::shared_ptr<flash::display::MovieClip> {
        if (!CG::assetLoader || !CG::assetLoader->libraries().count("assets")) return nullptr;
        return CG::assetLoader->getMovieClip("assets:CLink_mc");
    });
}

void resetSwfState() {
    CG::assetLoader.reset();
    utils::CSwfMemoryManager::reset();
    utils::CSwfDrawingBudget::reset();
}

} // namespace swfnew
