#pragma once
#include "framework/kit/Location.h"

class CFS_bedCover;

// Under the main bed: the cover hanging over its side, dragged aside, and the bellows behind it.
class CUnderbed_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CUnderbed_scene();

    virtual void onClickBellows();

    std::shared_ptr<CFS_bedCover> m_pBedcover;

protected:
    kit::SceneTable table() override;
};
