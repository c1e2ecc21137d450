/*
 * Drives the dial clip from a RotaryDial model. A press starts the turn at the finger's local
 * point. Each frame, the dial either follows the pointer or, once released, unwinds, and the
 * clip's rotation copies the model's turn. A tick sounds on each step of the drag, a returning
 * sound is held in m_pSound while the dial turns back, and a returned sound plays when it comes to
 * rest. A release that reports a hole passes that hole to the callback.
 */
#include "locations/house/bedroom/CPhoneDial.h"

#include "engine/sound/CSound.h"
#include "engine/sound/CSoundManager.h"
#include "framework/kit/Actions.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CPhoneDial, kit::DragController, {"clearRewindSound", corecode::method(&CPhoneDial::clearRewindSound)})

namespace {
const kit::Sound kTick{"phonedial", "SFX/mainbedroom_scene/phone_dial.ogg"};
const kit::Sound kReturning{"phone_dial_returning", "SFX/mainbedroom_scene/phone_dial_returning.ogg"};
const kit::Sound kReturned{"phone_dial_returned", "SFX/mainbedroom_scene/phone_dial_returned.ogg"};
} // namespace

CPhoneDial::CPhoneDial(std::shared_ptr<flash::display::MovieClip> clip, DialFunc onDialled)
    : DragController(std::move(clip), "phone"), m_cbDial(std::move(onDialled)) {}

void CPhoneDial::destructor() {
    DragController::destructor();
    clearRewindSound();
    m_cbDial = nullptr;
}

void CPhoneDial::clearRewindSound() {
    if (!m_pSound) return;
    // The pointer is moved out before stopping, so a call that comes back here during stop or
    // removal finds m_pSound empty and returns at once.
    const auto sound = std::move(m_pSound);
    m_pSound = nullptr;
    sound->stop();
    corecode::sound::CSoundManager::removeSound(sound->m_szID);
}

void CPhoneDial::onMDown() {
    const flash::geom::Point p = localPointer();
    m_dial.press(p.x, p.y);
}

void CPhoneDial::update() {
    // Dragging comes first; a released dial whose turn is 0 does nothing until the next press.
    if (m_dial.dragging())
        updateDrag();
    else if (m_dial.turn() != 0)
        updateUnwind();
}

void CPhoneDial::updateDrag() {
    const flash::geom::Point p = localPointer();
    const RotaryDial::Step step = m_dial.drag(p.x, p.y);
    showTurn();
    // Turning the dial by hand cuts off a returning sound left from an earlier release.
    clearRewindSound();
    if (step.tick) kit::play(kTick);
    // The finger met the stop: the dial is let go there, whatever the pointer does next.
    if (step.atStop) onMUp();
}

void CPhoneDial::updateUnwind() {
    const bool atRest = m_dial.unwind();
    showTurn();
    if (!atRest) return;
    clearRewindSound();
    kit::play(kReturned);
}

void CPhoneDial::onMUp() {
    const std::optional<RotaryDial::Release> release = m_dial.release();
    if (!release) return;
    if (release->returning) {
        clearRewindSound();
        m_pSound = kit::play(kReturning);
    }
    // Last: the owner may leave the scene, which disposes of this dial.
    if (release->hole)
        if (const DialFunc dialled = m_cbDial) dialled(*release->hole);
}

void CPhoneDial::showTurn() {
    // The display keeps rotations within -180..180; the dial's own turn stays unwrapped.
    if (m_pClip) m_pClip->set_rotation(m_dial.turn());
}
