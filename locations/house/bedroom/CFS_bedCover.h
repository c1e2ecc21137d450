#pragma once
#include "framework/kit/FrameObject.h"

class CBedCoverDrag;

// The cover hanging over the side of the main bed, seen from under it: dragged aside along x to
// uncover what lies beneath. One state; nothing is stored, so every visit finds it where the art
// puts it.
class CFS_bedCover : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    // The cover's drag, while the state is shown.
    std::shared_ptr<CBedCoverDrag> m_pDrag;

protected:
    void onState(int n) override;
};
