/*
 * Runs a set of tweens on one display object and reports when all have ended. addTween starts each
 * tween through Tweener and keeps it in m_Tweens. Each completion removes its tween by handle, and
 * the last removal calls OnComplete and the ended callback. The list then stays null until the
 * next addTween.
 */
#include "framework/CTweenObject.h"

#include "platform/flash/display/DisplayObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweener.h"

CORECODE_METHODS(CTweenObject, CBaseUpdateObject)

CTweenObject::CTweenObject(TargetPtr target) : m_Tweens(std::in_place), m_pObjToTween(std::move(target)) {}

std::function<double(double)> CTweenObject::easeFor(const std::string& name) {
    if (name == "Regular.easeOut") return platform::tween::Easing::quadOut;
    if (name == "Regular.easeIn") return platform::tween::Easing::quadIn;
    if (name == "Bounce.easeOut") return platform::tween::Easing::elasticOut(0.1, 0.4);
    if (name == "Bounce.easeIn") return platform::tween::Easing::elasticIn(0.1, 0.4);
    // Any name not matched above, including an empty one, falls back to linear easing.
    return platform::tween::Easing::linear;
}

int CTweenObject::getTweenIndex(const platform::tween::Tween* handle) const {
    // A null list, after the last tween ended or after destructor, holds no handles.
    if (!m_Tweens) return -1;
    for (std::size_t i = 0; i < m_Tweens->size(); ++i)
        if ((*m_Tweens)[i].get() == handle) return static_cast<int>(i);
    return -1;
}

void CTweenObject::tweenEnded(const platform::tween::Tween* handle) {
    const int index = getTweenIndex(handle);
    // A handle that is not in the list, such as one already dropped by empty, is ignored.
    if (index < 0) return;
    m_Tweens->erase(m_Tweens->begin() + index);
    if (!m_Tweens->empty()) return;
    // Held for the calls: the ended callback may drop this object's last owner.
    const auto keep = self<CTweenObject>();
    OnComplete();
    if (const EndedCallback cb = m_pTweenEndedCB) cb(m_pObjToTween);
    m_Tweens.reset();
}

void CTweenObject::motionChanged(const TargetPtr& arg) {
    if (const UpdateCallback cb = m_pTweenUpdateCB) cb(arg, false);
}

void CTweenObject::addTween(const Properties& properties, const std::string& ease, double seconds, double delay) {
    if (!m_pObjToTween) return;
    // After the last tween ended the list is null; a new round starts a new list.
    if (!m_Tweens) m_Tweens.emplace();
    const auto t = platform::tween::Tweener::tween(m_pObjToTween, seconds, properties, false);
    t->ease(easeFor(ease));
    if (delay > 0) t->delay(delay);
    // The tween's callbacks hold this object weakly, so a tween that outlives it calls nothing.
    // The raw handle serves only to find the entry again.
    const std::weak_ptr<CTweenObject> weak = self<CTweenObject>();
    const platform::tween::Tween* handle = t.get();
    t->onComplete([weak, handle] {
        if (const auto me = weak.lock()) me->tweenEnded(handle);
    });
    t->onUpdate([weak] {
        if (const auto me = weak.lock()) me->motionChanged(me->m_pObjToTween);
    });
    m_Tweens->push_back(t);
}

void CTweenObject::empty() {
    if (m_Tweens)
        for (const auto& t : *m_Tweens) platform::tween::Tweener::stopTween(t);
    // Leaves an empty list rather than a null one, unlike destructor, so no completion callback
    // follows.
    m_Tweens.emplace();
}

void CTweenObject::setMotionChangedCallback(UpdateCallback cb) { m_pTweenUpdateCB = std::move(cb); }
void CTweenObject::setTweenCallback(EndedCallback cb) { m_pTweenEndedCB = std::move(cb); }

void CTweenObject::destructor() {
    if (m_Tweens)
        for (const auto& t : *m_Tweens) platform::tween::Tweener::stopTween(t);
    m_Tweens.reset();
}
