/*
 * Shows one cloud clip and tweens it linearly from a start point to an end point. When the tween
 * completes, or when the image is missing, it sets m_bFinished so the owner can remove it.
 */
#include "framework/effects/CScrollingCloud.h"

#include "engine/app/CG.h"
#include "framework/CTweenObject.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CScrollingCloud, corecode::IReflect, {"destructor", corecode::method(&CScrollingCloud::destructor)})

void CScrollingCloud::onTweenDone() { m_bFinished = true; }

void CScrollingCloud::init(int startX, int startY, int endX, int endY, const std::string& imageName, int seconds) {
    m_bFinished = false;
    m_pCloudMC = CG::assetLoader ? CG::assetLoader->getMovieClip("assets:" + imageName) : nullptr;
    if (!m_pCloudMC) {
        // Nothing to show or move: without this the cloud would take a place for good.
        m_bFinished = true;
        return;
    }
    addChild(m_pCloudMC);
    m_pCloudMC->set_x(startX);
    m_pCloudMC->set_y(startY);
    m_pTween = corecode::create<CTweenObject>(m_pCloudMC);
    // The callback holds only a weak pointer, so the tween does not keep the cloud alive, and a
    // cloud that is already gone is skipped.
    const std::weak_ptr<CScrollingCloud> weak = std::static_pointer_cast<CScrollingCloud>(shared_from_this());
    m_pTween->setTweenCallback([weak](const CTweenObject::TargetPtr&) {
        if (const auto me = weak.lock()) me->onTweenDone();
    });
    m_pTween->addTween({{"x", endX}, {"y", endY}}, "Linear.easeNone", seconds);
}

void CScrollingCloud::destructor() {
    // Stops the tween so no completion callback arrives afterward.
    if (m_pTween) m_pTween->destructor();
    m_pTween = nullptr;
}
