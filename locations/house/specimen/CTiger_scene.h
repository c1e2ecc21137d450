#pragma once
#include "framework/kit/Location.h"

class CFS_tigerEye;
class CFS_tigerMouth;

// The stuffed tiger close-up: a ruby in its empty eye opens its mouth, which holds the kitchen key.
class CTiger_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CTiger_scene();

    std::shared_ptr<CFS_tigerEye> m_pEyeDrop;
    std::shared_ptr<CFS_tigerMouth> m_pMouth;

protected:
    kit::SceneTable table() override;
};
