#pragma once
#include "framework/kit/Location.h"

class CFS_wallHole;

// The loosened wallpaper close-up: torn away, it shows a hole with the telescope lens in it.
class CWallpaper_scene : public kit::Location {
    CORECODE_REFLECT
public:
    CWallpaper_scene();

    virtual void onDeerClick();

    std::shared_ptr<CFS_wallHole> m_pHole;

protected:
    kit::SceneTable table() override;
};
