#include "tools/demo-data/GroundsLocations.h"

namespace demodata {

namespace {

// The garden gate keeps one 240 x 340 click area in both states but changes its hotspot. Frame 1
// (bolted) carries toGate_link and frame 2 (open) carries toGreenhouse_link, so the same press
// leads somewhere else once the gate is open.
ClipSpec gardenScene() {
    ClipSpec scene = clip("CGarden_scene_mc", {0, 0, 1363, 768}).withColor(0xFF2C3A26).captioned("garden");
    // The lawn and the way back to the house are painted; only the paths and objects take clicks.
    pictureWithLink(scene, "yard_link", "path to the yard", 0xFF6A5A3A, {40, 300, 220, 300});
    // The drain's picture is 220 x 110 at (560, 520), low in the scene, below the moon dial at
    // (330, 300).
    pictureWithLink(scene, "drain_link", "drain", 0xFF3A4048, {560, 520, 220, 110});
    scene.child("FS_moonDialLink",
                clip("FS_moonDialLink", {0, 0, 200, 200})
                    .withFrames(2)
                    .withColor(0xFF9A9A88)
                    .saying({"moon dial, gloves on it", "moon dial"}, 22)
                    .child("dial_link", hotspot("dial_link", 200, 200), 0, 0),
                330, 300);
    scene.child("FS_gardenGate",
                clip("FS_gardenGate", {0, 0, 240, 340})
                    .withFrames(2)
                    .withColor(0xFF4A3A2A)
                    .saying({"garden gate, bolted", "garden gate, open"}, 22)
                    .child("toGate_link", hotspot("toGate_link", 240, 340), 0, 0, 1, 1)
                    .child("toGreenhouse_link", hotspot("toGreenhouse_link", 240, 340), 0, 0, 2, 2),
                1000, 200);
    return scene;
}

ClipSpec moonDialScene() {
    ClipSpec scene = clip("CMoonDial_scene_mc", {0, 0, 1363, 768}).withColor(0xFF26302A).captioned("moon dial");
    // The gloves at (580, 460) and 200 x 120 lie wholly inside the dial face, which runs x 380 to
    // 980 and y 120 to 600.
    pictureWithLink(scene, "moondial_link", "moon dial face", 0xFF8A8A7A, {380, 120, 600, 480});
    // Over the dial, so a press on the gloves takes them.
    scene.child("gloves", clip("gloves", {0, 0, 200, 120}).withColor(0xFF5A8A40).captioned("gloves"), 580, 460);
    return scene;
}

// The drain: the floating key is one instance on the low-water and filling frames, so it carries
// on from its frame and place as the water rises; the key to take is another, on the full frame,
// put a little off where the rising key ends so a picture shows which place it took.
ClipSpec drainScene() {
    // Eight captions for the key's eight frames: pairs of still and "~" frames alternate, so
    // stepping through them makes the key look as if it bobs. Both keys below use the same list.
    const std::vector<std::string> bob{"key", "key", "key ~", "key ~", "key", "key", "key ~", "key ~"};
    // Frame 1 holds the low water, its hotspot and the floating key. Frame 2 replaces the water
    // with its 45-frame rising animation while float_key stays. Frame 3 shows only the key to
    // take, at (690, 410), 50 right of and 130 above float_key's (640, 540).
    ClipSpec drain =
        clip("FS_drain", {300, 150, 760, 500})
            .withFrames(3)
            .withColor(0xFF1E2A30)
            .saying({"drain", "water rising", "drain full"}, 24)
            // The low water at the bottom of the drain, where the key floats out of reach.
            .child("lowWater", clip("lowWater", {0, 0, 560, 260}).withColor(0xFF24404E).captioned("low water"), 400,
                   360, 1, 1)
            .child("low_water_link", hotspot("low_water_link", 560, 260), 400, 360, 1, 1)
            .child("waterAnim", anim("waterAnim", {0, 0, 560, 260}, 45).withColor(0xFF3A6A8A).captioned("water rising"),
                   400, 360, 2, 2)
            .child("float_key", clip("float_key", {0, 0, 50, 70}).withFrames(8).saying(bob, 16), 640, 540, 1, 2)
            .child("key", clip("key", {0, 0, 89, 119}).withFrames(8).withColor(0xFFE0C030).saying(bob, 18), 690, 410, 3,
                   3);
    // The drain clip goes at (0, 0), so the offset of its own box is the only thing that moves its
    // contents.
    return clip("CGardenDrain_scene_mc", {0, 0, 1363, 768})
        .withColor(0xFF22282A)
        .captioned("drain")
        .child("FS_drain", drain, 0, 0);
}

// The gate close-up: a bolt picture with its link, the latch animation, the rattle and two screws.
ClipSpec gardenDoorScene() {
    ClipSpec scene = clip("CGardenDoor_scene_mc", {0, 0, 1363, 768}).withColor(0xFF3A2E22).captioned("garden gate");
    pictureWithLink(scene, "bolt_link", "bolt", 0xFF6A6A70, {420, 300, 520, 90});
    scene.child("latch_anim", anim("latch_anim", {0, 0, 160, 200}, 40).withColor(0xFF8A7A5A).captioned("latch"), 600,
                260);
    // Twelve frames with empty captions on the first and last, so at rest it says nothing and the
    // ten frames between say "rattle". The label goStop1 on frame 12 follows the same one-shot
    // pattern as the moorside's toy clips.
    scene.child("rattleAnim",
                clip("rattleAnim", {0, 0, 120, 40})
                    .withFrames(12)
                    .label(12, "goStop1")
                    .withColor(0xFFA0A0A8)
                    .saying({"", "rattle", "rattle", "rattle", "rattle", "rattle", "rattle", "rattle", "rattle",
                             "rattle", "rattle", ""},
                            18),
                420, 410);
    // The two screws share x 620 and sit 240 apart in y. Each gets its own name, garden_screw1 and
    // garden_screw2 from i + 1, while screw_link and anim repeat inside each screw's own clip.
    const std::pair<double, double> places[] = {{620, 230}, {620, 470}};
    for (int i = 0; i < 2; ++i) {
        const std::string name = "garden_screw" + std::to_string(i + 1);
        // Per screw: frame 1 is clickable through screw_link, frame 2 plays a 20-frame animation
        // with no caption, and frame 3 only shows "o" with nothing to click.
        scene.child(
            name,
            clip(name, {0, 0, 60, 60})
                .withFrames(3)
                .withColor(0xFFB0A890)
                .saying({"+", "", "o"}, 24)
                .child("screw_link", hotspot("screw_link", 60, 60), 0, 0, 1, 1)
                .child("anim", anim("anim", {0, 0, 60, 60}, 20).withColor(0xFFC8C0A0).withoutCaption(), 0, 0, 2, 2),
            places[i].first, places[i].second);
    }
    return scene;
}

ClipSpec greenhouseScene() {
    ClipSpec scene = clip("CGreenhouse_scene_mc", {0, 0, 1363, 768}).withColor(0xFF24362A).captioned("greenhouse");
    // The path to the beehives sits at the right edge, x 1080 to 1320, the way on from the
    // greenhouse.
    pictureWithLink(scene, "beehive_link", "path to the beehives", 0xFF6A5A3A, {1080, 320, 240, 300});
    scene.child("FS_greenhouseDoor",
                clip("FS_greenhouseDoor", {0, 0, 260, 380})
                    .withFrames(2)
                    .withColor(0xFF3A6A3A)
                    .saying({"door, overgrown", "door, open"}, 22)
                    .child("greenhouse_link", hotspot("greenhouse_link", 260, 380), 0, 0),
                540, 200);
    return scene;
}

// The four door states step from thick growth through one and two cuts to clear. That is three
// steps, matching the three cut_overgrown sounds in addGreenhouse.
ClipSpec greenhouseDoorScene() {
    return clip("CGreenHouseDoor_scene_mc", {0, 0, 1363, 768})
        .withColor(0xFF203020)
        .captioned("greenhouse door")
        .child("FS_greenDoor",
               clip("FS_greenDoor", {0, 0, 520, 600})
                   .withFrames(4)
                   .withColor(0xFF2E5A22)
                   .saying({"thick overgrowth", "overgrowth, one cut", "overgrowth, two cuts", "door clear"}, 26)
                   .child("vine_link", hotspot("vine_link", 520, 600), 0, 0),
               420, 40);
}

ClipSpec greenhouseInsideScene() {
    // The watering can is a plain captioned clip with no hotspot of its own.
    ClipSpec scene = clip("CGreenInt_scene_mc", {0, 0, 1363, 768}).withColor(0xFF2A3A2A).captioned("in the greenhouse");
    scene.child("FS_plantPot",
                clip("FS_plantPot", {0, 0, 360, 220})
                    .withFrames(3)
                    .withColor(0xFF7A4A30)
                    .saying({"plant pots", "plant pots, one lifted", "plant pots, no spider"}, 22)
                    .child("pot_link", hotspot("pot_link", 360, 220), 0, 0),
                760, 420);
    scene.child("can", clip("can", {0, 0, 180, 150}).withColor(0xFF7A8A9A).captioned("watering can"), 220, 460);
    return scene;
}

// On frames 1 and 2 the spider pot has empty captions, so its state only shows in text on frame 3,
// "under the pot". Frame 1 shows the pot and its link. Frame 2's lift animation starts at y 60, 60
// above the pot's 120, so it rises. Frame 3 shows the page with its link, and the spider.
ClipSpec plantPotScene() {
    ClipSpec scene = clip("CPlantPot_scene_mc", {0, 0, 1363, 768}).withColor(0xFF2A2A22).captioned("plant pots");
    pictureWithLink(scene, "pot_link", "other pots", 0xFF8A5A3A, {120, 300, 360, 260});
    scene.child(
        "FS_spiderPot",
        clip("FS_spiderPot", {0, 0, 460, 420})
            .withFrames(3)
            .withColor(0xFF3A3024)
            .saying({"", "", "under the pot"}, 22)
            .child("pot", clip("pot", {0, 0, 260, 240}).withColor(0xFF9A5A32).captioned("pot"), 100, 120, 1, 1)
            .child("spiderPot_link", hotspot("spiderPot_link", 260, 240), 100, 120, 1, 1)
            .child("anim", anim("anim", {0, 0, 260, 240}, 30).withColor(0xFF9A5A32).captioned("lifting"), 100, 60, 2, 2)
            .child("journal", clip("journal", {0, 0, 140, 90}).withColor(0xFFD8CCA8).captioned("page"), 280, 300, 3, 3)
            .child("journal_link", hotspot("journal_link", 140, 90), 280, 300, 3, 3)
            .child("spider", clip("spider", {0, 0, 110, 90}).withColor(0xFF202020).captioned("spider"), 60, 280, 3, 3),
        620, 180);
    return scene;
}

} // namespace

// Appends the four garden clips in this order, then the texts garden1 to garden4.
void addGarden(AreaData& a) {
    a.assets.clips.insert(a.assets.clips.end(), {gardenScene(), moonDialScene(), drainScene(), gardenDoorScene()});
    a.texts.insert(a.texts.end(), {
                                      {"garden1", "A garden, overgrown and quiet. The house looks smaller from here."},
                                      {"garden2", "There is a key in the drain, but the water is too low to reach it."},
                                      {"garden3", "A moon dial. It tells the hours of the night."},
                                      {"garden4", "The bolt will not slide while the latch holds it."},
                                  });
    // Three one-shots share one pair of values and the length 120. The gate opening below gets
    // four values and 500.
    for (const char* path : {"SFX/garden_scene/fill_grate_with_water.ogg", "SFX/garden_scene/bolt_hit_floor.ogg",
                             "SFX/garden_scene/garden_bolt_rattle.ogg"})
        a.sounds.push_back({path, {329.63, 261.63}, 120, 0.4});
    // Long enough to be heard on in the garden after the gate's close-up has gone.
    a.sounds.push_back({"SFX/garden_scene/open_bolted_gate.ogg", {196.0, 220.0, 246.94, 261.63}, 500, 0.4});
}

// Appends the greenhouse scene, the door close-up, the inside and the plant pots.
void addGreenhouse(AreaData& a) {
    a.assets.clips.insert(a.assets.clips.end(),
                          {greenhouseScene(), greenhouseDoorScene(), greenhouseInsideScene(), plantPotScene()});
    a.texts.insert(a.texts.end(), {
                                      {"greenhouse1", "The door is overgrown. I need something sharp to cut through."},
                                      {"greenhouse2", "Pots of dead plants. One of them seems to move."},
                                  });
    // All four sounds share one pair of values. The last comes from the greenhouseint_scene folder
    // rather than greenhouse_scene.
    for (const char* path : {"SFX/greenhouse_scene/cut_overgrown1.ogg", "SFX/greenhouse_scene/cut_overgrown2.ogg",
                             "SFX/greenhouse_scene/cut_overgrown3.ogg", "SFX/greenhouseint_scene/remove_pot.ogg"})
        a.sounds.push_back({path, {293.66, 246.94}, 120, 0.4});
}

} // namespace demodata
