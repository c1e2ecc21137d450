/*
 * Runs a combination dial's clip against its CombinationDial. init() finds the three label clips,
 * hands the dial hooks that play the roll and refresh the labels, and registers the press and
 * release listeners, which destructor() removes. Each frame, update() refreshes the labels at the
 * roll's turning points and fires the end callback once the clip rests on frame 2 and the dial has
 * come to rest. While the press is held, a drag can turn the dial.
 */
#include "locations/house/common/CDialAnim.h"

#include "engine/CFunctionsb.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/MovieClip.h"

CORECODE_METHODS(CDialAnim, CSimpleAnim)

CDialAnim::CDialAnim(std::shared_ptr<flash::display::MovieClip> clip, std::string textChild, std::string oldChild,
                     std::string topChild)
    : CSimpleAnim(std::move(clip)), m_szTextChild(std::move(textChild)), m_szOldChild(std::move(oldChild)),
      m_szTopChild(std::move(topChild)) {}

void CDialAnim::init() {
    CSimpleAnim::init();
    if (!m_pClip) return;
    m_pText = CFunctionsb::getChildAsMovieClip(m_pClip.get(), m_szTextChild);
    m_pTextOld = CFunctionsb::getChildAsMovieClip(m_pClip.get(), m_szOldChild);
    m_pTextTop = CFunctionsb::getChildAsMovieClip(m_pClip.get(), m_szTopChild);
    for (const auto& label : {m_pText, m_pTextOld, m_pTextTop})
        if (label) label->set_alpha(0.7);
    updateText();
    const auto me = self<CDialAnim>();
    // The hooks hold only a weak pointer, so they do nothing once the dial is gone or its clip is
    // cleared.
    const std::weak_ptr<CDialAnim> weak = me;
    dial().setClipHooks({[weak](CombinationDial::Roll r) {
                             if (const auto d = weak.lock(); d && d->m_pClip)
                                 d->m_pClip->gotoAndPlay(r == CombinationDial::Roll::Up ? "up" : "down");
                         },
                         [weak] {
                             if (const auto d = weak.lock(); d && d->m_pClip) d->updateText();
                         }});
    m_downFunc = corecode::MouseFunc::bind<&CDialAnim::onMDown>(me);
    m_upFunc = corecode::MouseFunc::bind<&CDialAnim::onMUp>(me);
    if (CG::mouse) {
        CG::mouse->registerMDownListener(m_pClip, m_downFunc);
        // Releases are heard on any target, so letting go off the dial still ends the press.
        CG::mouse->registerMUpListener(nullptr, m_upFunc);
        m_bListening = true;
    }
}

void CDialAnim::destructor() {
    // Guarded by m_bListening, so a second call, or one after init found no mouse, unregisters
    // nothing.
    if (m_bListening && CG::mouse) {
        if (m_pClip) CG::mouse->unregisterMDownListener(m_pClip, m_downFunc);
        CG::mouse->unregisterMUpListener(nullptr, m_upFunc);
    }
    m_bListening = false;
    CSimpleAnim::destructor();
    m_pText = m_pTextOld = m_pTextTop = nullptr;
}

void CDialAnim::onMDown(const corecode::SelectedItem&) {
    if (m_pClip) dial().onMDown(mouseY());
}

void CDialAnim::onMUp(const corecode::SelectedItem&) {
    if (!m_pClip) return;
    if (const auto r = dial().onMUp()) turned(*r);
}

void CDialAnim::update() {
    CSimpleAnim::update();
    if (!m_pClip) return;
    const int frame = m_pClip->currentFrame();
    // The roll's refresh points: its last frame before the rest frame, and its start.
    if (frame == m_pClip->totalFrames() - 1 || frame == 1) updateText();
    if (frame == 2 && dial().comeToRest()) {
        updateText();
        // The puzzle may open and dispose every dial from here.
        if (const Callback end = m_cbEnd) end();
        if (!m_pClip) return;
    }
    if (dial().isPressed())
        if (const auto r = dial().drag(mouseY())) turned(*r);
}

void CDialAnim::showLabel(const std::shared_ptr<flash::display::MovieClip>& label, const std::string& frame) {
    if (!label) return;
    // An empty symbol shows the label's first frame.
    if (frame.empty()) {
        label->gotoAndStop(1);
        return;
    }
    label->gotoAndStop(frame);
}

// Returns 0 without a mouse or a clip.
double CDialAnim::mouseY() const { return CG::mouse && m_pClip ? CG::mouse->getMouseY(m_pClip.get()) : 0; }
