#pragma once
#include "framework/kit/FrameObject.h"

class CTweenObject;

// The block toy's side drawer: 1 shut, 2 sliding out (stored as 3 at once), 3 out with the
// matchstick, 100 pixels right of where the art places it.
class CFS_matchDrawer : public kit::FrameObject {
    CORECODE_REFLECT
public:
    static constexpr double kSlide = 100;

    using FrameObject::FrameObject;
    void init() override;

    virtual void onClickMatches();

    std::shared_ptr<CTweenObject> m_pDrawerTween;

protected:
    kit::States states() override;
    void onState(int n) override;

private:
    // Where the art places the drawer.
    double m_nShutX = 0;
};
