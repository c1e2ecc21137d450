/*
 * Chainable setters of a Tween; times are stored in milliseconds.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {

Tween& Tween::ease(EaseFunction f) {
    // An empty function is ignored, so the current ease is kept.
    if (f) m_ease = std::move(f);
    return *this;
}

Tween& Tween::delay(double seconds) {
    // Seconds become milliseconds; NaN, infinite or non-positive delays become 0.
    m_delay = std::isfinite(seconds) && seconds > 0 ? seconds * 1000 : 0;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> f) {
    m_onComplete = std::move(f);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> f) {
    m_onUpdate = std::move(f);
    return *this;
}

bool Tween::drives(const std::string& property) const {
    return std::any_of(m_props.begin(), m_props.end(), [&](const Property& p) { return p.name == property; });
}

} // namespace platform::tween
