/*
 * Freezes the old scene as an image and fades that image out. init draws the old scene's clip into
 * a stage-sized bitmap, removes the clip from its parent, and releases the scene. It then puts the
 * bitmap, fully opaque, on "transitions2" and takes one InputBlock count. Each Update lowers the
 * alpha by m_fSpeed. At 0 it cleans the layer, frees the pixels and completes, which releases the
 * input block through destructor.
 */
#include "framework/transitions/CSwapFader.h"

#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "framework/CBaseLocation.h"
#include "framework/transitions/InputBlock.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/DisplayObjectContainer.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CSwapFader, CBaseUpdateObject)

CSwapFader::CSwapFader(double speed, std::shared_ptr<CBaseLocation> oldScene)
    : m_fSpeed(speed), m_pOldScene(std::move(oldScene)) {}

void CSwapFader::init() {
    CBaseUpdateObject::init();
    m_bBlockActions = true;
    const int w = CG::stageWidth > 0 ? CG::stageWidth : 1363;
    const int h = CG::stageHeight > 0 ? CG::stageHeight : 768;
    auto snapshot = std::make_shared<flash::display::BitmapData>(w, h, true, 0x00000000);
    // A null old scene or clip still gives a bitmap, but a transparent one (ARGB fill 0x00000000),
    // so the fade shows nothing over the new scene.
    const auto oldClip = m_pOldScene ? m_pOldScene->m_pSceneClip : nullptr;
    if (oldClip) {
        snapshot->draw(*oldClip, nullptr, nullptr, flash::display::BlendMode::NORMAL, nullptr, true);
        if (oldClip->parent()) oldClip->parent()->removeChild(oldClip);
    }
    // The scene is only needed for its clip, so the reference is released as soon as the image
    // exists.
    m_pOldScene = nullptr;
    m_pSceneToFade =
        flash::display::create<flash::display::Bitmap>(snapshot, flash::display::PixelSnapping::AUTO, true);
    m_pSceneToFade->set_alpha(1);
    if (CG::layers) CG::layers->addChildToLayer(m_pSceneToFade, "transitions2");
    m_bBlocking = true;
    InputBlock::acquire();
}

void CSwapFader::Update() {
    if (m_bDelete || !m_pSceneToFade) return;
    m_pSceneToFade->set_alpha(m_pSceneToFade->alpha() - m_fSpeed);
    // Example: at speed 0.05 from alpha 1, the image reaches 0 or below after about 20 frames.
    // Until then, each frame ends here.
    if (m_pSceneToFade->alpha() > 0) return;
    if (CG::layers) CG::layers->cleanLayer("transitions2");
    if (m_pSceneToFade->bitmapData()) m_pSceneToFade->bitmapData()->dispose();
    m_pSceneToFade = nullptr;
    OnComplete();
}

void CSwapFader::OnComplete() {
    // destructor runs first, so input is released before the base completion callback fires.
    destructor();
    CBaseUpdateObject::OnComplete();
}

void CSwapFader::destructor() {
    // Nothing else to release: the snapshot went with its layer.
    if (!m_bBlocking) return;
    // Clearing the flag first means a second destructor call returns early instead of releasing a
    // count that another transition holds.
    m_bBlocking = false;
    InputBlock::release();
}
