/*
 * Builds the cellar area: the main cellar scene and five close-ups (fuse box, barrel, hatch, the
 * gap under the door and the door lock), then its texts and sounds. fuseboxScene and barrelScene
 * each return a finished close-up, which addCellar puts into the same single insert as the other
 * scenes. A child followed by two extra numbers shows only between those parent frames, so each
 * multi-frame clip swaps its children as its frame changes. Most hotspots share the rectangle and
 * frame range of the picture they sit on.
 */
#include "tools/demo-data/HouseLocations.h"

namespace demodata {

namespace {

// The fuse box close-up: the box with its lid and four screws, the screwdriver, and the main
// switch in its plate (the lever first, as the switch finds it).
ClipSpec fuseboxScene() {
    // A 1363 by 768 stage, like every scene in this area.
    ClipSpec scene = clip("CFusebox_scene_mc", {0, 0, 1363, 768}).withColor(0xFF33302A);
    // Frame 1 shows the lid and frame 2 plays the falling lid. Frame 3 shows the burnt fuse with
    // its hotspot, frame 4 the empty slot with another hotspot, and frame 5 the new fuse. All
    // three fuse states sit at the same (330, 300) inside the box.
    scene.child(
        "FS_fusebox",
        clip("FS_fusebox", {0, 0, 500, 520})
            .withFrames(5)
            .withColor(0xFF5E5E58)
            .saying({"", "", "burnt fuse", "empty slot", "powered"})
            .child("lid", clip("lid", {0, 0, 500, 520}).withColor(0xFF8A8A80).captioned("lid"), 0, 0, 1, 1)
            .child("anim", anim("anim", {0, 0, 500, 520}, 30).withColor(0xFF8A8A80).captioned("lid falls"), 0, 0, 2, 2)
            .child("oldFuse", clip("oldFuse", {0, 0, 80, 140}).withColor(0xFF3A2A22).captioned("burnt"), 330, 300, 3, 3)
            .child("dodgy_fuse_link", hotspot("dodgy_fuse_link", 80, 140), 330, 300, 3, 3)
            .child("slot", clip("slot", {0, 0, 80, 140}).withColor(0xFF202020).captioned("slot"), 330, 300, 4, 4)
            .child("fusedrop_link", hotspot("fusedrop_link", 80, 140), 330, 300, 4, 4)
            .child("newFuse", clip("newFuse", {0, 0, 80, 140}).withColor(0xFFD0C070).captioned("new"), 330, 300, 5, 5),
        430, 120);
    // One screw per corner of the box, which spans x 430 to 930 and y 120 to 640. A 50 px screw at
    // x 880 ends at 930 and one at y 590 ends at 640, flush with the right and bottom edges. The
    // left and top screws sit 20 px in.
    const std::pair<double, double> corners[] = {{450, 140}, {880, 140}, {450, 590}, {880, 590}};
    for (int i = 0; i < 4; ++i) {
        // Clip and instance are both named screw1 to screw4, but every screw's hotspot is named
        // screw_link, so only the parent screw tells them apart.
        const std::string name = "screw" + std::to_string(i + 1);
        // Each screw has three frames: 1 is the screw in place with its hotspot, 2 the turning
        // animation, and 3 the open hole.
        scene.child(
            name,
            clip(name, {0, 0, 50, 50})
                .withFrames(3)
                .withColor(0xFFB0A890)
                .saying({"+", "", "o"}, 24)
                .child("screw_link", hotspot("screw_link", 50, 50), 0, 0, 1, 1)
                .child("anim", anim("anim", {0, 0, 50, 50}, 20).withColor(0xFFC8C0A0).withoutCaption(), 0, 0, 2, 2),
            corners[i].first, corners[i].second);
    }
    // Above the GUI bar, which covers the screen from y 668 down.
    scene.child("screwdriver", clip("screwdriver", {0, 0, 180, 40}).withColor(0xFFC04030).captioned("screwdriver"), 150,
                600);
    // The plate spans y 200 to 370 and its label sits just above, at 165 to 195; both span x 1030
    // to 1170.
    scene.child("switchPlate", clip("switchPlate", {0, 0, 140, 170}).withColor(0xFF45423C).withoutCaption(), 1030, 200);
    scene.child("switchLabel", clip("switchLabel", {0, 0, 140, 30}).withColor(0xFF45423C).captioned("main switch"),
                1030, 165);
    // A bare 1 by 1 holder at (1100, 260), the plate's horizontal middle. The lever is centred on
    // the holder's origin, so a rotation of the holder turns it about its middle. The stop bar
    // sits 75 px below, at y 335 to 339, still inside the plate.
    scene.child("onswitch",
                clip("onswitch", {0, 0, 1, 1})
                    .bare()
                    .child("lever", clip("lever", {-50, -15, 100, 30}).withColor(0xFFD8B040).captioned("lever"), 0, 0)
                    .child("stop", clip("stop", {-50, 0, 100, 4}).withColor(0xFF202020).withoutCaption(), 0, 75),
                1100, 260);
    return scene;
}

// The barrel close-up: the newspaper lying on it and the tap hole that takes the spigot.
ClipSpec barrelScene() {
    // Frames 1 and 2 show the tap hole, with its hotspot over the same rectangle. Frames 2 to 4
    // show the spigot inside it, and only frame 3 shows the running wine below it. The newspaper
    // is a child of the scene, not of the barrel, so the barrel's frames never hide it.
    return clip("CBarrel_scene_mc", {0, 0, 1363, 768})
        .withColor(0xFF2E2418)
        .child(
            "FS_cellarBarrelSpigot",
            clip("FS_cellarBarrelSpigot", {0, 0, 560, 500})
                .withFrames(4)
                .withColor(0xFF6A4426)
                .saying({"wine barrel", "spigot fitted", "wine running", "empty"})
                .child("tapHole", clip("tapHole", {0, 0, 140, 120}).withColor(0xFF3A2414).captioned("tap hole"), 205,
                       300, 1, 2)
                .child("spigot", clip("spigot", {0, 0, 90, 50}).withColor(0xFFB8B8B0).withoutCaption(), 230, 330, 2, 4)
                .child("wine", clip("wine", {0, 0, 30, 140}).withColor(0xFF7A1030).withoutCaption(), 260, 380, 3, 3)
                .child("barrel_link", hotspot("barrel_link", 140, 120), 205, 300, 1, 2),
            480, 140)
        .child("newspaper", clip("newspaper", {0, 0, 260, 110}).withColor(0xFFD8D0B8).captioned("newspaper"), 150, 180);
}

} // namespace

// In FS_cellarBarrel the hatch spans x 0 to 140 and y 150 to 190 in the clip and shows from frame
// 3. In frame 4 the tunnel hotspot covers it, spanning y 130 to 190. The full barrel, its label
// and its hotspots hold frames 1 and 2. The empty barrel stands over the hatch in frame 3. In
// frame 4 it is drawn at x 240, spanning 180 to 300, clear of the hatch.
void addCellar(AreaData& a) {
    // The window and its hotspot share one rectangle, and the small fuse box's hotspot, with no
    // frame range, is there in all four of its states. FS_cellarDoor shows the gap, the lock and
    // their hotspots only on frame 1; frame 2 has one hotspot over the whole door. FS_newspaper
    // alternates hotspots and animations, leaves frame 3 empty and shows the key only on frame 6.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CCellar_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2A2622)
                .child("window", clip("window", {0, 0, 130, 100}).withColor(0xFF4A5A66).captioned("window"), 125, 25)
                .child("window_link", hotspot("window_link", 130, 100), 125, 25)
                .child("FS_sceneFusebox",
                       clip("FS_sceneFusebox", {0, 0, 140, 180})
                           .withFrames(4)
                           .withColor(0xFF6E6E68)
                           .saying({"box + screwdriver", "fuse box", "lid off", "new fuse"}, 20)
                           .child("fusebox_link", hotspot("fusebox_link", 140, 180), 0, 0),
                       80, 300)
                // The barrel stands on the hatch; drained, it rolls right to x 240 and shows it.
                .child(
                    "FS_cellarBarrel",
                    clip("FS_cellarBarrel", {0, 0, 300, 220})
                        .withFrames(4)
                        .withColor(0xFF2F2A24)
                        .withoutCaption()
                        .child("hatch", clip("hatch", {-70, 40, 140, 40}).withColor(0xFF1A120C), 70, 110, 3, 4)
                        .child("fullBarrel",
                               clip("fullBarrel", {-60, -90, 120, 180}).withColor(0xFF6A4426).captioned("wine barrel"),
                               70, 110, 1, 2)
                        // The newspaper on the barrel until it is taken in the barrel's close-up.
                        .child("newspaper",
                               clip("newspaper", {0, 0, 100, 30}).withColor(0xFFD8D0B8).captioned("newspaper"), 20, 28,
                               1, 1)
                        .child("barrel_link", hotspot("barrel_link", 120, 180), 10, 20, 1, 2)
                        .child("barrelInfo",
                               clip("barrelInfo", {0, 0, 80, 60}).withColor(0xFFB8A888).captioned("label"), 190, 60, 1,
                               2)
                        .child("barrelInfo_link", hotspot("barrelInfo_link", 80, 60), 190, 60, 1, 2)
                        .child("barrel", clip("barrel", {-60, -60, 120, 120}).withColor(0xFF7A5230).captioned("empty"),
                               70, 110, 3, 3)
                        .child("barrelAside",
                               clip("barrelAside", {-60, -60, 120, 120}).withColor(0xFF7A5230).withoutCaption(), 240,
                               110, 4, 4)
                        .child("tunnel_link", hotspot("tunnel_link", 140, 60), 0, 130, 4, 4),
                    300, 400)
                .child(
                    "FS_cellarDoor",
                    clip("FS_cellarDoor", {0, 0, 300, 500})
                        .withFrames(2)
                        .withColor(0xFF5A3A22)
                        .saying({"cellar door", "door open"}, 24)
                        .child("gap", clip("gap", {0, 0, 300, 50}).withColor(0xFF1A1410).captioned("gap"), 0, 450, 1, 1)
                        .child("underDoor_link", hotspot("underDoor_link", 300, 50), 0, 450, 1, 1)
                        .child("lock", clip("lock", {0, 0, 60, 80}).withColor(0xFFB08D57).captioned("lock"), 220, 210,
                               1, 1)
                        .child("doorLock_link", hotspot("doorLock_link", 60, 80), 220, 210, 1, 1)
                        .child("door_link", hotspot("door_link", 300, 500), 0, 0, 2, 2),
                    820, 140)
                // Drawn last: the blurred view of someone waking, over the whole cellar.
                .child("wake_up", anim("wake_up", {0, 0, 1363, 768}, 90).withColor(0xB0101010).withoutCaption(), 0, 0),
            fuseboxScene(),
            barrelScene(),
            clip("CHatch_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2A2622)
                .child("hatch", clip("hatch", {0, 0, 420, 300}).withColor(0xFF3A2A1A).captioned("open hatch"), 470, 230)
                .child("tunnel_link", hotspot("tunnel_link", 420, 300), 470, 230),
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
                           .saying({"lock, key inside", "key pushed out", "lock, empty", "key turning", "unlocked"}, 22)
                           .child("keyhole",
                                  clip("keyhole", {0, 0, 120, 80}).withColor(0xFF141010).captioned("keyhole"), 70, 270)
                           .child("screwdriver_link", hotspot("screwdriver_link", 120, 80), 70, 270, 1, 1)
                           .child("poke_anim", anim("poke_anim", {0, 0, 200, 100}, 40), 30, 262, 2, 2)
                           .child("key_link", hotspot("key_link", 120, 80), 70, 270, 3, 3)
                           .child("anim", anim("anim", {0, 0, 200, 100}, 40), 30, 262, 4, 4)
                           // Hangs from its pivot above the keyhole; the animations' names show below it.
                           .child("cover", clip("cover", {-30, 0, 60, 60}).withColor(0xFFB08D57), 130, 232),
                       300, 150)
                // Turns about its origin at the left end.
                .child("handle", clip("handle", {-25, -25, 260, 50}).withColor(0xFFC8A040), 780, 330),
        });
    // In FS_cellarKeyhole the keyhole has no frame range, while its two hotspots and two
    // animations take frames 1 to 4. The unlocked frame 5 therefore shows only the keyhole and the
    // cover, which spans y 232 to 292 and overlaps the keyhole's top edge at 270.
    a.texts.insert(a.texts.end(), {
                                      {"cellar3", "The window is far too high to reach."},
                                      {"cellar4", "There is a gap under the door."},
                                      {"cellar2", "A big old barrel, still full of wine. Far too heavy to move."},
                                      {"cellar7", "That fuse is burnt. I cannot pull it out with my fingers."},
                                      {"cellar8", "Power! I can hear the house hum upstairs."},
                                      {"cellar9", "A hatch! There was a way out under the barrel all along."},
                                      {"cellar10", "It will not budge while it is full."},
                                      {"cellar11", "An empty slot. A new fuse would fit."},
                                      {"tunnel1", "It is pitch dark down here."},
                                  });
    // Eleven sounds, one of them under SFX/shared and one under SFX/yard_scene, share the same two
    // tones and the same two trailing numbers.
    for (const char* path :
         {"SFX/shared/unscrew.ogg", "SFX/cellar_scene/fuse_plate_off.ogg", "SFX/cellar_scene/pull_old_fuse.ogg",
          "SFX/cellar_scene/insert_fuse.ogg", "SFX/cellar_scene/fuse_on.ogg", "SFX/cellar_scene/electricity_on.ogg",
          "SFX/cellar_scene/fuse_auto_off.ogg", "SFX/cellar_scene/add_spigot.ogg", "SFX/cellar_scene/turn_spigot.ogg",
          "SFX/yard_scene/fill_watering_can.ogg", "SFX/cellar_scene/barrel_moved.ogg"})
        a.sounds.push_back({path, {261.63, 196.0}, 120, 0.4});
    // The newspaper, key, lock and handle sounds share a second tone pair.
    for (const char* path : {"SFX/cellar_scene/newspaper_slide.ogg", "SFX/cellar_scene/screwdriver_push_key.ogg",
                             "SFX/shared/unlock_twice.ogg", "SFX/cellar_scene/try_handle.ogg"})
        a.sounds.push_back({path, {392.0, 329.63}, 120, 0.4});
    // Long enough to go on sounding through the change back to the cellar.
    a.sounds.push_back({"SFX/cellar_scene/door_opens.ogg", {196.0, 174.61, 164.81, 146.83}, 900, 0.4});
}

} // namespace demodata
