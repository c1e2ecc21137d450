#pragma once
#include "framework/kit/Location.h"

class CKeyholeLook;

// The look through the specimen room's keyhole (see CKeyholeLook).
class CKeyhole_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CKeyhole_scene();
    void init() override;

    std::shared_ptr<CKeyholeLook> m_pLook;

protected:
    kit::SceneTable table() override;
};
