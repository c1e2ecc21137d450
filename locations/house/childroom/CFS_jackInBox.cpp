/*
 * Drives the jack-in-the-box close-up. Dropping the square crank moves it to frame 2. There,
 * holding the crank plays the tune and animates the crank, while a main-timer callback feeds
 * m_count on every tick. When the count reports done, the jack pops: frame 3 is shown and 4
 * stored. Frame 4 offers the tape and the crank back, frame 5 the tape only. Each step is copied
 * into the bedroom's picture of the box under key::sceneJackBox, and hints 56 to 58 are retired
 * along the way.
 */
#include "locations/house/childroom/CFS_jackInBox.h"

#include "engine/CFunctionsb.h"
#include "engine/CMainTimer.h"
#include "engine/sound/CSound.h"
#include "framework/CProgress.h"
#include "framework/kit/DragController.h"
#include "framework/kit/ItemUse.h"
#include "locations/Items.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CFS_jackInBox, kit::FrameObject, {"onCrankSelect", corecode::method(&CFS_jackInBox::onCrankSelect)},
                 {"onCollectPlaster", corecode::method(&CFS_jackInBox::onCollectPlaster)},
                 {"onJackShown", corecode::method(&CFS_jackInBox::onJackShown)},
                 {"update_countdown", corecode::method(&CFS_jackInBox::update_countdown)},
                 {"playJackLoop", corecode::method(&CFS_jackInBox::playJackLoop)},
                 {"onCrankDropped", corecode::method(&CFS_jackInBox::onCrankDropped)},
                 {"onCrankClick", corecode::method(&CFS_jackInBox::onCrankClick)})

using namespace house;

namespace {
const kit::Sound kInsertCrank{"insert_crank", "SFX/childrensbedroom_scene/insert_crank.ogg"};
const kit::Sound kTune{"jack_in_the_box_tune", "SFX/childrensbedroom_scene/jack_in_the_box_tune.ogg", "current_scene",
                       -1};
const kit::Sound kAppear{"jack_in_the_box_appear", "SFX/childrensbedroom_scene/jack_in_the_box_appear.ogg"};
const kit::Sound kTapeRip{"tape_rip", "SFX/childrensbedroom_scene/tape_rip.ogg"};
// The vice's progress number: 1 once it has been opened with the crank.
constexpr const char* kViceOpen = "vice_open";
} // namespace

void CFS_jackInBox::init() {
    kit::FrameObject::init();
    // The base init can destroy the object, in which case no timer is added.
    if (destroyed()) return;
    // The callback runs in every frame, and update_countdown ignores all frames but 2.
    m_pTimerCB =
        corecode::CMainTimer::addCallback("jackInBox", self<CFS_jackInBox>(), &CFS_jackInBox::update_countdown);
}

void CFS_jackInBox::destructor() {
    // This guard makes a second call do nothing.
    if (destroyed()) return;
    stopTune();
    if (m_pTimerCB) m_pTimerCB->destructor();
    m_pTimerCB = nullptr;
    m_pCrankSym = nullptr;
    m_mcClickEx = nullptr;
    kit::FrameObject::destructor();
}

kit::States CFS_jackInBox::states() {
    const auto tape = [this] { onCollectPlaster(); };
    return {
        kit::state(1)
            .link("crank_link", [this] { onCrankClick(); })
            .drop(item::squareCrank, [this] { onCrankDropped(); }),
        kit::state(2),
        kit::state(3).anim("anim", [this] { onJackShown(); }),
        kit::state(4).item("tape", item::tape, tape).link("crankItem", [this] { onCrankSelect(); }),
        kit::state(5).item("tape", item::tape, tape),
    };
}

void CFS_jackInBox::onState(int n) {
    // The crank answers the mouse only in state 2: its hold goes with the state.
    m_bDown = false;
    switch (n) {
        case 2:
            flash::utils::trace("CFS_jackInBox : onEnterFrame2 : ************************* ");
            m_pCrankSym = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "crank_anim");
            // Without a crank_anim clip, no press handler is made, so the crank cannot be turned.
            if (!m_pCrankSym) return;
            m_pCrankSym->stop();
            m_mcClickEx = CFunctionsb::getChildAsMovieClip(m_pCrankSym.get(), "clickEx");
            if (m_mcClickEx) m_mcClickEx->set_alpha(0);
            // keepForState ties the press handler to state 2, so it is gone in every other state.
            keepForState(corecode::create<kit::PressAndHold>(
                m_pCrankSym, [this] { onMDown(); }, [this] { onMUp(); }));
            break;
        case 3:
            flash::utils::trace("CFS_jackInBox : onEnterFrame3 : *********************** ");
            kit::retireHint(56);
            break;
        case 4: flash::utils::trace("CFS_jackInBox : onEnterFrame4 : *************** "); break;
        case 5: {
            flash::utils::trace("CFS_jackInBox : onEnterFrame5 : ********************** ");
            // In frame 5 the crank is in the inventory, so its clip is hidden.
            if (const auto crank = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "crank")) crank->set_visible(false);
            break;
        }
        default: break;
    }
}

void CFS_jackInBox::stopTune() {
    if (m_pJackSong) m_pJackSong->stop();
    m_pJackSong = nullptr;
}

void CFS_jackInBox::playJackLoop() {
    // Stopping first means at most one tune instance is held at a time.
    stopTune();
    m_pJackSong = kit::play(kTune);
}

void CFS_jackInBox::onMDown() {
    playJackLoop();
    if (m_pCrankSym) m_pCrankSym->play();
    m_bDown = true;
}

void CFS_jackInBox::onMUp() {
    if (m_pCrankSym) m_pCrankSym->stop();
    m_bDown = false;
    stopTune();
}

void CFS_jackInBox::update_countdown() {
    if (frame() != 2) return;
    // Each tick tells m_count whether the crank is held. The code goes on only on the tick where
    // m_count returns true.
    if (!m_count.tick(m_bDown)) return;
    // Leaving state 2 lets go of the crank's hold.
    const auto crank = m_pCrankSym;
    animateThenStore(3, 4);
    if (crank) crank->gotoAndStop(1);
    stopTune();
    kit::play(kAppear);
    // The bedroom's box shows picture 3 once the jack has popped.
    CProgress::SETFRAME(key::sceneJackBox, 3);
}

void CFS_jackInBox::onCrankDropped() {
    kit::removeItem(item::squareCrank);
    CProgress::SETFRAME(key::sceneJackBox, 2);
    kit::play(kInsertCrank);
    setFrame(2);
}

void CFS_jackInBox::onJackShown() { setFrame(4); }

void CFS_jackInBox::onCollectPlaster() {
    kit::retireHint(57);
    // Hint 58 also goes once the vice is open, since the crank is then no longer needed.
    if (CProgress::GETVAL(kViceOpen) == 1) kit::retireHint(58);
    kit::play(kTapeRip);
    // The bedroom picture follows frame 4 or 5. Any other frame leaves it unchanged.
    if (frame() == 4) CProgress::SETFRAME(key::sceneJackBox, 4);
    if (frame() == 5) CProgress::SETFRAME(key::sceneJackBox, 5);
}

void CFS_jackInBox::onCrankSelect() {
    // Once the vice is open nothing needs the crank any more.
    if (CProgress::GETVAL(kViceOpen) == 1) return;
    kit::addItem(item::squareCrank);
    kit::retireHint(58);
    setFrame(5);
    // The picture becomes 5 if tape_collected is set, otherwise 6.
    CProgress::SETFRAME(key::sceneJackBox, CProgress::GETBOOL("tape_collected") ? 5 : 6);
}
