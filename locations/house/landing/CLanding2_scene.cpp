/*
 * Builds the upper landing: the back arrow to the first landing, the attic hatch, the main bedroom
 * door, the clock hotspot, the child's bedroom door, and dust and glow effects. The child's door
 * reads the stored frame of key::childBedDoor at each click, so its target follows that frame as
 * soon as it changes.
 */
#include "locations/house/landing/CLanding2_scene.h"

#include "framework/CProgress.h"
#include "framework/kit/OpenThenEnterDoor.h"
#include "locations/house/HouseNames.h"
#include "locations/house/landing/CFS_atticAccess.h"

CORECODE_METHODS(CLanding2_scene, kit::Location)

using namespace house;

CLanding2_scene::CLanding2_scene() : Location(scene::Landing2) {}

kit::SceneTable CLanding2_scene::table() {
    // The child's door leads to its lock until the lock close-up has opened it.
    kit::noteSceneTarget(scene::ChildBedlock);
    // Both scenes are noted because the door chooses between them only when clicked.
    kit::noteSceneTarget(scene::ChildBedroom);
    const auto childDoor = [] {
        // Frame 1 sends the click to the lock close-up; any other frame leads into the bedroom.
        kit::gotoScene(CProgress::GETFRAME(key::childBedDoor) == 1 ? scene::ChildBedlock : scene::ChildBedroom);
    };
    // Holds the parts the three glows share (curve values, additive blending, glow image); each
    // call supplies only position, size, speed, flicker and alpha.
    const auto glow = [](double x, double y, double width, double height, double speed, bool flicker, double alpha) {
        return kit::Light{.x = x,
                          .y = y,
                          .speed = speed,
                          .addToCurve = 3,
                          .divideCurveBy = 5,
                          .flicker = flicker,
                          .alpha = alpha,
                          .additive = true,
                          .image = "CLightGlowImg",
                          .width = width,
                          .height = height};
    };
    // The first glow is steady at speed 6 and alpha 0.4; the other two flicker at speed 100 and
    // are much fainter, at alpha 0.09 and 0.1.
    return kit::SceneTable()
        .back(scene::Landing)
        .frameObject(m_pAtticLink, "FS_atticAccess")
        .frameObject(m_pBedroomDoor, "FS_bedroomDoor", std::string("bedroom_link"), std::string(scene::MainBedroom))
        // The clock's picture (1 unsolved, 2 solved) is set by the clock puzzle itself.
        .frameObject(key::sceneClockPuzzle, {}, kit::State().link("clock_link", kit::goTo(scene::Clock)))
        .frameObject(key::childBedDoor, {}, kit::State().link("door_link", childDoor))
        .effects({kit::Dust{.spawnChance = 10,
                            .maxMotes = 10,
                            .additive = true,
                            .alpha = 0.3,
                            .exponent = 8,
                            .maxZDepth = 1000,
                            .windX = 0,
                            .turbulenceScale = 4,
                            .turbulenceSpeed = 0.005,
                            .gravity = 0.1,
                            .map = "Cdust_map_attic"},
                  glow(519.5, 155, 90.35, 95, 6, false, 0.4), glow(925.75, 78.5, 78.95, 83.05, 100, true, 0.09),
                  glow(958.6, 40.5, 87.5, 92.05, 100, true, 0.1)});
}
