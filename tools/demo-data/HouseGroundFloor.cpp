/*
 * Builds the ground-floor areas of the demo house: the prelobby and lobby, the hallway with its
 * bookcase, the study with its lamp and bureau, and the specimen-room door with its keyhole view.
 * Private helpers build single scenes or parts of them, often through pictureWithLink, which takes
 * the scene, a link name, a caption, a colour and a box. The add functions append finished clips,
 * texts and sounds to the AreaData they are given. Multi-frame clips name each state with saying,
 * and children limited to a frame range appear only in that state, so hotspots and items come and
 * go as the state changes.
 */
#include "tools/demo-data/HouseLocations.h"

namespace demodata {
namespace {

// Gives every listed path the same fixed sound entry, so callers only name files; entries keep the
// order given.
void addSounds(AreaData& a, std::initializer_list<const char*> paths) {
    for (const char* path : paths) a.sounds.push_back({path, {392.0, 329.63}, 120, 0.4});
}

// The specimen room as seen through its keyhole. At rest the keyhole shows about x 350..620,
// y 200..600 of this picture (the view scales it by 1.2 and offsets it); a drag shows up to
// about 250 px more in any direction, so the room's things sit around that middle.
ClipSpec keyholeRoom() {
    // Each room object is captioned with its own name so it can be told apart through the slot.
    const auto thing = [](const char* name, Box box, uint32_t colour) {
        return clip(name, box).withColor(colour).captioned(name);
    };
    // Measured against the rest view of about x 350..620, y 200..600: the tiger at 400..580,
    // 420..540 is visible from the start. The window (y 60..200) lies above, the wallpaper (x
    // 250..360) to the left, and the case and shelf, starting at x 620 and 700, to the right. Each
    // of these is reached with a drag well under 250 px.
    return clip("bg", {0, 0, 1363, 768})
        .withColor(0xFF26302A)
        .withoutCaption()
        .child("window", thing("window", {0, 0, 180, 140}, 0xFF8AA0B0), 430, 60)
        .child("wallpaper", thing("wallpaper", {0, 0, 110, 170}, 0xFF6A5A7A), 250, 200)
        .child("case", thing("case", {0, 0, 150, 100}, 0xFF3A5A6A), 620, 220)
        .child("tiger", thing("tiger", {0, 0, 180, 120}, 0xFFC07830), 400, 420)
        .child("shelf", thing("shelf", {0, 0, 150, 90}, 0xFF5A4A3A), 700, 440);
}

// A keyhole: a transparent 200 x 300 box whose black corners leave a round-topped slot open.
ClipSpec keyholeShape() {
    const auto black = [](const char* name, Box box) { return clip(name, box).withColor(0xFF000000).withoutCaption(); };
    // The slot left open is 120 wide between the top corners for the first 40 px, the full 200
    // wide from y 40 to 130, then 80 wide between the side blocks from y 130 to 300.
    return clip("keyhole", {0, 0, 200, 300})
        .withColor(0x00000000)
        .withoutCaption()
        .child("topLeft", black("topLeft", {0, 0, 40, 40}), 0, 0)
        .child("topRight", black("topRight", {0, 0, 40, 40}), 160, 0)
        .child("left", black("left", {0, 0, 60, 170}), 0, 130)
        .child("right", black("right", {0, 0, 60, 170}), 140, 130);
}

ClipSpec prelobbyScene() {
    ClipSpec scene = clip("CPrelobby_scene_mc", {0, 0, 1363, 768}).withColor(0xFF3A3028);
    // The cellar stairs and the lobby exit are made by pictureWithLink on scene before the
    // remaining children are chained onto it.
    pictureWithLink(scene, "cellar_link", "cellar stairs", 0xFF2A2018, {60, 420, 160, 220});
    pictureWithLink(scene, "lobby_link", "to the lobby", 0xFF5A4634, {1080, 200, 220, 420});
    // The vase has two hotspots. vase_poke_link sits on the 60-high neck at y 340..400, just above
    // the body. vase_link covers the body at y 400..600, but only on frame 1 of FS_prelobbyVase;
    // frame 2 shows the shards with the specimen key among them. vase_anim shares the body's place
    // and size.
    return scene
        .child("picture_anim", anim("picture_anim", {0, 0, 200, 160}, 20).withColor(0xFF6A5030).captioned("picture"),
               420, 120)
        .child("picture_link", hotspot("picture_link", 200, 160), 420, 120)
        .child("vase_anim", anim("vase_anim", {0, 0, 120, 200}, 20).captioned("vase"), 700, 400)
        // The vase's open neck above its body: a press there looks inside.
        .child("vaseNeck", clip("vaseNeck", {0, 0, 120, 60}).withColor(0xFF30587E).captioned("neck"), 700, 340)
        .child("vase_poke_link", hotspot("vase_poke_link", 120, 60), 700, 340)
        .child("FS_prelobbyVase",
               clip("FS_prelobbyVase", {0, 0, 120, 200})
                   .withFrames(2)
                   .withColor(0xFF4070A0)
                   .saying({"vase", "shards"}, 22)
                   .child("vase_link", hotspot("vase_link", 120, 200), 0, 0, 1, 1)
                   .child("specimenKey", clip("specimenKey", {0, 0, 60, 30}).withColor(0xFFC8A040), 30, 150, 2, 2),
               700, 400);
}

ClipSpec lobbyScene() {
    ClipSpec scene = clip("CLobby_scene_mc", {0, 0, 1363, 768}).withColor(0xFF403428);
    pictureWithLink(scene, "bookcaseHallway_link", "to the hallway", 0xFF5A4634, {1100, 200, 200, 420});
    pictureWithLink(scene, "landing_link", "stairs up", 0xFF6A5440, {600, 40, 260, 300});
    pictureWithLink(scene, "prelobby_link", "to the prelobby", 0xFF4E3E2E, {580, 540, 200, 120});
    // The safe painting and the study door each keep one hotspot across all their frames, so only
    // the state name changes as they are cut, opened or unlocked.
    return scene
        .child("FS_safeLink",
               clip("FS_safeLink", {0, 0, 180, 220})
                   .withFrames(3)
                   .withColor(0xFF7A6444)
                   .saying({"painting", "painting, cut", "painting, safe open"}, 22)
                   .child("safe_link", hotspot("safe_link", 180, 220), 0, 0),
               300, 160)
        .child("FS_studyDoor",
               clip("FS_studyDoor", {0, 0, 200, 420})
                   .withFrames(2)
                   .withColor(0xFF5A3A22)
                   .saying({"study door, locked", "study door"}, 22)
                   .child("studyDoor_link", hotspot("studyDoor_link", 200, 420), 0, 0),
               40, 200);
}

ClipSpec hallwayScene() {
    ClipSpec scene = clip("CHallway_scene_mc", {0, 0, 1363, 768}).withColor(0xFF362C24);
    // The hallway's link to the conservatory; addHallway chains the bookcase, door, floor and
    // falling books onto the result.
    return pictureWithLink(scene, "conservatory_link", "to the conservatory", 0xFF4A5A3A, {1120, 180, 200, 400});
}

// The bureau drawer's front while it is shut, saying which state the drawer is in.
ClipSpec drawerFront(const std::string& state) {
    // Uses the same 500 x 200 box as the drawer clip, so each front covers the whole drawer.
    return clip("front", {0, 0, 500, 200}).withColor(0xFF5A3A22).captioned(state);
}

ClipSpec studyScene() {
    ClipSpec scene = clip("CStudy_scene_mc", {0, 0, 1363, 768}).withColor(0xFF3A2E26).captioned("study");
    // Below the room's name, which is written across the middle.
    pictureWithLink(scene, "bureau_link", "bureau", 0xFF5A3A22, {500, 410, 300, 230});
    // Adds the bureau, family tree and boxes, each with its link; the result of the last call is
    // the scene that is returned.
    pictureWithLink(scene, "tree_link", "family tree", 0xFF6A5A3A, {160, 120, 220, 260});
    return pictureWithLink(scene, "boxes_link", "boxes", 0xFF7A6448, {1000, 480, 200, 160});
}

} // namespace

void addPrelobby(AreaData& a) {
    // Adds the prelobby, then the inside of the vase with a link over the whole 400 x 500 view,
    // then the lobby.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            prelobbyScene(),
            clip("CPrelobbyVase_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF2E2620)
                .child("inVase", clip("inVase", {0, 0, 400, 500}).withColor(0xFF1C2A3A).captioned("inside the vase"),
                       480, 130)
                .child("inVase_link", hotspot("inVase_link", 400, 500), 480, 130),
            lobbyScene(),
        });
    // Text ids are the area name followed by a running number.
    a.texts.insert(a.texts.end(), {
                                      {"prelobby1", "Out of the cellar at last. Nobody seems to be home."},
                                      {"prelobby2", "The vase wobbles. Something rattles inside it."},
                                      {"prelobby3", "The picture hangs crooked."},
                                      {"prelobby4", "It is too dark inside to see, and my hand will not fit."},
                                      {"prelobby5", "There was a key inside the vase."},
                                      {"lobby1", "A grand lobby, gone to dust."},
                                      {"lobby2", "The study door is locked."},
                                  });
    addSounds(
        a, {"SFX/shared/picture_creak.ogg", "SFX/prelobby_scene/vase_wobble.ogg", "SFX/prelobby_scene/smash_pot.ogg"});
}

