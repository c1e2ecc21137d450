/*
 * Builds the wallpaper close-up. Back leads to the specimen room, m_pHole is bound from the
 * FS_wallHole clip, and a deer link only shows a caption.
 */
#include "locations/house/specimen/CWallpaper_scene.h"

#include "locations/house/HouseNames.h"
#include "locations/house/specimen/CFS_wallHole.h"

CORECODE_METHODS(CWallpaper_scene, kit::Location, {"onDeerClick", corecode::method(&CWallpaper_scene::onDeerClick)})

using namespace house;

CWallpaper_scene::CWallpaper_scene() : Location(scene::Wallpaper) {}

kit::SceneTable CWallpaper_scene::table() {
    return kit::SceneTable().back(scene::Specimen).frameObject(m_pHole, "FS_wallHole").link("deer_link", [this] {
        onDeerClick();
    });
}

void CWallpaper_scene::onDeerClick() { kit::showCaption("spec5"); }
