/*
 * Builds the yard's and the tool shed's demo assets and appends them to an AreaData: six
 * full-stage scene clips, their texts and their sound entries. Small helpers in the anonymous
 * namespace make the repeated pieces: the tap handle, one text per frame, and bands of water.
 * addYardScenes and addToolShedScenes each append three scenes, then their texts, then their
 * sounds. addYard, the only function here with external linkage, runs the two in that order. Most
 * objects a player can press are multi-frame clips whose children are limited to frame ranges, so
 * each state shows its own art and hotspots.
 */
#include "tools/demo-data/GroundsLocations.h"

namespace demodata {

namespace {

// A tap handle that turns open ("open" ... "stop") and shut again ("close" ... back to rest).
ClipSpec tapHandle() {
    // Twelve frames with one text each: frames 1 and 12 read "tap shut", 2 to 5 "opening", 6 "tap
    // open" and 7 to 11 "closing". Each label sits on the first frame of its phase: "open" at 2,
    // "stop" at 6 where the open text is reached, and "close" at 7. "goStop1" is on the last
    // frame.
    return clip("tap_anim", {0, 0, 160, 90})
        .withFrames(12)
        .withColor(0xFFB08040)
        .saying({"tap shut", "opening", "opening", "opening", "opening", "tap open", "closing", "closing", "closing",
                 "closing", "closing", "tap shut"},
                20)
        .label(2, "open")
        .label(6, "stop")
        .label(7, "close")
        .label(12, "goStop1");
}

// One text per frame: the first, the last, and the one between.
std::vector<std::string> framesSaying(int frames, const std::string& first, const std::string& between,
                                      const std::string& last) {
    // Every entry starts as the middle text. The cast turns the int count into the vector's size
    // type.
    std::vector<std::string> texts(static_cast<std::size_t>(frames), between);
    texts.front() = first;
    // This is assigned after the front, so with frames equal to 1 the only text is the last one.
    // With 40, as the gate's key uses it, entry 0 is "key in", entry 39 is "key turned" and the 38
    // between read "turning".
    texts.back() = last;
    return texts;
}

// Running water: a short loop of a blue band.
ClipSpec water(const std::string& name, Box box, int frames) {
    // A single text, "water", is given however many frames the clip has. This helper lives in this
    // file's anonymous namespace, so it has internal linkage and does not clash with the
    // bathroom's helper of the same name. It is used once, as a 20-frame child shown only on frame
    // 2 of the tap's water clip.
    return clip(name, box).withFrames(frames).withColor(0xCC3070D0).saying({"water"}, 20);
}

// Water from the hose, shaped as authored art shapes it: one instance across the hose-and-can
// frames 4 to 7, so the can filling (4) and the hose running (7) play the same clip and the
// frames between show it dry. The band runs `running` frames, then the clip calls back
// ("cbEnd") and stops on a dry frame.
ClipSpec hoseWater(Box box, int running) {
    // The frame count follows from running: the band covers frames 1 to running, "cbEnd" sits on
    // running + 1 and "stop" on running + 2. With the 59 that the hose plate passes, the clip has
    // 61 frames: the band shows on 1 to 59, the callback label is on 60 and the stop on 61. The
    // band takes the box's width and height but is laid at 0, 0 inside the clip.
    return clip("anim", box)
        .bare()
        .withFrames(running + 2)
        .child("band", clip("band", {0, 0, box.w, box.h}).withColor(0xCC3070D0).saying({"water"}, 20), 0, 0, 1, running)
        .label(running + 1, "cbEnd")
        .label(running + 2, "stop");
}

// Appends the yard, the yard tap close-up and the yard gate close-up, then the gate's text and
// five sound entries.
void addYardScenes(AreaData& a) {
    // In the yard, the shed door shows lock_link on frame 1 and shed_link on frame 2 over the same
    // box, so the hotspot a press meets depends on the door's frame. On the hose plate the frame
    // ranges split the states. The outlet and hose_link appear only on 1, the hose on 2 to 7, the
    // can's place and can_link on 2, the can on 3 and 4, the water on 4 to 7 and the full can on
    // 5. The gate's key and handle are 40-frame clips whose texts come from framesSaying.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CYard_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3C4A36)
                .captioned("yard")
                .child("FS_shedDoor",
                       clip("FS_shedDoor", {0, 0, 260, 360})
                           .withFrames(2)
                           .withColor(0xFF6A4A2A)
                           .saying({"shed door, locked", "shed door, open"}, 24)
                           .child("lock_link", hotspot("lock_link", 260, 360), 0, 0, 1, 1)
                           .child("shed_link", hotspot("shed_link", 260, 360), 0, 0, 2, 2),
                       120, 200)
                .child("FS_yardTap",
                       clip("FS_yardTap", {0, 0, 200, 220})
                           .withFrames(3)
                           .withColor(0xFF707880)
                           .saying({"tap", "tap, hose on", "tap, hose and can"}, 22)
                           .child("tap_link", hotspot("tap_link", 200, 220), 0, 0),
                       560, 380)
                .child("FS_yardGate",
                       clip("FS_yardGate", {0, 0, 300, 380})
                           .withFrames(2)
                           .withColor(0xFF4A4A52)
                           .saying({"gate, locked", "gate, open"}, 24)
                           .child("gate_link", hotspot("gate_link", 300, 380), 0, 0),
                       940, 180),
            clip("CYardTap_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF4A5640)
                .captioned("yard tap")
                .child("tap_anim", tapHandle(), 420, 160)
                .child("tap_link", hotspot("tap_link", 160, 90), 420, 160)
                .child("FS_yardTapWater",
                       clip("FS_yardTapWater", {0, 0, 60, 200})
                           .withFrames(2)
                           .bare()
                           .child("anim", water("anim", {0, 0, 60, 200}, 20), 0, 0, 2, 2),
                       470, 260)
                // The plate writes its state name across its middle; what each state adds lies
                // above that line (the hose) or below it (where the can goes, the can), so nothing
                // covers the name.
                .child("FS_yardHoseCan",
                       clip("FS_yardHoseCan", {0, 0, 560, 260})
                           .withFrames(7)
                           .withColor(0xFF5A6650)
                           .saying({"no hose", "hose on", "can under the hose", "can filling", "can full",
                                    "hose on, can taken", "hose running"},
                                   22)
                           .child("outlet",
                                  clip("outlet", {0, 0, 200, 120}).withColor(0xFF8A9080).captioned("tap outlet"), 0, 0,
                                  1, 1)
                           .child("hose_link", hotspot("hose_link", 200, 120), 0, 0, 1, 1)
                           .child("hose", clip("hose", {0, 0, 500, 56}).withColor(0xFF2F6A3A).captioned("hose"), 0, 0,
                                  2, 7)
                           // The can's place under the hose's end, its hotspot laid exactly over it.
                           .child("can_place",
                                  clip("can_place", {0, 0, 170, 110}).withColor(0xFF3A4234).captioned("can goes here"),
                                  380, 150, 2, 2)
                           .child("can_link", hotspot("can_link", 170, 110), 380, 150, 2, 2)
                           .child("can", clip("can", {0, 0, 170, 110}).withColor(0xFF6A7A98).captioned("watering can"),
                                  380, 150, 3, 4)
                           .child("anim", hoseWater({0, 0, 70, 94}, 59), 430, 56, 4, 7)
                           .child("canFull",
                                  clip("canFull", {0, 0, 170, 110}).withColor(0xFF40A060).captioned("full can"), 380,
                                  150, 5, 5),
                       // Below the scene's caption, above the GUI bar.
                       420, 400),
            clip("CYardGate_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3A3A44)
                .captioned("yard gate")
                .child("padlock", clip("padlock", {0, 0, 200, 240}).withColor(0xFF8A8A90).captioned("padlock"), 380,
                       260)
                .child("key",
                       clip("key", {0, 0, 120, 60})
                           .withFrames(40)
                           .withColor(0xFFD0A840)
                           .saying(framesSaying(40, "key in", "turning", "key turned"), 18)
                           .label(40, "stop"),
                       420, 360)
                .child("key_link", hotspot("key_link", 200, 240), 380, 260)
                .child("handle",
                       clip("handle", {0, 0, 180, 180})
                           .withFrames(40)
                           .withColor(0xFF6A6A70)
                           .saying(framesSaying(40, "ring handle", "pulled", "ring handle"), 20)
                           .label(40, "goStop1"),
                       820, 300)
                .child("handle_link", hotspot("handle_link", 180, 180), 820, 300),
        });
    // Adds only the text keyed "yard2", for the padlocked gate.
    a.texts.insert(a.texts.end(), {{"yard2", "A padlock holds the gate shut. I need its key."}});
    // Each path gets the same entry, the tones 293.66 and 220.0 with 120 and 0.4, so the five
    // sounds differ only by their paths.
    for (const char* path : {"SFX/yard_scene/turn_tap_on.ogg", "SFX/yard_scene/turn_tap_off.ogg",
                             "SFX/yard_scene/tap_on_not_connected.ogg", "SFX/yard_scene/attach_hose.ogg",
                             // (fill_watering_can and unlock_once come with the house's data: the
                             // cellar barrel and the house's doors play them too)
                             "SFX/shared/door_pull_ring.ogg"})
        a.sounds.push_back({path, {293.66, 220.0}, 120, 0.4});
}

// Appends the tool shed, its saw dust close-up and its vice close-up, then one text and four sound
// entries.
void addToolShedScenes(AreaData& a) {
    // In the vice scene, FS_wrenchCrank gives each of its first three frames its own full-size
    // hotspot: crank_drop_link on 1, crank_link on 2 and crank_pickup_link on 3. Frame 4 holds
    // only the turning anim and has no hotspot. FS_wrench shows the loosening anim on frame 2 and
    // the loose wrench on 3, and neither on frame 1. FS_viceVaseline keeps vaseline_link on frame
    // 1 only, so its greased frame 2 has no hotspot.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CToolShed_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3A3024)
                .captioned("tool shed")
                .child("blade_anim",
                       clip("blade_anim", {0, 0, 180, 180})
                           .withFrames(30)
                           .withColor(0xFF8090A0)
                           .saying({"fan"}, 20)
                           .label(2, "rotate")
                           .label(30, "goStop1"),
                       160, 60)
                .child("fan_link", hotspot("fan_link", 180, 180), 160, 60)
                .child("sawdust", clip("sawdust", {0, 0, 300, 140}).withColor(0xFFC8A878).captioned("saw dust"), 120,
                       500)
                .child("sawDust_link", hotspot("sawDust_link", 300, 140), 120, 500)
                .child("crank", clip("crank", {0, 0, 140, 60}).withColor(0xFF707070).captioned("crank"), 760, 460)
                .child("FS_lockBox",
                       clip("FS_lockBox", {0, 0, 180, 200})
                           .withFrames(2)
                           .withColor(0xFF5A5A40)
                           .saying({"lock box, shut", "lock box, open"}, 20)
                           .child("lockBox_link", hotspot("lockBox_link", 180, 200), 0, 0),
                       520, 120)
                .child(
                    "FS_sceneVice",
                    clip("FS_sceneVice", {0, 0, 280, 200})
                        .withFrames(4)
                        .withColor(0xFF505860)
                        .saying({"vice with wrench", "vice, crank fitted", "vice, crank, no wrench", "empty vice"}, 20)
                        .child("vice_link", hotspot("vice_link", 280, 200), 0, 0),
                    960, 420),
            clip("CShedSawDust_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFFB89868)
                .captioned("saw dust")
                .child("pliers", clip("pliers", {0, 0, 180, 80}).withColor(0xFF3A3A8A).captioned("pliers"), 300, 420)
                .child("dust", clip("dust", {0, 0, 220, 120}).withColor(0xFFE0C890).captioned("wood shavings"), 720,
                       460)
                .child("spider_anim",
                       clip("spider_anim", {0, 0, 140, 140})
                           .withFrames(20)
                           .withColor(0xFF202020)
                           .saying({"web", "SPIDER!"}, 20)
                           .label(2, "appear")
                           .label(20, "stop"),
                       980, 120)
                .child("spider_link", hotspot("spider_link", 140, 140), 980, 120),
            clip("CVice_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF40484E)
                .captioned("vice")
                .child("table_crank", clip("table_crank", {0, 0, 180, 70}).withColor(0xFF7A7A7A).captioned("crank"),
                       100, 560)
                .child(
                    "FS_wrench",
                    clip("FS_wrench", {0, 0, 300, 90})
                        .withFrames(3)
                        .withColor(0xFF2A3036)
                        .saying({"wrench held", "wrench coming loose", "jaw open"}, 20)
                        .child("anim",
                               anim("anim", {0, 0, 240, 60}, 30).withColor(0xFF9098A0).saying({"wrench loosening"}, 18),
                               30, 15, 2, 2)
                        .child("wrench", clip("wrench", {0, 0, 240, 60}).withColor(0xFFA0A8B0).captioned("wrench"), 30,
                               15, 3, 3),
                    420, 160)
                .child("FS_viceVaseline",
                       clip("FS_viceVaseline", {0, 0, 200, 100})
                           .withFrames(2)
                           .withColor(0xFF6A5A40)
                           .saying({"dry thread", "greased thread"}, 20)
                           .child("vaseline_link", hotspot("vaseline_link", 200, 100), 0, 0, 1, 1),
                       420, 320)
                .child(
                    "FS_wrenchCrank",
                    clip("FS_wrenchCrank", {0, 0, 240, 160})
                        .withFrames(4)
                        .withColor(0xFF5A6268)
                        .saying({"jaw, no crank", "jaw, crank fitted", "jaw, crank in", "jaw sliding open"}, 20)
                        .child("crank_drop_link", hotspot("crank_drop_link", 240, 160), 0, 0, 1, 1)
                        .child("crank_link", hotspot("crank_link", 240, 160), 0, 0, 2, 2)
                        .child("crank_pickup_link", hotspot("crank_pickup_link", 240, 160), 0, 0, 3, 3)
                        .child("anim",
                               anim("anim", {0, 0, 120, 100}, 30).withColor(0xFF8A8A8A).saying({"crank turning"}, 16),
                               60, 50, 4, 4),
                    760, 240),
        });
    // Adds only the text keyed "shed1".
    a.texts.insert(a.texts.end(), {{"shed1", "It will not budge. The thread is rusted dry."}});
    // As in the yard, all four paths share one set of values, here the tones 246.94 and 196.0.
    for (const char* path :
         {"SFX/toolshed_scene/fan.ogg", "SFX/toolshed_scene/insert_crank.ogg", "SFX/toolshed_scene/take_crank.ogg",
          "SFX/toolshed_scene/unwind_vice.ogg"}) // "SFX/shared/apply_gunk.ogg" comes with the kitchen
        a.sounds.push_back({path, {246.94, 196.0}, 120, 0.4});
}

} // namespace

// Runs the yard's scenes before the tool shed's, so the area's clips, texts and sounds gain the
// yard's entries first. Calling it twice would append every entry a second time.
void addYard(AreaData& a) {
    addYardScenes(a);
    addToolShedScenes(a);
}

} // namespace demodata
