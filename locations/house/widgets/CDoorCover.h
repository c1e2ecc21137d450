#pragma once
#include "framework/kit/DragController.h"

#include <memory>

class CTweenObject;

// The swinging cover in front of the cellar keyhole. Let go inside +-126 degrees it swings like a
// pendulum until it hangs still at 0; pushed beyond that it falls back 5 degrees and sticks, and
// the angle it sticks at is stored as "lockCoverRot" (which decides whether the keyhole can be
// reached). Every cover starts at the stored angle.
//
// Made with corecode::create<CDoorCover>(clip): per-frame callback "coverUpdate".
class CDoorCover : public kit::DragController {
    CORECODE_REFLECT
public:
    // The swing range: beyond it the cover sticks.
    static constexpr double kSwingLimit = 126;
    // The progress key of the angle the cover last stuck at.
    static constexpr const char* kStoredAngleKey = "lockCoverRot";

    explicit CDoorCover(std::shared_ptr<flash::display::MovieClip> clip);
    void destructor() override;

    // The clip's rotation in -180..180.
    virtual double getCurrentAngle() const;
    virtual void onCoverStuck();
    void update() override;
    virtual void setSwingVars();
    void onMUp() override;
    void onMDown() override;

    bool m_bDragging = false;
    double m_nFingerAng = 0;
    bool m_bRotDirBack = false;
    bool m_bLockBack = false;
    bool m_bEnabled = true;
    double m_nAngle = 0;
    double m_nRotate = 0;
    bool m_bSwinging = false;

private:
    // The fall-back tween; owned, so it never reports to a cover that has gone.
    std::shared_ptr<CTweenObject> m_pStuckTween;
    double m_nStuckTarget = 0;
    bool m_bHaveFingerAng = false;
};
