#pragma once
#include "engine/app/EngineState.h"
#include "platform/state/PlatformState.h"

namespace quillane::test {

// Back to a world before any start-up, for tests of the engine and the layers below it: the
// engine's reset, then the platform's (the same two the game's one reset ends with). Tests of the
// whole game go through the game harness, which resets every layer.
inline void resetEngineState() {
    corecode::resetEngineState();
    platform::resetPlatformState();
}

} // namespace quillane::test
