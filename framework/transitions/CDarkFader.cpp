/*
 * A fader that reuses CBlackFader's cover, call count and midpoint call, but with its own init and
 * Update. The cover goes on the "scene" layer, and input is never blocked. Once the cover is
 * opaque, a bitmap of the "scene" layer is added to the cover and the pair moves to
 * "transitions2". The scene beneath can then change while the frozen image fades out. At the end,
 * the bitmap's pixels are freed, m_FadeRect is cleared, and "transitions2" is cleaned before
 * completing.
 */
#include "framework/transitions/CDarkFader.h"

#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Sprite.h"

CORECODE_METHODS(CDarkFader, CBlackFader)

namespace {
int stageW() { return CG::stageWidth > 0 ? CG::stageWidth : 1363; }
int stageH() { return CG::stageHeight > 0 ? CG::stageHeight : 768; }
} // namespace

void CDarkFader::init() {
    // Calls CBaseUpdateObject::init directly and skips CBlackFader::init. So there is no
    // "transitions" layer and no InputBlock count, and destructor has nothing to release.
    CBaseUpdateObject::init();
    m_nCallCount = 0;
    m_bBlockActions = false;
    makeCover();
    m_TransType = 1;
    // Above the old scene, when there is one.
    if (CG::layers) CG::layers->addChildToLayer(m_FadeRect, "scene");
}

void CDarkFader::Update() {
    if (m_bDelete || !m_FadeRect) return;
    switch (m_TransType) {
        case 1:
            m_FadeRect->set_alpha(m_FadeRect->alpha() + m_nSpeed);
            if (m_FadeRect->alpha() >= 1) {
                m_FadeRect->set_alpha(1);
                m_TransType = 2;
            }
            return;
        case 2:
            // One whole frame fully covered.
            m_TransType = 3;
            return;
        case 3: {
            if (!hasMidpoint()) {
                m_TransType = 4;
                break;
            }
            // While stalling, the midpoint is asked each frame with an increasing count, and the
            // state stays 3 until it answers true. Only then is the snapshot taken.
            if (m_bStallAtMidPoint && !callMidpoint(m_nCallCount++)) return;
            // The layer as it looks now (the cover on top) goes with the cover to a layer that the
            // swap leaves alone.
            auto snapshot = std::make_shared<flash::display::BitmapData>(stageW(), stageH(), true, 0x00000000);
            // With no layer manager or no "scene" layer, the snapshot stays fully transparent. The
            // cover alone still hides the swap.
            if (CG::layers)
                if (const auto scene = CG::layers->getLayer("scene"))
                    snapshot->draw(*scene, nullptr, nullptr, flash::display::BlendMode::NORMAL, nullptr, true);
            m_FadeRect->addChild(
                flash::display::create<flash::display::Bitmap>(snapshot, flash::display::PixelSnapping::AUTO, true));
            m_FadeRect->set_alpha(1);
            if (CG::layers) CG::layers->addChildToLayer(m_FadeRect, "transitions2");
            // The non-stalling midpoint runs after the snapshot, so whatever it changes on "scene"
            // happens under the frozen image.
            if (!m_bStallAtMidPoint) callMidpoint(0);
            m_TransType = 4;
            break;
        }
        default: break;
    }
    // Reached in the same frame that state 3 ends, through break, so the fade-out starts at once.
    // With no midpoint target, state 3 jumps straight here with no snapshot taken.
    if (m_TransType == 4 && m_FadeRect) {
        m_FadeRect->set_alpha(m_FadeRect->alpha() - m_nSpeed);
        if (m_FadeRect->alpha() <= 0) {
            m_FadeRect->set_alpha(0);
            // The snapshot exists only when a midpoint ran.
            if (m_FadeRect->numChildren() > 0)
                if (const auto bmp = std::dynamic_pointer_cast<flash::display::Bitmap>(m_FadeRect->getChildAt(0)))
                    if (bmp->bitmapData()) bmp->bitmapData()->dispose();
            m_FadeRect = nullptr;
            if (CG::layers) CG::layers->cleanLayer("transitions2");
            // m_FadeRect is already null, so any later Update returns at its first test.
            OnComplete();
        }
    }
}
