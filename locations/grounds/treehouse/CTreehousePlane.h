#pragma once
#include "framework/kit/DragController.h"
#include "locations/grounds/treehouse/PlaneSwing.h"

// A toy plane on its string: pressed and turned with the pointer, it swings when let go and comes
// back to rest ("planeUpdate" every frame). A toy: it keeps no state between visits.
class CTreehousePlane : public kit::DragController {
    CORECODE_REFLECT
public:
    explicit CTreehousePlane(std::shared_ptr<flash::display::MovieClip> clip);

    virtual void setSwingVars();

    const PlaneSwing& swing() const { return m_swing; }

    // How far a push may turn the plane from its rest, in degrees.
    double m_nMaxAngle = 60;

protected:
    void onMUp() override;
    void onMDown() override;
    void update() override;

private:
    double rotation() const;

    PlaneSwing m_swing;
};
