#include "tools/demo-data/HouseLocations.h"

#include <cmath>

namespace demodata {

void addChest(AreaData& a) {
    // Three rings about the centre of "rings" (outer, middle, inner: its children 0, 1, 2), each a
    // circle of tiles inside its band with one named mark; every mark at the top, under the fixed
    // home arrow, opens the lid.
    struct Ring {
        const char* name;
        double radius; // the middle of its band
        uint32_t color;
    };
    const Ring rings[] = {{"outer", 251, 0xFF5A4630}, {"middle", 180, 0xFF6E5A40}, {"inner", 110, 0xFF8A7454}};
    ClipSpec dial = clip("rings", {-287, -287, 574, 574}).bare();
    for (const Ring& r : rings) {
        ClipSpec band = clip(r.name, {-287, -287, 574, 574}).bare();
        for (int t = 0; t < 24; ++t) {
            const double angle = t * 15 * M_PI / 180;
            // Alternating shades, so a turn shows.
            const uint32_t shade = t % 2 == 0 ? r.color : r.color - 0x00101010;
            band.child("tile" + std::to_string(t), clip("tile", {-34, -34, 68, 68}).withColor(shade).withoutCaption(),
                       r.radius * std::sin(angle), -r.radius * std::cos(angle));
        }
        band.child("mark", clip(r.name, {-40, -30, 80, 60}).withColor(0xFFE8D9A8).captioned(r.name), 0, -r.radius);
        dial.child(r.name, band, 0, 0);
    }
    ClipSpec chest = clip("FS_atticChest", {0, 0, 900, 700}).withColor(0xFF3A2A1C).withoutCaption().withFrames(3);
    chest.child("hub", clip("hub", {-70, -70, 140, 140}).withColor(0xFF2A2018).withoutCaption(), 450, 345, 1, 1)
        .child("home", clip("home", {-50, -20, 100, 40}).withColor(0xFFB03030).captioned("home"), 450, 20, 1, 1)
        .child("rings", dial, 450, 345, 1, 1)
        .child("open", clip("the lid open", {0, 0, 700, 140}).withColor(0xFF1A120C), 100, 40, 2, 3)
        .child("key", clip("gate key", {0, 0, 200, 90}).withColor(0xFFC8B060), 350, 300, 2, 2)
        .child("journal", clip("a journal page", {0, 0, 220, 160}).withColor(0xFFD8D0B8), 340, 280, 3, 3)
        .child("journal_link", hotspot("journal_link", 220, 160), 340, 280, 3, 3);
    a.assets.clips.push_back(
        clip("CChest_scene_mc", {0, 0, 1363, 768}).withColor(0xFF1C1610).child("FS_atticChest", chest, 230, 34));
    a.sounds.push_back({"SFX/attic_scene/dial_align.ogg", {659.25}, 60, 0.4});
    a.sounds.push_back({"SFX/attic_scene/open_chest.ogg", {196.0, 246.94, 293.66}, 200, 0.4});
}

} // namespace demodata
