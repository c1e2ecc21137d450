/*
 * Builds the kitchen's demo data. addKitchen appends five scene clips to the area: the kitchen
 * itself and its map, sink, drawer-and-cupboard and back-door close-ups. It then appends eleven
 * keyed texts and ten sound entries. The helpers in the anonymous namespace build the pieces used
 * more than once: clickable props, the falling knob, nails, planks and the small planks drawn on
 * the kitchen's door. Each scene is one chain of builder calls, with children nested at x, y
 * offsets inside their parent. Everything goes in at the end of the area's lists, so whatever the
 * area already held stays ahead of the kitchen entries.
 */
#include "tools/demo-data/HouseLocations.h"

namespace demodata {

namespace {

// A prop that plays once when clicked and comes back to rest on its first frame.
ClipSpec propAnim(const std::string& name, Box box, const std::string& rest, const std::string& moving) {
    // One caption per frame, sized to the 16 frames given below. With "pans" and "pans rattle",
    // frame 1 reads "pans" and frames 2 to 16 read "pans rattle".
    std::vector<std::string> texts(16, moving);
    texts.front() = rest;
    // The label sits on frame 16, the last one. The same label name is used on the landing
    // painting and on the door handle's two runs.
    return clip(name, box).withFrames(16).saying(texts, 22).label(16, "goStop1");
}

// The knob falling off the drawer: nothing on the first frame (the clip waits there), then the
// knob dropping to the floor, where it stays.
ClipSpec knobFall() {
    // The three knob copies split frames 2 to 24 into consecutive ranges of 7, 8 and 8 frames at y
    // 0, 80 and 160. Exactly one copy shows on each frame after the first. The last range ends on
    // frame 24, the frame labelled "cbEnd".
    ClipSpec fall = clip("anim", {0, 0, 60, 200}).bare().withFrames(24).label(24, "cbEnd");
    // Built once and passed to all three child calls, so the copies share size, colour and caption
    // and differ only in offset and frame range.
    const ClipSpec knob = clip("knob", {0, 0, 40, 40}).withColor(0xFFB08040).captioned("knob");
    // The child calls chain on the non-const fall, whose frames and label were already set above.
    fall.child("knobTop", knob, 10, 0, 2, 8)
        .child("knobMid", knob, 10, 80, 9, 16)
        .child("knobLow", knob, 10, 160, 17, 24);
    return fall;
}

// A nail in a plank: in, being pulled, out (nothing left to see).
ClipSpec nail(const std::string& name) {
    // Three frames. The head and a hotspot of the same 48 by 48 size and offset show only on frame
    // 1. The pull animation shows only on frame 2. Frame 3 has no child, which is the "out" state.
    return clip(name, {0, 0, 48, 48})
        .bare()
        .withFrames(3)
        .child("head", clip("head", {0, 0, 48, 48}).withColor(0xFF9098A0).captioned("nail"), 0, 0, 1, 1)
        .child("nail_link", hotspot("nail_link", 48, 48), 0, 0, 1, 1)
        .child("anim", anim("anim", {0, 0, 48, 48}, 20).withColor(0xFFD0D8E0).captioned("pull"), 0, 0, 2, 2);
}

// A plank across the door: nailed on, falling, down (gone from the door).
ClipSpec plank(const std::string& name) {
    // Same layout as a nail at plank size: the board and its 760 by 80 hotspot on frame 1, and the
    // falling animation alone on frame 2, drawn 20 lower. Frame 3 has no child. The animation's
    // caption takes the plank's name, e.g. "plankTop falling".
    return clip(name, {0, 0, 760, 80})
        .bare()
        .withFrames(3)
        .child("board", clip("board", {0, 0, 760, 80}).withColor(0xFF8A6238).captioned(name), 0, 0, 1, 1)
        .child("plank_link", hotspot("plank_link", 760, 80), 0, 0, 1, 1)
        .child("anim", anim("anim", {0, 0, 760, 80}, 24).withColor(0xFF5A4028).captioned(name + " falling"), 0, 20, 2,
               2);
}

// The planks as the kitchen shows them on its shut back door: nailed on, or gone.
ClipSpec scenePlank(const std::string& name) {
    // A smaller 200 by 24 board that shows only on frame 1. Unlike plank(), it adds no hotspot, so
    // these door planks are drawn but give no click area of their own.
    return clip(name, {0, 0, 200, 24})
        .bare()
        .withFrames(2)
        .child("board", clip("board", {0, 0, 200, 24}).withColor(0xFF8A6238).captioned("plank"), 0, 0, 1, 1);
}

} // namespace

// The kitchen's FS_kitchenDoor puts its three scene planks and kitchenDoor_link on frame 1 and
// toGarden_link only on frame 2. The door therefore offers the garden link only in its second
// state, captioned "open: garden".
void addKitchen(AreaData& a) {
    // Each clickable prop is paired with a hotspot of the same size at the same offset, e.g. map
    // 220 by 160 at 80, 90 with map_link. Each multi-state clip gets as many captions as frames:
    // oven 2, sink water 3, drawer 5, door key 4. In the drawer close-up, drawer_link appears
    // twice: full size on frame 1 and a 640 by 40 strip on frame 4. The door handle's 17 frames
    // fall into a rattle run from frame 2 to frame 9 and a turn run from frame 10 to frame 17,
    // each closed by goStop1.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CKitchen_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3A3024)
                .captioned("kitchen")
                .child("map", clip("map", {0, 0, 220, 160}).withColor(0xFFC8B890).captioned("map"), 80, 90)
                .child("map_link", hotspot("map_link", 220, 160), 80, 90)
                .child("plates", clip("plates", {0, 0, 200, 90}).withColor(0xFFE0E0D8).captioned("plates"), 360, 110)
                .child("plate_link", hotspot("plate_link", 200, 90), 360, 110)
                .child("oven_door",
                       clip("oven_door", {0, 0, 240, 200})
                           .withFrames(2)
                           .withColor(0xFF303030)
                           .saying({"oven shut", "oven open"}, 24),
                       80, 440)
                .child("oven_link", hotspot("oven_link", 240, 200), 80, 440)
                .child("anim_pans", propAnim("anim_pans", {0, 0, 200, 100}, "pans", "pans rattle"), 360, 300)
                .child("anim_pans_link", hotspot("anim_pans_link", 200, 100), 360, 300)
                .child("anim_garlic", propAnim("anim_garlic", {0, 0, 90, 160}, "garlic", "swing"), 600, 60)
                .child("anim_garlic_link", hotspot("anim_garlic_link", 90, 160), 600, 60)
                .child("FS_kitchenCupboard",
                       clip("FS_kitchenCupboard", {0, 0, 240, 220})
                           .withFrames(2)
                           .withColor(0xFF6A4A2A)
                           .saying({"drawer, no knob", "drawer, knob on"}, 22)
                           .child("cupboard_link", hotspot("cupboard_link", 240, 220), 0, 0),
                       360, 420)
                .child("FS_kitchenSink",
                       clip("FS_kitchenSink", {0, 0, 260, 140})
                           .withFrames(2)
                           .withColor(0xFF8090A0)
                           .saying({"sink, full", "sink, drained"}, 22)
                           .child("sink_link", hotspot("sink_link", 260, 140), 0, 0),
                       700, 480)
                .child("FS_kitchenDoor",
                       clip("FS_kitchenDoor", {0, 0, 260, 520})
                           .withFrames(2)
                           .withColor(0xFF4A3420)
                           .saying({"back door", "open: garden"}, 24)
                           .child("scene_plankTop", scenePlank("scene_plankTop"), 30, 110, 1, 1)
                           .child("scene_plankMid", scenePlank("scene_plankMid"), 30, 330, 1, 1)
                           .child("scene_plankBot", scenePlank("scene_plankBot"), 30, 430, 1, 1)
                           .child("kitchenDoor_link", hotspot("kitchenDoor_link", 260, 520), 0, 0, 1, 1)
                           .child("toGarden_link", hotspot("toGarden_link", 260, 520), 0, 0, 2, 2),
                       1000, 120),
            clip("CKitchenMap_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF5A5038)
                .captioned("kitchen map")
                .child("chart", clip("chart", {0, 0, 800, 520}).withColor(0xFFC8B890).captioned("the grounds"), 280,
                       120),
            clip("CKitchenSink_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF36404A)
                .captioned("sink")
                .child("knife", clip("knife", {0, 0, 200, 40}).withColor(0xFFC0C8D0).captioned("knife"), 120, 560)
                .child("FS_sinkWater",
                       clip("FS_sinkWater", {0, 0, 620, 360})
                           .withFrames(3)
                           .withColor(0xFF5A7A8A)
                           .saying({"murky water", "draining", "empty sink"}, 24)
                           .child("water_link", hotspot("water_link", 620, 360), 0, 0, 1, 1)
                           .child("anim", anim("anim", {0, 0, 300, 160}, 30).withColor(0xFF3A5A6A), 160, 100, 2, 2)
                           .child("crowbar",
                                  clip("crowbar", {0, 0, 320, 50}).withColor(0xFFA03020).captioned("crowbar"), 150, 160,
                                  3, 3),
                       380, 200),
            clip("CKitchenDrawer_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3A2A1C)
                .captioned("drawer and cupboard")
                .child("FS_kitchenDrawer",
                       clip("FS_kitchenDrawer", {0, 0, 640, 200})
                           .withFrames(5)
                           .withColor(0xFF7A5430)
                           .saying({"drawer, no knob", "glue on the hole", "knob on", "open", "knob on, emptied"}, 24)
                           .child("anim", knobFall(), 290, 60, 1, 1)
                           // Where the knob was, above the state name.
                           .child("glue", clip("glue", {0, 0, 120, 74}).withColor(0xFFD8D0B0).captioned("glued hole"),
                                  260, 4, 2, 2)
                           .child("glue_link", hotspot("glue_link", 120, 74), 260, 4, 2, 2)
                           .child("knob", clip("knob", {0, 0, 120, 74}).withColor(0xFFB08040).captioned("knob"), 260, 4,
                                  3, 3)
                           .child("drawerKnob_link", hotspot("drawerKnob_link", 120, 74), 260, 4, 3, 3)
                           .child("hammer", clip("hammer", {0, 0, 220, 60}).withColor(0xFF707880).captioned("hammer"),
                                  210, 110, 4, 4)
                           .child("drawer_link", hotspot("drawer_link", 640, 200), 0, 0, 1, 1)
                           .child("drawerEdge",
                                  clip("drawerEdge", {0, 0, 640, 40}).withColor(0xFF8A6440).captioned("drawer front"),
                                  0, 0, 4, 4)
                           .child("drawer_link", hotspot("drawer_link", 640, 40), 0, 0, 4, 4),
                       360, 100)
                .child("FS_cupboard",
                       clip("FS_cupboard", {0, 0, 640, 320})
                           .withFrames(2)
                           .withColor(0xFF5A3E24)
                           .saying({"cupboard, locked", "cupboard, open"}, 24)
                           .child("cupboardDoor_link", hotspot("cupboardDoor_link", 640, 320), 0, 0, 1, 1)
                           .child("plunger",
                                  clip("plunger", {0, 0, 90, 200}).withColor(0xFFA02828).captioned("plunger"), 60, 60,
                                  2, 2),
                       360, 320),
            clip("CKitchenDoor_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2E2218)
                .captioned("back door")
                .child("door", clip("door", {0, 0, 820, 700}).withColor(0xFF4A3420).withoutCaption(), 270, 40)
                // Planks under the nails, so a nail's press reaches the nail.
                .child("plankTop", plank("plankTop"), 300, 120)
                .child("plankMid", plank("plankMid"), 300, 330)
                .child("plankBot", plank("plankBot"), 300, 560)
                .child("nail1", nail("nail1"), 320, 136)
                .child("nail2", nail("nail2"), 992, 136)
                .child("nail3", nail("nail3"), 320, 346)
                .child("nail4", nail("nail4"), 992, 346)
                .child("nail5", nail("nail5"), 320, 576)
                .child("nail6", nail("nail6"), 992, 576)
                .child("FS_kitchenDoorKey",
                       clip("FS_kitchenDoorKey", {0, 0, 140, 110})
                           .withFrames(4)
                           .withColor(0xFF202020)
                           .saying({"locked", "unused", "key turns", "unlocked"}, 18)
                           .child("doorHandle",
                                  clip("doorHandle", {0, 0, 100, 30})
                                      .withFrames(17)
                                      .withColor(0xFFC8A040)
                                      .saying({"handle", "rattle", "rattle", "rattle", "rattle", "rattle", "rattle",
                                               "rattle", "rattle", "turn", "turn", "turn", "turn", "turn", "turn",
                                               "turn", "turn"},
                                              16)
                                      .label(2, "handle_rattle")
                                      .label(9, "goStop1")
                                      .label(10, "handle_open")
                                      .label(17, "goStop1"),
                                  20, 70)
                           .child("doorHandle_link", hotspot("doorHandle_link", 140, 110), 0, 0)
                           .child("anim", anim("anim", {0, 0, 60, 40}, 24).withColor(0xFFE0C060).captioned("key"), 40,
                                  20, 3, 3),
                       1110, 420),
        });
    // Each entry pairs a key with the line it stands for. The keys run kitchen1 to kitchen11 and
    // are appended after any texts the area already has.
    a.texts.insert(a.texts.end(), {
                                      {"kitchen1", "Plates stacked for a meal nobody came to eat."},
                                      {"kitchen2", "Garlic. Somebody here was afraid of something."},
                                      {"kitchen3", "The oven is cold and empty."},
                                      {"kitchen4", "A map of the grounds. The garden lies just behind the back door."},
                                      {"kitchen5", "The sink is blocked. Something glints under the murky water."},
                                      {"kitchen6", "The drawer has no knob. I cannot get a grip on it."},
                                      {"kitchen7", "The cupboard is locked. The keyhole is tiny."},
                                      {"kitchen8", "The plank is nailed on tight."},
                                      {"kitchen9", "The door is locked."},
                                      {"kitchen10", "This key is far too big for the cupboard."},
                                      {"kitchen11", "The handle will not stay on by itself."},
                                  });
    // Every one of the ten paths gets identical remaining fields. The landings give their own
    // sounds a different second value in the pair and a different third field. The loop body is
    // the single push_back.
    for (const char* path : {"SFX/kitchen_scene/rattle_pots.ogg", "SFX/kitchen_scene/metal_stove_open.ogg",
                             "SFX/kitchen_scene/metal_stove_closed.ogg", "SFX/kitchen_scene/plunging_sink.ogg",
                             "SFX/kitchen_scene/handle_on_drawer_fail.ogg", "SFX/kitchen_scene/handle_on_drawer.ogg",
                             "SFX/kitchen_scene/pull_nail.ogg", "SFX/kitchen_scene/door_handle.ogg",
                             "SFX/shared/apply_gunk.ogg", "SFX/shared/drawer_closed.ogg"})
        a.sounds.push_back({path, {293.66, 220.0}, 120, 0.4});
}

} // namespace demodata
