/*
 * Runs tweens from one process-wide state. Tweens made by tween or tweenProperties are listed
 * there, and update advances them on each enter-frame of the runtime's stage. On each frame update
 * reads start values once the delay has passed, sets eased values, fires callbacks and drops
 * finished tweens. holdNewTweens can divert new tweens into a caller's vector, and adoptTweens
 * later lists them with their clock restarted. Stopping only marks a tween finished; it is removed
 * in update, in stopAll or on a stage change.
 */
#include "platform/tween/Tweener.h"

#include "platform/flash/display/DisplayObject.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {
namespace {
struct State {
    std::vector<std::shared_ptr<Tween>> tweens;
    std::weak_ptr<flash::display::Stage> stage; // the stage our listener is on
    flash::events::ListenerId listener = 0;
    // When set, new tweens are pushed here instead of into tweens.
    std::vector<std::shared_ptr<Tween>>* held = nullptr;
};

State& state() {
    static State s;
    return s;
}

// Tweens advance from the stage's enter-frame; after a runtime reset the stage is new.
void ensureListener() {
    auto stage = flash::system::Runtime::instance().stage();
    auto& s = state();
    if (s.stage.lock() == stage) return;
    s.stage = stage;
    s.tweens.clear(); // tweens of a previous runtime belong to objects of its old world
    s.listener =
        stage->addEventListener(flash::events::Event::ENTER_FRAME, [](flash::events::Event&) { Tweener::update(); });
}

bool accessorFor(flash::display::DisplayObject* o, const std::string& name, Property& p) {
    using D = flash::display::DisplayObject;
    struct Entry {
        const char* name;
        double (D::*get)() const;
        void (D::*set)(double);
    };
    static const Entry kTable[] = {
        {"x", &D::x, &D::set_x},
        {"y", &D::y, &D::set_y},
        {"alpha", &D::alpha, &D::set_alpha},
        {"rotation", &D::rotation, &D::set_rotation},
        {"scaleX", &D::scaleX, &D::set_scaleX},
        {"scaleY", &D::scaleY, &D::set_scaleY},
        {"width", &D::width, &D::set_width},
        {"height", &D::height, &D::set_height},
    };
    for (const auto& e : kTable) {
        if (name != e.name) continue;
        p.name = name;
        // The accessors hold the raw object pointer; update locks the tween's weak reference to
        // the object before calling them each frame.
        p.get = [o, g = e.get] { return (o->*g)(); };
        p.set = [o, s = e.set](double v) { (o->*s)(v); };
        return true;
    }
    return false;
}
} // namespace

std::shared_ptr<Tween> Tweener::tween(const std::shared_ptr<flash::display::DisplayObject>& target, double seconds,
                                      std::initializer_list<std::pair<const char*, double>> properties,
                                      bool overwrite) {
    std::vector<std::pair<std::string, double>> props;
    for (const auto& [n, v] : properties) props.emplace_back(n, v);
    return tween(target, seconds, props, overwrite);
}

std::shared_ptr<Tween> Tweener::tween(const std::shared_ptr<flash::display::DisplayObject>& target, double seconds,
                                      const std::vector<std::pair<std::string, double>>& properties, bool overwrite) {
    std::vector<Property> props;
    // Unknown names are traced and skipped. A null target gets no properties, but its tween still
    // runs its time and calls its callbacks.
    if (target) {
        for (const auto& [name, end] : properties) {
            Property p;
            if (!accessorFor(target.get(), name, p)) {
                flash::utils::trace("tween: unknown property " + name);
                continue;
            }
            p.end = end;
            props.push_back(std::move(p));
        }
    }
    return tweenProperties(target.get(), std::weak_ptr<const void>(target), seconds, std::move(props), overwrite);
}

std::shared_ptr<Tween> Tweener::tweenProperties(const void* key, std::weak_ptr<const void> life, double seconds,
                                                std::vector<Property> properties, bool overwrite) {
    ensureListener();
    auto t = std::make_shared<Tween>();
    t->m_target = key;
    // The target's lifetime is checked only if it was alive at creation; a tween without one runs
    // until it finishes or is stopped.
    t->m_hasLife = !life.expired();
    t->m_life = std::move(life);
    t->m_props = std::move(properties);
    // Non-finite or non-positive durations become 0, which completes the tween on the first frame
    // after the delay.
    t->m_duration = std::isfinite(seconds) && seconds > 0 ? seconds * 1000 : 0;
    t->m_created = flash::system::Runtime::instance().now();
    auto& all = state().tweens;
    // Example: an unfinished tween on the same key that drives x and y keeps only y when a new one
    // drives x; a null key never overwrites.
    if (overwrite && key) {
        for (auto& other : all) {
            if (other->m_target != key || other->m_finished) continue;
            // Properties this tween takes over leave the other one; an emptied tween just stops.
            std::erase_if(other->m_props, [&](const Property& p) { return t->drives(p.name); });
            if (other->m_props.empty()) other->m_finished = true;
        }
    }
    (state().held ? *state().held : all).push_back(t);
    return t;
}

