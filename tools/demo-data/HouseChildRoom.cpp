/*
 * Builds the child's bedroom area and the attic. The child's area covers the bedroom door lock,
 * the bedroom itself and the jack-in-the-box and block-toy close-ups, with their texts and sounds.
 * The helpers cube, cubeFace, plainBlock, blocks and monkeyFrames feed addChildRoom. Cubes name
 * their faces by the symbol CToyCubeFace, which addChildRoom inserts as a clip of its own next to
 * the scenes. addAttic uses none of the helpers and builds the attic scene and its painting
 * close-up in the same way.
 */
#include "tools/demo-data/HouseLocations.h"

namespace demodata {

namespace {

// A letter cube of the block toy: its instance name is its four letters; the two faces show them
// by frame label over a soft shadow.
ClipSpec cube() {
    // Both faces are the same CToyCubeFace symbol at the same spot, named bottom and top. The 140
    // px shadow starts at -20, leaving a 20 px margin round the 100 px cube.
    return clip("cube", {0, 0, 100, 100})
        .bare()
        .child("shadow", clip("shadow", {0, 0, 140, 140}).withColor(0x50000000).withoutCaption(), -20, -20)
        .childSymbol("bottom", "CToyCubeFace", 0, 0)
        .childSymbol("top", "CToyCubeFace", 0, 0);
}

// One face of a cube: a frame for every letter, labelled with it; "v" to "z" are blank faces.
ClipSpec cubeFace() {
    // 'a' labels frame 1 and 'z' labels frame 26, matching the 26 frames. For example, 'f' gives
    // frame 6, labelled f and showing F. 'v' to 'z' (frames 22 to 26) show an asterisk.
    ClipSpec face = clip("CToyCubeFace", {0, 0, 100, 100}).withColor(0xFFE8D8B0).withFrames(26);
    std::vector<std::string> texts;
    for (char c = 'a'; c <= 'z'; ++c) {
        face.label(c - 'a' + 1, std::string(1, c));
        texts.push_back(c >= 'v' ? std::string("*") : std::string(1, static_cast<char>(c - 'a' + 'A')));
    }
    return face.saying(texts, 64);
}

// Every plain block is the same 38 by 45 uncaptioned rectangle; only the name and colour differ.
ClipSpec plainBlock(const std::string& name, uint32_t color) {
    return clip(name, {0, 0, 38, 45}).withColor(color).withoutCaption();
}

// The block toy's rack: three rows 140 pixels apart, 715 pixels long. The cubes spell FLAME left
// to right once rolled to the right faces and slid into order across the two top rows.
ClipSpec blocks() {
    // Cubes sit at y 0 and 140, and the plain blocks of the bottom row at y 300, whose 45 px
    // height ends at the holder's 345. Read by x, the cubes' first letters give F (0), A (160), L
    // (300), E (480), M (520), so the second-row L and M must move to spell FLAME. block4 (200 to
    // 238) and block5 (238 to 276) touch, and block1 ends at 688, inside the 715 width.
    ClipSpec holder = clip("blocks", {0, 0, 715, 345}).bare();
    holder.child("fovk", cube(), 0, 0)
        .child("aixt", cube(), 160, 0)
        .child("enwu", cube(), 480, 0)
        .child("lgyp", cube(), 300, 140)
        .child("mzsd", cube(), 520, 140)
        .child("block1", plainBlock("block1", 0xFFB04040), 650, 55)
        .child("block2", plainBlock("block2", 0xFF4070B0), 630, 195)
        .child("block3", plainBlock("block3", 0xFF40A060), 672, 195)
        .child("block4", plainBlock("block4", 0xFFC0A030), 200, 300)
        .child("block5", plainBlock("block5", 0xFF8050A0), 238, 300)
        .child("block6", plainBlock("block6", 0xFFB06030), 420, 300);
    return holder;
}

// One text per frame of the monkey's 40. Frame 1 is at rest. After that, f % 8 < 4 picks shake for
// frames 2, 3, 8 to 11, 16 to 19 and so on, and jingle for 4 to 7, 12 to 15 and so on, ending on a
// shake at frame 40.
std::vector<std::string> monkeyFrames() {
    std::vector<std::string> texts{"toy monkey"};
    for (int f = 2; f <= 40; ++f) texts.push_back(f % 8 < 4 ? "monkey: shake!" : "monkey: jingle!");
    return texts;
}

} // namespace

// Builds the padlock, the small and the close-up jack-in-the-box and the bedroom first, then
// inserts all the scenes at once, then the texts and sounds.
void addChildRoom(AreaData& a) {
    // Frame 1 shows the padlock with its hotspot, 2 the key animation and 3 the latch with its
    // hotspot; frame 4 has none of these.
    ClipSpec lock = clip("FS_childBedLock", {0, 0, 260, 300})
                        .withFrames(4)
                        .withColor(0xFF5A6A7A)
                        .saying({"padlocked", "key turning", "padlock off", "latch open"}, 24);
    pictureWithLink(lock, "padlock_link", "padlock", 0xFFB0A060, {60, 120, 140, 140}, 1, 1);
    lock.child("anim", anim("anim", {0, 0, 140, 140}, 40).withColor(0xFFC8B870).saying({"the key turns"}, 18), 60, 120,
               2, 2);
    pictureWithLink(lock, "latch_link", "latch", 0xFF8A8A90, {40, 40, 180, 70}, 3, 3);

    ClipSpec jackBox = clip("FS_sceneJackBox", {0, 0, 220, 220})
                           .withFrames(6)
                           .withColor(0xFFA03040)
                           .saying({"jack-in-the-box", "jack-in-the-box, crank in", "jack out, tape and crank",
                                    "jack out, crank in", "jack out", "jack out, tape"},
                                   20)
                           .child("jack_link", hotspot("jack_link", 220, 220), 0, 0);

    // The crank hole's hotspot is on frame 1, the turning crank on 2 and the pop on 3. The jack
    // and tape show on frames 4 and 5, and the crank's item hotspot only on 4.
    ClipSpec jack = clip("FS_jackInBox", {0, 0, 560, 520})
                        .withFrames(5)
                        .withColor(0xFF8A2A38)
                        .saying({"the box, no crank", "crank in: hold it to turn", "jack popping out", "jack out",
                                 "jack out, crank taken"},
                                22);
    pictureWithLink(jack, "crank_link", "crank hole", 0xFF3A2A20, {420, 300, 120, 120}, 1, 1);
    // The 140 px box at (410, 290) encloses the 120 px crank hole at (420, 300) with 10 px to
    // spare on each side. The later crank pictures reuse this exact spot, and the four frames step
    // the crank through a turn.
    jack.child("crank_anim",
               clip("crank_anim", {0, 0, 140, 140})
                   .withFrames(4)
                   .withColor(0xFFB8B0A0)
                   .saying({"crank |", "crank /", "crank -", "crank \\"}, 26)
                   .child("clickEx", clip("clickEx", {0, 0, 140, 140}).withoutCaption(), 0, 0),
               410, 290, 2, 2)
        .child("anim", anim("anim", {0, 0, 200, 200}, 45).withColor(0xFFE0C040).saying({"POP!"}, 60), 40, 30, 3, 3)
        .child("jack", clip("jack", {0, 0, 200, 200}).withColor(0xFFE0C040).captioned("jack"), 40, 30, 4, 5)
        .child("tape", clip("tape", {0, 0, 150, 60}).withColor(0xFFD8D0C0).captioned("tape"), 80, 400, 4, 5)
        .child("crank", clip("crank", {0, 0, 140, 140}).withColor(0xFFB8B0A0).captioned("crank"), 410, 290, 4, 4)
        // State 5 hides its own crank (the crank has been taken back), so state 4 shows a fresh one.
        .child("crank", clip("crank", {0, 0, 140, 140}).withColor(0xFFB8B0A0).captioned("crank"), 410, 290, 5, 5)
        .child("crankItem", hotspot("crankItem", 140, 140), 410, 290, 4, 4);

    // The monkey's 40 frames take their 40 texts from monkeyFrames, and the last frame is labelled
    // goStop1. Its hotspot covers the same 160 by 200 at (120, 300) in every frame.
    ClipSpec bedroom = clip("CChildBedroom_scene_mc", {0, 0, 1363, 768})
                           .withColor(0xFF3A3448)
                           .captioned("child's bedroom")
                           .child("monkey_anim",
                                  clip("monkey_anim", {0, 0, 160, 200})
                                      .withFrames(40)
                                      .withColor(0xFF8A6040)
                                      .saying(monkeyFrames(), 20)
                                      .label(40, "goStop1"),
                                  120, 300)
                           .child("monkey_link", hotspot("monkey_link", 160, 200), 120, 300)
                           .child("FS_sceneJackBox", jackBox, 560, 140);
    pictureWithLink(bedroom, "shelf_link", "shelf", 0xFF6A5040, {100, 60, 360, 120});
    pictureWithLink(bedroom, "journal_link", "journal page", 0xFFD8D0B8, {600, 520, 180, 110});
    pictureWithLink(bedroom, "blocktoy_link", "block toy", 0xFFC89050, {880, 420, 300, 160});

    // The door handle's box runs from -235 to 25, so at x 460 it spans 225 to 485. The doll's eyes
    // are open on frame 1, shut on 2 to 7 and open on 8 to 16, with blink labelled on 2 and
    // goStop1 on 16. The blocks sit 40 px into the rack and end at 150 + 345 = 495, flush with its
    // bottom. The match drawer starts at x 1040, 5 px past the rack's 1035 edge.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CChildBedlock_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2A2E36)
                .captioned("child's bedroom door")
                .child("FS_childBedLock", lock, 860, 160)
                // Turns about its origin at the right end; pushed down it turns anticlockwise.
                .child("handle", clip("handle", {-235, -22, 260, 44}).withColor(0xFFC8A040), 460, 520),
            bedroom,
            clip("CJackInBox_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF32283A)
                .captioned("jack-in-the-box")
                .child("FS_jackInBox", jack, 240, 100)
                .child("doll_picture", clip("doll_picture", {0, 0, 260, 380}).withColor(0xFFE0B0A0).captioned("doll"),
                       950, 150)
                .child("doll_link", hotspot("doll_link", 260, 380), 950, 150)
                // Blinks from its label and comes back to rest open-eyed.
                .child("dollEyes",
                       clip("dollEyes", {0, 0, 140, 40})
                           .withFrames(16)
                           .withColor(0xFF3050A0)
                           .saying({"o o", "- -", "- -", "- -", "- -", "- -", "- -", "o o", "o o", "o o", "o o", "o o",
                                    "o o", "o o", "o o", "o o"},
                                   22)
                           .label(2, "blink")
                           .label(16, "goStop1"),
                       1010, 200),
            cubeFace(),
            clip("CBlockToy_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2E2A34)
                .captioned("block toy")
                .child("rack", clip("rack", {0, 0, 795, 385}).withColor(0xFF6A4A2A).withoutCaption(), 240, 110)
                .child("blocks", blocks(), 280, 150)
                .child("FS_matchDrawer",
                       clip("FS_matchDrawer", {0, 0, 180, 120})
                           .withFrames(3)
                           .withColor(0xFF8A6A3A)
                           .saying({"drawer, shut", "drawer opening", "drawer, open"}, 20)
                           .child("matches",
                                  clip("matches", {0, 0, 140, 60}).withColor(0xFFE8E0C0).captioned("matches"), 20, 40,
                                  2, 3),
                       1040, 300),
        });
    a.texts.insert(a.texts.end(), {{"childbed1", "Dusty toys in a row. Someone played here long ago."}});
    a.sounds.push_back({"SFX/landing2_scene/childs_door_unlock.ogg", {392.0, 523.25}, 150, 0.4});
    a.sounds.push_back({"SFX/landing2_scene/lock_drop.ogg", {130.81}, 200, 0.4});
    a.sounds.push_back({"SFX/landing2_scene/open_latch.ogg", {659.25, 587.33}, 100, 0.4});
    a.sounds.push_back({"SFX/childrensbedroom_scene/tambourine.ogg", {1567.98, 1760.0}, 80, 0.3});
    a.sounds.push_back({"SFX/childrensbedroom_scene/insert_crank.ogg", {220.0, 329.63}, 120, 0.4});
    // Long enough that holding the crank hears it loop.
    a.sounds.push_back(
        {"SFX/childrensbedroom_scene/jack_in_the_box_tune.ogg", {523.25, 587.33, 659.25, 523.25}, 250, 0.3});
    a.sounds.push_back({"SFX/childrensbedroom_scene/jack_in_the_box_appear.ogg", {783.99, 1046.5}, 200, 0.4});
    a.sounds.push_back({"SFX/childrensbedroom_scene/tape_rip.ogg", {2093.0}, 150, 0.3});
    a.sounds.push_back({"SFX/childrensbedroom_scene/blocks_tapping.ogg", {880.0}, 60, 0.5});
    a.sounds.push_back({"SFX/childrensbedroom_scene/blocks_side_opening.ogg", {196.0, 220.0}, 250, 0.4});
}

// Builds the attic and its painting close-up. The painting and the chest lid each have two frames,
// with a hotspot over their whole box on both.
void addAttic(AreaData& a) {
    ClipSpec attic = clip("CAttic_scene_mc", {0, 0, 1363, 768})
                         .withColor(0xFF2C241C)
                         .captioned("attic")
                         .child("FS_scenePainting",
                                clip("FS_scenePainting", {0, 0, 300, 220})
                                    .withFrames(2)
                                    .withColor(0xFF3A3028)
                                    .saying({"painting, dark", "painting, clean"}, 24)
                                    .child("painting_link", hotspot("painting_link", 300, 220), 0, 0),
                                520, 80)
                         .child("FS_chestLid",
                                clip("FS_chestLid", {0, 0, 340, 200})
                                    .withFrames(2)
                                    .withColor(0xFF5A4230)
                                    .saying({"chest, shut", "chest, open"}, 24)
                                    .child("chest_link", hotspot("chest_link", 340, 200), 0, 0),
                                900, 400);
    pictureWithLink(attic, "horse_link", "rocking horse", 0xFF9A7050, {140, 330, 300, 260});

    // Frame 1 carries the hotspot, frame 2 the scrubbing animation and frame 3 only its caption.
    // The cloth is centred at (350, 280), the middle of the 700 by 560 painting.
    ClipSpec painting =
        clip("FS_atticPainting", {0, 0, 700, 560})
            .withFrames(3)
            .withColor(0xFF3A3028)
            .saying({"a dark painting", "scrubbing...", "a ship in a storm, clean again"}, 32)
            .child("painting_link", hotspot("painting_link", 700, 560), 0, 0, 1, 1)
            // The cloth circles while the picture shows through; it fades out
            // from the custom label on.
            .child("anim",
                   anim("anim", {0, 0, 700, 560}, 90)
                       .bare()
                       .label(55, "custom")
                       .child("cloth", clip("cloth", {-60, -45, 120, 90}).withColor(0xFFE8E4D8).captioned("cloth"), 350,
                              280),
                   0, 0, 2, 2);
    // Placed at (330, 40), the painting spans x 330 to 1030 and y 40 to 600 of the stage.
    a.assets.clips.insert(a.assets.clips.end(), {attic, clip("CAtticPainting_scene_mc", {0, 0, 1363, 768})
                                                            .withColor(0xFF241E18)
                                                            .captioned("attic painting")
                                                            .child("FS_atticPainting", painting, 330, 40)});
    a.texts.insert(a.texts.end(), {
                                      {"attic1", "The painting is black with grime. Something could clean it."},
                                      {"attic2", "A ship in a storm. The wallpaper downstairs showed the same sea."},
                                      {"attic3", "An old rocking horse. It still rocks, all by itself."},
                                  });
    a.sounds.push_back({"SFX/attic_scene/splash_turpentine_on_painting.ogg", {329.63, 293.66}, 200, 0.4});
}

} // namespace demodata