void addHallway(AreaData& a) {
    // On FS_hallwayDoor the same 200 x 420 box is hallwayDoor_link on frame 1 and
    // specimenRoom_link on frame 2, so pressing the shut door and the open one leads to different
    // places. FS_fallingBooks has its link only on the lower 160 px (y 140..300). In the bookcase
    // close-up, the loose books on frame 1 and the journal on frame 2 occupy the same spot at 150,
    // 290.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            hallwayScene()
                .child("FS_bookcaseLink",
                       clip("FS_bookcaseLink", {0, 0, 160, 120})
                           .withFrames(3)
                           .saying({"book missing", "book put in", "drawer open"}, 22)
                           .child("puzzle_link", hotspot("puzzle_link", 160, 120), 0, 0),
                       360, 260)
                .child("FS_hallwayDoor",
                       clip("FS_hallwayDoor", {0, 0, 200, 420})
                           .withFrames(2)
                           .withColor(0xFF5A3A22)
                           .saying({"specimen room door", "door open"}, 20)
                           .child("hallwayDoor_link", hotspot("hallwayDoor_link", 200, 420), 0, 0, 1, 1)
                           .child("specimenRoom_link", hotspot("specimenRoom_link", 200, 420), 0, 0, 2, 2),
                       800, 180)
                .child("FS_hallwayFloor",
                       clip("FS_hallwayFloor", {0, 0, 400, 120})
                           .withFrames(4)
                           .withColor(0xFF7A3A2A)
                           .saying({"rug", "loose board", "board up", "hole"}, 24)
                           .child("floor_link", hotspot("floor_link", 400, 120), 0, 0),
                       400, 540)
                .child("FS_fallingBooks",
                       clip("FS_fallingBooks", {0, 0, 200, 300})
                           .withFrames(2)
                           .child("bookcaseZoom_link", hotspot("bookcaseZoom_link", 200, 160), 0, 140),
                       120, 100),
            clip("CBookcase_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF302620)
                .child("FS_bookcaseJournal",
                       clip("FS_bookcaseJournal", {0, 0, 600, 500})
                           .withFrames(2)
                           // Below the state name: the books, then the journal among them.
                           .child("books",
                                  clip("books", {0, 0, 300, 200}).withColor(0xFF6A4A30).captioned("loose books"), 150,
                                  290, 1, 1)
                           .child("journal",
                                  clip("journal", {0, 0, 300, 200}).withColor(0xFFD8CCA8).captioned("a journal"), 150,
                                  290, 2, 2)
                           .child("journal_link", hotspot("journal_link", 300, 200), 150, 290),
                       380, 130),
        });
}

