#pragma once
#include "engine/CBaseUpdateObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flash::display {
class DisplayObject;
}
namespace platform::tween {
class Tween;
}

// Runs property tweens on one display object under the game's short ease names and reports
// each step and the end of the last one. The tweens belong to this object: empty() and
// destructor() stop only its own tweens, never another owner's on the same target.
//
// Made with corecode::create<CTweenObject>(object); it joins the update list (it does not block input).
class CTweenObject : public CBaseUpdateObject {
    CORECODE_REFLECT
public:
    using Properties = std::vector<std::pair<std::string, double>>;
    using TargetPtr = std::shared_ptr<flash::display::DisplayObject>;
    using EndedCallback = std::function<void(const TargetPtr&)>;
    using UpdateCallback = std::function<void(const TargetPtr&, bool)>;

    explicit CTweenObject(TargetPtr target);

    // The tween's handle leaves the list; when it was the last one the object completes, then the
    // ended callback runs, then the list is null (a later addTween starts a new one).
    virtual void tweenEnded(const platform::tween::Tween* handle);
    virtual int getTweenIndex(const platform::tween::Tween* handle) const;
    virtual void motionChanged(const TargetPtr& arg);
    // Tweens the target to the end values over `seconds` after `delay` seconds (0 or less: at
    // once), running alongside the tweens already on it. Ease names: "Regular.easeOut" and
    // "Regular.easeIn" (quadratic), "Bounce.easeOut" and "Bounce.easeIn" (elastic, amplitude
    // 0.1, period 0.4); anything else is linear.
    virtual void addTween(const Properties& properties, const std::string& ease, double seconds, double delay = 0);
    // Stops this object's tweens without completing them; the list is empty afterwards.
    virtual void empty();
    virtual void setMotionChangedCallback(UpdateCallback cb);
    virtual void setTweenCallback(EndedCallback cb);
    // Stops this object's running tweens. The callbacks stay: the update list destroys a completed
    // object at the end of its pass, and its owner may start a new round on it.
    void destructor() override;

    // The easing of a name, as addTween applies it.
    static std::function<double(double)> easeFor(const std::string& name);

    std::optional<std::vector<std::shared_ptr<platform::tween::Tween>>> m_Tweens;
    TargetPtr m_pObjToTween;
    EndedCallback m_pTweenEndedCB;
    UpdateCallback m_pTweenUpdateCB;
    bool m_bCheckForComplete = false;
};
