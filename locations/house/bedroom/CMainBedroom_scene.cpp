/*
 * Builds the main bedroom from a scene table: back to the landing, the wardrobe as a frame object
 * with its own link and target scene, links for the phone, under the bed, the bed, the light and
 * the journal, plus dust motes and two additive glows. The phone and under-bed scenes are entered
 * from link handlers, not from table entries. init puts the bedside light back on frame 1 on every
 * visit, and each click on the light switches it between frames 1 and 2 with a switch sound.
 */
#include "locations/house/bedroom/CMainBedroom_scene.h"

#include "framework/kit/Journal.h"
#include "framework/kit/OpenThenEnterDoor.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CMainBedroom_scene, kit::Location, {"onPhone", corecode::method(&CMainBedroom_scene::onPhone)},
                 {"onBedClick", corecode::method(&CMainBedroom_scene::onBedClick)},
                 {"onUnderBedClick", corecode::method(&CMainBedroom_scene::onUnderBedClick)},
                 {"onLightClick", corecode::method(&CMainBedroom_scene::onLightClick)},
                 {"onJournalClicked", corecode::method(&CMainBedroom_scene::onJournalClicked)})

using namespace house;

namespace {
const kit::Sound kLightSwitch{"lightswitch", "SFX/shared/lightswitch.ogg"};

// Every glow uses the same non-flickering additive image; only the position, the size, the speed,
// the two curve terms and the alpha differ from call to call.
kit::Light glow(double x, double y, double width, double height, double speed, double addToCurve, double divideCurveBy,
                double alpha) {
    return kit::Light{.x = x,
                      .y = y,
                      .speed = speed,
                      .addToCurve = addToCurve,
                      .divideCurveBy = divideCurveBy,
                      .flicker = false,
                      .alpha = alpha,
                      .additive = true,
                      .image = "CLightGlowImg",
                      .width = width,
                      .height = height};
}
} // namespace

CMainBedroom_scene::CMainBedroom_scene() : Location(scene::MainBedroom) {}

kit::SceneTable CMainBedroom_scene::table() {
    // Phone and Underbed are reached through gotoScene in onPhone and onUnderBedClick rather than
    // through table entries, and are noted here beside the table.
    kit::noteSceneTarget(scene::Phone);
    kit::noteSceneTarget(scene::Underbed);
    return kit::SceneTable()
        .back(scene::Landing2)
        .frameObject(m_pWardrobe, "FS_wardrobe", std::string("wardrobe_link"), std::string(scene::Wardrobe))
        .link("phone_link", [this] { onPhone(); })
        .link("underbed_link", [this] { onUnderBedClick(); })
        .link("bed_link", [this] { onBedClick(); })
        .link("light_link", [this] { onLightClick(); })
        .link("journal_link", [this] { onJournalClicked(); })
        .effects({kit::Dust{.spawnChance = 10,
                            .maxMotes = 14,
                            .additive = true,
                            .alpha = 0.3,
                            .exponent = 6,
                            .maxZDepth = 800,
                            .windX = 0,
                            .turbulenceScale = 0.4,
                            .turbulenceSpeed = 0.005,
                            .gravity = 0.2,
                            .map = "Cdust_map_main_bedroom"},
                  glow(141.65, 50.45, 143.75, 268.05, 6, 3, 12, 0.5), glow(161.6, 315.05, 75.9, 75.9, 8, 4, 14, 0.4)});
}

void CMainBedroom_scene::init() {
    kit::Location::init();
    // The light is not stored: every visit finds it as the room was authored.
    m_pLight = child("lightBedroom");
    // A missing clip leaves m_pLight null, and onLightClick then does nothing.
    if (m_pLight) m_pLight->gotoAndStop(1);
}

void CMainBedroom_scene::onPhone() { kit::gotoScene(scene::Phone); }

void CMainBedroom_scene::onBedClick() { kit::showCaption("mainbed3"); }

void CMainBedroom_scene::onUnderBedClick() { kit::gotoScene(scene::Underbed); }

void CMainBedroom_scene::onLightClick() {
    if (!m_pLight) return;
    // Any frame other than 1 goes to 1: from 1 the light goes to 2, from 2 it goes back to 1.
    m_pLight->gotoAndStop(m_pLight->currentFrame() == 1 ? 2 : 1);
    kit::play(kLightSwitch);
}

void CMainBedroom_scene::onJournalClicked() { kit::showJournalPage(9); }
