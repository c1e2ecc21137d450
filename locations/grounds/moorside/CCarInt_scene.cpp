/*
 * Plays the car's interior. The scene table binds the right visor and the ignition as frame
 * objects and sends each plain toy's link to a handler here. The left visor and glove box are
 * clips looked up in init and set to frame 1 on every visit, so their state lasts only the visit.
 * The wheel, gear stick and window handle only play their animation, the horn only sounds, and
 * each handler does nothing visible if its clip is missing.
 */
#include "locations/grounds/moorside/CCarInt_scene.h"

#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/moorside/CFS_carBlindR.h"
#include "locations/grounds/moorside/CFS_carIgnition.h"
#include "locations/grounds/moorside/CarSounds.h"
#include "platform/flash/display/MovieClip.h"

// Registers each handler under its name with the reflection, next to the lambdas the table uses.
CORECODE_METHODS(CCarInt_scene, kit::Location, {"onHandleClicked", corecode::method(&CCarInt_scene::onHandleClicked)},
                 {"onGloveBoxClicked", corecode::method(&CCarInt_scene::onGloveBoxClicked)},
                 {"onLeftBlindClicked", corecode::method(&CCarInt_scene::onLeftBlindClicked)},
                 {"onHornClick", corecode::method(&CCarInt_scene::onHornClick)},
                 {"onWheelClick", corecode::method(&CCarInt_scene::onWheelClick)},
                 {"onGearClick", corecode::method(&CCarInt_scene::onGearClick)})

using namespace grounds;

CCarInt_scene::CCarInt_scene() : Location(scene::CarInt) {}

kit::SceneTable CCarInt_scene::table() {
    return kit::SceneTable()
        .back(scene::Moorside)
        .frameObject(m_pRightBlind, "FS_carBlindR")
        .frameObject(m_pCarIgn, "FS_carIgnition")
        .link("lBlind_link", [this] { onLeftBlindClicked(); })
        .link("gloveBox_link", [this] { onGloveBoxClicked(); })
        .anim("windowHandle")
        .link("carWindowHandle_link", [this] { onHandleClicked(); })
        .anim("wheel_anim")
        .link("steeringWheel_link", [this] { onWheelClick(); })
        .link("horn_link", [this] { onHornClick(); })
        .anim("gear_anim")
        .link("gearStick_link", [this] { onGearClick(); })
        .prebuild({scene::Moorside});
}

void CCarInt_scene::init() {
    kit::Location::init();
    // Toys: every visit finds the left visor up and the glove box shut.
    m_pLeftBlind = child("lBlind_mc");
    // A child lookup can fail, so each toy is guarded here and in its handler.
    if (m_pLeftBlind) m_pLeftBlind->gotoAndStop(1);
    m_pGloveBox = child("gloveBox");
    if (m_pGloveBox) m_pGloveBox->gotoAndStop(1);
}

// Drops the toy clips before the base tears down the scene; the destroyed() check makes a second
// call do nothing.
void CCarInt_scene::destructor() {
    if (destroyed()) return;
    m_pLeftBlind = nullptr;
    m_pGloveBox = nullptr;
    kit::Location::destructor();
}

void CCarInt_scene::onLeftBlindClicked() {
    // Toggles between frames 1 and 2, for example 2 back to 1; the visor sound plays even when the
    // clip is missing.
    if (m_pLeftBlind) m_pLeftBlind->gotoAndStop(m_pLeftBlind->currentFrame() == 1 ? 2 : 1);
    kit::play(moorside::sound("sun_visor"));
}

void CCarInt_scene::onGloveBoxClicked() {
    if (!m_pGloveBox) return;
    // Frame 1 means shut, so the sound is chosen from the frame before the toggle: a shut box
    // plays the opening sound.
    const bool shut = m_pGloveBox->currentFrame() == 1;
    m_pGloveBox->gotoAndStop(shut ? 2 : 1);
    kit::play(moorside::sound(shut ? "glove_box_open" : "glove_box_closed"));
}

void CCarInt_scene::onHandleClicked() { playChild("windowHandle"); }

void CCarInt_scene::onWheelClick() { playChild("wheel_anim"); }

void CCarInt_scene::onHornClick() { kit::play(moorside::sound("car_horn")); }

void CCarInt_scene::onGearClick() {
    playChild("gear_anim");
    kit::play(moorside::sound("gear_rattle"));
}

// Plays a named child clip of the location when there is one; an unknown name is ignored.
void CCarInt_scene::playChild(const std::string& name) {
    if (const auto clip = child(name)) clip->play();
}
