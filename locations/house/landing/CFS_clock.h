#pragma once
#include "framework/kit/FrameObject.h"

class CClockPuzzle;

// The clock's panel on the upper landing: 1 closed with its buttons, 2 open with the padlock key.
class CFS_clock : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onClickKey();
    virtual void onClockClick();

    std::shared_ptr<CClockPuzzle> m_pPuzzle;

protected:
    kit::States states() override;
    void onState(int n) override;
};
