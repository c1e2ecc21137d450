#pragma once
#include "framework/kit/Location.h"

// Inside the main bedroom's wardrobe: the coat hanger.
class CWardrobe_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CWardrobe_scene();

    virtual void onClickCoatHanger();

protected:
    kit::SceneTable table() override;
};
