/*
 * Builds the moorside location and appends it to the grounds AreaData: the shore with the car,
 * plus close-ups of the car window, the car's inside and its boot. It adds three texts and twelve
 * sounds. restingEnds and toy make one-shot props: a 24-frame clip captioned as at rest on its
 * first and last frames and labelled goStop1 on its last. rightVisor and ignition build
 * multi-frame pieces that carInteriorScene nests at fixed places. Each clickable prop is paired
 * with a hotspot of the same size at the same place.
 */
#include "tools/demo-data/GroundsLocations.h"

namespace demodata {

namespace {

// One text per frame: the first and the last as at rest, the ones between as moving.
std::vector<std::string> restingEnds(int frames, const std::string& rest, const std::string& moving) {
    // frames must be at least 1: front and back on an empty vector are undefined. With frames 4
    // the result is {rest, moving, moving, rest}. With frames 1 the single text is rest, since
    // front and back are the same element.
    std::vector<std::string> texts(static_cast<std::size_t>(frames), moving);
    texts.front() = texts.back() = rest;
    return texts;
}

// A toy that plays once through when clicked and comes back to rest.
ClipSpec toy(const std::string& name, Box box, uint32_t color, const std::string& rest, const std::string& moving) {
    // With 24 frames, texts 0 and 23 are the rest caption and the 22 between are moving. The label
    // goes on frame 24, the last.
    constexpr int kFrames = 24;
    return clip(name, box)
        .withFrames(kFrames)
        .withColor(color)
        .saying(restingEnds(kFrames, rest, moving), 18)
        .label(kFrames, "goStop1");
}

ClipSpec moorsideScene() {
    ClipSpec scene = clip("CMoorside_scene_mc", {0, 0, 1363, 768}).withColor(0xFF3A4238).captioned("moorside");
    pictureWithLink(scene, "moor_link", "the water", 0xFF2A3A50, {40, 450, 600, 200});
    pictureWithLink(scene, "jetty_link", "jetty", 0xFF6A5A40, {80, 320, 420, 100});
    // The car is drawn first, and the window at (810, 280) and boot at (1100, 320) sit on it. The
    // car spans x 780 to 1340, and the boot's right edge is 1100 + 220 = 1320.
    scene.child("car", clip("car", {0, 0, 560, 300}).withColor(0xFF6A2A24).withoutCaption(), 780, 250);
    scene.child("FS_sceneCarWindow",
                clip("FS_sceneCarWindow", {0, 0, 260, 150})
                    .withFrames(2)
                    .withColor(0xFF8AA0B0)
                    .saying({"car window, locked", "car door open"}, 20)
                    .child("window_link", hotspot("window_link", 260, 150), 0, 0),
                810, 280);
    // Four frames hold two states at once. The frame is 1, plus 1 if the light has fallen, plus 2
    // if the boot is open. So open with the light fallen is 1 + 1 + 2 = 4.
    scene.child("FS_sceneCarBoot",
                clip("FS_sceneCarBoot", {0, 0, 220, 200})
                    .withFrames(4)
                    .withColor(0xFF5A2420)
                    .saying({"boot shut", "boot shut, light fallen", "boot open", "boot open, light fallen"}, 18)
                    .child("boot_link", hotspot("boot_link", 220, 200), 0, 0),
                1100, 320);
    return scene;
}

// The window clip is clickable only on frame 1. Frame 2 plays the coat hanger animation at (150,
// 220), and frame 3, lock button up, has no hotspot. The door handle and its link sit outside that
// clip at (900, 400), so they take clicks whatever the window's state.
ClipSpec carWindowScene() {
    return clip("CCarWindow_scene_mc", {0, 0, 1363, 768})
        .withColor(0xFF30282A)
        .captioned("car window")
        .child(
            "FS_carDoorHanger",
            clip("FS_carDoorHanger", {0, 0, 520, 360})
                .withFrames(3)
                .withColor(0xFF8AA0B0)
                .saying({"window: the lock button is down", "the hanger lifts the lock", "the lock button is up"}, 22)
                .child("window_link", hotspot("window_link", 520, 360), 0, 0, 1, 1)
                .child("anim", anim("anim", {0, 0, 220, 120}, 40).withColor(0xFFB0B0B8).saying({"coat hanger"}, 20),
                       150, 220, 2, 2),
            220, 140)
        .child("handle", toy("handle", {0, 0, 220, 100}, 0xFF9A9AA0, "door handle", "pulled"), 900, 400)
        .child("handle_link", hotspot("handle_link", 220, 100), 900, 400);
}

// The right visor: up it shows its face, down it shows the keys tucked behind it. The keys are
// one instance on both frames, as authored art places them: with the visor up the roof lining
// hides them, so turning the visor up and down again shows the same keys clip each time.
ClipSpec rightVisor() {
    // The keys span both frames and are added before the lining. On frame 1 the lining at (0, 90),
    // 280 x 110, is drawn over them and covers their box, x 80 to 200 and y 115 to 175. The mirror
    // takes the same place on frame 2 but is added before the keys, so the keys show over it.
    return clip("FS_carBlindR", {0, 0, 10, 10})
        .bare()
        .withFrames(2)
        .child("visorUp", clip("visorUp", {0, 0, 280, 90}).withColor(0xFF8A7A66).captioned("right visor, up"), 0, 0, 1,
               1)
        .child("visorDown", clip("visorDown", {0, 0, 280, 90}).withColor(0xFF8A7A66).captioned("right visor, down"), 0,
               0, 2, 2)
        .child("mirror", clip("mirror", {0, 0, 280, 110}).withColor(0xFF6A6A72).withoutCaption(), 0, 90, 2, 2)
        .child("carKeys", clip("carKeys", {0, 0, 120, 60}).withColor(0xFFC8B060).captioned("car keys"), 80, 115, 1, 2)
        .child("lining", clip("lining", {0, 0, 280, 110}).withColor(0xFF2A2426).withoutCaption(), 0, 90, 1, 1)
        .child("rBlind_link", hotspot("rBlind_link", 280, 90), 0, 0);
}

// The ignition: the key goes in on state 2 and stays in while it is held turned (3) and let go (4).
ClipSpec ignition() {
    // The two hotspots share a name but show only on frames 1 and 4. While the key is just in (2)
    // or held turned (3), the ignition takes no clicks. The key stays visible from frame 2 to 4.
    return clip("FS_carIgnition", {0, 0, 220, 140})
        .withFrames(4)
        .withColor(0xFF3A3A3A)
        .saying({"ignition", "ignition, key in", "key held turned", "key let go"}, 18)
        .child("ingition_link", hotspot("ingition_link", 220, 140), 0, 0, 1, 1)
        .child("key", clip("key", {0, 0, 100, 44}).withColor(0xFFC8B060).captioned("car key"), 60, 86, 2, 4)
        .child("ingition_link", hotspot("ingition_link", 220, 140), 0, 0, 4, 4);
}

// Each prop is followed by its hotspot with the same size and place. For example, the steering
// wheel toy and steeringWheel_link both cover 320 x 320 at (200, 240). The left visor and glove
// box are two-frame clips rather than toys, so they hold their state instead of playing through.
ClipSpec carInteriorScene() {
    return clip("CCarInt_scene_mc", {0, 0, 1363, 768})
        .withColor(0xFF2A2426)
        .captioned("inside the car")
        .child("lBlind_mc",
               clip("lBlind_mc", {0, 0, 280, 110})
                   .withFrames(2)
                   .withColor(0xFF8A7A66)
                   .saying({"left visor, up", "left visor, down"}, 20),
               120, 20)
        .child("lBlind_link", hotspot("lBlind_link", 280, 110), 120, 20)
        .child("FS_carBlindR", rightVisor(), 900, 20)
        .child("FS_carIgnition", ignition(), 560, 150)
        .child("windowHandle", toy("windowHandle", {0, 0, 130, 130}, 0xFF7A7A80, "window handle", "winding"), 30, 330)
        .child("carWindowHandle_link", hotspot("carWindowHandle_link", 130, 130), 30, 330)
        .child("wheel_anim", toy("wheel_anim", {0, 0, 320, 320}, 0xFF3A3A3A, "steering wheel", "turning"), 200, 240)
        .child("steeringWheel_link", hotspot("steeringWheel_link", 320, 320), 200, 240)
        .child("horn", clip("horn", {0, 0, 130, 90}).withColor(0xFF5A5A60).captioned("horn"), 570, 480)
        .child("horn_link", hotspot("horn_link", 130, 90), 570, 480)
        .child("gear_anim", toy("gear_anim", {0, 0, 110, 200}, 0xFF6A6A6A, "gear stick", "rattling"), 730, 440)
        .child("gearStick_link", hotspot("gearStick_link", 110, 200), 730, 440)
        .child("gloveBox",
               clip("gloveBox", {0, 0, 260, 130})
                   .withFrames(2)
                   .withColor(0xFF4A3A30)
                   .saying({"glove box, shut", "glove box, open"}, 20),
               900, 330)
        .child("gloveBox_link", hotspot("gloveBox_link", 260, 130), 900, 330);
}

ClipSpec carBootScene() {
    // The boot's frame 1 shows only the lock picture and its link. Frame 2 shows the turpentine
    // and the journal page with its link.
    ClipSpec boot = clip("FS_carBoot", {0, 0, 640, 420})
                        .withFrames(2)
                        .withColor(0xFF5A2420)
                        .saying({"boot, locked", "boot open"}, 24)
                        .child("turps", clip("turps", {0, 0, 120, 170}).withColor(0xFF6A8A4A).captioned("turpentine"),
                               50, 200, 2, 2);
    // Below the state name.
    pictureWithLink(boot, "bootkey_link", "boot lock", 0xFF2A1A18, {240, 250, 160, 90}, 1, 1);
    pictureWithLink(boot, "journal_link", "journal page", 0xFFD8CCA8, {440, 230, 150, 110}, 2, 2);
    // The light clip takes clicks on frame 1 only. Frame 2 plays its 30-frame fall, and frame 3
    // just says "light fallen".
    return clip("CCarBoot_scene_mc", {0, 0, 1363, 768})
        .withColor(0xFF2E2A28)
        .captioned("car boot")
        .child("FS_carBootDoor",
               clip("FS_carBootDoor", {0, 0, 220, 220})
                   .withFrames(2)
                   .withColor(0xFF6A2A24)
                   .saying({"car door, locked", "car door, open"}, 20)
                   .child("carInt_link", hotspot("carInt_link", 220, 220), 0, 0),
               60, 200)
        .child("FS_carBoot", boot, 360, 180)
        .child("FS_carLight",
               clip("FS_carLight", {0, 0, 170, 100})
                   .withFrames(3)
                   .withColor(0xFFD8D090)
                   .saying({"boot light", "the light falling", "light fallen"}, 18)
                   .child("light_link", hotspot("light_link", 170, 100), 0, 0, 1, 1)
                   .child("anim", anim("anim", {0, 0, 170, 100}, 30).withColor(0xFFE8E0A0).saying({"falling"}, 18), 0,
                          0, 2, 2),
               1080, 120);
}

} // namespace

// Appends the shore, the window close-up, the interior and the boot, then the texts moor1 to
// moor3.
void addMoorside(AreaData& a) {
    a.assets.clips.insert(a.assets.clips.end(),
                          {moorsideScene(), carWindowScene(), carInteriorScene(), carBootScene()});
    a.texts.insert(a.texts.end(), {
                                      {"moor1", "Cold, dark water. Nothing I want to wade into."},
                                      {"moor2", "An old jetty. The boat that used it is long gone."},
                                      {"moor3", "The boot is locked. It needs the car's key."},
                                  });
    // Each id is built into a path, so "car_horn" becomes "SFX/moorside_scene/car_horn.ogg". All
    // eleven share one pair of values and the length 120; the engine sound below gets five values
    // and 300.
    for (const char* id : {"car_open", "coathanger_unlock", "sun_visor", "glove_box_open", "glove_box_closed",
                           "car_horn", "gear_rattle", "car_key_in", "car_key_out", "car_open_boot", "light_fall_off"})
        a.sounds.push_back({std::string("SFX/moorside_scene/") + id + ".ogg", {329.63, 246.94}, 120, 0.4});
    // The engine turning over and giving up: long enough for the key to be let go first.
    a.sounds.push_back({"SFX/moorside_scene/car_wont_start.ogg", {98.0, 103.83, 98.0, 92.5, 87.31}, 300, 0.4});
}

} // namespace demodata
