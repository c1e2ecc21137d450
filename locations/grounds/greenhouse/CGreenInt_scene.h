#pragma once
#include "framework/kit/Location.h"

// Inside the greenhouse: the empty watering can, and the plant pots' close-up.
class CGreenInt_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CGreenInt_scene();

    virtual void onClickWateringCan();

protected:
    kit::SceneTable table() override;
};
