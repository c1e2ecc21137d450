/*
 * Each frame update() first creates particles from accumulated birth credit. Then updateParticles
 * ages the live ones, rewrites the flat tile list from the survivors and draws them with one
 * drawTiles call. A particle past its life reports through its completed callback: during the pass
 * it is only queued in m_aDied, and afterwards it moves to the bin, which createParticle draws on
 * before allocating. Once finish() is set and nothing is alive, the end callback runs and the
 * engine tears itself down.
 */
#include "framework/effects/CParticleEngine.h"

#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "framework/effects/CParticle.h"
#include "framework/effects/EffectRandom.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Tilesheet.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CAssetLoader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CORECODE_METHODS(CParticleEngine, corecode::IReflect, {"update", corecode::method(&CParticleEngine::update)},
                 {"finish", corecode::method(&CParticleEngine::finish)},
                 {"destructor", corecode::method(&CParticleEngine::destructor)})

using flash::display::BlendMode;
using framework::effects::unitRandom;

namespace {
// Converts the rotation speeds, which are given in degrees.
constexpr double kDegreesToRadians = 0.0174532925;
}

CParticleEngine::CParticleEngine() : m_cbEndCallback(std::make_shared<CCallback>()) {}

BlendMode CParticleEngine::getBlendMode() const {
    static constexpr BlendMode modes[] = {
        BlendMode::NORMAL,     BlendMode::LAYER,   BlendMode::MULTIPLY,  BlendMode::LIGHTEN, BlendMode::SCREEN,
        BlendMode::INVERT,     BlendMode::OVERLAY, BlendMode::HARDLIGHT, BlendMode::ADD,     BlendMode::SUBTRACT,
        BlendMode::DIFFERENCE, BlendMode::ALPHA,   BlendMode::ERASE};
    // Indexes outside the 13 modes fall back to NORMAL. Index 8 is ADD, which updateParticles also
    // turns into the additive tile flag.
    if (m_nBlendMode < 0 || m_nBlendMode >= static_cast<int>(std::size(modes))) return BlendMode::NORMAL;
    return modes[m_nBlendMode];
}

flash::geom::Point CParticleEngine::getRandomPointForParticle() {
    const double a = unitRandom() * 2 * std::numbers::pi;
    // Both coordinates are offset by the radii, so points lie between 0 and twice each radius. x
    // sits on the ellipse's rim, while a second random factor pulls y toward the middle. With
    // radii 40 and 20 and angle 0, the point is (80, 20).
    const double x = m_nRadiusX + std::cos(a) * m_nRadiusX;
    const double y = m_nRadiusY + unitRandom() * std::sin(a) * m_nRadiusY;
    return {x, y};
}

bool CParticleEngine::hasMaxParticlesBeenReached() const {
    // This counts particles created, not those alive. A budget of -1 is never reached, and 0 is
    // reached at once.
    return m_nParticleCompleteAmt >= 0 && m_nParticleCount >= m_nParticleCompleteAmt;
}

void CParticleEngine::checkForFinishNowFlag() {
    if (!m_bFinishNow || !m_llParticles.empty() || m_bEnded || m_bDestroyed) return;
    // The flag is set before the callback, so reaching the end again from inside it does not end
    // the engine twice.
    m_bEnded = true;
    // Held across the callback: its owner may drop the engine there.
    const auto keep = shared_from_this();
    corecode::Value parentClip;
    // The parent goes to the callback only when it is reflectable; otherwise the callback gets a
    // default Value.
    if (auto* p = parent()) {
        if (auto reflect = std::dynamic_pointer_cast<corecode::IReflect>(p->shared_from_this()))
            parentClip = corecode::Value(reflect);
    }
    if (m_cbEndCallback) m_cbEndCallback->Call(parentClip);
    destructor();
}

void CParticleEngine::finish() { m_bFinishNow = true; }

void CParticleEngine::checkForParticleAmountFinish() {
    if (hasMaxParticlesBeenReached() && m_llParticles.empty()) finish();
}

