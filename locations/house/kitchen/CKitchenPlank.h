#pragma once
#include "framework/kit/FrameObject.h"

#include <functional>

// One of the three planks across the back door ("plankTop", "plankMid", "plankBot", stored under
// the clip's name): 1 nailed on; 2 falling; 3 down.
class CKitchenPlank : public kit::FrameObject {
    CORECODE_REFLECT
public:
    CKitchenPlank(std::shared_ptr<flash::display::MovieClip> clip, std::function<void()> clickCallback);

    virtual bool done();
    virtual void removePlankAnim();
    virtual void removePlank();
    virtual void onPlankClick();

    std::function<void()> m_cbClickPlank;

protected:
    kit::States states() override;
};
