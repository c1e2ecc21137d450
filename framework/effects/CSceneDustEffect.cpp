/*
 * Spawns and runs a set of dust motes from the main timer. Each frame, a capped random spawn may
 * add one mote, every mote is updated, and at most one finished mote is taken out of the list and
 * its container. A new mote gets a random position in the spawn rectangle, a depth skewed toward
 * the minimum by a power curve, and a peak alpha that falls with depth. When a dust map is loaded,
 * a randomly sampled bright spot replaces that position.
 */
#include "framework/effects/CSceneDustEffect.h"

#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "framework/effects/CSceneDustMote.h"
#include "framework/effects/EffectRandom.h"
#include "platform/flash/display/BitmapData.h"
#include "swf/CAssetLoader.h"

#include <algorithm>
#include <cmath>

CORECODE_METHODS(CSceneDustEffect, corecode::IReflect, {"update", corecode::method(&CSceneDustEffect::update)},
                 {"destructor", corecode::method(&CSceneDustEffect::destructor)})

using framework::effects::unitRandom;

namespace {
constexpr int kWarmUpUpdates = 50;
constexpr int kDustMapTries = 1000;
// The dust maps are drawn for the game's 1363-pixel-wide stage, at their own aspect.
constexpr double kDustMapScale = 1363;
} // namespace

CSceneDustEffect::CSceneDustEffect() : m_rRect(0, 0, CG::stageWidth, CG::stageHeight) {}

void CSceneDustEffect::init() { ChooseUpdateMethod(); }

void CSceneDustEffect::ChooseUpdateMethod() {
    // A second init adds no second callback.
    if (m_pTimerCB) return;
    m_pTimerCB = corecode::CMainTimer::addCallback(
        "CSceneDustEffect", std::static_pointer_cast<CSceneDustEffect>(shared_from_this()), &CSceneDustEffect::update);
}

void CSceneDustEffect::setColorRGB(int red, int green, int blue) { __ColorRGB.setARGB(255, red, green, blue); }

void CSceneDustEffect::setDustMoteXYFromDustMap(CSceneDustMote& mote) {
    if (!m_pDustMapBMD) return;
    const int w = m_pDustMapBMD->width();
    const int h = m_pDustMapBMD->height();
    if (w <= 0 || h <= 0) return;
    for (int i = 0; i < kDustMapTries; ++i) {
        const double px = unitRandom() * w;
        const double py = unitRandom() * h;
        const std::uint32_t colour = m_pDustMapBMD->getPixel(static_cast<int>(px), static_cast<int>(py));
        // A pixel counts as bright when its red channel is above half, so a grey-scale map marks
        // spawn areas by lightness.
        if ((colour & 0xFF0000) > 0x800000) {
            mote.m_x = px * kDustMapScale / w;
            // Both axes divide by the map width so the map keeps its aspect: in a 500×250 map,
            // pixel (250, 125) lands at (681.5, 340.75).
            mote.m_y = py * kDustMapScale / w;
            return;
        }
    }
    // A black map: the rectangle position stays.
}

void CSceneDustEffect::createDustMote() {
    auto mote = flash::display::create<CSceneDustMote>(std::static_pointer_cast<CSceneDustEffect>(shared_from_this()));
    mote->m_x = unitRandom() * m_rRect.width;
    mote->m_y = unitRandom() * m_rRect.height;
    // Example: with exponent 10, a draw of 0.9 gives 0.9^10 ≈ 0.35, times 400 ≈ 139; any draw
    // below about 0.77 falls under the 30 floor.
    double z = std::pow(unitRandom(), __Exponent) * __MaxZDepth;
    if (z < __MinZDepth) z = __MinZDepth;
    mote->m_fZVal = z;
    setDustMoteXYFromDustMap(*mote);
    // Deeper motes are fainter.
    mote->m_nMaxAlpha = __MaxZDepth > 0 ? std::clamp((__MaxZDepth - z) / __MaxZDepth, 0.0, 1.0) : 0.0;
    m_aDustMotes.push_back(mote);
    if (m_pBaseMC) {
        m_pBaseMC->addChild(mote);
        m_pBaseMC->set_alpha(__alpha);
    }
}

void CSceneDustEffect::update() {
    // With spawn chance 30, the floor is 0 for roughly one draw in 30, so while under the cap a
    // mote appears about every 30 frames.
    if (static_cast<double>(m_aDustMotes.size()) < __MaxDustMotes && std::floor(unitRandom() * __spawn_chance) == 0) {
        createDustMote();
    }
    // By index: a mote's update never touches the list.
    for (std::size_t i = 0; i < m_aDustMotes.size(); ++i) m_aDustMotes[i]->update();
    // At most one removal per frame.
    for (auto it = m_aDustMotes.begin(); it != m_aDustMotes.end(); ++it) {
        if (!(*it)->m_bDestroy) continue;
        const std::shared_ptr<CSceneDustMote> mote = *it;
        // The mote is copied out before the erase so it stays alive through removeChild and
        // destructor; the break that follows keeps the invalidated iterator from being used.
        m_aDustMotes.erase(it);
        if (auto* parent = mote->parent()) parent->removeChild(mote.get());
        mote->destructor();
        break;
    }
}

void CSceneDustEffect::dynamicallyCreateImage(const std::optional<std::string>& dustMapName) {
    if (m_pBaseMC) removeChild(m_pBaseMC.get());
    m_pBaseMC = flash::display::create<flash::display::MovieClip>();
    if (dustMapName) {
        m_pDustMapBMD = CG::assetLoader ? CG::assetLoader->getBitmapData("assets:" + *dustMapName) : nullptr;
    }
    addChild(m_pBaseMC);
    m_pBaseMC->set_blendMode(__additiveBlend ? flash::display::BlendMode::ADD : flash::display::BlendMode::NORMAL);
    // Runs after the container is added, so the warm-up motes are placed inside it.
    for (int i = 0; i < kWarmUpUpdates; ++i) update();
}

void CSceneDustEffect::destructor() {
    if (m_pTimerCB) corecode::CMainTimer::removeCallback(m_pTimerCB);
    m_pTimerCB = nullptr;
    for (const auto& mote : m_aDustMotes) mote->destructor();
    m_aDustMotes.clear();
    m_pDustMapBMD = nullptr;
}
