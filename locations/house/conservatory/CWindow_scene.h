#pragma once
#include "framework/kit/Location.h"

class CFS_brokenGlass;

// The broken window close-up: five shards of glass in the frame, and behind them a pair of shears.
class CWindow_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CWindow_scene();
    void SwitchFrom() override;

    std::shared_ptr<CFS_brokenGlass> m_pWindow;

protected:
    kit::SceneTable table() override;
};
