#pragma once
#include "framework/kit/Location.h"

class CFS_clock;

// Close-up of the clock on the upper landing.
class CClock_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CClock_scene();

    std::shared_ptr<CFS_clock> m_pClock;

protected:
    kit::SceneTable table() override;
};
