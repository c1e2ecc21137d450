/*
 * Builds the title screen's art once and runs it. buildArt makes eight reed wind controllers, the
 * title text, clouds inside the "titlebg" sky clip, birds, a per-frame callback and the dust, fog
 * and light effects. While it builds, a scoped hold collects every new timer callback and tween
 * into the scene's held lists instead of letting them start. SwitchTo builds the art if that has
 * not happened yet, hides the GUI bar, hands the held lists to CMainTimer and Tweener, and lets
 * the title text take presses. update drifts the scene clip and counter-moves the title text;
 * destructor stops the effects and any callbacks still held before destroying the rest.
 */
#include "framework/frontend/CTitle_scene.h"

#include "engine/CFunctions.h"
#include "engine/CFunctionsb.h"
#include "engine/CMainTimer.h"
#include "framework/effects/CBirdController.h"
#include "framework/effects/CLightEffect.h"
#include "framework/effects/CRollingFogEffect.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/effects/CScrollingClouds.h"
#include "framework/effects/CWindController.h"
#include "framework/frontend/CTitleText.h"
#include "framework/frontend/FrontEndGame.h"
#include "platform/flash/utils/Trace.h"
#include "platform/tween/Tweener.h"
#include "swf/timeline/MovieClip2.h"

#include <array>
#include <cmath>
#include <string>

// Makes update and the three add* builders callable by name through reflection, in addition to
// what CBaseLocation exposes.
CORECODE_METHODS(CTitle_scene, CBaseLocation, {"update", corecode::method(&CTitle_scene::update)},
                 {"addEffects", corecode::method(&CTitle_scene::addEffects)},
                 {"addTitleTextEffects", corecode::method(&CTitle_scene::addTitleTextEffects)},
                 {"addReedAnimations", corecode::method(&CTitle_scene::addReedAnimations)})

CTitle_scene::CTitle_scene() : CBaseLocation("CTitle_scene") {}

void CTitle_scene::SwitchTo() {
    flash::utils::trace("switch to " + m_szName);
    // Returns at once when the scene was built ahead, so a prepared scene is not built twice.
    buildArt();
    FrontEndGame::setGuiBarVisible(false);
    // The held lists are cleared only after the timer and Tweener have adopted them, so destructor
    // cannot destroy callbacks that the timer now runs.
    corecode::CMainTimer::adoptCallbacks(m_aHeldCallbacks);
    m_aHeldCallbacks.clear();
    platform::tween::Tweener::adoptTweens(m_aHeldTweens);
    m_aHeldTweens.clear();
    // Presses are taken only from now on, never while the scene is being prepared.
    if (m_pTitleText) m_pTitleText->startListening();
}

void CTitle_scene::buildArt() {
    // The flag is set before any building starts, so a call made during the build returns at once;
    // a destroyed scene is never rebuilt.
    if (m_bArtBuilt || destroyed()) return;
    m_bArtBuilt = true;
    // Built ahead, nothing may move before the screen shows: the effects' state and the random
    // numbers they draw stay as they would be had everything been made at the swap.
    struct Hold {
        // Points the timer and Tweener at the scene's lists for as long as this object lives.
        Hold(std::vector<corecode::CMainTimer::CallbackPtr>* callbacks,
             std::vector<std::shared_ptr<platform::tween::Tween>>* tweens) {
            corecode::CMainTimer::holdNewCallbacks(callbacks);
            platform::tween::Tweener::holdNewTweens(tweens);
        }
        // Runs on every way out of buildArt, exceptions included, so callbacks made later
        // elsewhere are not captured into this scene.
        ~Hold() {
            corecode::CMainTimer::holdNewCallbacks(nullptr);
            platform::tween::Tweener::holdNewTweens(nullptr);
        }
    } hold(&m_aHeldCallbacks, &m_aHeldTweens);
    addReedAnimations();
    addTitleTextEffects();
    // Clouds and birds need the scene clip; the reeds and title text above are looked up whatever
    // m_pSceneClip holds.
    if (m_pSceneClip) {
        m_pScrollingClouds = flash::display::create<CScrollingClouds>();
        // Behind the rest of the art: the clouds live in the sky picture.
        if (const auto sky = CFunctionsb::getChildAsMovieClip(m_pSceneClip.get(), "titlebg"))
            sky->addChild(m_pScrollingClouds);
        m_pBirdController = flash::display::create<CBirdController>();
        m_pSceneClip->addChild(m_pBirdController);
    }
    // Made while the hold is active, so it waits in m_aHeldCallbacks and does not tick until
    // SwitchTo; the handle is kept for destructor.
    m_pTimerCB = corecode::CMainTimer::addCallback("titleScene", self<CTitle_scene>(), &CTitle_scene::update);
    flash::utils::trace("adding effects");
    // The effects are added after the birds, so they sit above them in the scene clip.
    addEffects();
}

// Undoes nothing of the build; only the GUI bar that SwitchTo hid comes back.
void CTitle_scene::SwitchFrom() {
    flash::utils::trace("switch from " + m_szName);
    FrontEndGame::setGuiBarVisible(true);
}

void CTitle_scene::addReedAnimations() {
    // Pointers to the eight members let one loop fill them; index i looks up the clip "reed"
    // followed by i + 1, so i = 0 gives "reed1".
    const std::array<std::shared_ptr<CWindController>*, 8> reeds = {
        &m_pReedController1, &m_pReedController2, &m_pReedController3, &m_pReedController4,
        &m_pReedController5, &m_pReedController6, &m_pReedController7, &m_pReedController8};
    for (std::size_t i = 0; i < reeds.size(); ++i) {
        const auto reed = CFunctionsb::getChildAsMovieClip(m_pSceneClip.get(), "reed" + std::to_string(i + 1));
        *reeds[i] = corecode::create<CWindController>(reed);
    }
    flash::utils::trace("added reeeds");
}

