#pragma once
#include "framework/kit/FrameObject.h"

// The sofa's cushion in its close-up: 1 in place; 2 pulled, the superglue under it; 3 pulled, a
// journal page under it. Only shown, never stored: the cushion is back in place at every visit.
class CFS_sofaCushion : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onJournalClicked();
    virtual void onCollectGlue();
    virtual void onCushionClicked();

protected:
    kit::States states() override;
};
