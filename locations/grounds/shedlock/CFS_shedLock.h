#pragma once
#include "framework/kit/FrameObject.h"

class CShedLockPuzzle;

// The shed lock behind its cover plate: 1 the cover on (the crowbar pries it off), 2 the cover
// off and the sliding-block puzzle on the child "puzzle", built fresh on every visit.
class CFS_shedLock : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    // The cover's animation has ended: the puzzle shows.
    virtual void onCoverOff();
    virtual void onCrowbar();
    virtual void onCoverClick();

    std::shared_ptr<CShedLockPuzzle> m_pPuzzle;

protected:
    kit::States states() override;
    void onState(int n) override;

private:
    bool prying() const;
};
