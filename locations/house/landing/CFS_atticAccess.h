#pragma once
#include "framework/kit/FrameObject.h"

// The attic hatch in the upper landing's ceiling: 1 shut, out of reach but for the umbrella's
// crook; 2 pulled open, the way up into the attic.
class CFS_atticAccess : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onAtticClick();
    virtual void onUmbrellaDropped();

protected:
    kit::States states() override;
};