// In the bureau close-up, FS_bureauPaper moves from shelf_link (frames 1-2) to letter_link (frame
// 3) to the key (frame 4), and FS_bureauTableBook swaps book_link for journal_link. The drawer's
// fronts name states 1 to 3. drawer_link is present on frames 1 and 3 but not on frame 2, while
// the key animation plays. Frame 4 holds the inside, the picture frame and the flashlight. The
// frame has its own three states, with frame_link on 1 and its slide animation on 2.
void addStudy(AreaData& a) {
    // The switch is the only child added after FS_studyLampMask. Its box starts 20 left of its
    // origin, so at 1280, 100 it spans x 1260..1300, y 100..160. The mask's darkness is on frame 1
    // only and covers the whole 1363 x 768 scene; the bulb is on frame 2 of the lamp.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            studyScene()
                // Frame 1 the lamp off, frame 2 lit: a bulb glows on the lit lamp.
                .child("FS_StudyLamp",
                       clip("FS_StudyLamp", {0, 0, 120, 160})
                           .withFrames(2)
                           .withColor(0xFFB09050)
                           .saying({"lamp, off", "lamp, lit"}, 20)
                           .child("bulb", clip("bulb", {0, 0, 80, 36}).withColor(0xFFFFF0A0).withoutCaption(), 20, 12,
                                  2, 2),
                       860, 200)
                // The room's darkness while the lamp is off, over everything but the switch; gone
                // once it is lit.
                .child("FS_studyLampMask",
                       clip("FS_studyLampMask", {0, 0, 1363, 768})
                           .withFrames(2)
                           .bare()
                           .child("darkness",
                                  clip("darkness", {0, 0, 1363, 768}).withColor(0x90000000).withoutCaption(), 0, 0, 1,
                                  1),
                       0, 0)
                // Its origin at the top of the knob; it rests at y 100.
                .child("lamp_switch", clip("lamp_switch", {-20, 0, 40, 60}).withColor(0xFFD0D0C0).saying({"pull"}, 14),
                       1280, 100),
            clip("CStudyTree_scene_mc", {0, 0, 1363, 768}).withColor(0xFF4A3A2A),
            clip("CStudyBureau_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF3E3026)
                .child("magAnim",
                       anim("magAnim", {0, 0, 200, 200}, 20)
                           .child("topGlass", anim("topGlass", {0, 0, 80, 80}, 20), 60, 0),
                       100, 100)
                .child("mag_link", hotspot("mag_link", 200, 200), 100, 100)
                .child("FS_bureauPaper",
                       clip("FS_bureauPaper", {0, 0, 240, 160})
                           .withFrames(4)
                           .child("shelf_link", hotspot("shelf_link", 240, 160), 0, 0, 1, 2)
                           .child("letter_link", hotspot("letter_link", 240, 160), 0, 0, 3, 3)
                           .child("bureauKey", clip("bureauKey", {0, 0, 60, 30}).withColor(0xFFC8A040), 90, 60, 4, 4),
                       400, 60)
                .child("FS_bureauPullBook",
                       clip("FS_bureauPullBook", {0, 0, 60, 180})
                           .withFrames(2)
                           .child("book_link", hotspot("book_link", 60, 180), 0, 0, 1, 1),
                       760, 60)
                .child("FS_bureauTableBook",
                       clip("FS_bureauTableBook", {0, 0, 260, 160})
                           .withFrames(2)
                           .child("book_link", hotspot("book_link", 260, 160), 0, 0, 1, 1)
                           .child("journal_link", hotspot("journal_link", 260, 160), 0, 0, 2, 2),
                       900, 300)
                // The drawer's inside, where the picture frame lies, is there only when it is open:
                // the shut drawer's front shows in states 1 to 3, with nothing behind it to click.
                .child("FS_bureauDrawer",
                       clip("FS_bureauDrawer", {0, 0, 500, 200})
                           .withFrames(4)
                           .withColor(0xFF2A1C12)
                           .withoutCaption()
                           .child("inside",
                                  clip("inside", {0, 0, 240, 40}).withColor(0xFF2A1C12).captioned("drawer, open"), 20,
                                  10, 4, 4)
                           .child("FS_bureauFrame",
                                  clip("FS_bureauFrame", {0, 0, 160, 120})
                                      .withFrames(3)
                                      .withColor(0xFF8A7A5A)
                                      .saying({"picture frame", "frame sliding", "frame, moved"}, 18)
                                      .child("frame_link", hotspot("frame_link", 160, 120), 0, 0, 1, 1)
                                      .child("anim", anim("anim", {0, 0, 160, 120}, 30), 0, 0, 2, 2),
                                  300, 40, 4, 4)
                           .child("flashlight", clip("flashlight", {0, 0, 140, 40}).withColor(0xFF808890), 40, 80, 4, 4)
                           .child("front", drawerFront("drawer, locked"), 0, 0, 1, 1)
                           .child("front", drawerFront("key turning"), 0, 0, 2, 2)
                           .child("front", drawerFront("drawer, unlocked"), 0, 0, 3, 3)
                           .child("drawer_link", hotspot("drawer_link", 500, 200), 0, 0, 1, 1)
                           .child("anim", anim("anim", {0, 0, 100, 100}, 30), 200, 20, 2, 2)
                           .child("drawer_link", hotspot("drawer_link", 500, 200), 0, 0, 3, 3),
                       400, 440),
        });
    a.texts.insert(a.texts.end(), {
                                      {"study1", "Boxes of old papers. Nothing I can use."},
                                      {"study3", "A bureau full of someone's life's work."},
                                  });
    // Seven sounds, for the lamp, magnifier, books, unlocking, drawer and frame, added in one
    // addSounds call.
    addSounds(a, {"SFX/shared/lightswitch.ogg", "SFX/study_scene/magnify_sqeak.ogg", "SFX/hallway_scene/book_out.ogg",
                  "SFX/study_scene/open_book.ogg", "SFX/shared/unlock_small.ogg", "SFX/shared/generic_drawer_open.ogg",
                  "SFX/study_scene/frame_slide.ogg"});
}

