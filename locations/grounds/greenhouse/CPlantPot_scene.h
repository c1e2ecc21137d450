#pragma once
#include "framework/kit/Location.h"

class CFS_spiderPot;

// The plant pots close-up: one pot hides a spider and a journal page.
class CPlantPot_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CPlantPot_scene();

    std::shared_ptr<CFS_spiderPot> m_pPot;

protected:
    kit::SceneTable table() override;
};
