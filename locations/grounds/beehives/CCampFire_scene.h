#pragma once
#include "framework/kit/Location.h"

class CFS_firePit;

// The fire pit close up: the shavings laid, lit and fanned until the smoke drives the bees away.
class CCampFire_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CCampFire_scene();
    void init() override;

    // The bees hum on until the fire has been fanned.
    virtual void setSceneSounds();

    std::shared_ptr<CFS_firePit> m_pFire;

protected:
    kit::SceneTable table() override;
};
