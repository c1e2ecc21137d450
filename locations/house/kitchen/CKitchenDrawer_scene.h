#pragma once
#include "framework/kit/Location.h"

class CFS_cupboard;
class CFS_kitchenDrawer;

// The close-up of the kitchen drawer, whose knob is missing, and the locked cupboard below it.
class CKitchenDrawer_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CKitchenDrawer_scene();

    std::shared_ptr<CFS_kitchenDrawer> m_pDrawer;
    std::shared_ptr<CFS_cupboard> m_pCupboard;

protected:
    kit::SceneTable table() override;
};
