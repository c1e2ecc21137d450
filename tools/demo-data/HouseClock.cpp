/*
 * Builds the stopped-clock puzzle and adds it, one text and five sounds to the AreaData. A holder
 * centred on its own origin carries the twelve hour numbers, the face with its mark, the big hand
 * and the centre pin. A panel places the holder beside three buttons. The two-frame FS_clock shows
 * that panel on frame 1, and the opened panel with its key on frame 2.
 */
#include "tools/demo-data/HouseLocations.h"

#include <cmath>

namespace demodata {

void addClock(AreaData& a) {
    // The holder carries the hours round its rim (12 at the top, clockwise, as the reading rule
    // counts them), the face with its short mark and the long big hand, both pointing up at rest.
    ClipSpec holder = clip("elementHolder", {-240, -240, 480, 480}).withColor(0xFF3A3226).withoutCaption();
    for (int h = 1; h <= 12; ++h) {
        // Hour h sits 30·h degrees clockwise from the top on a circle of radius 205: h 3 gives
        // (205, 0) and h 12 gives (0, -205). With the 60 x 56 number box centred there, the outer
        // edge reaches 235, inside the holder's 240.
        const double angle = h * 30 * M_PI / 180;
        holder.child("h" + std::to_string(h),
                     clip(std::to_string(h), {-30, -28, 60, 56}).withColor(0xFF3A3226).captioned(std::to_string(h)),
                     205 * std::sin(angle), -205 * std::cos(angle));
    }
    holder
        .child("dial",
               clip("dial", {-150, -150, 300, 300})
                   .withColor(0xFFE0D6BC)
                   .captioned("face")
                   .child("mark", clip("mark", {-10, -150, 20, 80}).withColor(0xFF2050A0).withoutCaption(), 0, 0),
               0, 0)
        .child("big", clip("big", {-5, -185, 10, 195}).withColor(0xFF101010).withoutCaption(), 0, 0)
        .child("pin", clip("pin", {-12, -12, 24, 24}).withColor(0xFFB08D57).withoutCaption(), 0, 0);
    ClipSpec panel = clip("clockPuzzle", {0, 0, 900, 560}).withColor(0x00000000).withoutCaption();
    // The holder's origin is the clock's centre, so placing it at 300, 280 centres the clock
    // there, to the left of the buttons at x 640.
    panel.child("elementHolder", holder, 300, 280)
        .child("btn1", clip("btn1", {0, 0, 200, 70}).withColor(0xFF506070).captioned("hand +1 h"), 640, 120)
        .child("btn2", clip("btn2", {0, 0, 200, 70}).withColor(0xFF506070).captioned("face -1 h"), 640, 220)
        .child("btn3", clip("btn3", {0, 0, 200, 70}).withColor(0xFF706040).captioned("check"), 640, 320);
    ClipSpec clock = clip("FS_clock", {0, 0, 900, 560}).withColor(0xFF4A3A2A).withoutCaption().withFrames(2);
    clock.child("clock_link", hotspot("clock_link", 900, 560), 0, 0, 1, 1)
        .child("clockPuzzle", panel, 0, 0, 1, 1)
        .child("open", clip("the panel open", {0, 0, 600, 120}).withColor(0xFF1E1812), 150, 40, 2, 2)
        .child("key", clip("padlock key", {0, 0, 180, 80}).withColor(0xFFC8B060), 360, 240, 2, 2);
    a.assets.clips.push_back(
        clip("CClock_scene_mc", {0, 0, 1363, 768}).withColor(0xFF1E1A16).child("FS_clock", clock, 230, 60));
    a.texts.push_back({"landing2_2", "The clock has stopped. Its face and hands can be turned with the buttons."});
    // The three click sounds share one kind of entry, with each path built from its id, for
    // example SFX/landing2_scene/clock_move_face.ogg.
    for (const char* id : {"clock_move_face", "clock_move_hand", "clock_check_win"})
        a.sounds.push_back({std::string("SFX/landing2_scene/") + id + ".ogg", {587.33}, 80, 0.4});
    a.sounds.push_back({"SFX/landing2_scene/clock_combo_wrong.ogg", {196.0, 185.0}, 200, 0.4});
    a.sounds.push_back({"SFX/landing2_scene/clock_panel_open_reveal_key.ogg", {392.0, 493.88, 587.33}, 200, 0.4});
}

} // namespace demodata
