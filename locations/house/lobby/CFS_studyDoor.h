#pragma once
#include "framework/kit/FrameObject.h"

// The study door seen from the lobby: 1 locked, 2 open (written by the study on its first visit).
class CFS_studyDoor : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onStudyDoorClicked();

protected:
    kit::State always() override;
};
