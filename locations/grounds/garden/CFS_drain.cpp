/*
 * Runs the drain's three states and carries the floating key through them. State 1 looks up the
 * "float_key" clip. Pouring the full watering can saves that clip's frame, hands states 2 and 3 to
 * animateThenStore and removes the can. Entering 2 resumes the key from the saved frame and tweens
 * it to the risen spot and size. When the water animation ends, onDrainFull records the key's
 * frame and position and sets 3, where the takeable "key" clip is placed there.
 */
#include "locations/grounds/garden/CFS_drain.h"

#include "engine/CFunctionsb.h"
#include "framework/CTweenObject.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

#include <string>

CORECODE_METHODS(CFS_drain, kit::FrameObject, {"onClickPlasticKey", corecode::method(&CFS_drain::onClickPlasticKey)},
                 {"onDrainFull", corecode::method(&CFS_drain::onDrainFull)},
                 {"onFillDrain", corecode::method(&CFS_drain::onFillDrain)},
                 {"onDrainClicked", corecode::method(&CFS_drain::onDrainClicked)})

namespace {
const kit::Sound kFill{"fill_grate_with_water", "SFX/garden_scene/fill_grate_with_water.ogg"};
// Where the rising key ends, and its size there.
constexpr double kRisenX = 660;
constexpr double kRisenY = 395;
constexpr double kRisenWidth = 89;
constexpr double kRisenHeight = 119;
// Both tweens use this length, so the key moves and grows together.
constexpr double kRiseSeconds = 0.6;
} // namespace

kit::States CFS_drain::states() {
    return {
        kit::state(1)
            .link("low_water_link", [this] { onDrainClicked(); })
            .drop(item::wateringCanF, [this] { onFillDrain(); }),
        kit::state(2).anim("waterAnim", [this] { onDrainFull(); }),
        kit::state(3).item("key", item::plasticKey, [this] { onClickPlasticKey(); }),
    };
}

void CFS_drain::onState(int n) {
    switch (n) {
        // State 1 only looks the clip up; onFillDrain later reads its current frame through this
        // pointer.
        case 1: m_pKeyClip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "float_key"); break;
        case 2: {
            // If state 2 is entered without 1 having run on this object, the pointer is still
            // empty, so it is looked up again; with no such child no tween is made.
            if (!m_pKeyClip) m_pKeyClip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "float_key");
            if (!m_pKeyClip) return;
            // The key goes on floating from where it was, so it does not jump as the water comes.
            if (m_nCurrFrame > 0) m_pKeyClip->gotoAndPlay(m_nCurrFrame);
            flash::utils::trace("CFS_drain : onEnterFrame2 : m_pKeyClip width + height " +
                                std::to_string(m_pKeyClip->width()) + ", " + std::to_string(m_pKeyClip->height()) +
                                " x: " + std::to_string(m_pKeyClip->x()) + " y: " + std::to_string(m_pKeyClip->y()));
            // Position and size run as two separate CTweenObjects on the same clip, each handed to
            // keepForState.
            auto move = corecode::create<CTweenObject>(m_pKeyClip);
            move->addTween({{"x", kRisenX}, {"y", kRisenY}}, "", kRiseSeconds);
            keepForState(move);
            auto grow = corecode::create<CTweenObject>(m_pKeyClip);
            grow->addTween({{"width", kRisenWidth}, {"height", kRisenHeight}}, "", kRiseSeconds);
            keepForState(grow);
            break;
        }
        case 3: {
            // State 3 shows a different child, "key", and the pointer now refers to it rather than
            // to the floating key.
            m_pKeyClip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "key");
            if (!m_pKeyClip) return;
            // m_pKeyPos is set only by onDrainFull, so when no rise has finished on this object
            // the clip keeps its authored place; a saved frame of 0 likewise leaves its frame
            // alone.
            if (m_pKeyPos) {
                m_pKeyClip->set_x(m_pKeyPos->x);
                m_pKeyClip->set_y(m_pKeyPos->y);
            }
            if (m_nCurrFrame != 0) m_pKeyClip->gotoAndPlay(m_nCurrFrame);
            break;
        }
        default: break;
    }
}

void CFS_drain::onDrainClicked() { kit::showCaption("garden2"); }

void CFS_drain::onFillDrain() {
    kit::play(kFill);
    // Read before the state changes: state 2 carries the key on from this frame.
    m_nCurrFrame = m_pKeyClip ? m_pKeyClip->currentFrame() : 0;
    // Example: with the float key on frame 12, m_nCurrFrame is 12, and state 2 resumes the clip
    // from frame 12 instead of restarting it.
    animateThenStore(2, 3);
    kit::removeItem(item::wateringCanF);
}

void CFS_drain::onDrainFull() {
    // Without a key clip, the saved frame and position stay as they were and state 3 is still set.
    if (m_pKeyClip) {
        m_pKeyClip->stop();
        m_nCurrFrame = m_pKeyClip->currentFrame();
        m_pKeyPos = Point{m_pKeyClip->x(), m_pKeyClip->y()};
    }
    setFrame(3);
}

// Taking the key only retires its hint.
void CFS_drain::onClickPlasticKey() { kit::retireHint(36); }
