#include "platform/flash/system/Runtime.h"

#include "platform/flash/display/DisplayObjectContainer.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/utils/Timer.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>

namespace flash::system {

Runtime& Runtime::instance() {
    static Runtime* rt = new Runtime(); // never destroyed: objects may unregister during exit
    return *rt;
}

Runtime::Runtime() { m_stage = std::make_shared<display::Stage>(); }

double Runtime::now() const { return m_clock ? m_clock() : m_steppedNow; }

void Runtime::setClockSource(std::function<double()> source) { m_clock = std::move(source); }

void Runtime::useSteppedClock(double startMs) {
    m_clock = nullptr;
    m_steppedNow = startMs;
}

void Runtime::advanceTime(double ms) {
    if (m_clock) {
        utils::trace("advanceTime: the clock is real, not stepped");
        return;
    }
    if (ms > 0) m_steppedNow += ms;
}

void Runtime::post(std::function<void()> work) {
    std::lock_guard lock(m_postMutex);
    m_posted.push_back(std::move(work));
}

void Runtime::runPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(m_postMutex);
        batch.swap(m_posted);
    }
    // Work posted while this batch runs waits for the next turn.
    for (auto& w : batch)
        if (w) w();
}

void Runtime::registerTimer(utils::Timer* timer, std::uint64_t serial) {
    for (auto& [s, t] : m_timers)
        if (s == serial) return;
    m_timers.emplace_back(serial, timer);
}

void Runtime::unregisterTimer(std::uint64_t serial) {
    std::erase_if(m_timers, [&](const auto& e) { return e.first == serial; });
}

void Runtime::runTimers() {
    const double t = now();
    const auto snapshot = m_timers;
    for (const auto& [serial, timer] : snapshot) {
        // A listener may have stopped or destroyed a later timer.
        const bool live =
            std::any_of(m_timers.begin(), m_timers.end(), [&](const auto& e) { return e.first == serial; });
        if (live) timer->tick(t);
    }
}

void Runtime::registerEnterFrame(display::DisplayObject* obj, std::uint64_t serial) { m_enterFrame[serial] = obj; }

void Runtime::unregisterEnterFrame(std::uint64_t serial) { m_enterFrame.erase(serial); }

void Runtime::broadcastEnterFrame() {
    if (m_enterFrame.empty()) return;
    // Group the registered objects by the root of their tree, then walk each tree children-first.
    std::vector<const display::DisplayObject*> roots;
    for (const auto& [serial, obj] : m_enterFrame) {
        const display::DisplayObject* r = obj->root();
        if (r != m_stage.get() && std::find(roots.begin(), roots.end(), r) == roots.end()) roots.push_back(r);
    }
    // Off-stage trees in a stable order, the stage's tree last.
    std::sort(roots.begin(), roots.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
    roots.push_back(m_stage.get());

    struct Receiver {
        std::uint64_t serial;
        display::DisplayObject* raw;
        std::weak_ptr<display::DisplayObject> weak; // empty for objects not owned by a shared_ptr
        bool shared;
    };
    std::vector<Receiver> order;
    std::vector<std::pair<const display::DisplayObject*, bool>> stack;
    for (const display::DisplayObject* r : roots) {
        stack.assign(1, {r, false});
        while (!stack.empty()) {
            auto [o, expanded] = stack.back();
            stack.pop_back();
            if (expanded || o->kind() != display::DisplayKind::Container) {
                if (m_enterFrame.count(o->serial())) {
                    auto* raw = const_cast<display::DisplayObject*>(o);
                    auto w = raw->weak_from_this();
                    const bool shared = !w.expired();
                    order.push_back({o->serial(), raw, std::move(w), shared});
                }
                continue;
            }
            stack.push_back({o, true});
            const auto& kids = static_cast<const display::DisplayObjectContainer*>(o)->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({it->get(), false});
        }
    }
    for (auto& r : order) {
        // Skip objects whose listeners an earlier receiver removed (or that it destroyed) during this pass.
        // Registrations are weak: an object whose last owner let go earlier in the pass is skipped.
        std::shared_ptr<display::DisplayObject> hold = r.weak.lock();
        if (r.shared && !hold) continue;
        if (!m_enterFrame.count(r.serial)) continue;
        events::Event e(events::Event::ENTER_FRAME);
        r.raw->dispatchEvent(e);
    }
}

void Runtime::runFrame() {
    runTimers();
    runPosted();
    broadcastEnterFrame();
    ++m_frames;
}

std::shared_ptr<display::Stage> Runtime::stage() { return m_stage; }

void Runtime::reset() {
    m_stage = std::make_shared<display::Stage>();
    m_timers.clear();
    m_enterFrame.clear();
    {
        std::lock_guard lock(m_postMutex);
        m_posted.clear();
    }
    m_clock = nullptr;
    m_steppedNow = 0;
    m_frames = 0;
}

} // namespace flash::system
