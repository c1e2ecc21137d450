/*
 * Builds the bedroom area's scene clips, texts and sounds and appends them to the AreaData it is
 * given. addBedroom composes the main bedroom, the wardrobe, the space under the bed and the
 * telephone close-up from clip specs. Each child is placed at a position, and where two more
 * numbers follow, they give the first and last parent frame it shows on. The telephone's dial
 * comes from dialClip. The four scenes are appended together, then the text and sound entries.
 */
#include "tools/demo-data/HouseLocations.h"

#include <cmath>
#include <string>

namespace demodata {

namespace {

// The telephone's dial, turning about its centre: a disc of the ring's size with the ten finger
// holes 31 degrees apart clockwise from 75 degrees (0 at the bottom round to 1 just right of the
// centre), each showing its digit. The finger stop is fixed beside it, in the scene.
ClipSpec dialClip() {
    // The holes' distance from the dial's centre; addBedroom repeats this 150 for the finger stop,
    // so a new ring size has to be set in both places.
    constexpr double kRadius = 150;
    // Digit shown by each hole in turn: hole 0 reads 0, and holes 1 to 9 count down from 9 to 1 as
    // the angle grows.
    constexpr int kDigits[] = {0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // The dial's box is centred on its origin (-200 to 200 each way), so its position is its
    // centre. The outermost point of a hole reaches 150 + 24 = 174 px out, inside the 200 edge.
    ClipSpec dial = clip("dial", {-200, -200, 400, 400}).withColor(0xFF1C1A18).captioned("dial");
    dial.child("centre", clip("centre", {-90, -90, 180, 180}).withColor(0xFFD8CCB0).captioned("dial"), 0, 0);
    for (int hole = 0; hole < 10; ++hole) {
        // Each hole sits in the middle of its 31-degree slot. Hole 0 is at 90.5 degrees, which
        // with y growing downward gives about (-1, 150), the bottom. Hole 9 is at 369.5, that is
        // 9.5 degrees, giving about (148, 25), just right of centre.
        const double angle = (75 + 31 * hole + 15.5) * M_PI / 180;
        const std::string digit = std::to_string(kDigits[hole]);
        // Named hole0 to hole9; each hole's box runs from -24 to 24, so it is centred on its
        // computed point.
        dial.child("hole" + std::to_string(hole),
                   clip("hole", {-24, -24, 48, 48}).withColor(0xFFE8E0D0).saying({digit}, 34),
                   kRadius * std::cos(angle), kRadius * std::sin(angle));
    }
    return dial;
}

} // namespace

// Adds the four bedroom scenes, their texts and their sounds to the ends of a's lists.
void addBedroom(AreaData& a) {
    // Where the telephone's dial turns, and its finger stop at 60 degrees on the ring.
    constexpr double kDialX = 900, kDialY = 320;
    // cos 60 degrees is 0.5 and sin is about 0.866, so the stop lands at (975, about 449.9) in the
    // telephone scene. That is on the holes' 150 px ring, below and right of the centre.
    const double stopX = kDialX + 150 * std::cos(60 * M_PI / 180), stopY = kDialY + 150 * std::sin(60 * M_PI / 180);

    ClipSpec bedroom = clip("CMainBedroom_scene_mc", {0, 0, 1363, 768}).withColor(0xFF2A2228).captioned("main bedroom");
    bedroom.child("window", clip("window", {0, 0, 146, 268}).withColor(0xFF3A4A66).captioned("window"), 140, 50);
    pictureWithLink(bedroom, "light_link", "light switch", 0xFFB8B0A0, {330, 260, 70, 100});
    pictureWithLink(bedroom, "bed_link", "bed", 0xFF6A3A40, {420, 300, 520, 230});
    // The journal page's rectangle (x 440 to 590, y 320 to 400) lies inside the bed's (420 to 940,
    // 300 to 530). The under-bed link sits just below the bed, from y 550 to 640.
    pictureWithLink(bedroom, "journal_link", "journal page", 0xFFD8D0B8, {440, 320, 150, 80});
    pictureWithLink(bedroom, "underbed_link", "under the bed", 0xFF1A1418, {440, 550, 480, 90});
    pictureWithLink(bedroom, "phone_link", "telephone", 0xFF202020, {960, 380, 110, 90});
    // The ceiling light: 1 as the room was left (off), 2 switched on, its warm light over the bed.
    bedroom.child(
        "lightBedroom",
        clip("lightBedroom", {0, 0, 240, 110})
            .withFrames(2)
            .withColor(0xFF4A4038)
            .saying({"ceiling light, off", "ceiling light, on"}, 22)
            .child("shine", clip("shine", {-160, 110, 560, 300}).withColor(0x58FFE2A0).withoutCaption(), 0, 0, 2, 2)
            .child("bulb", clip("bulb", {70, 78, 100, 30}).withColor(0xFFFFF0B0).withoutCaption(), 0, 0, 2, 2),
        560, 20);
    // The hotspot has no frame range and covers the whole 250 by 500 wardrobe, which reaches x
    // 1340 of the 1363-wide stage.
    bedroom.child("FS_wardrobe",
                  clip("FS_wardrobe", {0, 0, 250, 500})
                      .withFrames(2)
                      .withColor(0xFF5A4030)
                      .saying({"wardrobe, shut", "wardrobe, open"}, 24)
                      .child("wardrobe_link", hotspot("wardrobe_link", 250, 500), 0, 0),
                  1090, 120);

    ClipSpec wardrobe =
        clip("CWardrobe_scene_mc", {0, 0, 1363, 768}).withColor(0xFF2E2218).captioned("in the wardrobe");
    wardrobe.child("coats", clip("coats", {0, 0, 300, 520}).withColor(0xFF3E4A3A).captioned("old coats"), 160, 60)
        .child("hanger", clip("hanger", {0, 0, 260, 150}).withColor(0xFFB0B4B8).captioned("coat hanger"), 620, 160);

    // The cover hangs over the bellows; dragged up to 550 px left it uncovers them.
    ClipSpec underbed = clip("CUnderbed_scene_mc", {0, 0, 1363, 768}).withColor(0xFF141012).captioned("under the bed");
    // The bellows span x 820 to 1040 and the cover spans x 680 to 1300, hiding them. Moved 550 px
    // left, the cover ends at 750, clear of the bellows' left edge. FS_bedCover is bare and draws
    // only through its same-size cover child.
    underbed.child("bellows", clip("bellows", {0, 0, 220, 150}).withColor(0xFF8A5A30).captioned("bellows"), 820, 360)
        .child("FS_bedCover",
               clip("FS_bedCover", {0, 0, 620, 520})
                   .bare()
                   .child("cover", clip("cover", {0, 0, 620, 520}).withColor(0xFF6A3A40).captioned("bed cover"), 0, 0),
               680, 100);

    // Only frame 1 of FS_phoneWire has the cut cord and the tape hotspot over it. Frames 2 and 3
    // show the taped cord in the same place, and frame 3 changes only the caption. The dial and
    // finger stop are children of the scene, not of the wire, so the wire's frames do not affect
    // them.
    ClipSpec phone = clip("CPhone_scene_mc", {0, 0, 1363, 768}).withColor(0xFF302820).captioned("telephone");
    phone
        .child("FS_phoneWire",
               clip("FS_phoneWire", {0, 0, 420, 240})
                   .withFrames(3)
                   .withColor(0xFF202020)
                   .saying({"handset on its cradle", "handset on its cradle", "handset lifted"}, 24)
                   .child("cordCut", clip("cordCut", {0, 0, 360, 60}).withColor(0xFF484848).captioned("cord, cut"), 30,
                          160, 1, 1)
                   .child("tape_link", hotspot("tape_link", 360, 60), 30, 160, 1, 1)
                   .child("cordMended",
                          clip("cordMended", {0, 0, 360, 60}).withColor(0xFF484848).captioned("cord, taped"), 30, 160,
                          2, 3),
               120, 360)
        .child("dial", dialClip(), kDialX, kDialY)
        .child("fingerStop", clip("fingerStop", {-20, -20, 40, 40}).withColor(0xFFC0A040).saying({"stop"}, 14), stopX,
               stopY);

    // The four scenes go in together, after all their children are attached.
    a.assets.clips.insert(a.assets.clips.end(), {bedroom, wardrobe, underbed, phone});
    a.texts.insert(a.texts.end(),
                   {
                       {"mainbed1", "The telephone cord has been cut clean through. It needs mending."},
                       {"mainbed2", "Nothing. Not even a dialling tone."},
                       {"mainbed3", "The bed is neatly made, as if someone still slept here."},
                       {"phone_emergency", "Emergency. Which service? ... The voice fades into static."},
                       {"phone_speaking_clock", "At the third stroke it will be ... seven o'clock precisely."},
                       {"phone_german", "A man speaks German, quickly and very quietly, then hangs up."},
                   });
    a.sounds.push_back({"SFX/mainbedroom_scene/tape_place.ogg", {329.63, 261.63}, 120, 0.4});
    a.sounds.push_back({"SFX/mainbedroom_scene/phone_dial.ogg", {1760.0}, 50, 0.3});
    a.sounds.push_back({"SFX/mainbedroom_scene/phone_dial_returning.ogg", {1174.66, 1108.73, 1046.5}, 120, 0.2});
    a.sounds.push_back({"SFX/mainbedroom_scene/phone_dial_returned.ogg", {880.0}, 60, 0.3});
    // The recorded calls (long enough to dial a number while one plays), the read-out words and
    // the five pieces of the spelled word.
    for (const char* call : {"emergency", "speaking_clock", "german"})
        a.sounds.push_back({std::string("SFX/mainbedroom_scene/") + call + ".ogg",
                            {440.0, 349.23, 440.0, 349.23, 440.0, 349.23, 440.0, 349.23, 440.0, 349.23, 440.0, 349.23},
                            500,
                            0.3});
    // One sound per listed word, thirteen in all, each with the same two tones. Only the seven
    // digits listed get a sound.
    for (const char* word : {"lat", "long", "n", "e", "degrees", "dot", "0", "1", "2", "5", "6", "7", "9"})
        a.sounds.push_back({std::string("SFX/mainbedroom_scene/") + word + ".ogg", {523.25, 392.0}, 80, 0.3});
    // Sounds phonetic_1 to phonetic_5; the first tone rises by 50 per piece, from 350 for n = 1 to
    // 550 for n = 5.
    for (int n = 1; n <= 5; ++n)
        a.sounds.push_back(
            {"SFX/mainbedroom_scene/phonetic_" + std::to_string(n) + ".ogg", {300.0 + 50 * n, 250.0}, 150, 0.3});
}

} // namespace demodata