void Tweener::holdNewTweens(std::vector<std::shared_ptr<Tween>>* aside) { state().held = aside; }

void Tweener::adoptTweens(const std::vector<std::shared_ptr<Tween>>& held) {
    ensureListener();
    const double now = flash::system::Runtime::instance().now();
    for (const auto& t : held) {
        if (!t || t->m_finished) continue;
        // The delay counts from adoption, not from creation.
        t->m_created = now;
        state().tweens.push_back(t);
    }
}

void Tweener::stop(const void* target, bool complete) {
    // Works on a copy because the callbacks may start or stop tweens; stopped tweens stay listed
    // until update removes them.
    auto snapshot = state().tweens;
    for (auto& t : snapshot) {
        if (t->m_target != target || t->m_finished) continue;
        t->m_finished = true;
        if (!complete) continue;
        // Completing sets every end value and then calls onUpdate and onComplete, as the last
        // frame of update would.
        for (auto& p : t->m_props)
            if (p.set) p.set(p.end);
        if (t->m_onUpdate) t->m_onUpdate();
        if (t->m_onComplete) t->m_onComplete();
    }
}

void Tweener::stopTween(const std::shared_ptr<Tween>& t) {
    // The tween is only marked here; the next update removes it.
    if (t) t->m_finished = true;
}

void Tweener::stopAll() {
    // Marking first means holders of the shared pointers see these tweens as finished after they
    // leave the list.
    for (auto& t : state().tweens) t->m_finished = true;
    state().tweens.clear();
}

void Tweener::reset() {
    stopAll();
    auto& s = state();
    // With the stage cleared, the next tween attaches a fresh listener.
    if (const auto stage = s.stage.lock(); stage && s.listener != 0)
        stage->removeEventListener(flash::events::Event::ENTER_FRAME, s.listener);
    s.stage.reset();
    s.listener = 0;
    s.held = nullptr;
}

bool Tweener::isTweening(const void* target) {
    const auto& all = state().tweens;
    return std::any_of(all.begin(), all.end(), [&](const auto& t) { return t->m_target == target && !t->m_finished; });
}

size_t Tweener::activeCount() {
    const auto& all = state().tweens;
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [](const auto& t) { return !t->m_finished; }));
}

void Tweener::update() {
    const double now = flash::system::Runtime::instance().now();
    // Callbacks may start or stop tweens: work on a snapshot, new tweens wait for the next frame.
    const auto snapshot = state().tweens;
    for (const auto& t : snapshot) {
        if (t->m_finished) continue;
        // hold keeps the target alive while its setters and callbacks run this frame; a target
        // that is already gone ends the tween without callbacks.
        std::shared_ptr<const void> hold;
        if (t->m_hasLife) {
            hold = t->m_life.lock();
            if (!hold) {
                t->m_finished = true;
                continue;
            }
        }
        const double begin = t->m_created + t->m_delay;
        if (now < begin) continue;
        if (!t->m_started) {
            t->m_started = true;
            // Start values are read once, on the first frame past the delay.
            for (auto& p : t->m_props)
                if (p.get) p.start = p.get();
        }
        const double k = t->m_duration <= 0 ? 1 : std::min(1.0, (now - begin) / t->m_duration);
        // At k = 1 the value is exactly the end, whatever the ease. Example: with a duration of
        // 500 ms begun 250 ms ago, k = 0.5; expoOut gives 0.96875, so a move from 0 to 100 sets
        // 96.875.
        const double e = k >= 1 ? 1 : t->m_ease(k);
        for (auto& p : t->m_props)
            if (p.set) p.set(p.start + (p.end - p.start) * e);
        if (t->m_onUpdate) t->m_onUpdate();
        // If a callback stopped this tween during onUpdate, its onComplete is skipped.
        if (k >= 1 && !t->m_finished) {
            t->m_finished = true;
            if (t->m_onComplete) t->m_onComplete();
        }
    }
    std::erase_if(state().tweens, [](const auto& t) { return t->m_finished; });
}

} // namespace platform::tween
