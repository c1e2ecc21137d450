#pragma once
#include "platform/tween/Easing.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::tween {

// One numeric property a tween drives.
struct Property {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
    double end = 0;
    double start = 0; // read when the tween starts, after its delay
};

// A running tween. Configure it right after creating it; the setters return the tween so calls chain.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween& ease(EaseFunction f);
    // Seconds before the tween starts; 0 or less starts at once.
    Tween& delay(double seconds);
    Tween& onComplete(std::function<void()> f);
    Tween& onUpdate(std::function<void()> f);

    const void* target() const { return m_target; }
    bool finished() const { return m_finished; }
    bool drives(const std::string& property) const;

private:
    friend class Tweener;
    const void* m_target = nullptr;
    std::weak_ptr<const void> m_life; // the tween ends quietly when its target is gone
    bool m_hasLife = false;
    std::vector<Property> m_props;
    double m_duration = 0; // ms
    double m_delay = 0;    // ms
    double m_created = 0;
    bool m_started = false;
    bool m_finished = false;
    EaseFunction m_ease = Easing::expoOut;
    std::function<void()> m_onComplete;
    std::function<void()> m_onUpdate;
};

} // namespace platform::tween