void addSpecimenDoor(AreaData& a) {
    // The door clip has two frames. The keyhole and its link are on both, and on frame 2 the key
    // animation appears inside the keyhole, at 430, 330 within 420..500, 300..420. The handle's
    // box reaches 240 left of its origin and 25 right, so at 500, 480 it spans x 260..525 and
    // turns about its right end. In the keyhole view the room is added first, then the keyhole
    // shape, then four black 100 x 100 clips at the origin.
    a.assets.clips.insert(
        a.assets.clips.end(),
        {
            clip("CHallwayDoor_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF4A3222)
                .child(
                    "FS_specimenDoor",
                    clip("FS_specimenDoor", {0, 0, 600, 700})
                        .withFrames(2)
                        // Short enough to stay clear of the keyhole.
                        .saying({"door, locked", "key turning"}, 28)
                        .child("keyhole", clip("keyhole", {0, 0, 80, 120}).withColor(0xFF141010).captioned("keyhole"),
                               420, 300)
                        .child("keyhole_link", hotspot("keyhole_link", 80, 120), 420, 300)
                        .child("key_anim", anim("key_anim", {0, 0, 60, 60}, 30).withColor(0xFFC8A040), 430, 330, 2, 2)
                        // Turns about its origin at the right end (pushed down anticlockwise).
                        .child("handle", clip("handle", {-240, -25, 265, 50}).withColor(0xFFC8A040), 500, 480),
                    380, 40),
            clip("CKeyhole_scene_mc", {0, 0, 1363, 768})
                .withColor(0xFF000000)
                .withoutCaption()
                .child("bg", keyholeRoom(), 0, 0)
                .child("keyhole", keyholeShape(), 0, 0)
                .child("blackt", clip("blackt", {0, 0, 100, 100}).withColor(0xFF000000).withoutCaption(), 0, 0)
                .child("blackl", clip("blackl", {0, 0, 100, 100}).withColor(0xFF000000).withoutCaption(), 0, 0)
                .child("blackr", clip("blackr", {0, 0, 100, 100}).withColor(0xFF000000).withoutCaption(), 0, 0)
                .child("blackb", clip("blackb", {0, 0, 100, 100}).withColor(0xFF000000).withoutCaption(), 0, 0),
        });
    a.texts.insert(a.texts.end(), {{"hallway3", "The door is locked."}});
    addSounds(a, {"SFX/shared/unlock_once.ogg", "SFX/shared/generic_door_locked.ogg"});
    // The door-open sound gets its own entry, with its own numbers, instead of the shared one that
    // addSounds gives.
    a.sounds.push_back({"SFX/shared/generic_door_open.ogg", {196.0, 174.61, 164.81}, 900, 0.4});
}

} // namespace demodata
