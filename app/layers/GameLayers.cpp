#include "app/layers/GameLayers.h"

#include "engine/CSaveGame.h"
#include "engine/app/ApplicationMain.h"
#include "engine/app/CG.h"
#include "engine/app/EngineState.h"
#include "framework/FrameworkStartup.h"
#include "locations/LocationsStartup.h"
#include "platform/app/Application.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/utils/Trace.h"
#include "platform/state/PlatformState.h"
#include "swf/SwfStartup.h"

namespace quillane {

// A layer joins with one line in each function: its start-up steps here, its reset below.
void installGameLayers() {
    swfnew::installStartupSteps();
    framework::installStartupSteps();
    locations::installStartupSteps();
}

// Top layer first, so a layer's reset may still use the layers below it.
void resetGlobalState() {
    locations::resetState();
    framework::resetState();
    swfnew::resetSwfState();
    corecode::resetEngineState();
    platform::resetPlatformState();
}

int runGame(platform::app::Backend& backend, const GameOptions& options) {
    flash::utils::useTraceLog(options.traceToStandardOutput);
    // Makes every piece of state the end clears before the end is armed, so that a late exit() from
    // a library runs the end while all of it still exists (see setOrderlyEnd).
    resetGlobalState();
    installGameLayers();
    platform::app::Application app(backend, ApplicationMain::appConfig());
    app.setOrderlyEnd([&app] {
        endGame(app);
        flash::utils::stopTraceLog();
    });
    const int status = app.run([](platform::app::Application&) {
        // The save folder is known once the window is open.
        flash::utils::openTraceLog(flash::system::ApplicationStorage::directory() + TRACE_LOG, TRACE_LOG_LIMIT);
        ApplicationMain::start();
    });
    app.end();
    return status;
}

void endGame(platform::app::Application& app) {
    // The player sees the window go at once; what follows needs no window.
    app.close();
    // The stores write from their per-frame callback: what the last frame changed after it ran
    // (the quit came in the same turn, or the display went) is handed over here.
    for (const auto& store : {CG::savegame, CG::persSavegame})
        if (store) store->writeUnwrittenChanges();
    flash::net::SolWriter::instance().waitUntilIdle();
    resetGlobalState();
}

} // namespace quillane
