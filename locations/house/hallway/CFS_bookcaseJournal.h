#pragma once
#include "framework/kit/FrameObject.h"

// The books in the bookcase close-up: 1 in place, 2 fallen with the journal showing.
class CFS_bookcaseJournal : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onBooksClick();

protected:
    kit::State always() override;
};
