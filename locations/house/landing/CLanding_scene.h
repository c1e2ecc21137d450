#pragma once
#include "framework/kit/Location.h"

class CFS_landingAccess;
namespace kit {
class TableFrameObject;
}

// The first landing at the top of the lobby stairs: dark until the fuse box has the power back,
// then the way on to the upper landing and the bathroom. Its drawer can be opened at any time, and
// the painting creaks when poked.
class CLanding_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CLanding_scene();

    void init() override;

    virtual void onPaintingPoke();

    std::shared_ptr<kit::TableFrameObject> m_pDrawer;
    std::shared_ptr<CFS_landingAccess> m_pLandingAccess;

protected:
    kit::SceneTable table() override;
};
