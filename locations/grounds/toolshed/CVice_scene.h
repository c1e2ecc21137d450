#pragma once
#include "framework/kit/Location.h"

class CFS_viceVaseline;
class CFS_wrench;
class CFS_wrenchCrank;
class CTweenObject;

// The vice close-up: the square crank on the bench, the vice's thread to grease, and the wrench
// the vice holds until the crank turns it open.
class CVice_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CVice_scene();
    void init() override;
    void destructor() override;

    virtual void onWrenchMoved();
    // The jaw slides open while the crank turns.
    virtual void moveViceOutAnim();
    virtual void onCrankCollected();

    // How far the jaw slides open, in pixels to the left.
    static constexpr double kJawTravel = 18;

    std::shared_ptr<CFS_wrenchCrank> m_pCrankFS;
    std::shared_ptr<CFS_viceVaseline> m_pVaselineFS;
    std::shared_ptr<CFS_wrench> m_pWrench;
    std::shared_ptr<CTweenObject> m_pJawTween;

protected:
    kit::SceneTable table() override;

private:
    void dropJawTween();
};
