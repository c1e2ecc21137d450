#pragma once
#include "platform/tween/Tween.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace flash::display {
class DisplayObject;
}

namespace platform::tween {

// The tween library: tweens numeric properties over time on the platform clock. Tweens advance once
// per frame from an enter-frame listener on the stage; completions run inside that pass.
class Tweener {
public:
    // Tweens display-object properties by name: "x", "y", "alpha", "rotation", "scaleX", "scaleY",
    // "width", "height". With overwrite, running tweens of the same target and properties stop first.
    // The default ease is an exponential ease-out, as the game's tween calls expect when they set none.
    static std::shared_ptr<Tween> tween(const std::shared_ptr<flash::display::DisplayObject>& target, double seconds,
                                        std::initializer_list<std::pair<const char*, double>> properties,
                                        bool overwrite = true);
    static std::shared_ptr<Tween> tween(const std::shared_ptr<flash::display::DisplayObject>& target, double seconds,
                                        const std::vector<std::pair<std::string, double>>& properties,
                                        bool overwrite = true);
    // Any target: `key` identifies it for stop(); `life` (may be empty) ends the tween when the target dies.
    static std::shared_ptr<Tween> tweenProperties(const void* key, std::weak_ptr<const void> life, double seconds,
                                                  std::vector<Property> properties, bool overwrite = true);

    // While `aside` is set, new tweens wait there instead of running: a screen built ahead of its
    // showing holds still. Null ends it.
    static void holdNewTweens(std::vector<std::shared_ptr<Tween>>* aside);
    // Runs tweens held aside as if they were made now, in their order; stopped ones are left out.
    static void adoptTweens(const std::vector<std::shared_ptr<Tween>>& held);

    // Stops every tween of the target; with complete, each jumps to its end and completes first.
    static void stop(const void* target, bool complete = false);
    static void stopAll();
    // Stops one tween without completing it; the other tweens of its target run on.
    static void stopTween(const std::shared_ptr<Tween>& t);
    // Stops every tween without completing it and leaves the stage alone: the next tween listens
    // to the stage of that time. Part of the reset of the platform's global state.
    static void reset();
    static bool isTweening(const void* target);

    // Advances all tweens to the platform clock; the enter-frame listener calls it.
    static void update();
    static size_t activeCount();
};

} // namespace platform::tween
