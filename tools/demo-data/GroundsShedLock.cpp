#include "tools/demo-data/GroundsLocations.h"

#include <algorithm>

namespace demodata {

namespace {

constexpr double kCell = 77;

// One block of the sliding-block lock: w x h cells with its top-left corner on cell (col, row).
struct BlockArt {
    const char* name;
    int col, row, w, h;
};

// The green block opens the lock in column 0; five moves free its way: b right, a up, d right,
// c down, then green all the way left.
constexpr BlockArt kBlocks[] = {
    {"green", 4, 2, 2, 1}, {"a", 2, 1, 1, 2}, {"b", 2, 0, 2, 1}, {"c", 0, 2, 1, 3},
    {"d", 0, 5, 2, 1},     {"e", 1, 0, 1, 2}, {"f", 5, 0, 1, 2}, {"g", 3, 4, 3, 1},
};

ClipSpec puzzleClip() {
    ClipSpec puzzle = clip("puzzle", {0, 0, 6 * kCell, 6 * kCell}).withColor(0xFF1C1A18).withoutCaption();
    // The way out, left of the green block's row.
    puzzle.child("exit", clip("exit", {0, 0, 40, kCell}).withColor(0xFF3C6A3C).captioned("<"), -44, 2 * kCell);
    for (const BlockArt& b : kBlocks) {
        const bool key = std::string(b.name) == "green";
        // A pixel's margin inside the cells keeps the blocks apart on screen.
        ClipSpec block = clip(b.name, {1, 1, b.w * kCell - 2, b.h * kCell - 2})
                             .withColor(key ? 0xFF3FAF4A : 0xFF8A6A44)
                             .captioned(key ? "GREEN" : b.name);
        puzzle.child(b.name, block, b.col * kCell, b.row * kCell);
    }
    return puzzle;
}

} // namespace

void addShedLock(AreaData& a) {
    // The cover plate on frame 1, pried off by its animation; the puzzle behind it on frame 2.
    ClipSpec lock = clip("FS_shedLock", {0, 0, 462, 462}).withColor(0xFF2A2622).withoutCaption().withFrames(2);
    lock.child("puzzleCover",
               anim("puzzleCover", {0, 0, 462, 462}, 6)
                   .withColor(0xFF6E6A64)
                   .saying({"cover plate", "prying...", "prying...", "coming off", "coming off", "off"}),
               0, 0, 1, 1)
        .child("crowbar_link", hotspot("crowbar_link", 462, 462), 0, 0, 1, 1)
        .child("puzzle", puzzleClip(), 0, 0, 2, 2);
    ClipSpec lights = clip("FS_shedLockLights", {0, 0, 150, 60}).withoutCaption().withFrames(2);
    lights.child("off", clip("off", {0, 0, 150, 60}).withColor(0xFF3A1E1E).captioned("lights off"), 0, 0, 1, 1)
        .child("on", clip("on", {0, 0, 150, 60}).withColor(0xFF6AE070).captioned("lights on"), 0, 0, 2, 2);
    a.assets.clips.push_back(clip("CShedLock_scene_mc", {0, 0, 1363, 768})
                                 .withColor(0xFF30383A)
                                 .captioned("shed door lock")
                                 .child("FS_shedLock", lock, 450, 150)
                                 .child("FS_shedLockLights", lights, 1000, 150));

    ClipSpec box = clip("FS_shedLockDoor", {0, 0, 500, 420}).withColor(0xFF3A3026).withoutCaption().withFrames(2);
    box.child("closed", clip("closed", {0, 0, 500, 420}).withColor(0xFF5A6A72).captioned("lock box (locked)"), 0, 0, 1,
              1)
        .child("box_link", hotspot("box_link", 500, 420), 0, 0, 1, 1)
        .child("open", clip("open", {0, 0, 500, 100}).withColor(0xFF4A5A62).captioned("lock box (open)"), 0, 0, 2, 2)
        .child("fuse", clip("fuse", {0, 0, 140, 120}).withColor(0xFFC8A040).captioned("fuse"), 60, 180, 2, 2)
        // The page as it lies in the box, and its hotspot over it (hotspots are invisible).
        .child("page", clip("page", {0, 0, 160, 200}).withColor(0xFFE0D8C0).captioned("journal page"), 280, 160, 2, 2)
        .child("journal_link", hotspot("journal_link", 160, 200), 280, 160, 2, 2);
    a.assets.clips.push_back(clip("CShedLockBox_scene_mc", {0, 0, 1363, 768})
                                 .withColor(0xFF2C2620)
                                 .captioned("tool shed wall")
                                 .child("FS_shedLockDoor", box, 430, 170));

    a.texts.insert(a.texts.end(), {{"yard1", "The lock is hidden under a plate. I need something to pry it off."},
                                   {"yard3", "Sliding blocks... the green one has to get out on the left."},
                                   {"shed2", "The box is locked. The keyhole looks like it takes a plastic key."}});
    a.sounds.push_back({"SFX/yard_scene/pry_plate_off_lock.ogg", {196.0, 174.61}, 120, 0.4});
    a.sounds.push_back({"SFX/yard_scene/lock_element_hit.ogg", {110.0}, 60, 0.4});
    a.sounds.push_back({"SFX/toolshed_scene/open_cabinet.ogg", {261.63, 329.63}, 120, 0.4});
}

void addShedLockNeighbours(AreaData& a) {
    // Stand-ins for the yard and the tool shed, which the close-ups lead back to, until their own
    // symbols arrive (each is skipped once its room defines it).
    for (const char* room : {"CYard_scene_mc", "CToolShed_scene_mc"}) {
        const bool defined = std::any_of(a.assets.clips.begin(), a.assets.clips.end(),
                                         [&](const ClipSpec& c) { return c.name == room; });
        if (!defined) a.assets.clips.push_back(clip(room, {0, 0, 1363, 768}).withColor(0xFF283024));
    }
}

} // namespace demodata
