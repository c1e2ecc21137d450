#pragma once
#include "framework/kit/Location.h"

namespace corecode::sound {
class CSound;
}

// The bathroom floor close up: loose boards that only the sledgehammer gets through.
class CBathFloor_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CBathFloor_scene();

    virtual void onFloorSmashed();
    virtual void onHammerDrop();
    virtual void onFloorClick();

    std::shared_ptr<corecode::sound::CSound> m_pSmashSound;

protected:
    kit::SceneTable table() override;
};
