#pragma once
#include "framework/kit/Location.h"

// The family tree on the study wall: only to look at.
class CStudyTree_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CStudyTree_scene();

protected:
    kit::SceneTable table() override;
};
