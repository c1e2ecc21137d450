#include "app/layers/GameLayers.h"

#include "engine/app/EngineState.h"
#include "framework/FrameworkStartup.h"
#include "locations/LocationsStartup.h"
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

} // namespace quillane