void CParticleEngine::onParticleCompleteCB(CParticle& particle) {
    // Inside the drawing pass the particle leaves after it, so the pass never loses its place.
    m_aDied.push_back(&particle);
    if (m_bInPass) return;
    for (CParticle* dead : m_aDied) {
        const auto it = std::ranges::find_if(m_llParticles, [dead](const auto& p) { return p.get() == dead; });
        if (it == m_llParticles.end()) continue;
        const std::shared_ptr<CParticle> held = *it;
        // Outside a pass, removal goes through removeParticle, which also pops nine numbers from
        // the tile list.
        removeParticle(held);
        m_llParticleBin.push_back(held);
    }
    m_aDied.clear();
    checkForParticleAmountFinish();
    checkForFinishNowFlag();
}

void CParticleEngine::removeParticle(const std::shared_ptr<CParticle>& particle) {
    const auto it = std::ranges::find(m_llParticles, particle);
    if (it == m_llParticles.end()) return;
    m_llParticles.erase(it);
    popElementsInTileArray();
}

std::shared_ptr<CParticle> CParticleEngine::getRecycledParticle() {
    if (m_llParticleBin.empty()) return nullptr;
    // Takes the last particle binned, which still holds its completed callback from its earlier
    // life.
    std::shared_ptr<CParticle> p = std::move(m_llParticleBin.back());
    m_llParticleBin.pop_back();
    return p;
}

void CParticleEngine::addForceVector(CParticle& particle) {
    const double angle = m_nDirection + unitRandom() * m_nSpread * 2 - m_nSpread;
    // With the defaults, speed is 3/100 × 20 = 0.6. It is then scaled by the particle's peak scale
    // over m_nMaxScale and cut by up to m_nVelocityRandom percent.
    double speed = m_nVelocity / 100 * m_nMaxVelocity;
    if (m_bScaleSizeToVelocity && m_nMaxScale != 0) speed *= particle.m_ScaleMap.getMaxValue() / m_nMaxScale;
    speed = randomiseValue(speed, m_nVelocityRandom);
    particle.m_Physics.applyForce(angle, speed, m_nResistance / 100 * m_nMaxResistance);
}

void CParticleEngine::addGravityVector(CParticle& particle) {
    double g = m_nGravity / 100 * m_nMaxGravity;
    if (m_bScaleSizeToVelocity && m_nMaxScale != 0) g *= particle.m_ScaleMap.getMaxValue() / m_nMaxScale;
    // Angle π/2 points down the screen. The default strength is 3/100 × 10 = 0.3, scaled like the
    // speed.
    particle.m_Physics.applyForce(std::numbers::pi * 0.5, g);
}

void CParticleEngine::addScaleMap(CParticle& particle) {
    static const std::vector<std::string> names{"scaleX", "scaleY"};
    particle.m_ScaleMap.init(names, m_nScaleIn, m_nScaleOut, m_nMaxScale, m_nMaxScaleRandom,
                             particle.m_nFrameLongevity);
}

void CParticleEngine::addOpacityMap(CParticle& particle) {
    static const std::vector<std::string> names{"alpha"};
    particle.m_OpacityMap.init(names, m_nFadeInOpacity, m_nFadeOutOpacity, m_nMaxOpacity, m_nMaxRandom,
                               particle.m_nFrameLongevity);
}

double CParticleEngine::randomiseValue(double value, double percent) {
    // This only ever lowers the value: 360 frames with 25 percent becomes between 270 and 360.
    return value - unitRandom() * (value / 100 * percent);
}

double CParticleEngine::randomiseRotation() {
    const double r = m_nRotationSpeed - unitRandom() * (m_nRotationSpeed / 100 * m_nRotationRandom);
    if (m_szRotationDir == "cw") return -r;
    // The defaults (5, 100) give a spin from 0 up to 5 degrees. "both" picks the sign at random,
    // and any string other than "cw" keeps it positive.
    if (m_szRotationDir == "both") return unitRandom() < 0.5 ? -r : r;
    return r;
}

