/*
 * Drives a clip as a push button from the shared mouse dispatcher. A press sets m_bPressed and
 * moves the clip one pixel from the rest position taken in the constructor. A release on the clip
 * plays a sound, runs the click callback and restores that position, while update() restores it
 * without a click once the pointer has left. All buttons share one replaceable sound player.
 * m_bDisabled stops every path, and destructor() unregisters with the same bound functions init()
 * used and ends the timer callback.
 */
#include "engine/input/CCustomButton.h"

#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "engine/sound/CSoundManager.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"

#include <cmath>

namespace {

// A function-local static made on first use, so every button shares one player; it stays empty
// until setSoundPlayer() fills it.
CCustomButton::SoundPlayer& soundPlayer() {
    static CCustomButton::SoundPlayer p;
    return p;
}

const char* const SOUND_GROUP = "option";

} // namespace

CORECODE_METHODS(CCustomButton, corecode::CObject, {"update", corecode::method(&CCustomButton::update)},
                 {"release", corecode::method(&CCustomButton::release)},
                 {"onClicked", corecode::method(&CCustomButton::onClicked)})

CCustomButton::CCustomButton(std::shared_ptr<flash::display::MovieClip> clip) : m_pBtnMC(std::move(clip)) {
    if (m_pBtnMC) {
        // The rest position, truncated to whole pixels. release() puts the clip back here, so any
        // move of the clip made elsewhere after construction is undone on release.
        m_nOrigX = static_cast<int>(m_pBtnMC->x());
        m_nOrigY = static_cast<int>(m_pBtnMC->y());
    }
}

void CCustomButton::init() {
    const auto me = self<CCustomButton>();
    if (CG::mouse) {
        CG::mouse->registerMDownListener(m_pBtnMC, corecode::MouseFunc::bind<&CCustomButton::onMouseDown>(me));
        CG::mouse->registerMUpListener(m_pBtnMC, corecode::MouseFunc::bind<&CCustomButton::onMouseUp>(me));
    }
    m_pTimerCB = corecode::CMainTimer::addCallback("CCustomButton", me, &CCustomButton::update);
}

void CCustomButton::setSoundPlayer(SoundPlayer player) { soundPlayer() = std::move(player); }

void CCustomButton::playSound(const std::string& id, const std::string& path) const {
    if (!m_bSoundEnabled) return;
    // Copied before the call so the player may be replaced from inside it. An empty player falls
    // back to the sound manager with the same arguments: 0 loops, volume 1, pan 0, group "option".
    if (const SoundPlayer player = soundPlayer())
        player(id, 0, 1.0, 0.0, path, SOUND_GROUP);
    else
        corecode::sound::CSoundManager::playSound(id, 0, 1.0, 0.0, path, SOUND_GROUP);
}

bool CCustomButton::isMouseOver() {
    if (!m_pBtnMC) return false;
    flash::geom::Point p;
    if (CG::mouse) {
        p = CG::mouse->m_pMousePnt;
    } else if (const auto stage = flash::system::Runtime::instance().stage()) {
        p = {stage->stageMouseX(), stage->stageMouseY()};
    }
    // Truncated the same way CMouse::searchCBs truncates, so the button and the dispatcher agree
    // on the pixel. With neither a dispatcher nor a stage, the point stays default-constructed.
    return m_pBtnMC->hitTestPoint(std::trunc(p.x), std::trunc(p.y), true);
}

void CCustomButton::update() {
    if (!m_bDisabled && m_bPressed && !isMouseOver()) release();
}

void CCustomButton::release() {
    // The click callback may have disposed the button, and its clip with it.
    if (m_bDisabled || !m_pBtnMC) return;
    m_pBtnMC->set_x(m_nOrigX);
    m_pBtnMC->set_y(m_nOrigY);
    m_bPressed = false;
}

void CCustomButton::onClicked() {
    if (m_bDisabled) return;
    // A copy: the callback may dispose the button.
    const ClickFunc click = m_cbClick;
    if (click) click();
}

void CCustomButton::onMouseUp(const corecode::SelectedItem& /*item*/) {
    // A release with no press on this button does nothing, for example when the press began
    // elsewhere or update() already released it.
    if (m_bDisabled || !m_bPressed) return;
    playSound("btn_up", "SFX/shared/btn_up.ogg");
    // The click runs before release(). If the callback disposed the button, release() finds no
    // clip and returns.
    onClicked();
    release();
}

void CCustomButton::onMouseDown(const corecode::SelectedItem& /*item*/) {
    if (m_bDisabled || !m_pBtnMC) return;
    playSound("btn_down", "SFX/shared/btn_down.ogg");
    m_pBtnMC->set_x(m_nOrigX + 1);
    m_pBtnMC->set_y(m_nOrigY + 1);
    m_bPressed = true;
}

void CCustomButton::setClickCB(ClickFunc callback) { m_cbClick = std::move(callback); }

void CCustomButton::destructor() {
    const auto me = self<CCustomButton>();
    if (CG::mouse && m_pBtnMC) {
        // The dispatcher unregisters a listener whose clip and function compare equal, so these
        // must bind the same methods to the same object as init() did.
        CG::mouse->unregisterMDownListener(m_pBtnMC, corecode::MouseFunc::bind<&CCustomButton::onMouseDown>(me));
        CG::mouse->unregisterMUpListener(m_pBtnMC, corecode::MouseFunc::bind<&CCustomButton::onMouseUp>(me));
    }
    m_pBtnMC = nullptr;
    m_cbClick = nullptr;
    if (m_pTimerCB) m_pTimerCB->destructor();
    m_pTimerCB = nullptr;
    m_bDisabled = false;
}
