/*
 * A three-state fade driven once per frame by Update. init builds a transparent stage-sized cover
 * in the fader's colour and puts it on the "transitions" layer, with the mouse disabled there. It
 * also takes one InputBlock count. Update raises alpha to 1, calls the midpoint target by
 * reflection, lowers alpha back to 0, then clears the layer, completes and tears down. CWhiteFader
 * is registered here too: it shares all of this and differs only in colour. A blocking flag makes
 * each fader hold at most one InputBlock count.
 */
#include "framework/transitions/CBlackFader.h"

#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "engine/reflect/Reflect2.h"
#include "framework/transitions/CWhiteFader.h"
#include "framework/transitions/InputBlock.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Sprite.h"

CORECODE_METHODS(CBlackFader, CBaseUpdateObject)
CORECODE_METHODS(CWhiteFader, CBlackFader)

namespace {
// Falls back to a fixed size while CG reports no stage size, so the cover is never zero-sized.
int stageW() { return CG::stageWidth > 0 ? CG::stageWidth : 1363; }
int stageH() { return CG::stageHeight > 0 ? CG::stageHeight : 768; }
} // namespace

CBlackFader::CBlackFader(double speed, bool stall, std::uint32_t colour)
    : m_nSpeed(speed), m_bStallAtMidPoint(stall), m_nColour(colour) {}

void CBlackFader::makeCover() {
    m_FadeRect = flash::display::create<flash::display::Sprite>();
    m_FadeRect->graphics().beginFill(m_nColour, 1);
    m_FadeRect->graphics().drawRect(0, 0, stageW(), stageH());
    m_FadeRect->graphics().endFill();
    m_FadeRect->set_alpha(0);
}

void CBlackFader::init() {
    CBaseUpdateObject::init();
    m_nCallCount = 0;
    m_bBlockActions = true;
    makeCover();
    // init always restarts at state 1, the fade-in, whatever state a previous run left.
    m_TransType = 1;
    if (CG::layers) {
        CG::layers->addChildToLayer(m_FadeRect, "transitions");
        if (const auto root = CG::layers->getLayerRootClip("transitions")) {
            // Turning off the mouse on the layer's root keeps the cover itself from catching
            // clicks. The global block comes from blockInput just below.
            root->set_mouseEnabled(false);
            root->set_mouseChildren(false);
        }
    }
    blockInput();
}

void CBlackFader::blockInput() {
    // The flag pairs each acquire with exactly one release, however often init, OnComplete and
    // destructor reach these methods.
    if (m_bBlocking) return;
    m_bBlocking = true;
    InputBlock::acquire();
}

void CBlackFader::unblockInput() {
    if (!m_bBlocking) return;
    m_bBlocking = false;
    InputBlock::release();
}

bool CBlackFader::callMidpoint(int count) {
    const auto target = m_MidCB_Obj.lock();
    if (!target) return false;
    // Passes count as the only argument and reads the reply as a bool. An expired target returns
    // false without any call.
    return corecode::valueToBool(corecode::Reflect2::call(target.get(), m_MidCB_Func, false, {corecode::Value(count)}));
}

void CBlackFader::Update() {
    if (m_bDelete || !m_FadeRect) return;
    if (m_TransType == 1) {
        m_FadeRect->set_alpha(m_FadeRect->alpha() + m_nSpeed);
        // Example: at speed 0.05 from alpha 0, full opacity comes after about 20 frames; the clamp
        // removes any overshoot.
        if (m_FadeRect->alpha() >= 1) {
            m_FadeRect->set_alpha(1);
            m_TransType = 2;
        }
        return;
    }
    if (m_TransType == 2) {
        if (hasMidpoint()) {
            // Without stalling, the midpoint is called once with 0 and its reply is ignored.
            if (!m_bStallAtMidPoint) {
                callMidpoint(0);
                m_TransType = 3;
            } else {
                // While stalling, the midpoint is called each frame with 0, 1, 2, and so on, until
                // it answers true. The target is then dropped so hasMidpoint turns false. If the
                // target expires first, the next frame goes on to state 3.
                if (callMidpoint(m_nCallCount)) {
                    m_TransType = 3;
                    m_MidCB_Obj.reset();
                }
                ++m_nCallCount;
            }
        } else {
            m_TransType = 3;
        }
    }
    // There is no return after state 2, so the fade-out starts in the same frame the midpoint is
    // passed.
    if (m_TransType == 3 && m_FadeRect) {
        m_FadeRect->set_alpha(m_FadeRect->alpha() - m_nSpeed);
        if (m_FadeRect->alpha() <= 0) {
            m_FadeRect->set_alpha(0);
            if (CG::layers) CG::layers->cleanLayer("transitions");
            // OnComplete runs before destructor, so input is unblocked and the completion callback
            // runs while the fader still holds its cover.
            OnComplete();
            destructor();
        }
    }
}

void CBlackFader::OnComplete() {
    // Input flows again before the after-transition callback runs.
    unblockInput();
    CBaseUpdateObject::OnComplete();
}

void CBlackFader::destructor() {
    unblockInput();
    m_FadeRect = nullptr;
    m_MidCB_Obj.reset();
    m_MidCB_Func.clear();
}

void CBlackFader::setMidpointCB(const std::shared_ptr<corecode::IReflect>& target, const std::string& func) {
    m_MidCB_Obj = target;
    m_MidCB_Func = func;
}