void CParticleEngine::addColourFade(CParticle& particle) {
    particle.m_ColourFade.init(particle.m_nFrameLongevity, m_nStartCol, m_nEndCol, m_nTintAmount);
}

void CParticleEngine::setFinishOnParticleAmt(int amount) { m_nParticleCompleteAmt = amount; }

void CParticleEngine::updateParticles() {
    if (!m_TileSheet || m_bDestroyed) return;
    // While this is set, completed callbacks only queue their particle, so the loop's list never
    // changes under it.
    m_bInPass = true;
    std::size_t drawn = 0;
    // The draw list is rebuilt from the particles alive after their update, so a particle that
    // died this frame leaves no tile behind.
    for (const auto& p : m_llParticles) {
        p->update();
        // A particle that died in its own update gets no slot, so the survivors' slots pack from
        // 0.
        if (p->m_nFrameAge > p->m_nFrameLongevity) continue;
        p->updateElementsInTileArray(m_aTileData, drawn * CParticle::VARIABLE_AMOUNT);
        ++drawn;
    }
    m_aTileData.resize(drawn * CParticle::VARIABLE_AMOUNT);
    m_bInPass = false;

    graphics().clear();
    if (drawn > 0) {
        int flags = flash::display::Tilesheet::TILE_SCALE | flash::display::Tilesheet::TILE_ROTATION |
                    flash::display::Tilesheet::TILE_RGB | flash::display::Tilesheet::TILE_ALPHA;
        // 8 is ADD in getBlendMode's table.
        if (m_nBlendMode == 8) flags |= flash::display::Tilesheet::TILE_BLEND_ADD;
        graphics().drawTiles(m_TileSheet, m_aTileData, true, flags);
    }

    if (m_aDied.empty()) return;
    // No tile numbers are popped here, since the resize above already sized the list to the
    // survivors.
    for (CParticle* dead : m_aDied) {
        const auto it = std::ranges::find_if(m_llParticles, [dead](const auto& p) { return p.get() == dead; });
        if (it == m_llParticles.end()) continue;
        const std::shared_ptr<CParticle> held = *it;
        m_llParticles.erase(it);
        m_llParticleBin.push_back(held);
    }
    m_aDied.clear();
    // The budget check may set finish, which the next line acts on in the same frame.
    checkForParticleAmountFinish();
    checkForFinishNowFlag();
}

void CParticleEngine::createParticle() {
    // Without a tile sheet nothing would ever age or die: create nothing.
    if (hasMaxParticlesBeenReached() || !m_TileSheet || m_bDestroyed) return;
    std::shared_ptr<CParticle> p = getRecycledParticle();
    if (!p) {
        p = std::make_shared<CParticle>();
        // Only a newly allocated particle grows the tile list by nine numbers.
        pushElementsForNewParticle();
    }
    const flash::geom::Point at = getRandomPointForParticle();
    p->m_x = at.x;
    p->m_y = at.y;
    const auto me = std::static_pointer_cast<CParticleEngine>(shared_from_this());
    p->m_pParentRef = me;
    p->m_blendMode = getBlendMode();
    p->m_nIndex = m_nParticleCount;
    // With the defaults, the life is 180/100 × 200 = 360 frames, less up to m_nLongevityRandom
    // percent.
    p->m_nFrameLongevity = randomiseValue(m_nLongevity / 100 * m_nMaxLongevity, m_nLongevityRandom);
    p->m_nRotation = randomiseRotation() * kDegreesToRadians;
    p->m_bOrientToPath = m_bOrientToPath;
    if (!p->m_CompletedCB) {
        // The callback is set once and kept through recycling. The weak pointer stops particles
        // the engine owns from holding the engine alive.
        p->setCompletedCB([weak = std::weak_ptr<CParticleEngine>(me)](CParticle& particle) {
            if (const auto engine = weak.lock()) engine->onParticleCompleteCB(particle);
        });
    }
    p->init();
    // The forces read the peak scale the scale map draws first.
    addScaleMap(*p);
    addGravityVector(*p);
    addForceVector(*p);
    addOpacityMap(*p);
    addColourFade(*p);
    m_llParticles.push_back(std::move(p));
    m_nParticleCount += 1;
}

