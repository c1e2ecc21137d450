/*
 * Row builders for State. Each appends to or sets one part of the row and returns *this for
 * chaining. drop depends on call order: it attaches to whichever link was added last.
 */
#include "framework/kit/State.h"

#include "platform/flash/utils/Trace.h"

namespace kit {

State& State::link(std::string child, Action click) {
    m_links.push_back({std::move(child), std::move(click), {}});
    return *this;
}

State& State::drop(std::string item, Action action) {
    // A drop before the first link() has no hotspot to join. It is traced and discarded rather
    // than creating a hotspot.
    if (m_links.empty()) {
        flash::utils::trace("kit::State: drop of " + item + " before any hotspot; ignored");
        return *this;
    }
    m_links.back().drops.emplace_back(std::move(item), std::move(action));
    return *this;
}

State& State::anim(std::string child, Action onEnd, Action onCustom) {
    m_anims.push_back({std::move(child), std::move(onEnd), std::move(onCustom)});
    return *this;
}

State& State::stoppedAnim(std::string child, Action onEnd, Action onCustom) {
    // The trailing false sets Anim::playing. Wiring::build reads it to stop the clip on frame 1
    // instead of playing it.
    m_anims.push_back({std::move(child), std::move(onEnd), std::move(onCustom), false});
    return *this;
}

State& State::item(std::string child, std::string name, Action onTaken) {
    m_items.push_back({std::move(child), std::move(name), std::move(onTaken)});
    return *this;
}

State& State::sound(Sound s) {
    m_sounds.push_back(std::move(s));
    return *this;
}

State& State::store(int frame) {
    // Only the last call counts; without any call the stored frame stays 0.
    m_nStore = frame;
    return *this;
}

State& State::then(Action action) {
    // Repeated then() calls accumulate through both(). For example, state(1).then(a).then(b) keeps
    // both a and b instead of replacing a.
    m_onEnter = both(std::move(m_onEnter), std::move(action));
    return *this;
}

} // namespace kit
