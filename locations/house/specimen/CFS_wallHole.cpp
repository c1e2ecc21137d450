/*
 * Runs the wallpaper hole's two states. Clicking the link in state 1 tears the paper with a sound
 * and writes 3 into the specimen room's wallpaper picture, so the hub shows it torn. Collecting
 * the lens in state 2 retires its hint.
 */
#include "locations/house/specimen/CFS_wallHole.h"

#include "framework/CProgress.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"

CORECODE_METHODS(CFS_wallHole, kit::FrameObject, {"onLensCollected", corecode::method(&CFS_wallHole::onLensCollected)},
                 {"onTearWallpaper", corecode::method(&CFS_wallHole::onTearWallpaper)})

namespace {
const kit::Sound kTear{"wallpaper_tear", "SFX/specimen_scene/wallpaper_tear.ogg"};
}

kit::States CFS_wallHole::states() {
    return {
        kit::state(1).link("wallhole_link", [this] { onTearWallpaper(); }),
        kit::state(2).item("lens", item::telescopeLens, [this] { onLensCollected(); }),
    };
}

void CFS_wallHole::onTearWallpaper() {
    kit::play(kTear);
    setFrame(2);
    // Frame 3 of the hub's wallpaper picture is its torn state, so the hub matches this close-up
    // on return.
    CProgress::SETFRAME(house::key::wallpaper, 3);
}

void CFS_wallHole::onLensCollected() { kit::retireHint(76); }