void CParticleEngine::popElementsInTileArray() {
    const std::size_t n = std::min<std::size_t>(m_aTileData.size(), CParticle::VARIABLE_AMOUNT);
    m_aTileData.resize(m_aTileData.size() - n);
}

void CParticleEngine::pushElementsForNewParticle() {
    m_aTileData.insert(m_aTileData.end(), CParticle::VARIABLE_AMOUNT, 0.0);
}

void CParticleEngine::updateCreateParticle() {
    if (m_bFinishNow) return;
    // A rate of 0 would divide by zero below, so it becomes 10 and no particle is born this frame.
    if (m_nBirthRate == 0) {
        m_nBirthRate = 10;
        return;
    }
    m_nBirthRateCur += m_nBirthRateInc;
    if (m_nBirthRate > m_nBirthRateCur) return;
    // Credit is spent in whole births. With rate 10 and step 1.5, the credit reaches 10.5 on frame
    // 7, so one particle is born and 0.5 carries over: 0.15 births a frame on average.
    const int n = static_cast<int>(m_nBirthRateCur / m_nBirthRate);
    for (int i = 0; i < n; ++i) {
        createParticle();
        m_nBirthRateCur -= m_nBirthRate;
    }
}

void CParticleEngine::update() {
    if (m_bDestroyed) return;
    // Held for the frame: the engine may end and be dropped inside its own pass.
    const auto keep = shared_from_this();
    // Births come before the pass, so a new particle is aged and drawn in its first frame.
    updateCreateParticle();
    updateParticles();
    // A finish with no particle alive ends the engine too, not only the death of the last one.
    if (!m_bDestroyed && m_bFinishNow && m_llParticles.empty()) checkForFinishNowFlag();
}

void CParticleEngine::destructor() {
    if (m_bDestroyed) return;
    m_bDestroyed = true;
    removeAllParticles();
    reset();
    // The last drawn frame would otherwise stay on screen.
    graphics().clear();
    m_aTileData.clear();
    flash::utils::trace("DESTROY Particle Effect");
}

void CParticleEngine::reset() {
    if (m_pTimerCallback) corecode::CMainTimer::removeCallback(m_pTimerCallback);
    m_pTimerCallback = nullptr;
}

void CParticleEngine::removeAllParticles() {
    m_llParticles = {};
    m_llParticleBin = {};
    m_aDied.clear();
}

void CParticleEngine::init(const corecode::Value&) {
    // Any earlier callback is removed first, so a second init registers only once; after
    // destructor it registers nothing.
    reset();
    if (m_bDestroyed) return;
    m_pTimerCallback = corecode::CMainTimer::addCallback(
        "CParticleEngine", std::static_pointer_cast<CParticleEngine>(shared_from_this()), &CParticleEngine::update);
    createTileSheet(m_szParticleMC);
}

void CParticleEngine::createTileSheet(const std::string& imageName) {
    const auto image = CG::assetLoader ? CG::assetLoader->getBitmapData("effect_assets_flash:" + imageName) : nullptr;
    if (!image) return;
    flash::utils::trace("cheese ----------------------------------------");
    m_TileSheet = std::make_shared<flash::display::Tilesheet>(image);
    const double w = image->width();
    const double h = image->height();
    // The whole image becomes tile 0, the id every particle writes, with its centre as the pivot
    // for scale and rotation.
    m_TileSheet->addTileRect(flash::geom::Rectangle(0, 0, w, h), flash::geom::Point(w * 0.5, h * 0.5));
}
