/*
 * Drives a slider handle with the mouse. onMDown records the pointer's x in the handle's space. On
 * each timer tick, update() moves the handle by the pointer's movement, keeps it within the track,
 * resizes the bar and reports a changed value. onMUp ends the drag and stores the value.
 * destructor() unregisters the listeners and destroys the members.
 */
#include "framework/frontend/CSlider.h"

#include "engine/CFunctions.h"
#include "engine/CFunctionsb.h"
#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CProgress.h"
#include "platform/flash/display/MovieClip.h"

#include <algorithm>
#include <cmath>

CORECODE_METHODS(CSlider, corecode::CObject, {"update", corecode::method(&CSlider::update)},
                 {"onMUp", corecode::method(&CSlider::onMUp)}, {"onMDown", corecode::method(&CSlider::onMDown)})

CSlider::CSlider(std::shared_ptr<flash::display::MovieClip> clip, std::string key, ChangeFunc changed,
                 double defaultValue)
    : m_pClip(std::move(clip)), m_szSaveVal(std::move(key)), m_cbChanged(std::move(changed)), m_default(defaultValue) {}

void CSlider::init() {
    if (m_pClip) {
        m_pNub = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "nub");
        m_pBar = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "bar");
    }
    // The track width fixes the conversion between value and x: a value of 0.25 puts the handle at
    // 0.25 * 640 = 160.
    m_nMaxW = 640;
    // An edited or damaged save may hold any number: the handle stays on its track.
    const double stored = CProgress::GETVAL(m_szSaveVal, m_default, true);
    // A stored NaN or infinity falls back to the default; any other number is clamped, so 1.7
    // becomes 1 and -3 becomes 0.
    m_nVal = std::isfinite(stored) ? std::clamp(stored, 0.0, 1.0) : m_default;
    if (m_pNub) {
        m_pNub->set_x(m_nVal * m_nMaxW);
        if (m_pBar) m_pBar->set_width(m_pNub->x());
        if (CG::mouse) {
            CG::mouse->registerMDownListener(m_pNub, downFunc());
            CG::mouse->registerMUpListener(nullptr, upFunc());
        }
    }
    m_cbTimer = corecode::CMainTimer::addCallback("slider_" + m_szSaveVal, self<CSlider>(), &CSlider::update);
}

corecode::MouseFunc CSlider::downFunc() { return corecode::MouseFunc::bind<&CSlider::onMDown>(self<CSlider>()); }
corecode::MouseFunc CSlider::upFunc() { return corecode::MouseFunc::bind<&CSlider::onMUp>(self<CSlider>()); }

void CSlider::onMDown(const corecode::SelectedItem&) {
    if (!m_pNub || !CG::mouse) return;
    m_bDragging = true;
    m_nFingerX = CG::mouse->getMouseX(m_pNub.get());
}

void CSlider::update() {
    if (!m_bDragging || !m_pNub || !CG::mouse) return;
    const double x = CG::mouse->getMouseX(m_pNub.get());
    // m_nFingerX is never updated during a drag. The pointer is measured in the handle's own
    // space, and that space moves with the handle. For example, grabbed at 10, a pointer 30 to the
    // right reads 40, so the handle moves 30 and the grab point reads 10 again.
    if (x == m_nFingerX) return;
    // The point where the handle was grabbed follows the pointer, within the track.
    double nubX = m_pNub->x() + (x - m_nFingerX);
    nubX = std::min(nubX, double(m_nMaxW));
    nubX = std::max(nubX, 0.0);
    m_pNub->set_x(nubX);
    if (m_pBar) m_pBar->set_width(nubX);
    // The value is the handle's share of the track, so x 320 gives 0.5; the callback fires only
    // when that differs from the last value.
    const double value = nubX / m_nMaxW;
    if (value != m_nVal) {
        m_nVal = value;
        if (m_cbChanged) m_cbChanged(value);
    }
}

void CSlider::onMUp(const corecode::SelectedItem&) {
    // Any release ends a drag, also one away from the slider; a release without a drag (a press
    // elsewhere on the screen) changes nothing and plays nothing.
    if (!m_bDragging) return;
    m_bDragging = false;
    // The value is written to progress only here, on release, not during the drag.
    CProgress::SETVAL(m_szSaveVal, m_nVal, true);
    if (m_szSaveVal == SFX_KEY)
        corecode::sound::CSoundManager::playSound("sfx_slider", 0, 1, 0, "SFX/shared/sfx_slider.ogg");
}

void CSlider::destructor() {
    if (m_pNub && CG::mouse) {
        CG::mouse->unregisterMDownListener(m_pNub, downFunc());
        CG::mouse->unregisterMUpListener(nullptr, upFunc());
    }
    // Clearing the flag and the callback stops any later update() from moving the handle or
    // reporting a change.
    m_bDragging = false;
    m_cbChanged = nullptr;
    CFunctions::destroyMembers(m_pClip, m_pNub, m_pBar, m_szSaveVal, m_cbTimer);
}
