#pragma once
#include "framework/kit/FrameObject.h"

// The landing drawer: 1 closed, 2 open with the book, 3 open and empty but for a journal page.
// What it shows open is only shown, never stored: every visit finds it closed, and whether the
// book was taken decides what opening it shows.
class CFS_bookDrawer : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onDrawerClicked();
    virtual void onCollectBook();
    virtual void onJournalClicked();

protected:
    kit::States states() override;
};
