#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/CObject.h"

#include <memory>

namespace flash::display {
class DisplayObject;
}

// Sways one display object (a reed) by a sum of slow sines, between 0 and about 7.07 degrees;
// each starts at a random count so that reeds sway out of step.
//
// Made with corecode::create<CWindController>(object): init() registers the per-frame callback
// "CWindController".
class CWindController : public corecode::CObject {
    CORECODE_REFLECT
public:
    explicit CWindController(std::shared_ptr<flash::display::DisplayObject> object);
    void init() override;

    // The rotation in degrees at frame count n.
    static double rotationAt(int n);

    virtual void update();
    // Removes the callback and drops the object; safe to call twice.
    void destructor() override;

    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    std::shared_ptr<flash::display::DisplayObject> m_pObject;
    int m_updateCount = 0;
};
