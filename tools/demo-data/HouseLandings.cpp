/*
 * Builds the landings' demo data. addLandings appends three scene clips (the first landing, the
 * upper landing and the landing drawer close-up), then four keyed texts and three sound entries.
 * Each scene is one chain of builder calls, nesting props and same-sized hotspots at x, y offsets.
 * Multi-state clips show different children per frame.
 */
#include "tools/demo-data/HouseLocations.h"

namespace demodata {

// Appends only. It reads nothing from the area and leaves existing clips, texts and sounds in
// place ahead of the new ones.
void addLandings(AreaData& a) {
    // On the first landing, frame 1 of FS_landingAccess holds a single hotspot covering its full
    // 900 by 560. Frame 2 holds the stairs, their link and the nested two-frame bathroom door, so
    // those links are reachable only when lit. FS_landingDrawer sets no frame count and is a
    // captioned panel with one hotspot. Each of the upper landing's four FS_ clips has two frames
    // and one full-size hotspot at 0, 0. In FS_bookDrawer, frames 2 and 3 share the caption
    // "drawer, open" but differ in content: the book shows on frame 2, the page and its link on
    // frame 3.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CLanding_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2A241E)
                .captioned("first landing")
                // The painting swings when poked and its last frame sends it back to rest.
                .child("paintAnim",
                       clip("paintAnim", {0, 0, 200, 150})
                           .withFrames(16)
                           .withColor(0xFF7A5A30)
                           .saying({"painting", "painting swinging"})
                           .label(16, "goStop1"),
                       120, 120)
                .child("paint_link", hotspot("paint_link", 200, 150), 120, 120)
                // Dark: one black veil that only says so; lit: the stairs up and the bathroom door.
                .child("FS_landingAccess",
                       clip("FS_landingAccess", {0, 0, 900, 560})
                           .withFrames(2)
                           .withColor(0xFF14110E)
                           .saying({"too dark to see", "landing, lit"}, 32)
                           .child("darkness_link", hotspot("darkness_link", 900, 560), 0, 0, 1, 1)
                           .child("stairs",
                                  clip("stairs", {0, 0, 260, 420}).withColor(0xFF6A5440).captioned("stairs up"), 40,
                                  100, 2, 2)
                           .child("landing2_link", hotspot("landing2_link", 260, 420), 40, 100, 2, 2)
                           .child("FS_bathroomDoor",
                                  clip("FS_bathroomDoor", {0, 0, 220, 400})
                                      .withFrames(2)
                                      .withColor(0xFF7A6A5A)
                                      .saying({"bathroom door, shut", "bathroom door, open"}, 22)
                                      .child("bathroom_link", hotspot("bathroom_link", 220, 400), 0, 0),
                                  560, 120, 2, 2),
                       400, 60)
                .child("FS_landingDrawer",
                       clip("FS_landingDrawer", {0, 0, 240, 140})
                           .withColor(0xFF5A4632)
                           .captioned("drawer")
                           .child("landingDrawer_link", hotspot("landingDrawer_link", 240, 140), 0, 0),
                       100, 500),
            clip("CLanding2_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2E2620)
                .captioned("upper landing")
                .child("FS_atticAccess",
                       clip("FS_atticAccess", {0, 0, 300, 120})
                           .withFrames(2)
                           .withColor(0xFF4A3A2A)
                           .saying({"attic hatch, shut", "attic hatch, open"}, 24)
                           .child("attic_link", hotspot("attic_link", 300, 120), 0, 0),
                       520, 20)
                .child("FS_bedroomDoor",
                       clip("FS_bedroomDoor", {0, 0, 220, 420})
                           .withFrames(2)
                           .withColor(0xFF6A5040)
                           .saying({"bedroom door, shut", "bedroom door, open"}, 22)
                           .child("bedroom_link", hotspot("bedroom_link", 220, 420), 0, 0),
                       80, 220)
                .child("FS_sceneClockPuzzle",
                       clip("FS_sceneClockPuzzle", {0, 0, 160, 360})
                           .withFrames(2)
                           .withColor(0xFF7A6030)
                           .saying({"clock", "clock, panel open"}, 22)
                           .child("clock_link", hotspot("clock_link", 160, 360), 0, 0),
                       800, 260)
                .child("FS_childBedDoor",
                       clip("FS_childBedDoor", {0, 0, 220, 420})
                           .withFrames(2)
                           .withColor(0xFF5A6A7A)
                           .saying({"child's door, padlocked", "child's door, unlocked"}, 22)
                           .child("door_link", hotspot("door_link", 220, 420), 0, 0),
                       1040, 220),
            clip("CDrawer_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3A2C20)
                .captioned("landing drawer")
                .child("FS_bookDrawer",
                       clip("FS_bookDrawer", {0, 0, 800, 400})
                           .withFrames(3)
                           .withColor(0xFF6A5038)
                           .saying({"drawer, shut", "drawer, open", "drawer, open"}, 28)
                           .child("drawer_link", hotspot("drawer_link", 800, 400), 0, 0, 1, 1)
                           .child("book", clip("book", {0, 0, 220, 140}).withColor(0xFF8A2A2A).captioned("book"), 120,
                                  160, 2, 2)
                           .child("journal", clip("journal", {0, 0, 180, 120}).withColor(0xFFD8CCA8).captioned("page"),
                                  480, 160, 3, 3)
                           .child("journal_link", hotspot("journal_link", 180, 120), 480, 160, 3, 3),
                       280, 200),
        });
    // The keys run landing1_1 to landing1_3 for the first landing and landing2_1 for the upper
    // one.
    a.texts.insert(a.texts.end(), {
                                      {"landing1_1", "It is pitch dark up here. I need light."},
                                      {"landing1_2", "The painting swings on its nail and creaks."},
                                      {"landing1_3", "The lights are on upstairs now."},
                                      {"landing2_1", "The attic hatch is too high to reach."},
                                  });
    // Each of the three paths gets the same remaining fields. These differ from the kitchen's in
    // the second value of the pair and in the third field.
    for (const char* path : {"SFX/shared/generic_door_open_small.ogg", "SFX/landing_scene/drawer_open.ogg",
                             "SFX/landing2_scene/attic_door_open.ogg"})
        a.sounds.push_back({path, {293.66, 246.94}, 150, 0.4});
}

} // namespace demodata
