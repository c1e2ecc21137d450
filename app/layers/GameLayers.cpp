#include "app/layers/GameLayers.h"

#include "engine/app/EngineState.h"
#include "platform/state/PlatformState.h"
#include "swf/SwfStartup.h"

namespace quillane {

void installGameLayers() { swfnew::installStartupSteps(); }

void resetGlobalState() {
    swfnew::resetSwfState();
    corecode::resetEngineState();
    platform::resetPlatformState();
}

} // namespace quillane
