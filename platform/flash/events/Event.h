/*
 * The base event holds a type string, a bubbles flag, two stop flags and two target pointers.
 * EventDispatcher, a friend, sets the targets and reads the stop flags to end dispatch early.
 */
#pragma once
#include <string>

namespace flash::events {

class EventDispatcher;

class Event {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    // bubbles defaults to false, so a plain event reaches only its target; MouseEvent passes true.
    explicit Event(std::string type, bool bubbles = false) : m_type(std::move(type)), m_bubbles(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    // The object the event was sent to, and the one whose listener runs now (differs while bubbling).
    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }

    // Later objects are skipped, but the remaining listeners on the current object still run.
    void stopPropagation() { m_stopped = true; }
    // Sets both flags, so the rest of this object's listeners and every later object are skipped.
    void stopImmediatePropagation() { m_stopped = m_stoppedImmediate = true; }
    bool propagationStopped() const { return m_stopped; }
    bool immediatePropagationStopped() const { return m_stoppedImmediate; }

private:
    friend class EventDispatcher;
    std::string m_type;
    bool m_bubbles;
    bool m_stopped = false;
    bool m_stoppedImmediate = false;
    // Null until dispatch; dispatchEvent sets it only while it is still null.
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
};

} // namespace flash::events
