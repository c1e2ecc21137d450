/*
 * Places one bird clip at its start point, scales it, tilts it 8 degrees and tweens it in a
 * straight line to its end. The tween's completion callback sets m_bFinished, which the owning
 * controller reads.
 */
#include "framework/effects/CFlyingBird.h"

#include "engine/app/CG.h"
#include "framework/CTweenObject.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(CFlyingBird, corecode::IReflect, {"destructor", corecode::method(&CFlyingBird::destructor)})

void CFlyingBird::onTweenDone() { m_bFinished = true; }

void CFlyingBird::init(int startX, int startY, int endX, int endY, const std::string& imageName, int seconds,
                       double scale) {
    m_bFinished = false;
    m_pItemMC = CG::assetLoader ? CG::assetLoader->getMovieClip("assets:" + imageName) : nullptr;
    if (!m_pItemMC) {
        // Nothing to show or move: without this the bird would take a place for good.
        m_bFinished = true;
        return;
    }
    addChild(m_pItemMC);
    m_pItemMC->set_x(startX);
    m_pItemMC->set_y(startY);
    m_pItemMC->set_scaleX(scale);
    m_pItemMC->set_scaleY(scale);
    m_pItemMC->set_rotation(8);
    m_pTween = corecode::create<CTweenObject>(m_pItemMC);
    // The bird is captured weakly so the tween held in m_pTween does not keep its own bird alive;
    // a bird dropped mid-flight ignores the callback.
    const std::weak_ptr<CFlyingBird> weak = std::static_pointer_cast<CFlyingBird>(shared_from_this());
    m_pTween->setTweenCallback([weak](const CTweenObject::TargetPtr&) {
        if (const auto me = weak.lock()) me->onTweenDone();
    });
    m_pTween->addTween({{"x", endX}, {"y", endY}}, "Linear.easeNone", seconds);
}

void CFlyingBird::destructor() {
    // The null check makes a second call do nothing. It also covers a bird whose image was
    // missing, which never got a tween.
    if (m_pTween) m_pTween->destructor();
    m_pTween = nullptr;
}
