#pragma once
#include "framework/kit/FrameObject.h"

class CPause;

// The barrel's tap hole in its close-up: 1 no spigot (takes one), 2 spigot fitted, 3 the wine
// running out (then the game goes back to the cellar by itself), 4 the barrel empty.
class CFS_cellarBarrelSpigot : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;

    virtual void onBarrelClicked();
    virtual void onSpigotDropped();

    double m_nWineRunTime = 2000;
    std::shared_ptr<CPause> m_pPause;

protected:
    kit::States states() override;
};
