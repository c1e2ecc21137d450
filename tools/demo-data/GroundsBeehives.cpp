#include "tools/demo-data/GroundsLocations.h"

namespace demodata {

namespace {

// The fire pit here has three frames (empty, shavings, burning). The close-up's pit has five, so
// the fanned and smoking states have no frame of their own in this scene.
ClipSpec beehivesScene() {
    ClipSpec scene = clip("CBeehives_scene_mc", {0, 0, 1363, 768}).withColor(0xFF2E3824).captioned("beehives");
    scene.child("hives", clip("hives", {0, 0, 420, 200}).withColor(0xFFB08A3A).captioned("beehives"), 560, 360);
    // The treehouse path sits at the right edge: x 1080 plus width 220 reaches 1300 of the scene's
    // 1363.
    pictureWithLink(scene, "treehouse_link", "path to the treehouse", 0xFF5A4A30, {1080, 140, 220, 420});
    // The fire pit as the camp fire's close-up leaves it; the scene's own fire and smoke rise from it.
    scene.child("FS_sceneFirePit",
                clip("FS_sceneFirePit", {0, 0, 200, 110})
                    .withFrames(3)
                    .withColor(0xFF4A4038)
                    .saying({"fire pit", "fire pit, shavings", "fire pit, burning"}, 20)
                    .child("fire_link", hotspot("fire_link", 200, 110), 0, 0),
                297, 490);
    return scene;
}

// The pit close up: the emitters sit at (240, 172) in the pit's clip, over the stones; the state's
// name is written below the stones, clear of them and of the fire and smoke rising above.
ClipSpec campFireScene() {
    // Five states, in the order the captions list them: frame 1 empty, 2 shavings laid, 3 a small
    // fire, 4 fanned, 5 smoke towards the hives.
    ClipSpec pit = clip("FS_firePit", {0, 0, 480, 440})
                       .withFrames(5)
                       .withColor(0xFF22201C)
                       .saying({"empty fire pit", "wood shavings laid", "a small fire", "the fire fanned",
                                "smoke drifting towards the hives"},
                               24);
    pit.child("stones", clip("stones", {0, 0, 280, 80}).withColor(0xFF6A625A).captioned("fire pit"), 100, 110);
    // The hotspot has the stones' size and place (280 x 80 at 100, 110) but shows only on frames 1
    // to 3. Once the fire is fanned (frame 4) or smoking (frame 5), the pit takes no more clicks.
    pit.child("fire_link", hotspot("fire_link", 280, 80), 100, 110, 1, 3);
    return clip("CCampFire_scene_mc", {0, 0, 1363, 768})
        .withColor(0xFF1E2618)
        .captioned("camp fire")
        .child("FS_firePit", pit, 440, 200);
}

// The eyepiece clip is placed at the telescope's right end: the telescope box runs from x 900 to
// 900 + 260 = 1160, where the eyepiece starts, and y 270 lies inside its 250 to 390 span.
ClipSpec treehouseScene() {
    ClipSpec scene = clip("CTreehouse_scene_mc", {0, 0, 1363, 768}).withColor(0xFF3A2C20).captioned("treehouse");
    pictureWithLink(scene, "window_link", "window", 0xFF6A8AA8, {470, 90, 240, 190});
    pictureWithLink(scene, "journal_link", "journal page", 0xFFD8CCA8, {430, 540, 130, 90});
    pictureWithLink(scene, "scope_link", "telescope", 0xFF8A7A5A, {900, 250, 260, 140});
    scene.child("FS_sceneScopeLense",
                clip("FS_sceneScopeLense", {0, 0, 100, 100})
                    .withFrames(2)
                    .withColor(0xFF5A5048)
                    .saying({"eyepiece, empty", "eyepiece, lens"}, 16)
                    .child("lens_link", hotspot("lens_link", 100, 100), 0, 0),
                1160, 270);
    scene.child("umbrella", clip("umbrella", {0, 0, 90, 220}).withColor(0xFF303A60).captioned("umbrella"), 160, 380);
    // The planes hang from their strings: the origin is where the string is tied, at rest upright.
    scene.child("plane1", clip("plane1", {-70, 0, 140, 180}).withColor(0xFFB04030).captioned("plane"), 330, 0);
    // With the box starting at x -80 and 160 wide, the plane spans x 720 to 880 in the scene,
    // centred under its string at 800.
    scene.child("plane2", clip("plane2", {-80, 0, 160, 220}).withColor(0xFF3A7AB0).captioned("plane"), 800, 0);
    return scene;
}

// Frame 1 shows the empty mount and its hotspot at (100, 100). Frame 2 puts the lens in the same
// 200 x 200 place and drops the hotspot, so a fitted lens cannot be clicked again.
ClipSpec scopeLensScene() {
    return clip("CScopeLens_scene_mc", {0, 0, 1363, 768})
        .withColor(0xFF2A241E)
        .captioned("telescope eyepiece")
        .child(
            "FS_scopeLens",
            clip("FS_scopeLens", {0, 0, 400, 400})
                .withFrames(2)
                .withColor(0xFF6A5A44)
                .saying({"eyepiece mount, empty", "lens fitted"}, 24)
                .child("mount", clip("mount", {0, 0, 200, 200}).withColor(0xFF3A3430).captioned("mount"), 100, 100, 1,
                       1)
                .child("lense_link", hotspot("lense_link", 200, 200), 100, 100, 1, 1)
                .child("lens", clip("lens", {0, 0, 200, 200}).withColor(0xFF9AC0D8).captioned("lens"), 100, 100, 2, 2),
            480, 140);
}

ClipSpec scopeLookScene() {
    ClipSpec view = clip("FS_lensLook", {0, 0, 960, 560})
                        .withFrames(2)
                        .withColor(0xFF4A5A68)
                        .saying({"all a blur", "the moor road and the old car"}, 28);
    // The blur hotspot covers the whole 960 x 560 view but only on frame 1. Frame 2 shows the road
    // and car instead and has nothing to click.
    view.child("blur_link", hotspot("blur_link", 960, 560), 0, 0, 1, 1);
    view.child("road", clip("road", {0, 0, 700, 60}).withColor(0xFF8A7A5A).captioned("moor road"), 130, 380, 2, 2);
    view.child("car", clip("car", {0, 0, 160, 90}).withColor(0xFF7A2A22).captioned("car"), 560, 300, 2, 2);
    return clip("CScopeLook_scene_mc", {0, 0, 1363, 768})
        .withColor(0xFF101010)
        .captioned("through the telescope")
        .child("FS_lensLook", view, 200, 60);
}

} // namespace

void addBeehives(AreaData& a) {
    // Appends the beehives scene and then its camp fire close-up; the texts beehive1 to beehive5
    // follow.
    a.assets.clips.insert(a.assets.clips.end(), {beehivesScene(), campFireScene()});
    a.texts.insert(a.texts.end(), {
                                      {"beehive1", "The bees swarm over the path. I am not walking through that."},
                                      {"beehive2", "An old fire pit, cold and empty."},
                                      {"beehive3", "It is burning, but too small to make much smoke."},
                                      {"beehive4", "The smoke has calmed the bees. The path is clear."},
                                      {"beehive5", "The fire is too small. The bees are still angry."},
                                  });
    // The three one-shot effects share one set of values and the length 150, against 800 for the
    // two loops below.
    for (const char* path : {"SFX/beehives_scene/place_shavings.ogg", "SFX/beehives_scene/strike_match.ogg",
                             "SFX/beehives_scene/bellows.ogg"})
        a.sounds.push_back({path, {220.0, 329.63}, 150, 0.4});
    // The loops: long enough not to buzz at their seam.
    a.sounds.push_back({"SFX/beehives_scene/fire_loop.ogg", {82.41, 87.31}, 800, 0.3});
    a.sounds.push_back({"SFX/beehives_scene/bee_loop.ogg", {233.08, 246.94}, 800, 0.2});
}

void addTreehouse(AreaData& a) {
    a.assets.clips.insert(a.assets.clips.end(), {treehouseScene(), scopeLensScene(), scopeLookScene()});
    a.texts.insert(a.texts.end(), {
                                      {"treehouse1", "Everything is a blur. The telescope has no lens."},
                                      {"treehouse2", "The moor stretches away to the road."},
                                  });
    // The treehouse adds a single sound, the lens going in, and no loop.
    a.sounds.push_back({"SFX/treehouse_scene/insert_lens.ogg", {659.25, 880.0}, 120, 0.4});
}

} // namespace demodata
