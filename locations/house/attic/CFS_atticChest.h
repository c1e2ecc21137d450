#pragma once
#include "framework/kit/FrameObject.h"

class CChestRingsDrag;
class CPause;

// The attic chest's lid: 1 locked by its three rings (loose again at every visit), 2 open with the
// gate key, 3 the key taken and a journal page inside.
class CFS_atticChest : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onPuzzleDone();
    // Opens the lid at once (the developer console's skip).
    virtual void skipPuzzle();
    virtual void onJournalClicked();
    virtual void onClickKey();

    std::shared_ptr<CChestRingsDrag> m_pRings;
    std::shared_ptr<CPause> m_pPause;

protected:
    kit::States states() override;
    void onState(int n) override;

private:
    void onRingsReleased(bool snapped, bool solved);
};
