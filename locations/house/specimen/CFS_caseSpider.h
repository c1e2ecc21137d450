#pragma once
#include "framework/kit/FrameObject.h"

// The butterfly case's empty place: 1 empty (takes the spider), 2 the spider in it.
class CFS_caseSpider : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onSpiderDropped();
    virtual void onClickSpiderLink();

protected:
    kit::States states() override;
};
