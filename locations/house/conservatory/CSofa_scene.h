#pragma once
#include "framework/kit/Location.h"

class CFS_sofaCushion;

// The sofa close-up: the cushion hides the superglue and, once that is taken, a journal page.
class CSofa_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CSofa_scene();

    // A click on the sofa beside the cushion.
    virtual void onWrongSofaClick();

    std::shared_ptr<CFS_sofaCushion> m_pSofaCushion;

protected:
    kit::SceneTable table() override;
};
