/*
 * An ignition that never starts the car. Keys dropped in state 1 move it to 2, where a
 * press-and-hold on the key clip turns it to 3 and plays the engine failing. Letting go, or the
 * sound ending, moves it to 4, where a click gives the keys back and returns to 1. onState builds
 * or drops the press-and-hold on each state change, and every callback holds only a weak
 * reference, so an ignition that has gone ignores late events.
 */
#include "locations/grounds/moorside/CFS_carIgnition.h"

#include "engine/CFunctionsb.h"
#include "engine/sound/CSound.h"
#include "framework/kit/DragController.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/grounds/moorside/CarSounds.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_carIgnition, kit::FrameObject, {"onTurnKey", corecode::method(&CFS_carIgnition::onTurnKey)},
                 {"onMouseUp", corecode::method(&CFS_carIgnition::onMouseUp)},
                 {"onMouseDown", corecode::method(&CFS_carIgnition::onMouseDown)},
                 {"onCarKeysDropped", corecode::method(&CFS_carIgnition::onCarKeysDropped)})

kit::States CFS_carIgnition::states() {
    // Only states 1 and 4 have the ignition link; states 2 and 3 answer only to the key's press
    // and release.
    return {
        // Without the keys a click on the ignition does nothing.
        kit::state(1).link("ingition_link").drop(item::carKeys, [this] { onCarKeysDropped(); }),
        kit::state(2),
        kit::state(3),
        kit::state(4).link("ingition_link", [this] { onTurnKey(); }),
    };
}

void CFS_carIgnition::onState(int n) {
    switch (n) {
        // Drops any earlier hold first, so only one press-and-hold ever listens on the key.
        case 2: {
            letGoOfTheKey();
            // With no clip or no "key" child there is no hold, and the key in state 2 cannot be
            // turned.
            m_pKey = m_pClip ? CFunctionsb::getChildAsMovieClip(m_pClip.get(), "key") : nullptr;
            if (!m_pKey) return;
            // A weak reference keeps the hold's callbacks from owning the ignition that owns the
            // hold.
            const std::weak_ptr<CFS_carIgnition> weak = self<CFS_carIgnition>();
            m_pKeyHold = corecode::create<kit::PressAndHold>(
                m_pKey,
                [weak] {
                    if (const auto me = weak.lock()) me->onMouseDown();
                },
                [weak] {
                    if (const auto me = weak.lock()) me->onMouseUp();
                });
            break;
        }
        case 4:
            // Stops the engine sound if it is still playing when the key is let go, and forgets
            // it.
            if (m_sCarStart) m_sCarStart->stop();
            m_sCarStart = nullptr;
            letGoOfTheKey();
            break;
        case 1: letGoOfTheKey(); break;
        default: break;
    }
}

void CFS_carIgnition::letGoOfTheKey() {
    // Destroys the hold before forgetting it, so it stops calling back on the key.
    if (m_pKeyHold) m_pKeyHold->destructor();
    m_pKeyHold = nullptr;
}

void CFS_carIgnition::destructor() {
    // The destroyed() check makes a second call do nothing.
    if (destroyed()) return;
    letGoOfTheKey();
    m_pKey = nullptr;
    m_sCarStart = nullptr;
    kit::FrameObject::destructor();
}

void CFS_carIgnition::onCarKeysDropped() {
    setFrame(2);
    kit::play(moorside::sound("car_key_in"));
    kit::removeItem(item::carKeys);
}

void CFS_carIgnition::onMouseDown() {
    // Only a key resting in the ignition can be turned; a press in any other state is ignored.
    if (frame() != 2) return;
    gotoSaveFrame(3);
    m_sCarStart = kit::play(moorside::sound("car_wont_start"));
    // The engine gives up by itself: the key springs back as if let go.
    if (m_sCarStart) {
        const std::weak_ptr<CFS_carIgnition> weak = self<CFS_carIgnition>();
        // When the engine sound finishes first, its end acts as the release.
        m_sCarStart->setPlaybackCompleteCB([weak](const std::shared_ptr<corecode::sound::CSound>&) {
            if (const auto me = weak.lock()) me->onMouseUp();
        });
    }
    flash::utils::trace("CFS_carIgnition : onMouseDown :");
}

void CFS_carIgnition::onMouseUp() {
    // Once: the release and the sound's end each come here, whichever is first turns the key back.
    if (frame() != 3) return;
    gotoSaveFrame(4);
    flash::utils::trace("CFS_carIgnition : onMouseUp :");
}

void CFS_carIgnition::onTurnKey() {
    // The keys go back to the inventory before the state returns to 1, where they can be dropped
    // in again.
    kit::addItem(item::carKeys);
    kit::play(moorside::sound("car_key_out"));
    setFrame(1);
}
