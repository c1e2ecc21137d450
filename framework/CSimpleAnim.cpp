#include "framework/CSimpleAnim.h"

#include "engine/CFunctions.h"
#include "engine/CMainTimer.h"
#include "engine/NumberText.h"
#include "platform/flash/display/MovieClip.h"
#include "swf/timeline/MovieClip2.h"

#include <string_view>

CORECODE_METHODS(CSimpleAnim, corecode::CObject, {"update", corecode::method(&CSimpleAnim::update)})

namespace {
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
// The frame number after a label's prefix; 1 when none can be read.
int frameAfter(std::string_view label, std::size_t prefixLength) {
    return corecode::NumberText::parseInt(label.substr(prefixLength)).value_or(1);
}
} // namespace

CSimpleAnim::CSimpleAnim(std::shared_ptr<flash::display::MovieClip> clip) : m_pClip(std::move(clip)) {}

void CSimpleAnim::init() {
    m_nLastFrame = 0;
    m_pTimerCB = corecode::CMainTimer::addCallback("CSimpleAnim", self<CSimpleAnim>(), &CSimpleAnim::update);
}

void CSimpleAnim::setCustomCB(Callback cb) { m_cbCustom = std::move(cb); }
void CSimpleAnim::setEndCB(Callback cb) { m_cbEnd = std::move(cb); }

void CSimpleAnim::update() {
    if (!m_pClip) return;
    const int frame = m_pClip->currentFrame();
    if (frame == m_nLastFrame) return;
    m_nLastFrame = frame;
    // Only the frame's own label acts, so "cbEnd" fires once and not on every later frame.
    const std::optional<std::string> label = m_pClip->currentFrameLabel();
    if (!label) return;
    const std::string_view l = *label;
    if (startsWith(l, "goPlay")) {
        m_pClip->gotoAndPlay(frameAfter(l, 6));
    } else if (startsWith(l, "goStop")) {
        m_pClip->gotoAndStop(frameAfter(l, 6));
    } else if (startsWith(l, "stop")) {
        m_pClip->stop();
    } else if (startsWith(l, "cbEnd")) {
        // A copy: the owner often destroys this animation from its end callback.
        if (const Callback cb = m_cbEnd) cb();
    } else if (startsWith(l, "custom")) {
        if (const Callback cb = m_cbCustom) cb();
    }
}

void CSimpleAnim::destructor() {
    // Authored art keeps one instance across the frames it spans: a clip still placed in its
    // container may be played again by the next state or a later visit, so it only stops where it
    // is. A clip its timeline removed (or never placed) goes with its timeline; the scene's own
    // clip takes what is left with it.
    if (m_pClip && m_pClip->parent())
        m_pClip->stop();
    else if (auto* timeline = dynamic_cast<swfnew::movieclip2::MovieClip2*>(m_pClip.get()))
        timeline->destructor();
    if (m_pTimerCB) m_pTimerCB->destructor();
    m_pTimerCB = nullptr;
    m_pClip = nullptr;
    m_cbEnd = nullptr;
    m_cbCustom = nullptr;
}
