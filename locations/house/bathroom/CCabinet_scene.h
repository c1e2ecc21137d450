/*
 * Declares the cabinet close-up location and the cabinet frame object that its table binds.
 */
#pragma once
#include "framework/kit/Location.h"

class CFS_cabinet;

// The bathroom cabinet close up.
class CCabinet_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CCabinet_scene();

    std::shared_ptr<CFS_cabinet> m_pCabinet;

protected:
    kit::SceneTable table() override;
};
