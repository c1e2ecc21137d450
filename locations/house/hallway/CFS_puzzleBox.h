#pragma once
#include "framework/kit/FrameObject.h"

class CPuzzleBox;

// Under the hallway rug: 1 the rug over the floor, 2 the rug moved and the board nailed down, 3 the
// board up and the box in the hole, 4 the box out with its strips, 5 the box open with the shack key.
class CFS_puzzleBox : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onClickKey();
    virtual void onBoxClicked();
    virtual void onFloorBoardClicked();
    virtual void onFloorOpened();
    virtual void onRugClicked();

    std::shared_ptr<CPuzzleBox> m_pPuzzle;

protected:
    kit::States states() override;
    void onState(int n) override;
};
