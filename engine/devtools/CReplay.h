#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/CObject.h"
#include "platform/flash/events/EventDispatcher.h"
#include "platform/flash/geom/Point.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flash::display {
class MovieClip;
}
namespace flash::events {
class MouseEvent;
}
namespace flash::net {
class SharedObject;
}

// The input recorder: writes the player's presses, releases and drags as a compact text and plays
// such a text back by feeding made-up presses and releases to the mouse dispatcher's catcher, so a
// played session can be repeated frame by frame. Idle unless the developer console starts it.
//
// Recording text: events without separators, each "f" + frames since the previous event + a type
// letter ("d" press, "u" release, "m" move while pressed) + x + "," + y, in stage coordinates.
// A stored text is outside input: a text that does not follow this form is refused whole (with a
// trace) before anything plays.
//
// Made once by the start-up with corecode::create<CReplay>() (CG::replay), after CG::mouse.
class CReplay : public corecode::CObject {
    CORECODE_REFLECT
public:
    // The store and its field.
    static constexpr const char* STORE = "needaname";
    static constexpr const char* FIELD = "touches";
    // Recorded releases between two writes of the store.
    static constexpr int SAVE_EVERY = 5;
    // Limits of a text that is accepted for playback.
    static constexpr std::size_t MAX_TEXT = 1 << 20;

    CReplay() = default;
    void init() override;
    void destructor() override;

    // The two recordings built into the program.
    static const std::string& builtInTest();
    static const std::string& builtInKindleTest();

    // Null when the text is a well-formed recording; otherwise why it is not, with the position.
    static std::optional<std::string> checkRecording(std::string_view text);

    // Leaves the recording text as it is: this device has no recording of its own.
    virtual void loadIpadRetinaTest();
    virtual void loadKindleTest();
    virtual void loadTest();
    // Empties the store's field and writes the store.
    virtual void removeFile();
    // A built-in recording by its name, else the store's field (when it holds a text).
    virtual void loadFromFile(const std::optional<std::string>& name);
    // Counts the calls; every SAVE_EVERY-th writes the recording into the store.
    virtual void saveToFile();
    virtual void doMouseMove();
    virtual void doMouseUp();
    virtual void doMouseDown();
    virtual void updatePlaying();
    virtual void getNextTouch();
    virtual void recordMove(const std::string& type);
    virtual void updateRecording();
    virtual void onMouseUp(const flash::events::MouseEvent& event);
    virtual void onMouseDown(const flash::events::MouseEvent& event);
    // The per-frame callback "replay".
    virtual void update();
    // Stops and empties the recording, and writes the empty text to the store.
    virtual void clear();
    virtual void stop();
    // Plays a built-in recording, or the stored one for any other name or none.
    virtual void playback(const std::optional<std::string>& name = std::nullopt);
    virtual void traceout();
    virtual void record();

    std::shared_ptr<flash::net::SharedObject> m_pSO;
    std::optional<std::string> m_szTouches;
    std::deque<std::string> m_aTouches;
    std::vector<std::string> m_aNextTouch;
    std::shared_ptr<corecode::CTimerCallback> m_cbTimer;
    bool m_bRecording = false;
    bool m_bPlaying = false;
    flash::geom::Point m_pLastMouse;
    int m_nFrame = 0;
    std::shared_ptr<flash::display::MovieClip> m_pFingerClip;
    int m_nSaveDelay = 0;

private:
    // Writes the recording into the store now.
    void writeStore();
    // The coordinates of the fetched event; (0, 0) when they do not parse.
    flash::geom::Point nextTouchPoint() const;
    // Puts the pointer where the recording had it: the dispatcher's point and the stage's pointer,
    // which the dispatcher reads again at a release and every frame.
    void movePointerTo(const flash::geom::Point& p);
    void dispatchToCatcher(const char* type);
    void showFinger();

    std::weak_ptr<flash::events::EventDispatcher> m_listenSource;
    flash::events::ListenerId m_downListener = 0;
    flash::events::ListenerId m_upListener = 0;
};
