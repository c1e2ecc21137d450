#include "tools/demo-data/GroundsLocations.h"

namespace demodata {

namespace {

ClipSpec woodlandScene() {
    ClipSpec scene = clip("CWoodland_scene_mc", {0, 0, 1363, 768}).withColor(0xFF24301E).captioned("woodland");
    pictureWithLink(scene, "forest_link", "path to the forest", 0xFF2E4A26, {60, 150, 300, 440});
    pictureWithLink(scene, "moorside_link", "path to the moor", 0xFF6A6A48, {1000, 150, 300, 440});
    // The well as the well close-up leaves it; its hotspot lies over the picture.
    scene.child("FS_sceneWell",
                clip("FS_sceneWell", {0, 0, 300, 260})
                    .withFrames(2)
                    .withColor(0xFF5A5650)
                    .saying({"the old well", "the old well, a bucket on its chain"}, 20),
                530, 330);
    scene.child("well_link", hotspot("well_link", 300, 260), 530, 330);
    return scene;
}

// The wheel's cycle, one text per frame: winding up (1-80), at the top (81-101), winding down
// (102-181), at the bottom (182). Nothing stops it by itself: held, it plays round again.
ClipSpec winchWheel() {
    std::vector<std::string> texts;
    for (int f = 1; f <= 182; ++f)
        texts.push_back(f < 81    ? "wheel: winding up"
                        : f < 102 ? "wheel: top"
                        : f < 182 ? "wheel: winding down"
                                  : "wheel: bottom");
    return clip("wheel", {0, 0, 200, 200})
        .withFrames(182)
        .withColor(0xFF7A5A3A)
        .saying(texts, 20)
        .label(1, "up")
        .label(81, "down");
}

// The handle bar on the wheel: its grip goes round the axle, a frame at each of six places on
// the rim, clear of the wheel's text across its middle.
ClipSpec winchBar() {
    constexpr int kPlaces = 6;
    ClipSpec bar = clip("bar", {0, 0, 10, 10}).bare().withFrames(kPlaces);
    const double spots[kPlaces][2] = {{-15, -95}, {42, -72}, {42, 42}, {-15, 65}, {-72, 42}, {-72, -72}};
    for (int i = 0; i < kPlaces; ++i)
        bar.child("grip", clip("grip", {0, 0, 30, 30}).withColor(0xFFC8A060).withoutCaption(), spots[i][0], spots[i][1],
                  i + 1, i + 1);
    return bar;
}

// The chain hangs from the winch's drum to its hook at the clip's origin, long enough to reach
// the bottom of the shaft; a hung bucket hangs below the hook.
ClipSpec wellChain() {
    return clip("FS_wellChain", {0, 0, 10, 10})
        .bare()
        .withFrames(2)
        .child("links", clip("links", {-6, -800, 12, 800}).withColor(0xFF8A8A8A).withoutCaption(), 0, 0)
        .child("hook", clip("hook", {-14, 0, 28, 24}).withColor(0xFF9A9A9A).withoutCaption(), 0, 0)
        .child("bucket", clip("bucket", {-55, 20, 110, 100}).withColor(0xFF9AA0A8).captioned("bucket"), 0, 0, 2, 2);
}

ClipSpec wellScene() {
    ClipSpec scene = clip("CWell_scene_mc", {0, 0, 1363, 768}).withColor(0xFF1E2620).captioned("the old well");
    scene.child("shaft", clip("shaft", {0, 0, 420, 420}).withColor(0xFF0E0E10).captioned("well shaft"), 380, 250);
    // Where a bucket is hung on the wound-up chain's hook.
    pictureWithLink(scene, "bucket_link", "chain hook", 0xFF3A3A34, {520, 250, 140, 130});
    scene.child("FS_wellChain", wellChain(), 590, 260);
    // The well's front wall hides the chain and the bucket as they go down the shaft.
    scene.child("wall", clip("wall", {0, 0, 480, 298}).withColor(0xFF6A6258).captioned("well wall"), 350, 470);
    scene.child("winch", clip("winch", {0, 0, 460, 80}).withColor(0xFF5A4028).captioned("winch"), 360, 90);
    scene.child("wheel", winchWheel(), 820, 60);
    scene.child("bar", winchBar(), 920, 160);
    return scene;
}

ClipSpec forestScene() {
    ClipSpec scene = clip("CForest_scene_mc", {0, 0, 1363, 768}).withColor(0xFF1C2A1A).captioned("forest");
    scene.child("shack", clip("shack", {0, 0, 520, 460}).withColor(0xFF4A3A2A).withoutCaption(), 430, 140);
    scene.child("FS_sceneShackDoor",
                clip("FS_sceneShackDoor", {0, 0, 240, 330})
                    .withFrames(2)
                    .withColor(0xFF6A4A2A)
                    .saying({"shack door, shut", "shack door, open"}, 22)
                    .child("door_link", hotspot("door_link", 240, 330), 0, 0),
                570, 260);
    return scene;
}

ClipSpec shackDoorScene() {
    const std::vector<std::string> ring = [] {
        std::vector<std::string> texts(30, "ring pulled");
        texts.front() = texts.back() = "door ring";
        return texts;
    }();
    return clip("CShackDoor_scene_mc", {0, 0, 1363, 768})
        .withColor(0xFF2A2018)
        .captioned("shack door")
        .child("door", clip("door", {0, 0, 760, 600}).withColor(0xFF5A4028).withoutCaption(), 300, 40)
        .child(
            "handle",
            clip("handle", {0, 0, 160, 160}).withFrames(30).withColor(0xFF8A8070).saying(ring, 20).label(30, "goStop1"),
            780, 280)
        .child("handle_link", hotspot("handle_link", 160, 160), 780, 280)
        // The keyhole's hotspot is one instance on every frame of the lock, as authored art places
        // it: only the lock's state decides whether a press on it does anything.
        .child("FS_shackDoorKey",
               clip("FS_shackDoorKey", {0, 0, 180, 220})
                   .withFrames(3)
                   .withColor(0xFF3A3A40)
                   .saying({"lock", "the key turning", "unlocked"}, 22)
                   .child("key_link", hotspot("key_link", 180, 220), 0, 0)
                   .child("anim", anim("anim", {0, 0, 120, 50}, 30).withColor(0xFFC8B060).saying({"shack key"}, 18), 30,
                          150, 2, 2),
               420, 250);
}

ClipSpec shackScene() {
    ClipSpec scene = clip("CShack_scene_mc", {0, 0, 1363, 768}).withColor(0xFF2E241A).captioned("inside the shack");
    scene.child("bucket", clip("bucket", {0, 0, 130, 120}).withColor(0xFF9AA0A8).captioned("bucket"), 200, 460);
    scene.child("sledgehammer", clip("sledgehammer", {0, 0, 230, 80}).withColor(0xFF6A6A70).captioned("sledgehammer"),
                380, 480);
    pictureWithLink(scene, "horse_link", "horse gear", 0xFF7A6A50, {560, 110, 300, 200});
    scene.child("FS_shackSpigot",
                clip("FS_shackSpigot", {0, 0, 260, 300})
                    .withFrames(2)
                    .withColor(0xFF6A4A2A)
                    .saying({"barrel with a spigot", "barrel"}, 22)
                    .child("spigot_link", hotspot("spigot_link", 260, 300), 0, 0),
                920, 330);
    return scene;
}

ClipSpec shackBarrelScene() {
    return clip("CShackBarrel_scene_mc", {0, 0, 1363, 768})
        .withColor(0xFF2A2016)
        .captioned("shack barrel")
        .child("barrel", clip("barrel", {0, 0, 600, 540}).withColor(0xFF6A4A2A).captioned("barrel"), 380, 80)
        .child("spigot", clip("spigot", {0, 0, 150, 70}).withColor(0xFFB8B8B0).captioned("spigot"), 600, 440);
}

} // namespace

void addWoodland(AreaData& a) {
    a.assets.clips.insert(a.assets.clips.end(), {woodlandScene(), wellScene(), forestScene(), shackDoorScene(),
                                                 shackScene(), shackBarrelScene()});
    a.texts.insert(a.texts.end(),
                   {
                       {"wood1", "The woods beyond the gate. Paths lead to a forest, to the moor and to an old well."},
                       {"wood2", "The bucket came off the chain. I heard it land somewhere far below."},
                       {"shack1", "A shack stands among the trees."},
                       {"shack2", "The shack is locked. The key must be somewhere."},
                       {"shack3", "An old horse gear. It has not turned in years."},
                   });
    // The winding loop: long enough not to rattle at its seam.
    a.sounds.push_back({"SFX/woodland/chain_wind_up.ogg", {146.83, 155.56, 146.83, 138.59}, 200, 0.3});
}

} // namespace demodata
