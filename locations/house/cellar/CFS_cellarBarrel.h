#pragma once
#include "framework/kit/FrameObject.h"

class CBarrelDrag;

// The wine barrel standing on the cellar's hatch: 1 full with the newspaper on it, 2 full, the
// newspaper taken (both open the barrel close-up), 3 drained, to be rolled aside by dragging,
// 4 rolled aside, the hatch open to its close-up.
class CFS_cellarBarrel : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void dragEnd();
    virtual void onBarrelUp();

    std::shared_ptr<CBarrelDrag> m_pBarrelDrag;

protected:
    kit::States states() override;

private:
    void startRolling();
};
