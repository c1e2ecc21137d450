#pragma once
#include "framework/kit/Location.h"

class CFS_atticPainting;

// Close-up of the attic painting, cleaned with turpentine.
class CAtticPainting_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CAtticPainting_scene();

    std::shared_ptr<CFS_atticPainting> m_pPainting;

protected:
    kit::SceneTable table() override;
};
