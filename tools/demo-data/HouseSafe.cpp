/*
 * Builds the lobby painting location: a six-dial lock, a five-frame painting clip with one picture
 * per frame, the scene that holds it, two texts and five sound entries. Every child carries a
 * frame range, so the painting's frame decides which of the canvas, knife hotspot, lock and safe
 * contents are present.
 */
#include "tools/demo-data/HouseLocations.h"
#include "tools/demo-data/PuzzleArt.h"

namespace demodata {

using puzzleart::dialClip;

void addSafe(AreaData& a) {
    std::vector<std::string> symbols;
    // Eighteen symbols per dial, nine letters then nine digits, in this order.
    for (const char* s : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        symbols.emplace_back(s);
    ClipSpec lock = clip("puzzle", {0, 0, 600, 236}).withColor(0xFF3A3F46).withoutCaption();
    // Dials step 98 from x 12: dial1 at 12 and dial6 at 502, within the 600-wide lock.
    for (int i = 1; i <= 6; ++i)
        lock.child("dial" + std::to_string(i), dialClip("dial", symbols, "label", "labelTop", "label2"),
                   12 + 98.0 * (i - 1), 10);
    // What the painting shows in each state, written across its top; the canvas below it, whole
    // until the third cut opens it on the lock. The knife's hotspot covers the whole painting.
    ClipSpec painting = clip("FS_safePainting", {0, 0, 900, 560}).withColor(0xFF5C4A32).withoutCaption().withFrames(5);
    painting.child("canvas", clip("canvas", {0, 0, 900, 420}).withColor(0xFF6A5A3E).withoutCaption(), 0, 140, 1, 2);
    const char* pictures[] = {"painting: canvas whole", "painting: one cut", "painting: two cuts, a lock behind",
                              "painting: cut open", "safe open"};
    for (int n = 1; n <= 5; ++n)
        painting.child("picture" + std::to_string(n),
                       clip("picture", {0, 0, 900, 140}).withColor(0xFF7A6444).captioned(pictures[n - 1]), 0, 0, n, n);
    // The knife hotspot covers frames 1 to 3 and the lock shows on 3 and 4, so both are present on
    // frame 3. The ruby, the documents and the documents' hotspot appear only on frame 5.
    painting.child("knife_link", hotspot("knife_link", 900, 560), 0, 0, 1, 3)
        .child("puzzle", lock, 150, 190, 3, 4)
        .child("ruby", clip("ruby", {0, 0, 140, 100}).withColor(0xFFB0203A), 180, 260, 5, 5)
        .child("documents", clip("documents", {0, 0, 220, 160}).withColor(0xFFD8D0B8), 520, 230, 5, 5)
        .child("safeDoc_link", hotspot("safeDoc_link", 220, 160), 520, 230, 5, 5);
    a.assets.clips.push_back(
        clip("CSafe_scene_mc", {0, 0, 1363, 768}).withColor(0xFF2B2520).child("FS_safePainting", painting, 230, 60));
    // Appended after any texts the area already holds, keyed lobby3 and lobby4.
    a.texts.insert(a.texts.end(), {{"lobby3", "A fine old painting. The canvas feels oddly stiff."},
                                   {"lobby4", "There is a safe behind the painting!"}});
    // The three cuts and the combination share one set of sound values; the opening sound gets its
    // own.
    for (const char* path : {"SFX/lobby_scene/canvas_cut_1.ogg", "SFX/lobby_scene/canvas_cut_2.ogg",
                             "SFX/lobby_scene/canvas_cut_3.ogg", "SFX/lobby_scene/safe_combination.ogg"})
        a.sounds.push_back({path, {523.25, 392.0}, 80, 0.4});
    a.sounds.push_back({"SFX/lobby_scene/open_safe.ogg", {261.63, 329.63, 392.0}, 200, 0.4});
}

} // namespace demodata
