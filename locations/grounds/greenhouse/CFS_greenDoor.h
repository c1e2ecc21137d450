#pragma once
#include "framework/kit/FrameObject.h"

// The overgrown greenhouse door: 1, 2, 3 less overgrowth at each cut of the shears; 4 clear, the
// door opens and the close-up returns to the greenhouse.
class CFS_greenDoor : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onCutVine();
    virtual void onDoorClicked();

    int m_nCurrentFrame = 0;

protected:
    kit::States states() override;
    kit::State always() override;
    void onState(int n) override;
};
