/*
 * Adds the bathroom to the house's AreaData: four full-stage scene clips (the room itself and its
 * cabinet, sink and floor close-ups), five texts and six sound entries. A local water helper makes
 * the see-through, uncaptioned streams and puddles of the sink close-up. Because it sits in an
 * anonymous namespace, it stays private to this file. addBathroom appends clips first, then texts,
 * then sounds, after whatever the area already holds.
 */
#include "tools/demo-data/HouseLocations.h"

namespace demodata {

namespace {
// A see-through stream or puddle of water (faded in and out by the sink).
ClipSpec water(const char* name, Box box) { return clip(name, box).withColor(0xC060A0E0).withoutCaption(); }
} // namespace

// Everything goes through insert at the end or push_back, so entries from earlier locations stay
// in place and the bathroom's follow them.
void addBathroom(AreaData& a) {
    // In the cabinet close-up, cab_link covers the whole cabinet on frame 1 only. Frame 2 swaps it
    // for the medicines, their meds_link and the vaseline, which has no hotspot among these
    // children. In the sink close-up the mirror's anim plays only on frame 2. The cold handle's 30
    // frames put "cbEnd" on 29 and "goStop1" on 30, and the wrench's 20 frames put "cbEnd" on 19
    // and "stop" on 20. Each water clip is placed once: the two streams start at the lower edge of
    // their taps and the two puddles lie inside the basin.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CBathroom_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2C3436)
                .captioned("bathroom")
                .child("cabinet", clip("cabinet", {0, 0, 200, 240}).withColor(0xFF8A9A90).captioned("cabinet"), 80, 80)
                .child("cabinet_link", hotspot("cabinet_link", 200, 240), 80, 80)
                .child("toilet_lid",
                       clip("toilet_lid", {0, 0, 180, 220})
                           .withFrames(2)
                           .withColor(0xFFE0E0D8)
                           .saying({"toilet, lid down", "toilet, lid up"}, 22),
                       360, 420)
                .child("loo_link", hotspot("loo_link", 180, 220), 360, 420)
                .child("bathtub", clip("bathtub", {0, 0, 420, 200}).withColor(0xFFD0D8DC).captioned("bath"), 880, 440)
                .child("bathtub_link", hotspot("bathtub_link", 420, 200), 880, 440)
                .child("FS_bathroomSink",
                       clip("FS_bathroomSink", {0, 0, 220, 260})
                           .withFrames(2)
                           .withColor(0xFFB0C0C8)
                           .saying({"sink, hot tap stuck", "sink"}, 22)
                           .child("sink_link", hotspot("sink_link", 220, 260), 0, 0),
                       600, 90)
                .child("FS_bathroomFloor",
                       clip("FS_bathroomFloor", {0, 0, 300, 120})
                           .withFrames(2)
                           .withColor(0xFF5A4A3A)
                           .saying({"loose floorboards", "hole in the floor"}, 22)
                           .child("floor_link", hotspot("floor_link", 300, 120), 0, 0),
                       560, 520),
            clip("CCabinet_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3A4642)
                .captioned("cabinet")
                .child("FS_cabinet",
                       clip("FS_cabinet", {0, 0, 700, 520})
                           .withFrames(2)
                           .withColor(0xFF8A9A90)
                           .saying({"cabinet, shut", "cabinet, open"}, 28)
                           .child("cab_link", hotspot("cab_link", 700, 520), 0, 0, 1, 1)
                           .child("meds", clip("meds", {0, 0, 260, 160}).withColor(0xFFC8D8E0).captioned("medicines"),
                                  60, 300, 2, 2)
                           .child("meds_link", hotspot("meds_link", 260, 160), 60, 300, 2, 2)
                           .child("vaseline",
                                  clip("vaseline", {0, 0, 140, 120}).withColor(0xFFE8E0A0).captioned("vaseline"), 420,
                                  320, 2, 2),
                       330, 120),
            clip("CSink_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF30383C)
                .captioned("sink")
                .child("FS_steamedMirror",
                       clip("FS_steamedMirror", {0, 0, 560, 300})
                           .withFrames(3)
                           .withColor(0xFF9AB0BC)
                           .saying({"mirror", "mirror steaming up", "555 791"}, 48)
                           .child("anim", anim("anim", {0, 0, 560, 300}, 40).withColor(0x80E8F0F4), 0, 0, 2, 2),
                       400, 20)
                .child("basin", clip("basin", {0, 0, 560, 200}).withColor(0xFFD8E0E4).captioned("basin"), 400, 440)
                .child("sink_link", hotspot("sink_link", 560, 200), 400, 440)
                .child("hotRunning", water("hotRunning", {0, 0, 24, 150}), 610, 440)
                .child("hotPuddle", water("hotPuddle", {0, 0, 140, 40}), 550, 600)
                .child("coldRunning", water("coldRunning", {0, 0, 24, 150}), 775, 420)
                .child("coldPuddle", water("coldPuddle", {0, 0, 140, 40}), 720, 590)
                .child("hotTap", clip("hotTap", {0, 0, 100, 80}).withColor(0xFFC04030).captioned("hot"), 560, 360)
                .child("hot_link", hotspot("hot_link", 100, 80), 560, 360)
                // The cold handle turns, calls back on its second-last frame and rests on frame 1.
                .child("coldHandle",
                       clip("coldHandle", {0, 0, 100, 80})
                           .withFrames(30)
                           .withColor(0xFF3060C0)
                           .saying({"cold"}, 22)
                           .label(29, "cbEnd")
                           .label(30, "goStop1"),
                       740, 340)
                .child("cold_link", hotspot("cold_link", 100, 80), 740, 340)
                .child("wrenchAnim",
                       clip("wrenchAnim", {0, 0, 160, 60})
                           .withFrames(20)
                           .withColor(0xFF8A8A90)
                           .captioned("wrench")
                           .label(19, "cbEnd")
                           .label(20, "stop"),
                       520, 300),
            clip("CBathFloor_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3A2E22)
                .captioned("bathroom floor")
                .child("boards", clip("boards", {0, 0, 900, 400}).withColor(0xFF6A5640).captioned("loose boards"), 230,
                       200)
                .child("floor_link", hotspot("floor_link", 900, 400), 230, 200),
        });
    // Five texts, keyed bath1 to bath5, covering the floor, the bath, the medicines, the basin and
    // the stuck hot tap.
    a.texts.insert(a.texts.end(), {
                                      {"bath1", "The floorboards are rotten here. A good blow would break them."},
                                      {"bath2", "The bath is dry and stained."},
                                      {"bath3", "Old medicines, long past their date."},
                                      {"bath4", "A cracked basin."},
                                      {"bath5", "The hot tap will not turn. It is stuck fast."},
                                  });
    // The five one-off effects share one entry, the tones 261.63 and 207.65 with 150 and 0.4. The
    // running tap is pushed on its own below with different values.
    for (const char* path : {"SFX/bathroom_scene/toilet_sound_open.ogg", "SFX/bathroom_scene/toilet_sound_close.ogg",
                             "SFX/bathroom_scene/open_cabinet.ogg", "SFX/bathroom_scene/wrench_on_tap.ogg",
                             "SFX/bathroom_scene/smash_bathroomfloor1.ogg"})
        a.sounds.push_back({path, {261.63, 207.65}, 150, 0.4});
    // The running water: long enough for the steam to rise before the hot tap stops by itself.
    a.sounds.push_back({"SFX/bathroom_scene/tap_running.ogg", {880.0, 932.33, 880.0, 932.33}, 300, 0.2});
}

} // namespace demodata
