#pragma once
#include "engine/CTimerCallback.h"
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"
#include "platform/flash/geom/Point.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace flash::display {
class MovieClip;
}

namespace kit {

// The base of every drag widget (door handle, keyhole cover, levers, dials, rings): a press on its
// clip, a release anywhere, and a named per-frame callback, with the pointer read in the clip's
// own coordinates through every rotation and scale above it. All three are unregistered by
// destructor(), and also when the widget is dropped without it, so a widget never outlives its
// owner's scene in the mouse's lists or the timer's.
//
// Made with corecode::create<T>(clip, ...): init() registers the listeners and the callback (none
// for an empty callback name: a widget that only needs the press and the release).
// A widget pressed on one clip but moving another (a lever in its housing, a barrel in its
// picture) passes the clip it is pressed on as `pressClip`; the pointer is still read in `clip`.
class DragController : public corecode::CObject {
    CORECODE_REFLECT
public:
    DragController(std::shared_ptr<flash::display::MovieClip> clip, std::string callbackName,
                   std::shared_ptr<flash::display::MovieClip> pressClip = nullptr);
    ~DragController() override;
    void init() override;
    void destructor() override;

    // The pointer in the clip's own coordinates.
    flash::geom::Point localPointer() const;
    // The direction of the pointer about the clip's origin, in degrees (CAngle::CalcAngle from the
    // origin to the pointer); none when the pointer lies on the origin, where it has no direction.
    std::optional<double> fingerAngle() const;
    // The turn, in degrees within -180..180, that brings the point grabbed at `grabAngle` back
    // under the finger (the drag step of the rotating widgets); 0 when the pointer has no direction.
    double turnToFinger(double grabAngle) const;

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    std::shared_ptr<corecode::CTimerCallback> m_cbTimer;

protected:
    virtual void onMDown() {}
    virtual void onMUp() {}
    // Every frame while registered.
    virtual void update() {}

private:
    void pressed(const corecode::SelectedItem& item);
    void released(const corecode::SelectedItem& item);
    void tick();
    void unregister();

    std::string m_szCallbackName;
    corecode::MouseFunc m_downFunc;
    corecode::MouseFunc m_upFunc;
    std::weak_ptr<flash::display::MovieClip> m_downClip;
    bool m_bRegistered = false;
};

// A clip held down (a key turned in a lock while the button is held): a press on the clip and a
// release anywhere call the owner's actions; no per-frame work. It goes like every drag widget.
class PressAndHold : public DragController {
    CORECODE_REFLECT
public:
    PressAndHold(std::shared_ptr<flash::display::MovieClip> clip, std::function<void()> onPress,
                 std::function<void()> onRelease);
    void destructor() override;

protected:
    void onMDown() override;
    void onMUp() override;

private:
    std::function<void()> m_onPress;
    std::function<void()> m_onRelease;
};

} // namespace kit
