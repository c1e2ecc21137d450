/*
 * Builds the conservatory area: the room with three swaying plants, the sofa close-up where a
 * cushion hides superglue and a journal page, and the broken window whose five shards are pulled
 * out to reach the shears. It also adds six texts and five sounds. plant() and shard() make the
 * repeated multi-frame clips. addConservatory assembles the window glass and the cushion first,
 * then appends the three scene clips. Children given a first and last frame appear only on those
 * frames of their parent; children given no range appear on all frames.
 */
#include "tools/demo-data/HouseLocations.h"

#include <algorithm>
#include <string>

namespace demodata {

namespace {

// A plant that sways when clicked: its leaves lean one way, then the other, and come to rest on
// the first frame again. Leaves and pot are as wide as each other, so the plant's hotspot (x 10,
// 140 x 300) lies on the plant everywhere.
ClipSpec plant(const std::string& name, uint32_t color) {
    // Twelve frames, with the last labelled goStop1. The pot has no frame range, so it stays on
    // every frame while the leaves move.
    ClipSpec c = clip(name, {0, 0, 160, 300}).bare().withFrames(12).label(12, "goStop1");
    c.child("pot", clip("pot", {10, 220, 140, 80}).withColor(0xFF7A4A30).withoutCaption(), 0, 0);
    // Each pose shifts the leaves by dx over frames first..last: 0 on frame 1, -18 on frames 2-4,
    // +18 on 5-8, -8 on 9-11, and back to 0 on 12. The five ranges cover all twelve frames with no
    // gap.
    const struct {
        int first, last;
        double dx;
    } poses[] = {{1, 1, 0}, {2, 4, -18}, {5, 8, 18}, {9, 11, -8}, {12, 12, 0}};
    for (const auto& p : poses)
        c.child("leaves", clip("leaves", {10, 0, 140, 230}).withColor(color).captioned("plant"), p.dx, 0, p.first,
                p.last);
    return c;
}

// One shard of glass in the window frame: 1 in place, with its blood clip (clean, then bloodied)
// second in its picture; 2 pulled up and out of the frame; 3 gone.
ClipSpec shard(int n, Box box) {
    const std::string number = std::to_string(n);
    // Two frames: clean on frame 1 and the blood patch on frame 2. The patch is placed by
    // fractions of the shard so it fits any size; a 180 x 220 shard gets a 108 x 66 patch at 36,
    // 136.4.
    ClipSpec blood = clip("FS_glassBlood" + number, {0, 0, box.w, box.h}).bare().withFrames(2);
    blood.child(
        "blood",
        clip("blood", {box.w * 0.2, box.h * 0.62, box.w * 0.6, box.h * 0.3}).withColor(0xFFB01818).captioned("blood"),
        0, 0, 2, 2);
    ClipSpec img = clip("img", {0, 0, box.w, box.h}).bare();
    img.child("glass", clip("glass", {0, 0, box.w, box.h}).withColor(0xC0A8D0D8).captioned("shard " + number), 0, 0)
        .child("FS_glassBlood" + number, blood, 0, 0);
    // The pull runs 15 frames and ends on the label cbEnd. Step k lifts the glass by 40·(k+1) over
    // frames 2+5k to 6+5k: -40 on frames 2-6, -80 on 7-11 and -120 on 12-15. std::min cuts the
    // last range from 16 down to the clip's 15 frames, and frame 1 shows nothing.
    ClipSpec pull = clip("anim", {0, 0, box.w, box.h}).bare().withFrames(15).label(15, "cbEnd");
    for (int step = 0; step < 3; ++step)
        pull.child("pulled", clip("pulled", {0, 0, box.w, box.h}).withColor(0x90A8D0D8).captioned("pulling"), 0,
                   -40.0 * (step + 1), 2 + step * 5, std::min(15, 6 + step * 5));
    // Three states. Frame 1 has the glass, the pull animation and the hotspot; frame 2 has the
    // pull animation alone; on frame 3 the shard is gone.
    return clip("shard" + number, box)
        .bare()
        .withFrames(3)
        .child("img", img, 0, 0, 1, 1)
        .child("anim", pull, 0, 0, 1, 2)
        .child("shard_link", hotspot("shard_link", box.w, box.h), 0, 0, 1, 1);
}

} // namespace

void addConservatory(AreaData& a) {
    // Two frames. On frame 1 the shears show through the glass, with hitShears_link covering most
    // of it, plus the five shards. On frame 2 the real shears lie where their shadow was, at 250,
    // 420.
    ClipSpec glass = clip("FS_brokenGlass", {0, 0, 760, 600}).bare().withFrames(2);
    // Behind the glass: the shears, seen but out of reach until the glass is out.
    glass.child("frame", clip("frame", {0, 0, 760, 600}).withColor(0xFF4A3A2A).saying({"window frame"}, 20), 0, 0)
        .child("behind", clip("behind", {0, 0, 260, 120}).withColor(0xFF607080).captioned("shears behind the glass"),
               250, 420, 1, 1)
        .child("hitShears_link", hotspot("hitShears_link", 700, 540), 30, 30, 1, 1);
    // Shard sizes, paired by index with their positions in at[]; for example, shard 1 covers x
    // 60..240, y 50..270 of the glass.
    const Box shards[] = {
        {0, 0, 180, 220}, {0, 0, 140, 200}, {0, 0, 200, 160}, {0, 0, 150, 200}, {0, 0, 170, 180},
    };
    // Around the middle of the glass, so a press there is on the glass and not on a shard.
    const std::pair<double, double> at[] = {{60, 50}, {270, 40}, {470, 60}, {90, 340}, {520, 340}};
    for (int i = 0; i < 5; ++i)
        glass.child("shard" + std::to_string(i + 1), shard(i + 1, shards[i]), at[i].first, at[i].second, 1, 1);
    glass.child("shears", clip("shears", {0, 0, 260, 120}).withColor(0xFF8A9AAA).captioned("shears"), 250, 420, 2, 2);

    // Three frames. Frame 1 has the cushion and its link, frame 2 the pulled cushion with the
    // superglue, and frame 3 the pulled cushion with the journal page and journal_link.
    ClipSpec cushion = clip("FS_sofaCushion", {0, 0, 700, 360}).bare().withFrames(3);
    cushion.child("cushion", clip("cushion", {0, 0, 360, 180}).withColor(0xFF8A4A5A).captioned("cushion"), 0, 0, 1, 1)
        .child("cushion_link", hotspot("cushion_link", 360, 180), 0, 0, 1, 1)
        .child("pulled", clip("pulled", {0, 0, 300, 160}).withColor(0xFF8A4A5A).captioned("cushion pulled"), 400, 0, 2,
               3)
        .child("superglue", clip("superglue", {0, 0, 160, 70}).withColor(0xFFD8D8E8).captioned("superglue"), 140, 160,
               2, 2)
        .child("journal", clip("journal", {0, 0, 180, 120}).withColor(0xFFD8CCA8).captioned("journal page"), 140, 140,
               3, 3)
        .child("journal_link", hotspot("journal_link", 180, 120), 140, 140, 3, 3);

    // Each leaf link sits 10 to the right of its plant (leafAnim3 at 780, leaf3_link at 790),
    // which matches the leaves' box starting at x 10.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CConservatory_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2C3A2C)
                .captioned("conservatory")
                .child("kitchen", clip("kitchen", {0, 0, 180, 420}).withColor(0xFF5A4A38).captioned("to the kitchen"),
                       1150, 160)
                .child("kitchen_link", hotspot("kitchen_link", 180, 420), 1150, 160)
                .child("FS_sofa",
                       clip("FS_sofa", {0, 0, 420, 200})
                           .withColor(0xFF6A3A4A)
                           .captioned("sofa")
                           .child("sofa_link", hotspot("sofa_link", 420, 200), 0, 0),
                       480, 430)
                .child("FS_consWindow",
                       clip("FS_consWindow", {0, 0, 300, 360})
                           .withFrames(2)
                           .withColor(0xFF506A7A)
                           .saying({"broken window", "window, glass cleared"}, 24)
                           .child("window_link", hotspot("window_link", 300, 360), 0, 0),
                       160, 60)
                .child("leafAnim1", plant("leafAnim1", 0xFF3A7A3A), 0, 340)
                .child("leafAnim2", plant("leafAnim2", 0xFF4A8A30), 960, 330)
                .child("leafAnim3", plant("leafAnim3", 0xFF2E6A44), 780, 60)
                .child("leaf1_link", hotspot("leaf1_link", 140, 300), 10, 340)
                .child("leaf2_link", hotspot("leaf2_link", 140, 300), 970, 330)
                .child("leaf3_link", hotspot("leaf3_link", 140, 300), 790, 60),
            clip("CSofa_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3A2A30)
                .captioned("sofa")
                .child("sofa", clip("sofa", {0, 0, 1000, 420}).withColor(0xFF6A3A4A).withoutCaption(), 180, 220)
                .child("sofaInfo_link", hotspot("sofaInfo_link", 1000, 420), 180, 220)
                .child("FS_sofaCushion", cushion, 220, 240),
            clip("CWindow_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF1E2830)
                .captioned("broken window")
                .child("FS_brokenGlass", glass, 300, 60),
        });
    a.texts.insert(a.texts.end(), {
                                      {"conserv1", "Ouch! That glass is sharp."},
                                      {"conserv2", "An old sofa. The cushion looks lumpy."},
                                      {"conserv3", "I cut my hand again. I need something to protect it."},
                                      {"conserv4", "Still bleeding. Bare hands will not do."},
                                      {"conserv5", "The shards will not come out without gloves."},
                                      {"conserv6", "Enough. I should find some gloves first."},
                                  });
    // One sound per action, with a separate file for each of the three glass pulls.
    a.sounds.push_back({"SFX/conservatory_scene/leaf_rustle.ogg", {880.0, 987.77}, 80, 0.3});
    a.sounds.push_back({"SFX/conservatory_scene/pull_cushion.ogg", {220.0, 196.0}, 120, 0.4});
    a.sounds.push_back({"SFX/conservatory_scene/pull_glass1.ogg", {1318.5}, 100, 0.3});
    a.sounds.push_back({"SFX/conservatory_scene/pull_glass2.ogg", {1396.9}, 100, 0.3});
    a.sounds.push_back({"SFX/conservatory_scene/pull_glass3.ogg", {1568.0}, 100, 0.3});
}

} // namespace demodata
