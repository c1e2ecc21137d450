#pragma once
#include "framework/kit/FrameObject.h"

// The book on the church lectern: 1 closed, 2 open on the church key and a journal page. Opening
// it is never stored, so the book is closed again at every visit; the key, once taken, stays taken.
class CFS_churchBook : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onClickKey();
    virtual void onJournalClicked();
    virtual void onBookClick();

protected:
    kit::States states() override;
};
