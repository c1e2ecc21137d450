/*
 * Returns the engine's process-wide state to that of a process that has started no game, in a
 * fixed order. Pending delays are cancelled first, then every registered sound is stopped and
 * destroyed and the sound manager started afresh. Next the managers reached through CG have their
 * destructors run while CG still holds them, and the console and mouse hooks are cleared. Only
 * then are the timer, CG, the start-up steps, the class lists, the class registry and the random
 * source reset.
 */
#include "engine/app/EngineState.h"

#include "engine/CMainTimer.h"
#include "engine/CSaveGame.h"
#include "engine/UniformRandom.h"
#include "engine/app/CClassDefs.h"
#include "engine/app/CG.h"
#include "engine/app/CRoot.h"
#include "engine/corecode/CConsole.h"
#include "engine/corecode/CPause.h"
#include "engine/devtools/CCommander.h"
#include "engine/devtools/CReplay.h"
#include "engine/devtools/Console.h"
#include "engine/input/CCustomButton.h"
#include "engine/input/CMouse.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/sound/CSound.h"
#include "engine/sound/CSoundManager.h"
#include "engine/sound/StoredVolumes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corecode {

void resetEngineState() {
    // Delays first: an end callback of the earlier game must never reach the next one.
    for (const auto& pause : std::vector(CPause::pending())) pause->destructor();

    // A copy of the registry is walked, so destroying a sound cannot disturb the loop; null
    // entries are skipped.
    const auto sounds = sound::CSoundManager::m_llSounds;
    for (const auto& [id, s] : sounds) {
        if (!s) continue;
        s->stop();
        s->destructor();
    }
    sound::CSoundManager::init();
    sound::StoredVolumes::setReader(nullptr);

    // These destructors run before CG::reset below, which would otherwise drop the pointers they
    // are reached through.
    if (CG::console) CG::console->destructor();
    if (CG::commander) CG::commander->destructor();
    // Comes after the console's and commander's destructors, so the static panel, lines and key
    // listener go last.
    CConsole::reset();
    CCommandList::setGameHooks({});
    if (CG::replay) CG::replay->destructor();
    if (CG::mouse) CG::mouse->destructor();
    CMouse::setCatcherFactory(nullptr);
    CMouse::setInventoryHooks(nullptr, nullptr);
    CMouse::m_bMouseUpOnMouseOut = false;
    CCustomButton::setSoundPlayer(nullptr);
    CSaveGame::setTroubleHandler(nullptr);

    CMainTimer::reset();
    CG::reset();
    CRoot::resetSteps();
    CClassDefs::clearClassLists();
    ClassRegistry::clear();
    UniformRandom::setSource(nullptr);
}

} // namespace corecode
