#pragma once
#include "framework/kit/FrameObject.h"

#include <optional>

namespace flash::display {
class MovieClip;
}

// The drain: 1 low water with the plastic key floating out of reach; 2 filling (shown only while
// the water rises; the full drain is stored at once); 3 full, the key within reach. The floating
// key rises with the water from the frame it was on, and the key to take appears where it stopped.
class CFS_drain : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onClickPlasticKey();
    virtual void onDrainFull();
    virtual void onFillDrain();
    virtual void onDrainClicked();

    struct Point {
        double x = 0;
        double y = 0;
    };

    std::shared_ptr<flash::display::MovieClip> m_pKeyClip;
    // Where and on which frame the rising key stopped; kept for this visit only.
    int m_nCurrFrame = 0;
    std::optional<Point> m_pKeyPos;

protected:
    kit::States states() override;
    void onState(int n) override;
};
