#pragma once
#include "framework/kit/Location.h"

class CFS_lensLook;

// The view through the telescope: blurred until its lens is fitted.
class CScopeLook_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CScopeLook_scene();

    std::shared_ptr<CFS_lensLook> m_pLenseLook;

protected:
    kit::SceneTable table() override;
};
