#pragma once
#include "engine/reflect/Value.h"
#include "framework/kit/DragController.h"

#include <functional>
#include <memory>

// A door handle pushed down to a limit angle by the finger: reaching the limit calls the handle
// callback (the door tries to open); a handle let go springs back to rest with a short damped
// swing. Clockwise by default (positive angles); m_bLeft turns it the other way. Owners set
// m_nMaxAngle and m_bLeft right after making it, and disable it once the door is open.
//
// Made with corecode::create<CDragDoorHandle>(clip): per-frame callback "handleUpdate".
class CDragDoorHandle : public kit::DragController {
    CORECODE_REFLECT
public:
    using HandleCallback = std::function<void(const corecode::Value& param)>;

    explicit CDragDoorHandle(std::shared_ptr<flash::display::MovieClip> clip);
    void init() override;
    void destructor() override;

    // The callback at the limit and its argument (empty: called without one).
    virtual void setHandleCallback(HandleCallback callback, corecode::Value param = {});
    virtual void handleDragged();
    void update() override;
    virtual void setReleaseVars();
    void onMUp() override;
    void onMDown() override;

    HandleCallback m_cbHandleDragged;
    corecode::Value m_cbHandleParam;
    bool m_bDisabled = false;
    bool m_bLeft = false;
    bool m_bDragging = false;
    bool m_bHandleRelease = false;
    double m_nFingerAng = 0;
    double m_nStartRotation = 0;
    double m_nStartAngle = 0;
    double m_nAngleAmount = 8;
    double m_nAngle = 0;
    double m_nRotate = 0;
    double m_nMaxAngle = 45;

private:
    // The finger's angle at the press was defined (the press was not on the origin).
    bool m_bHaveFingerAng = false;
};
