#pragma once
#include "framework/kit/FrameObject.h"

// The kitchen drawer: 1 without its knob (the drawer handle alone falls off again); 2 glue on the
// knob hole; 3 knob fitted, shut; 4 open with the hammer (shown for the visit, never stored);
// 5 the hammer taken, shut.
class CFS_kitchenDrawer : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onCollectHammer();
    virtual void onDrawerClick();
    virtual void onOpenDrawer();
    virtual void onHandleDropped();
    virtual void onGlueClicked();
    virtual void onDrawerKnobFallOff();
    virtual void onDrawerKnobNoGlue();
    virtual void onGlueDropped();
    virtual void onDrawerNoKnobClicked();

protected:
    kit::States states() override;

private:
    std::shared_ptr<flash::display::MovieClip> knobFallClip() const;
};
