#include "locations/grounds/yard/CYard_scene.h"

#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/yard/CFS_shedDoor.h"
#include "locations/grounds/yard/CFS_yardGate.h"
#include "locations/grounds/yard/CFS_yardTap.h"

CORECODE_METHODS(CYard_scene, kit::Location)

using namespace grounds;

CYard_scene::CYard_scene() : Location(scene::Yard) {}

kit::SceneTable CYard_scene::table() {
    return kit::SceneTable()
        .back(scene::Garden)
        .frameObject(m_pShedDoor, key::shedDoor)
        .frameObject(m_pTapLink, "FS_yardTap")
        .frameObject(m_pYardgate, "FS_yardGate")
        .effects(setSceneEffects());
}

std::vector<kit::Effect> CYard_scene::setSceneEffects() {
    const auto fog = [](double x, double y, double w, double h, double speed, double alpha) {
        return kit::Fog{.x = x,
                        .y = y,
                        .width = w,
                        .height = h,
                        .speed = speed,
                        .alpha = alpha,
                        .additive = true,
                        .image1 = "CRollingFogImg1",
                        .image2 = "CRollingFogImg2",
                        .pulsates = false,
                        .pulsateSpeed = 20,
                        .pulsateAddToCurve = 4,
                        .pulsateDivideCurveBy = 10};
    };
    return {kit::Dust{.spawnChance = 10,
                      .maxMotes = 12,
                      .additive = true,
                      .alpha = 0.3,
                      .exponent = 7,
                      .maxZDepth = 650,
                      .windX = 0.6,
                      .turbulenceScale = 8,
                      .turbulenceSpeed = 0.01,
                      .map = "Cdust_map_title"},
            fog(800.25, 111.8, 494.35, 124.25, 0.35, 0.5), fog(691.1, 360.35, 371.4, 119.2, 0.4, 0.65),
            fog(260.1, 405.4, 767.75, 192.15, 0.45, 0.8), fog(546.1, 474.4, 767.75, 192.15, 0.5, 0.9)};
}
