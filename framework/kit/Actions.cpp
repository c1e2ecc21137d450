/*
 * Implements the kit actions: direct helpers that play a sound, show a caption, change scene or
 * retire a hint through the global managers, each doing nothing when its manager is absent, and
 * factories that wrap each helper in an Action for tables. Every scene asked for, by gotoScene or
 * by goTo when its Action is built, goes into one set that sceneTargets() returns.
 */
#include "framework/kit/Actions.h"

#include "engine/app/CG.h"
#include "engine/devtools/CCommander.h"
#include "engine/sound/CSound.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CBbtManager.h"
#include "framework/CSceneManager.h"
#include "framework/dialogs/CHintManager.h"
#include "platform/flash/utils/Trace.h"

namespace kit {
namespace {
// A function-local static is built on first use, so the set exists whatever the order of static
// initialisation.
std::set<std::string>& targets() {
    static std::set<std::string> names;
    return names;
}
} // namespace

void setConsoleSkip(Action skip) {
    if (CG::commander && CG::commander->m_commandList) CG::commander->m_commandList->setSkipCB(std::move(skip));
}

std::shared_ptr<corecode::sound::CSound> play(const Sound& s) { return play(s, 1.0); }

std::shared_ptr<corecode::sound::CSound> play(const Sound& s, double volume) {
    // Argument order is id, loops, volume, pan 0, path, group.
    return corecode::sound::CSoundManager::playSound(s.id, s.loops, volume, 0.0, s.path, s.group);
}

std::shared_ptr<corecode::sound::CSound> playThroughSceneChange(const Sound& s) {
    auto played = play(s);
    if (played)
        played->setPlaybackCompleteCB(
            [group = s.group](const auto&) { corecode::sound::CSoundManager::removeGroup(group); });
    return played;
}

void showCaption(const std::string& tag) {
    if (CG::bbt) CG::bbt->showText(tag);
}

void gotoScene(const std::string& scene) {
    noteSceneTarget(scene);
    // The target is noted even when there is no scene manager.
    if (CG::scenes) CG::scenes->GotoScene(scene);
}

void retireHint(int hint) {
    if (CG::hintManager) CG::hintManager->setHintState(hint);
}

Action caption(std::string tag) {
    return [tag = std::move(tag)] { showCaption(tag); };
}

Action goTo(std::string scene, std::string traceText) {
    // Noted when the table is made, so walking a scene once checks every link it has.
    noteSceneTarget(scene);
    return [scene = std::move(scene), text = std::move(traceText)] {
        if (!text.empty()) flash::utils::trace(text);
        gotoScene(scene);
    };
}

Action sound(Sound s) {
    return [s = std::move(s)] { play(s); };
}

Action hint(int n) {
    return [n] { retireHint(n); };
}

Action both(Action first, Action second) {
    return [first = std::move(first), second = std::move(second)] {
        // An empty action is skipped, so both(a, nullptr) behaves as a.
        if (first) first();
        if (second) second();
    };
}

const std::set<std::string>& sceneTargets() { return targets(); }
void noteSceneTarget(const std::string& scene) { targets().insert(scene); }
void clearSceneTargets() { targets().clear(); }

} // namespace kit
