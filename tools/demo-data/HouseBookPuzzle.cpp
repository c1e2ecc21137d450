#include "tools/demo-data/HouseLocations.h"
#include "tools/demo-data/PuzzleArt.h"

namespace demodata {

void addBookPuzzle(AreaData& a) {
    // A book, 68 px wide: its spine (the cover) shows its number in large type, one frame per book.
    const uint32_t spines[] = {0xFF7A2E2E, 0xFF2E4A7A, 0xFF2E6A3E, 0xFF6A5A2A, 0xFF5A2E6A,
                               0xFF2E6A6A, 0xFF7A4A2E, 0xFF3A3A5A, 0xFF6A2E4A, 0xFF4A5A2E};
    ClipSpec cover = clip("cover", {0, 0, 64, 210}).withColor(0x00000000).withoutCaption().withFrames(10);
    for (int n = 1; n <= 10; ++n)
        cover.child("spine" + std::to_string(n),
                    clip(std::to_string(n), {0, 0, 64, 210}).withColor(spines[n - 1]).captioned(std::to_string(n)), 0,
                    0, n, n);
    cover.child("shadw", clip("shadw", {0, 0, 64, 210}).withColor(0xFF000000).withoutCaption(), 0, 0);
    a.assets.clips.push_back(
        clip("CPuzzleBook_mc", {0, 0, 68, 210})
            .withColor(0x00000000)
            .withoutCaption()
            .child("book",
                   clip("book", {0, 0, 64, 210})
                       .withColor(0x00000000)
                       .withoutCaption()
                       .child("cover", cover, 0, 0)
                       .child("topImg", clip("topImg", {0, 0, 64, 10}).withColor(0xFFE8E0C8).withoutCaption(), 0, 0),
                   2, 0)
            .child("sideShad", clip("sideShad", {0, 0, 6, 210}).withColor(0xFF000000).withoutCaption(), 68, 0));
    ClipSpec drawer = clip("FS_bookcaseDrawer", {0, 0, 680, 120}).withFrames(2).withColor(0x00000000).withoutCaption();
    drawer.child("shut", clip("drawer: shut", {0, 0, 680, 120}).withColor(0xFF4A3020), 0, 0, 1, 1)
        .child("open", clip("drawer: open", {0, 0, 680, 120}).withColor(0xFF20150E), 0, 0, 2, 2)
        .child("drawerHandle", clip("drawer handle", {0, 0, 180, 70}).withColor(0xFFC0A060), 250, 25, 2, 2);
    // The shelf behind the row of books (the game empties the row's clip and fills it with books):
    // each of its ten places says "gap", seen only where a book is missing.
    ClipSpec shelf = clip("shelf", {0, 0, 760, 300}).withColor(0xFF5A3E28).withoutCaption();
    for (int n = 0; n < 10; ++n)
        shelf.child("place" + std::to_string(n + 1),
                    clip("place", {0, 0, 64, 210}).withColor(0xFF1A120C).saying({"gap"}, 16), 40 + 68.0 * n, 20);
    a.assets.clips.push_back(clip("CBookPuzzle_scene_mc", {0, 0, 1363, 768})
                                 .withColor(0xFF2A1E16)
                                 .child("shelf", shelf, 300, 150)
                                 .child("puzzle", clip("puzzle", {0, 0, 680, 210}).withColor(0xFF1A120C), 340, 170)
                                 .child("FS_bookcaseDrawer", drawer, 340, 470));
    // "book_out" comes with the hallway.
    a.sounds.push_back({"SFX/hallway_scene/book_in.ogg", {330.0}, 80, 0.4});
    a.sounds.push_back({"SFX/hallway_scene/drawer_open.ogg", {220.0, 277.18}, 200, 0.4});
}

} // namespace demodata
