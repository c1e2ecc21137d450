#pragma once
#include "framework/kit/Location.h"

class CFS_cellarBarrelSpigot;

// Close-up of the wine barrel: the newspaper lying on it, and its tap hole.
class CBarrel_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CBarrel_scene();

    virtual void onCollectNews();

    std::shared_ptr<CFS_cellarBarrelSpigot> m_pSpigot;

protected:
    kit::SceneTable table() override;
};
