#pragma once
#include "framework/kit/FrameObject.h"

// The pot with the spider under it: 1 in place, 2 being lifted (the lifted pot is stored at once),
// 3 lifted, the spider and a journal page showing.
class CFS_spiderPot : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onJournalClicked();
    virtual void onCollectSpider();
    virtual void onPotRemoved();
    virtual void onPotClicked();

protected:
    kit::States states() override;
};
