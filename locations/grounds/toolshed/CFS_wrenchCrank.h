#pragma once
#include "framework/kit/FrameObject.h"

#include <functional>

// The square crank in the vice: 1 not fitted, 2 fitted, 3 fitted and tried (or turned), 4 turning
// (shown while its animation runs; state 3 is stored at once). The callback runs when the crank
// starts to turn (the vice's jaw slides open).
class CFS_wrenchCrank : public kit::FrameObject {
    CORECODE_REFLECT
public:
    CFS_wrenchCrank(std::shared_ptr<flash::display::MovieClip> clip, std::function<void()> onTurn);

    virtual void onCrankAnimEnd();
    virtual void onCrankPickup();
    virtual void onCrankClick();
    virtual void onWrenchClick();
    virtual void onCrankDropped();
    virtual void onVaselineDropped();

    std::function<void()> m_cbFunc;

protected:
    kit::States states() override;

private:
    void turn();
};
