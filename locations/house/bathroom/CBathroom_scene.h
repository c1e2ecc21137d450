#pragma once
#include "framework/kit/Location.h"

class CFS_bathroomFloor;
namespace kit {
class TableFrameObject;
}

// The bathroom off the first landing: the cabinet, the sink with its mirror and the floor that the
// sledgehammer breaks through to the study below; the toilet lid goes up and down, the bath is
// only looked at.
class CBathroom_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CBathroom_scene();

    void init() override;

    virtual void onBathClick();
    virtual void onLooClick();
    virtual void onCabClicked();

    std::shared_ptr<kit::TableFrameObject> m_pSinkLink;
    std::shared_ptr<CFS_bathroomFloor> m_pFloorLink;

protected:
    kit::SceneTable table() override;
};
