#pragma once
#include "framework/kit/FrameObject.h"

namespace kit {
class OpenThenEnterDoor;
}

// The first landing's way on: 1 dark (only the darkness answers), 2 lit by the fuse box's power,
// with the hotspot up to the upper landing and the bathroom door, which exists only then.
class CFS_landingAccess : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onDarknessClicked();
    virtual void onLandingClicked();

    // The bathroom door of the lit landing; none while it is dark.
    std::shared_ptr<kit::OpenThenEnterDoor> m_pBathroomFS;

protected:
    kit::States states() override;
    void onState(int n) override;
};
