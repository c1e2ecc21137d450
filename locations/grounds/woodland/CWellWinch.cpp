/*
 * Drives the well winch while its wheel is held. onMDown starts the wheel clip and the looping
 * chain sound. update runs only while the wheel is held and asks WellWinch what the wheel's frame
 * means. onMUp stops the wheel, the bar and the sound. While winding, the bar plays and the chain
 * clip is shifted by that frame's step. When the bucket falls, the chain is emptied and progress
 * saves a random tunnel spot for the bucket and the well as bucketless. The lost bucket is then
 * reported as a caption back at the top.
 */
#include "locations/grounds/woodland/CWellWinch.h"

#include "engine/CRandom.h"
#include "engine/app/CG.h"
#include "engine/sound/CSound.h"
#include "framework/CBaseSaveFrameObject.h"
#include "framework/CProgress.h"
#include "framework/kit/Actions.h"
#include "locations/grounds/GroundsNames.h"
#include "locations/grounds/woodland/WellWinch.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CWellWinch, kit::DragController)

namespace {
const kit::Sound kChainWindUp{"chain_wind_up", "SFX/woodland/chain_wind_up.ogg"};
} // namespace

CWellWinch::CWellWinch(std::shared_ptr<flash::display::MovieClip> wheel, std::shared_ptr<flash::display::MovieClip> bar,
                       std::shared_ptr<CBaseSaveFrameObject> chain)
    : DragController(std::move(wheel), "well"), m_pBar(std::move(bar)), m_pChain(std::move(chain)) {}

void CWellWinch::init() {
    DragController::init();
    // Every visit starts with the chain wound up, as the art draws it.
    if (m_pClip) m_pClip->gotoAndStop("down");
    if (m_pBar) m_pBar->stop();
}

void CWellWinch::destructor() {
    // The sound is stopped before its reference is dropped, so a winch held while leaving the
    // scene does not keep looping.
    windSoundOff();
    m_pWindSound = nullptr;
    DragController::destructor();
    m_pBar = nullptr;
    m_pChain = nullptr;
}

void CWellWinch::windSoundOn() {
    if (m_pWindSound && !m_pWindSound->isPlaying()) m_pWindSound->play(-1);
}

void CWellWinch::windSoundOff() {
    if (m_pWindSound) m_pWindSound->stop();
}

void CWellWinch::onMDown() {
    m_bMDown = true;
    m_pClip->play();
    // The sound is created on the first press and replayed looping on later presses, so one sound
    // object serves the whole visit.
    if (!m_pWindSound)
        m_pWindSound = kit::play(kChainWindUp);
    else
        m_pWindSound->play(-1);
    // pressLabel may give a label to jump to from the current frame. With no label, the wheel
    // plays on from where it stopped.
    if (const auto label = WellWinch::pressLabel(m_pClip->currentFrame())) m_pClip->gotoAndPlay(*label);
}

void CWellWinch::onMUp() {
    m_bMDown = false;
    m_pClip->stop();
    if (m_pBar) m_pBar->stop();
    windSoundOff();
}

void CWellWinch::update() {
    if (!m_bMDown) return;
    const int f = m_pClip->currentFrame();
    // The chain object or its clip may be missing. The winch then still turns, but it moves no
    // chain and drops no bucket.
    const auto chainClip = m_pChain ? m_pChain->m_pClip : nullptr;
    if (WellWinch::winding(f)) {
        if (m_pBar) m_pBar->play();
        const WellWinch::Step step = WellWinch::chainStep(f);
        if (chainClip) {
            chainClip->set_x(chainClip->x() + step.dx);
            chainClip->set_y(chainClip->y() + step.dy);
        }
        windSoundOn();
    } else {
        if (m_pBar) m_pBar->stop();
        windSoundOff();
        // Back at the top after losing the bucket: the player is told where it went.
        if (WellWinch::phase(f) == WellWinch::Phase::AtTop && CProgress::GETBOOL(grounds::key::bucketLost)) {
            kit::showCaption("wood2");
            // Cleared at once, so the caption appears only once per lost bucket.
            CProgress::SETBOOL(grounds::key::bucketLost, false);
        }
    }
    // Checked on every held frame, winding or not, against the chain's current frame.
    if (chainClip && WellWinch::bucketFalls(f, chainClip->currentFrame())) {
        m_pChain->setFrame(1);
        // Without a random generator, 0.5 is used, so the tunnel spot is still defined.
        const double r = CG::random ? CG::random->random() : 0.5;
        // The false argument is passed through as it stands for the tunnel bucket's frame.
        CProgress::SETFRAME(house::key::tunnelBucket, WellWinch::tunnelSpot(r), false);
        CProgress::SETBOOL(grounds::key::bucketLost, true);
        CProgress::SETFRAME(grounds::key::sceneWell, 1);
    }
}