void CTitle_scene::addTitleTextEffects() {
    const auto clip = CFunctionsb::getChildAsMovieClip(m_pSceneClip.get(), "title_text");
    m_pTitleText = corecode::create<CTitleText>(clip, false);
    // Without the clip the start position keeps its default, and update pins the text to that
    // point.
    if (clip) m_ptTitleStartPos = {clip->x(), clip->y()};
}

void CTitle_scene::addEffects() {
    // Without a scene clip, none of the dust, fog or light is made.
    if (!m_pSceneClip) return;
    auto dust = flash::display::create<CSceneDustEffect>();
    dust->__TurbulenceSpeed = 0.01;
    dust->__TurbulenceScale = 8;
    dust->__WindXAmt = 0.6;
    dust->__Exponent = 5;
    dust->__MaxZDepth = 1000;
    dust->__alpha = 0.3;
    dust->__spawn_chance = 10;
    dust->__MaxDustMotes = 12;
    dust->__additiveBlend = true;
    dust->dynamicallyCreateImage(std::string("Cdust_map_title"));
    m_pSceneClip->addChild(dust);
    m_pDust = dust;

    // Position, speed and size of one fog bank.
    struct Fog {
        double x, y, speed, width, height;
        bool quietPulse; // fogs 3 and 4 have their pulse tuned down and switched off
    };
    static constexpr std::array<Fog, 4> fogs = {{{500.4, 400.55, 0.35, 900.25, 180.4, false},
                                                 {200.1, 220.9, 0.2, 718.95, 138.7, false},
                                                 {591.15, 331, 0.15, 602.95, 116.3, true},
                                                 {215.8, 281.25, 0.13, 602.95, 116.3, true}}};
    // Each fog is added above the one before it.
    for (const Fog& f : fogs) {
        auto fog = flash::display::create<CRollingFogEffect>();
        fog->set_x(f.x);
        fog->set_y(f.y);
        fog->__speed = f.speed;
        if (f.quietPulse) {
            fog->__pulsates = false;
            fog->__pulsate_speed = 20;
            fog->__pulsate_addToCurve = 4;
            fog->__pulsate_divideCurveBy = 10;
        }
        fog->__image1 = "CRollingFogImg1";
        fog->__image2 = "CRollingFogImg2";
        fog->__alpha = 0.3;
        fog->__additiveBlend = true;
        fog->dynamicallyCreateImage();
        // Size is set after the image exists, because in the display list width and height scale
        // the content the object already holds.
        fog->set_width(f.width);
        fog->set_height(f.height);
        m_pSceneClip->addChild(fog);
        // The rotation comes after sizing, so width and height are taken on the unrotated fog.
        fog->set_rotation(8);
        // Kept so destructor can stop each fog.
        m_aFogs.push_back(fog);
    }

    auto light = flash::display::create<CLightEffect>();
    light->set_x(442.55);
    // A negative y starts the glow above the top edge of the scene.
    light->set_y(-63.6);
    light->__speed = 5;
    light->__addToCurve = 2;
    light->__divideCurveBy = 6;
    light->__flicker = false;
    light->__alpha = 0.4;
    light->__additiveBlend = true;
    light->__light_image = "CLightGlowImg";
    light->dynamicallyCreateImage();
    light->set_width(1099.6);
    light->set_height(426.1);
    m_pSceneClip->addChild(light);
    m_pLight = light;
}

double CTitle_scene::driftAt(double t) {
    // The three sines add up to at most 3.3 in magnitude, so the scene moves at most 33 across and
    // about 11.9 down; t = 0 gives 0, with the clip at its origin.
    return 0.3 * std::sin(0.025 * t) + 2 * std::sin(0.003 * t) + std::sin(0.01 * t);
}

void CTitle_scene::update() {
    if (!m_pSceneClip) return;
    // m_updateCount goes up by 2 each update, so the drift clock runs at twice the update rate.
    const double s = driftAt(m_updateCount);
    m_pSceneClip->set_x(10 * s);
    m_pSceneClip->set_y(6 * 0.6 * s);
    // The title text moves against the landscape, so it holds still on the screen.
    if (m_pTitleText && m_pTitleText->m_pClip) {
        // With a start x of 400 and a scene x of 20 the text gets 380, and the scene's own offset
        // brings it back to 400.
        m_pTitleText->m_pClip->set_x(m_ptTitleStartPos.x - m_pSceneClip->x());
        m_pTitleText->m_pClip->set_y(m_ptTitleStartPos.y - m_pSceneClip->y());
    }
    m_updateCount += 2;
}

void CTitle_scene::destructor() {
    // A second call does nothing.
    if (destroyed()) return;
    // The effects are stopped first, then dropped, so none keeps running through a reference
    // someone else still holds.
    if (m_pDust) m_pDust->destructor();
    for (const auto& fog : m_aFogs) fog->destructor();
    if (m_pLight) m_pLight->destructor();
    m_pDust = nullptr;
    m_aFogs.clear();
    m_pLight = nullptr;
    // Callbacks that were never handed to the timer, because the scene went before SwitchTo, are
    // destroyed here; held tweens are only dropped.
    for (const auto& held : m_aHeldCallbacks) held->destructor();
    m_aHeldCallbacks.clear();
    m_aHeldTweens.clear();
    CFunctions::destroyMembers(m_pReedController1, m_pReedController2, m_pReedController3, m_pReedController4,
                               m_pReedController5, m_pReedController6, m_pReedController7, m_pReedController8,
                               m_pTitleText, m_pScrollingClouds, m_pBirdController, m_pTimerCB);
    // The base class is torn down last, after everything this scene made.
    CBaseLocation::destructor();
}
