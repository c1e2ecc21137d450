/*
 * Builds the hallway floor's puzzle-box location and adds it to an area: a box of seven letter
 * dials, a five-frame floor clip that nests the box, the scene clip that places the floor, one
 * text and five sound entries. Each floor child lives on a single frame, so moving the floor to
 * frame n shows picture n with only that stage's art and hotspot.
 */
#include "tools/demo-data/HouseLocations.h"
#include "tools/demo-data/PuzzleArt.h"

namespace demodata {

using puzzleart::dialClip;

void addPuzzleBox(AreaData& a) {
    // Seven strips, one per dial, each nine letters long.
    const char* strips[] = {"FRHGYBTVL", "OUIEAHLRB", "RMOTUNKAI", "TGILSNUCR", "UIROALTNX", "NVASCGUKE", "AENTKDSGW"};
    ClipSpec box = clip("puzzlebox", {0, 0, 720, 236}).withColor(0xFF4A3222).withoutCaption();
    for (int i = 0; i < 7; ++i) {
        std::vector<std::string> letters;
        // Each character becomes its own one-letter string, so a strip of nine letters gives its
        // dial nine entries.
        for (const char c : std::string(strips[i])) letters.emplace_back(1, c);
        // Dials sit 100 apart from x 14: dial1 at 14 and dial7 at 614, inside the 720-wide box.
        box.child("dial" + std::to_string(i + 1), dialClip("strip", letters, "label", "labelt", "labelb"),
                  14 + 100.0 * i, 10);
    }
    ClipSpec floor = clip("FS_puzzleBox", {0, 0, 900, 560}).withColor(0xFF3E2E20).withoutCaption().withFrames(5);
    const char* pictures[] = {"a rug over the floor", "the rug moved: a nailed board", "the board up: a box below",
                              "the puzzle box", "the box open"};
    for (int n = 1; n <= 5; ++n)
        floor.child("picture" + std::to_string(n),
                    clip("picture", {0, 0, 900, 110}).withColor(0xFF6A5034).captioned(pictures[n - 1]), 0, 0, n, n);
    // First and last frame are equal for every child here: rug and its link on frame 1, board on
    // 2, hidden box on 3, the dial box on 4 and the key on 5. Each link has the size and position
    // of the picture it covers.
    floor.child("rug", clip("rug", {0, 0, 700, 380}).withColor(0xFF8A3030), 100, 140, 1, 1)
        .child("floor_link", hotspot("floor_link", 700, 380), 100, 140, 1, 1)
        .child("board", clip("board", {0, 0, 500, 120}).withColor(0xFF9A7A50), 200, 280, 2, 2)
        .child("floorBoard_link", hotspot("floorBoard_link", 500, 120), 200, 280, 2, 2)
        .child("hiddenBox", clip("box", {0, 0, 300, 160}).withColor(0xFF6A4A2A), 300, 260, 3, 3)
        .child("box_link", hotspot("box_link", 300, 160), 300, 260, 3, 3)
        .child("puzzlebox", box, 90, 200, 4, 4)
        .child("key", clip("shack key", {0, 0, 160, 80}).withColor(0xFFC8B060), 370, 300, 5, 5);
    a.assets.clips.push_back(
        clip("CPuzzleBox_scene_mc", {0, 0, 1363, 768}).withColor(0xFF221A14).child("FS_puzzleBox", floor, 230, 60));
    a.texts.push_back({"hallway1", "This board is loose, but I cannot lift it with my bare hands."});
    for (const char* path : {"SFX/hallway_scene/rug_drag.ogg", "SFX/hallway_scene/pry_floor_board.ogg",
                             "SFX/hallway_scene/pickup_puzzle_box.ogg", "SFX/hallway_scene/safe_combination.ogg"})
        a.sounds.push_back({path, {349.23, 293.66}, 80, 0.4});
    a.sounds.push_back({"SFX/hallway_scene/open_puzzle_box.ogg", {293.66, 369.99, 440.0}, 200, 0.4});
}

} // namespace demodata
