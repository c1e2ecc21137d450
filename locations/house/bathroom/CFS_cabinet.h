#pragma once
#include "framework/kit/FrameObject.h"

// The bathroom cabinet: 1 shut, 2 open with the vaseline and the medicines. Opening is only shown,
// never stored: every visit finds it shut again.
class CFS_cabinet : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onCabClicked();
    virtual void onClickVaseline();
    virtual void onMedsClick();

protected:
    kit::States states() override;
};
