/*
 * Adds the specimen room and four close-up scenes to an area, with a light effect for the window,
 * five lines of text and four sound entries. Most interactive parts are FS_ clips with several
 * frames and one caption per frame; each caption list has as many entries as its clip has frames.
 * Their children carry frame ranges, so the frame a clip is on decides which hotspot, key, lens or
 * animation is present.
 */
#include "tools/demo-data/HouseLocations.h"

namespace demodata {

// Takes the area by reference and only appends to its clip, effect, text and sound lists, so their
// earlier contents stay in place.
void addSpecimenRoom(AreaData& a) {
    // The five scenes go in with one call, in this order. A hotspot with no frame range covers its
    // clip on every frame; the wallpaper's exists only on frames 2 and 3, and the tiger eye's and
    // the spider's only on frame 1. In the tiger's mouth, anim plays on frame 2, the key sits on 3
    // and animClose plays on 4; anim() makes each a 30-frame clip labelled cbEnd on frame 30. The
    // wall hole has its hotspot on frame 1 and the lens on 2; the case tag animates on 2 and holds
    // the small key on 3.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CSpecimen_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF26302A)
                .captioned("specimen room")
                // The window the light falls in through (the light effect sits over it).
                .child("window", clip("window", {0, 0, 240, 300}).withColor(0xFF8AA0B0).captioned("window"), 700, 60)
                // Hotspots are invisible: each has its picture under it.
                .child("journal", clip("journal", {0, 0, 120, 80}).withColor(0xFFD8CCA8).captioned("journal"), 620, 560)
                .child("journal_link", hotspot("journal_link", 120, 80), 620, 560)
                .child("FS_specimenTiger",
                       clip("FS_specimenTiger", {0, 0, 380, 260})
                           .withFrames(3)
                           .withColor(0xFFC07830)
                           .saying({"tiger", "tiger, ruby eye", "tiger, mouth empty"}, 24)
                           .child("tiger_link", hotspot("tiger_link", 380, 260), 0, 0),
                       80, 380)
                .child("FS_hosePipe",
                       clip("FS_hosePipe", {0, 0, 300, 140})
                           .withFrames(2)
                           .withColor(0xFF5A4A3A)
                           .saying({"shelf, hose pipe", "shelf"}, 24)
                           .child("pipe_link", hotspot("pipe_link", 300, 140), 0, 0),
                       1000, 420)
                .child("FS_caseLink",
                       clip("FS_caseLink", {0, 0, 260, 180})
                           .withFrames(2)
                           .withColor(0xFF3A5A6A)
                           .saying({"butterfly case", "case, spider in"}, 24)
                           .child("case_link", hotspot("case_link", 260, 180), 0, 0),
                       1020, 120)
                .child("FS_wallpaper",
                       clip("FS_wallpaper", {0, 0, 220, 300})
                           .withFrames(3)
                           .withColor(0xFF6A5A7A)
                           .saying({"wallpaper", "wallpaper, loose", "wallpaper, torn"}, 24)
                           .child("wallpaper_link", hotspot("wallpaper_link", 220, 300), 0, 0, 2, 3),
                       200, 80),
            clip("CTiger_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3A2A1E)
                .captioned("tiger")
                .child("FS_tigerEye",
                       clip("FS_tigerEye", {0, 0, 120, 80})
                           .withFrames(2)
                           .withColor(0xFF201810)
                           .saying({"empty eye", "ruby eye"}, 20)
                           .child("tigerEye_link", hotspot("tigerEye_link", 120, 80), 0, 0, 1, 1),
                       420, 180)
                .child(
                    "FS_tigerMouth",
                    clip("FS_tigerMouth", {0, 0, 420, 220})
                        .withFrames(5)
                        .withColor(0xFF8A4A20)
                        .saying({"mouth shut", "mouth opening", "mouth open", "mouth closing", "mouth shut, key taken"},
                                24)
                        .child("anim", anim("anim", {0, 0, 300, 80}, 30).withColor(0xFF401008), 60, 60, 2, 2)
                        .child("key", clip("key", {0, 0, 120, 50}).withColor(0xFFC8A040).captioned("key"), 150, 100, 3,
                               3)
                        .child("animClose", anim("animClose", {0, 0, 300, 80}, 30).withColor(0xFF401008), 60, 60, 4, 4),
                    480, 400),
            clip("CWallpaper_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF4A3E56)
                .captioned("wallpaper")
                .child("deer", clip("deer", {0, 0, 260, 220}).withColor(0xFF7A6040).captioned("deer"), 960, 120)
                .child("deer_link", hotspot("deer_link", 260, 220), 960, 120)
                .child("FS_wallHole",
                       clip("FS_wallHole", {0, 0, 360, 360})
                           .withFrames(2)
                           .withColor(0xFF2A2218)
                           .saying({"wallpaper over a bump", "hole in the wall"}, 24)
                           .child("wallhole_link", hotspot("wallhole_link", 360, 360), 0, 0, 1, 1)
                           .child("lens", clip("lens", {0, 0, 100, 100}).withColor(0xFF90C0D0).captioned("lens"), 130,
                                  130, 2, 2),
                       420, 200),
            clip("CHosepipe_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3A3228)
                .captioned("shelf")
                .child("jars", clip("jars", {0, 0, 360, 220}).withColor(0xFF708A60).captioned("jars"), 160, 200)
                .child("jars_link", hotspot("jars_link", 360, 220), 160, 200)
                .child("pipe", clip("pipe", {0, 0, 320, 120}).withColor(0xFF3A8A3A).captioned("hose pipe"), 700, 300),
            clip("CCase_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2A3A44)
                .captioned("butterfly case")
                .child("FS_caseSpider",
                       clip("FS_caseSpider", {0, 0, 160, 160})
                           .withFrames(2)
                           .withColor(0xFF50606A)
                           .saying({"empty pin", "spider"}, 20)
                           .child("spider_link", hotspot("spider_link", 160, 160), 0, 0, 1, 1),
                       300, 260)
                .child("FS_caseTag",
                       clip("FS_caseTag", {0, 0, 240, 200})
                           .withFrames(3)
                           .withColor(0xFF6A7A84)
                           .saying({"tag", "tag swinging", "tag aside"}, 20)
                           .child("anim", anim("anim", {0, 0, 120, 160}, 30).withColor(0xFFE0D8C0), 0, 20, 2, 2)
                           .child("smallKey",
                                  clip("smallKey", {0, 0, 80, 40}).withColor(0xFFC8A040).captioned("small key"), 140,
                                  80, 3, 3),
                       760, 260),
        });
    // The light falling in through the window: a warm glow.
    a.effects.bitmaps.push_back({"CLight_effect_specimen_img", 256, 256, Pattern::RadialGlow, 0xFFFFE0A0});
    // Clip and bitmap are both 256 by 256, so the glow fills the clip's box. RadialGlow sets alpha
    // to (1 − r)^2.2 times the colour's alpha, where r is the distance from the centre in
    // half-widths. That gives full alpha at the centre, about 0.22 of it halfway out, and none
    // from the inscribed circle's edge outward.
    a.effects.clips.push_back(clip("CLight_effect_specimen", {0, 0, 256, 256}).showing("CLight_effect_specimen_img"));
    // Five lines keyed spec1 to spec5, appended after any texts the area already holds.
    a.texts.insert(a.texts.end(), {
                                      {"spec1", "A room full of stuffed animals. They all seem to be watching me."},
                                      {"spec2", "Jars of things I would rather not look at too closely."},
                                      {"spec3", "One pin in the case is empty. Something is missing."},
                                      {"spec4", "One of the tiger's eyes is missing."},
                                      {"spec5", "A stag's head. Its glass eyes follow me."},
                                  });
    // All four sounds share one set of values.
    for (const char* path : {"SFX/specimen_scene/tiger_mouth_open.ogg", "SFX/specimen_scene/tiger_mouth_close.ogg",
                             "SFX/specimen_scene/wallpaper_tear.ogg", "SFX/specimen_scene/butterfly_case_hatch.ogg"})
        a.sounds.push_back({path, {392.0, 329.63}, 120, 0.4});
}

} // namespace demodata
