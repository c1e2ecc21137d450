#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace corecode::sound {
class CSound;
}

// The small action language of the locations: what a hotspot, an animation's end or a picked-up
// item does is usually one of these, or a few of them in a row. Real puzzle logic stays a method.
namespace kit {

using Action = std::function<void()>;

// A scene sound: its id, its path below "external/audio/" and its group. Sounds that must outlive
// the scene change they trigger play in a group of their own.
struct Sound {
    std::string id;
    std::string path;
    std::string group = "current_scene";
    // Extra repetitions; -1 loops until the sound is stopped or its group goes with the scene.
    int loops = 0;
};

// Plays a sound (once, or looping as it says) at volume 1, pan 0; the sound (null without a sound manager).
std::shared_ptr<corecode::sound::CSound> play(const Sound& sound);
// The same at another volume (0 to 1): a knock as loud as it was hard.
std::shared_ptr<corecode::sound::CSound> play(const Sound& sound, double volume);
// Plays a sound of its own group that goes on through the scene change it triggers (a door
// opening), and drops the group when the sound ends.
std::shared_ptr<corecode::sound::CSound> playThroughSceneChange(const Sound& sound);
// Shows a caption tag of the text table.
void showCaption(const std::string& tag);
// GotoScene with the defaults ("fade", 0.08); the target is remembered for the link check.
void gotoScene(const std::string& scene);
// Retires a hint.
void retireHint(int hint);

// The same as actions, for tables.
Action caption(std::string tag);
// Traces the text (when given), then goes to the scene.
Action goTo(std::string scene, std::string traceText = "");
Action sound(Sound sound);
Action hint(int hint);
// Runs the actions in order.
Action both(Action first, Action second);

// Gives the developer console (when it exists) the skip of the puzzle now on screen; the scene
// manager clears it at the next scene change.
void setConsoleSkip(Action skip);
// The same for a puzzle's own method, held weakly: a skip typed after the puzzle went does nothing.
template <class T>
void setConsoleSkip(const std::shared_ptr<T>& puzzle, void (T::*skip)()) {
    setConsoleSkip([weak = std::weak_ptr<T>(puzzle), skip] {
        if (const auto me = weak.lock()) ((*me).*skip)();
    });
}

// Every scene class name a table or a handler has asked for so far, so a test can check that each
// names a registered scene (or one still to be built).
const std::set<std::string>& sceneTargets();
void noteSceneTarget(const std::string& scene);
void clearSceneTargets();

} // namespace kit
