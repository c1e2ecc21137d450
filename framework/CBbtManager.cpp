/*
 * The caption bar is one sprite holding a 70% black background and a centred text field, and it
 * starts at alpha 0. show sets the count to m_nCountMax, 4000 ms. update runs each frame through
 * the main timer callback and subtracts the milliseconds elapsed since m_nLastTime. Above
 * m_nCountFade the bar stays opaque; below it alpha is count / fade, and at zero endCaption hides
 * it and runs the stored callback. When a callback waits, the caption ends as soon as the count
 * enters the fade window.
 */
#include "framework/CBbtManager.h"

#include "engine/CLayerManager.h"
#include "engine/CMainTimer.h"
#include "engine/CTextTagReader.h"
#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/utils/Timer.h"

#include <cmath>

CORECODE_METHODS(CBbtManager, corecode::CObject, {"update", corecode::method(&CBbtManager::update)},
                 {"removeBBT", corecode::method(&CBbtManager::removeBBT)},
                 {"fadeBbtEarly", corecode::method(&CBbtManager::fadeBbtEarly)})

namespace {
// The bar's height for a single line of text.
constexpr double kFieldHeight = 50;
constexpr double kGutter = 4; // the field's 2 px above and below its text
// Falls back to 1363 px while the stage width is not known, so the bar still gets a width.
int stageWidth() { return CG::stageWidth > 0 ? CG::stageWidth : 1363; }
} // namespace

void CBbtManager::init() {
    m_nCount = 0;
    m_nCountMax = 4000;
    m_nCountFade = 1000;
    m_nLastTime = flash::utils::getTimer();
    m_bPersistent = false;
    createClip();
    if (CG::layers) CG::layers->addChildToLayer(m_pBbtClip, "bbt");
    // Kept so destructor can remove the callback; until then update runs every frame.
    m_pTimerCB = corecode::CMainTimer::addCallback("BBT_update", self<CBbtManager>(), &CBbtManager::update);
}

void CBbtManager::createClip() {
    const int width = stageWidth();
    m_pTextfield = flash::display::create<flash::text::TextField>();
    // Placed 15 px in and 30 px narrower than the stage, which leaves a 15 px margin on each side.
    m_pTextfield->init(15, 0, std::string(), std::string("hinttext1"), 42, 0xECE1CD, "center", true, true, width - 30,
                       static_cast<int>(kFieldHeight));
    m_pTextfield->set_mouseEnabled(false);
    m_pBg = flash::display::create<flash::display::Sprite>();
    m_pBg->graphics().beginFill(0x000000, 0.7);
    m_pBg->graphics().drawRect(0, 0, width, kFieldHeight);
    m_pBg->graphics().endFill();
    m_pBbtClip = flash::display::create<flash::display::Sprite>();
    m_pBbtClip->set_mouseEnabled(false);
    m_pBbtClip->addChild(m_pBg);
    m_pBbtClip->addChild(m_pTextfield);
    // Invisible until the first show.
    m_pBbtClip->set_alpha(0);
}

void CBbtManager::fitToText() {
    if (!m_pTextfield || !m_pBg) return;
    // One line keeps the bar's own height; more lines make it grow to hold them all.
    const double needed = std::ceil(m_pTextfield->get_textHeight() + kGutter);
    // Two lines with a text height of 96 need ceil(96 + 4) = 100, so the bar grows to 100; one
    // line stays at 50 even when its text is taller.
    const double height = m_pTextfield->get_numLines() > 1 ? std::max(kFieldHeight, needed) : kFieldHeight;
    // The field is redrawn only when its height actually changes.
    if (m_pTextfield->get_height() != height) {
        m_pTextfield->set_height(height);
        m_pTextfield->redrawFlattenedMovieclip();
    }
    m_pBg->set_height(height);
}

void CBbtManager::show(const std::string& text, bool persistent) {
    if (!m_pBbtClip) return;
    m_bPersistent = persistent;
    m_pTextfield->setText(text);
    fitToText();
    m_pBbtClip->set_alpha(1);
    // The count restarts at the full 4000 even when this replaces a caption that was mid-fade.
    m_nCount = m_nCountMax;
    // Time before the show does not count toward the caption.
    m_nLastTime = flash::utils::getTimer();
}

void CBbtManager::showText(const std::string& tag, bool persistent, EndCallback endCB) {
    const std::string text = CG::textloader ? CG::textloader->getText(tag) : tag;
    // The earlier caption's callback is dropped, never called.
    m_pBBTEndCB = std::move(endCB);
    show(text, persistent);
}

void CBbtManager::showTextString(const std::string& text, bool persistent) { show(text, persistent); }

void CBbtManager::setBBTEndCB(EndCallback cb) {
    // Null is ignored, so this cannot clear a callback; removeBBT does.
    if (cb) m_pBBTEndCB = std::move(cb);
}

void CBbtManager::removeBBT() {
    m_pBBTEndCB = nullptr;
    if (m_pBbtClip) m_pBbtClip->set_alpha(0);
    // A zero count makes update return at once.
    m_nCount = 0;
}

void CBbtManager::fadeBbtEarly() {
    m_bPersistent = false;
    // A persistent caption did not count: its clock starts now, not when it was shown.
    m_nLastTime = flash::utils::getTimer();
    // A count of 3500 becomes 1000 and the fade starts now; a count of 600 keeps fading from 600.
    if (m_nCount > m_nCountFade) m_nCount = m_nCountFade;
}

void CBbtManager::endCaption() {
    m_nCount = 0;
    if (m_pBbtClip && m_pBbtClip->alpha() > 0) m_pBbtClip->set_alpha(0);
    // Taken first, so it runs once even when it shows a new caption.
    const EndCallback cb = std::move(m_pBBTEndCB);
    m_pBBTEndCB = nullptr;
    if (cb) cb();
}

void CBbtManager::update() {
    // While persistent, m_nLastTime is not moved, so it falls behind; fadeBbtEarly resets it for
    // that reason.
    if (m_bPersistent || m_nCount == 0) return;
    const int now = flash::utils::getTimer();
    // With a count of 4000 and 16 ms frames, about 188 frames pass before the count reaches 0.
    m_nCount -= now - m_nLastTime;
    m_nLastTime = now;
    if (m_nCount <= 0) {
        // A frame longer than the time left ends the caption here, callback included.
        endCaption();
        return;
    }
    // A count of 2500 returns here with the bar fully opaque.
    if (m_nCount > m_nCountFade) return;
    if (m_pBBTEndCB) {
        endCaption();
        return;
    }
    // A count of 500 with a fade of 1000 gives alpha 0.5.
    if (m_pBbtClip) m_pBbtClip->set_alpha(static_cast<double>(m_nCount) / m_nCountFade);
}

void CBbtManager::destructor() {
    // Taken off its parent first, then the timer callback is destroyed so update no longer runs.
    if (m_pBbtClip && m_pBbtClip->parent()) m_pBbtClip->parent()->removeChild(m_pBbtClip);
    m_pBbtClip = nullptr;
    if (m_pTimerCB) m_pTimerCB->destructor();
    m_pTimerCB = nullptr;
    m_pBBTEndCB = nullptr;
}

// Both return empty or 0 once the bar or field is gone.
std::string CBbtManager::text() const { return m_pTextfield ? m_pTextfield->get_text() : std::string(); }
double CBbtManager::alpha() const { return m_pBbtClip ? m_pBbtClip->alpha() : 0; }
