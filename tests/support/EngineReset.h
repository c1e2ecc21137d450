#pragma once
#include "engine/CMainTimer.h"
#include "engine/UniformRandom.h"
#include "engine/app/CClassDefs.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "engine/reflect/ClassRegistry.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/Runtime.h"

namespace quillane::test {

// Back to a world before any start-up: a fresh platform runtime, no per-frame callbacks, an empty
// registry, the engine's own start-up steps only, no registered classes, the default random source,
// no save write still on its way.
inline void resetEngineState() {
    // Saves still on their way go to the folder they were meant for, before a test removes it.
    flash::net::SolWriter::instance().waitUntilIdle();
    flash::system::Runtime::instance().reset();
    corecode::CMainTimer::reset();
    CG::reset();
    CRoot::resetSteps();
    CClassDefs::clearClassLists();
    corecode::ClassRegistry::clear();
    corecode::UniformRandom::setSource(nullptr);
}

} // namespace quillane::test
