/*
 * Builds the church area of the demo data and appends its scene clips, two texts and one sound to
 * the AreaData given to addChurch. Clips are trees of ClipSpec values made with chained builder
 * calls. Each child is placed at an x, y inside its parent and, where the parent has several
 * frames, can be limited to a first and last frame. Small helpers make plain coloured shapes and
 * arched windows, and nave() builds the main hall. addChurch then adds the entrance, the nave, a
 * lectern close-up whose book opens from cover to pages, and a door lock that runs through three
 * states.
 */
#include "tools/demo-data/HouseLocations.h"

namespace demodata {
namespace {

// Colours shared by several clips so the same material matches wherever it appears; for example,
// kStone is used for both the nave and the entrance wall.
constexpr uint32_t kStone = 0xFF34303A;
constexpr uint32_t kWood = 0xFF6A4424;
constexpr uint32_t kDoor = 0xFF4E3018;
constexpr uint32_t kGlass = 0xFF9DB4D8;
constexpr uint32_t kGold = 0xFFC8A040;

// Plain art without its name written on it.
ClipSpec plain(const std::string& name, Box box, uint32_t color) {
    return clip(name, box).withColor(color).withoutCaption();
}

// A tall window with a pointed top, made of a pane and a narrower pane above it.
ClipSpec window(const std::string& name, double w, double h) {
    // The pane sits at 0, 0 and the arch rises above it from y -40. For a 100 x 280 window the
    // arch is 50 wide and centred at x 25, the 6-wide mullion runs down the middle at x 47, and
    // the transom crosses at y 126, which is 45% of the height.
    return clip(name, {0, 0, w, h})
        .withColor(kGlass)
        .withoutCaption()
        .child("arch", plain("arch", {0, 0, w * 0.5, 40}, kGlass), w * 0.25, -40)
        .child("mullion", plain("mullion", {0, 0, 6, h}, 0xFF2A2630), w * 0.5 - 3, 0)
        .child("transom", plain("transom", {0, 0, w, 6}, 0xFF2A2630), 0, h * 0.45);
}

ClipSpec nave() {
    ClipSpec c = clip("CChurch_scene_mc", {0, 0, 1363, 768}).withColor(kStone).withoutCaption();
    // The windows under the two lights, the floor, the altar with its cross, and rows of pews.
    c.child("window1", window("window1", 100, 280), 100, 70)
        .child("window2", window("window2", 110, 270), 460, 60)
        .child("floor", plain("floor", {0, 0, 1363, 230}, 0xFF2A231E), 0, 538)
        .child("aisle", plain("aisle", {0, 0, 120, 230}, 0xFF5A1E1E), 640, 538)
        .child("altar", clip("altar", {0, 0, 260, 110}).withColor(0xFFD8D0C0).captioned("altar"), 570, 430)
        .child("cross_v", plain("cross_v", {0, 0, 18, 160}, kGold), 691, 170)
        .child("cross_h", plain("cross_h", {0, 0, 90, 18}, kGold), 655, 210);
    // Four rows of pews, 48 apart, from y 570 to 714. Left pews step 30 left per row (x 180, 150,
    // 120, 90), so each ends by x 600, before the aisle at 640..760. Right pews start at 800 and
    // step 10 right, so the last ends at 1250, inside the 1363-wide scene.
    for (int row = 0; row < 4; ++row) {
        const double y = 570 + row * 48;
        // The child names carry the row number so each of the eight pews is distinct (pewL0 to
        // pewR3), while the art inside is named pew for all of them.
        c.child("pewL" + std::to_string(row), plain("pew", {0, 0, 420, 26}, kWood), 180 - row * 30, y)
            .child("pewR" + std::to_string(row), plain("pew", {0, 0, 420, 26}, kWood), 800 + row * 10, y);
    }
    // The lectern beside the altar and the church door on the right, with their hotspots.
    c.child("lectern", clip("lectern", {0, 0, 110, 190}).withColor(kWood).captioned("lectern"), 380, 360)
        .child("lectern_book", plain("lectern_book", {0, 0, 130, 26}, 0xFF7A1E1E), 370, 350)
        .child("door", clip("door", {0, 0, 210, 400}).withColor(kDoor).captioned("church door"), 1080, 150)
        .child("door_arch", plain("door_arch", {0, 0, 130, 40}, kDoor), 1120, 110)
        .child("lectern_link", hotspot("lectern_link", 110, 200), 380, 350)
        .child("door_link", hotspot("door_link", 210, 440), 1080, 110);
    return c;
}

} // namespace

void addChurch(AreaData& a) {
    // Four scenes, in order: entrance, nave, lectern and door lock. The lectern's book has two
    // frames: frame 1 holds the closed cover and book_link, and frame 2 holds the open pages,
    // journal_link and the church key. The lock has three frames, each named by saying. The
    // keyhole and key_link are on frame 1 only, the turning-key animation is on frame 2, and frame
    // 3 shows just its state name.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CChurchEnt_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF1E1C22)
                .withoutCaption()
                .child("wall", clip("wall", {0, 0, 700, 560}).withColor(kStone).captioned("church entrance"), 330, 60)
                // The way in names itself: the wall's caption names the whole front.
                .child("doorway", clip("doorway", {0, 0, 240, 380}).withColor(0xFF0E0C10).captioned("into the church"),
                       560, 240)
                .child("doorway_arch", plain("doorway_arch", {0, 0, 140, 50}, 0xFF0E0C10), 610, 190)
                .child("steps", plain("steps", {0, 0, 420, 60}, 0xFF4A464E), 470, 620)
                .child("out_link", hotspot("out_link", 240, 430), 560, 190),
            nave(),
            clip("CChurchLectern_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2A2430)
                .withoutCaption()
                .child("stand", clip("stand", {0, 0, 300, 330}).withColor(kWood).captioned("lectern"), 530, 440)
                .child("FS_churchBook",
                       clip("FS_churchBook", {0, 0, 700, 330})
                           .withFrames(2)
                           .withColor(0xFF7A1E1E)
                           .withoutCaption()
                           .child("cover",
                                  clip("cover", {0, 0, 660, 290}).withColor(0xFF6A1616).captioned("a closed book"), 20,
                                  20, 1, 1)
                           .child("book_link", hotspot("book_link", 700, 330), 0, 0, 1, 1)
                           .child("page_left",
                                  clip("page_left", {0, 0, 320, 290}).withColor(0xFFE8DEC4).captioned("a journal page"),
                                  20, 20, 2, 2)
                           .child("page_right", plain("page_right", {0, 0, 320, 290}, 0xFFE8DEC4), 360, 20, 2, 2)
                           .child("journal_link", hotspot("journal_link", 280, 250), 40, 40, 2, 2)
                           .child("key", clip("key", {0, 0, 160, 60}).withColor(kGold).captioned("church key"), 440,
                                  140, 2, 2),
                       330, 120),
            clip("CChurchDoorLock_scene_mc", {0, 0, 1363, 768})
                .withColor(kDoor)
                .withoutCaption()
                .child("plank1", plain("plank1", {0, 0, 8, 768}, 0xFF3A2210), 400, 0)
                .child("plank2", plain("plank2", {0, 0, 8, 768}, 0xFF3A2210), 900, 0)
                .child("FS_churchLock",
                       clip("FS_churchLock", {0, 0, 300, 360})
                           .withFrames(3)
                           .withColor(0xFF8A8070)
                           .saying({"locked", "turning", "unlocked"})
                           // Below the state name: the keyhole, then the key turning in it.
                           .child("keyhole",
                                  clip("keyhole", {0, 0, 120, 140}).withColor(0xFF2A2620).captioned("keyhole"), 90, 205,
                                  1, 1)
                           .child("key_link", hotspot("key_link", 120, 140), 90, 205, 1, 1)
                           .child("anim", anim("anim", {0, 0, 160, 150}, 40).withColor(kGold), 70, 205, 2, 2),
                       530, 200),
        });
    a.texts.insert(a.texts.end(), {
                                      {"church1", "A church at the end of the tunnel. It is very still in here."},
                                      {"church2", "The church door is locked. There must be a key somewhere."},
                                  });
    a.sounds.push_back({"SFX/church_scene/open_book.ogg", {329.63, 392.0}, 120, 0.4});
}

} // namespace demodata
