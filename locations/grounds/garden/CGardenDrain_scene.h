#pragma once
#include "framework/kit/Location.h"

class CFS_drain;

// The drain close-up: a plastic key floats out of reach until the drain is filled.
class CGardenDrain_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CGardenDrain_scene();

    std::shared_ptr<CFS_drain> m_pDrain;

protected:
    kit::SceneTable table() override;
};
