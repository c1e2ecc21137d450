#include "tools/demo-data/HouseLocations.h"

namespace demodata {

void addCellar(AreaData& a) {
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CCellar_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2A2622)
                .child("window_link", hotspot("window_link", 130, 100), 125, 25)
                .child("FS_sceneFusebox",
                       clip("FS_sceneFusebox", {0, 0, 140, 180})
                           .withFrames(4)
                           .child("fusebox_link", hotspot("fusebox_link", 140, 180), 0, 0),
                       80, 300)
                .child("FS_cellarBarrel",
                       clip("FS_cellarBarrel", {0, 0, 300, 220})
                           .withFrames(4)
                           .child("barrel_link", hotspot("barrel_link", 300, 220), 0, 0, 1, 2)
                           .child("barrelInfo_link", hotspot("barrelInfo_link", 80, 60), 220, 0, 1, 2)
                           .child("barrel", clip("barrel", {-110, -90, 220, 180}), 150, 110, 3, 3)
                           .child("tunnel_link", hotspot("tunnel_link", 200, 120), 50, 100, 4, 4),
                       300, 400)
                .child("FS_cellarDoor",
                       clip("FS_cellarDoor", {0, 0, 300, 500})
                           .withFrames(2)
                           .withColor(0xFF5A3A22)
                           .child("underDoor_link", hotspot("underDoor_link", 300, 50), 0, 450, 1, 1)
                           .child("doorLock_link", hotspot("doorLock_link", 60, 80), 220, 210, 1, 1)
                           .child("door_link", hotspot("door_link", 300, 500), 0, 0, 2, 2),
                       820, 140)
                // Drawn last: the blurred view of someone waking, over the whole cellar.
                .child("wake_up", anim("wake_up", {0, 0, 1363, 768}, 90).withColor(0xB0101010), 0, 0),
            clip("CCellarUnderDoor_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF30281E)
                .child("FS_newspaper",
                       clip("FS_newspaper", {0, 0, 900, 300})
                           .withFrames(6)
                           .child("link1", hotspot("link1", 900, 300), 0, 0, 1, 1)
                           .child("anim1", anim("anim1", {0, 0, 700, 200}, 40), 100, 50, 2, 2)
                           .child("link2", hotspot("link2", 900, 300), 0, 0, 4, 4)
                           .child("anim2", anim("anim2", {0, 0, 700, 200}, 40), 100, 50, 5, 5)
                           .child("key", clip("key", {0, 0, 120, 60}), 390, 120, 6, 6),
                       230, 330),
            clip("CCellarDoorLock_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF4A3020)
                .child("FS_cellarKeyhole",
                       clip("FS_cellarKeyhole", {0, 0, 260, 360})
                           .withFrames(5)
                           .child("screwdriver_link", hotspot("screwdriver_link", 120, 80), 70, 270, 1, 1)
                           .child("poke_anim", anim("poke_anim", {0, 0, 200, 100}, 40), 30, 250, 2, 2)
                           .child("key_link", hotspot("key_link", 120, 80), 70, 270, 3, 3)
                           .child("anim", anim("anim", {0, 0, 200, 100}, 40), 30, 250, 4, 4)
                           // Hangs from its pivot above the keyhole.
                           .child("cover", clip("cover", {-30, 0, 60, 60}).withColor(0xFFB08D57), 130, 232),
                       300, 150)
                // Turns about its origin at the left end.
                .child("handle", clip("handle", {-25, -25, 260, 50}).withColor(0xFFC8A040), 780, 330),
        });
    a.texts.insert(a.texts.end(), {
                                      {"cellar3", "The window is far too high to reach."},
                                      {"cellar4", "There is a gap under the door."},
                                  });
    for (const char* path : {"SFX/cellar_scene/newspaper_slide.ogg", "SFX/cellar_scene/screwdriver_push_key.ogg",
                             "SFX/shared/unlock_twice.ogg", "SFX/cellar_scene/try_handle.ogg"})
        a.sounds.push_back({path, {392.0, 329.63}, 120, 0.4});
    // Long enough to go on sounding through the change back to the cellar.
    a.sounds.push_back({"SFX/cellar_scene/door_opens.ogg", {196.0, 174.61, 164.81, 146.83}, 900, 0.4});
}

} // namespace demodata
