/*
 * Builds the options screen from named children of the scene clip. Two sliders set music and
 * effects volume, hotspot links call the menu, reset, confirmation and full-screen handlers, and
 * glow effects wrap four texts. Each callback holds only a weak pointer, so one that fires after
 * the scene is gone does nothing. The reset entry and its confirmation swap by tweening alpha.
 * onTweenResetDone snaps both texts to 0 or 1, and switchResetOption reads those exact values to
 * pick the direction.
 */
#include "framework/frontend/COptions_scene.h"

#include "engine/CFunctions.h"
#include "engine/CFunctionsb.h"
#include "engine/app/CG.h"
#include "engine/input/CLink.h"
#include "engine/sound/CSoundManager.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "framework/CTweenObject.h"
#include "framework/frontend/CSlider.h"
#include "framework/frontend/CTitlePreparation.h"
#include "framework/frontend/CTitleTextEffect.h"
#include "framework/frontend/FrontEndGame.h"
#include "platform/flash/utils/Trace.h"
#include "swf/timeline/MovieClip2.h"

CORECODE_METHODS(COptions_scene, CBaseLocation, {"onReset", corecode::method(&COptions_scene::onReset)},
                 {"onTweenResetDone", corecode::method(&COptions_scene::onTweenResetDone)},
                 {"switchResetOption", corecode::method(&COptions_scene::switchResetOption)},
                 {"fullscreenOption", corecode::method(&COptions_scene::fullscreenOption)},
                 {"onMenu", corecode::method(&COptions_scene::onMenu)},
                 {"onSfxChange", corecode::method(&COptions_scene::onSfxChange)},
                 {"tickboxFlip", corecode::method(&COptions_scene::tickboxFlip)},
                 {"onMusicChange", corecode::method(&COptions_scene::onMusicChange)})

namespace {
// Progress key for the full-screen choice; init() and fullscreenOption() both read it with true as
// the default.
constexpr const char* FULLSCREEN_KEY = "FULLSCREEN";

// Prefixes each numbered step of switchResetOption, so the log shows which branch was taken.
void traceStep(const char* step) { flash::utils::trace(std::string("COptions_scene : switchResetOption : ") + step); }
} // namespace

COptions_scene::COptions_scene() : CBaseLocation("COptions_scene") {}

void COptions_scene::init() {
    CBaseLocation::init();
    const auto* clip = m_pSceneClip.get();
    const std::weak_ptr<COptions_scene> weak = self<COptions_scene>();
    // Calls on this screen from its sliders and hotspots, which may outlive it by a frame.
    auto call = [weak](void (*fn)(COptions_scene&)) {
        return [weak, fn] {
            if (const auto me = weak.lock()) fn(*me);
        };
    };
    // child returns null when there is no scene clip, and link passes a null clip to CLink when
    // the parent text is null.
    auto child = [clip](const char* name) { return clip ? CFunctionsb::getChildAsMovieClip(clip, name) : nullptr; };
    auto link = [](const std::shared_ptr<flash::display::MovieClip>& parent, const char* name,
                   std::function<void()> fn) {
        return corecode::create<CLink>(parent ? CFunctionsb::getChildAsMovieClip(parent.get(), name) : nullptr,
                                       std::move(fn));
    };

    // Both sliders fall back to 0.5 when nothing is stored. The effects slider uses
    // CSlider::SFX_KEY, which CSlider checks before playing its sample on release.
    m_pMusicSlider = corecode::create<CSlider>(
        child("musicSlider"), "musicVol",
        [weak](double v) {
            if (const auto me = weak.lock()) me->onMusicChange(v);
        },
        0.5);
    m_pSfxSlider = corecode::create<CSlider>(
        child("sfxSlider"), CSlider::SFX_KEY,
        [weak](double v) {
            if (const auto me = weak.lock()) me->onSfxChange(v);
        },
        0.5);

    m_pMusicTxt = child("music_txt");
    m_pSfxTxt = child("sfx_txt");
    m_pMenuTxt = child("menu_txt");
    m_pResetTxt = child("reset_txt");
    m_pSureTxt = child("sure_txt");
    m_pFullScreenTxt = child("fullscreen_txt");

    m_pMenuLink = link(m_pMenuTxt, "menu_link", call([](COptions_scene& s) { s.onMenu(); }));
    m_pResetLink = link(m_pResetTxt, "reset_link", call([](COptions_scene& s) { s.switchResetOption(); }));
    m_pSureYesLink = link(m_pSureTxt, "yes_link", call([](COptions_scene& s) { s.onReset(); }));
    // No and the reset entry both call switchResetOption, which swaps in whichever direction the
    // current alphas show.
    m_pSureNoLink = link(m_pSureTxt, "no_link", call([](COptions_scene& s) { s.switchResetOption(); }));
    // The confirmation starts hidden; its yes link still receives presses, but onReset ignores
    // them until the alpha reaches exactly 1.
    if (m_pSureTxt) m_pSureTxt->set_alpha(0);

    m_pFullScreenLink =
        link(m_pFullScreenTxt, "fullscreen_link", call([](COptions_scene& s) { s.fullscreenOption(); }));
    m_pFullScreenTickBox = child("fullscreenTickBox");
    // The tick box shows the stored choice, on by default; the window itself is not switched here.
    tickboxFlip(CProgress::GETBOOL(FULLSCREEN_KEY, true, true));

    auto glow = [](const std::shared_ptr<flash::display::MovieClip>& text) {
        return text ? corecode::create<CTitleTextEffect>(text) : nullptr;
    };
    m_pMusicBlur = glow(m_pMusicTxt);
    m_pSfxBlur = glow(m_pSfxTxt);
    m_pMenuBlur = glow(m_pMenuTxt);
    m_pResetBlur = glow(m_pResetTxt);
}

void COptions_scene::SwitchTo() {
    flash::utils::trace("switch to " + m_szName);
    FrontEndGame::setGuiBarVisible(false);
}

void COptions_scene::SwitchFrom() {
    flash::utils::trace("switch from " + m_szName);
    // Shows the GUI bar again, undoing what SwitchTo hid.
    FrontEndGame::setGuiBarVisible(true);
}

void COptions_scene::onMusicChange(double value) { corecode::sound::CSoundManager::setMusicVolume(value); }

void COptions_scene::onSfxChange(double value) { corecode::sound::CSoundManager::setSFXVolume(value); }

void COptions_scene::tickboxFlip(bool on) {
    if (m_pFullScreenTickBox) m_pFullScreenTickBox->gotoAndStop(on ? "on" : "off");
}

void COptions_scene::fullscreenOption() {
    // Flips the stored value, stores it, then makes the tick box and the window match. For
    // example, stored true becomes false, the box goes to "off" and full screen is turned off.
    const bool fullScreen = !CProgress::GETBOOL(FULLSCREEN_KEY, true, true);
    CProgress::SETBOOL(FULLSCREEN_KEY, fullScreen, true);
    tickboxFlip(fullScreen);
    CFunctions::setStageToFullScreen(fullScreen);
}

void COptions_scene::onMenu(const corecode::SelectedItem&) { CTitlePreparation::gotoTitle(self<COptions_scene>()); }

void COptions_scene::switchResetOption() {
    traceStep("1");
    if (m_pSureTxt) traceStep("2");
    if (m_pResetTxt) traceStep("3");
    if (!m_pSureTxt || !m_pResetTxt) return;
    double resetTarget = 0, resetDelay = 0, sureTarget = 0, sureDelay = 0;
    // Exact comparisons work because onTweenResetDone snaps both texts to 0 or 1; a value in
    // between means tweens are still running.
    if (m_pResetTxt->alpha() == 1) {
        traceStep("4");
        resetTarget = 0;
        sureTarget = 1;
        // The reset text fades out over 0.6 s at once, while the confirmation waits 0.6 s and then
        // fades in, so the whole swap takes 1.2 s.
        sureDelay = RESET_FADE_SECONDS;
    } else if (m_pResetTxt->alpha() == 0) {
        traceStep("5");
        sureTarget = 0;
        resetTarget = 1;
        resetDelay = RESET_FADE_SECONDS;
    } else {
        // A swap is under way: a second press does nothing.
        traceStep("6");
        return;
    }
    traceStep("7");
    const std::weak_ptr<COptions_scene> weak = self<COptions_scene>();
    // Tweens flagged m_bDelete leave the list before the new pair joins, so the list does not grow
    // with every press.
    std::erase_if(m_aFades, [](const std::shared_ptr<CTweenObject>& t) { return t->m_bDelete; });
    for (const auto& [target, alpha, delay] :
         {std::tuple{m_pResetTxt, resetTarget, resetDelay}, std::tuple{m_pSureTxt, sureTarget, sureDelay}}) {
        auto tween = corecode::create<CTweenObject>(target);
        tween->addTween({{"alpha", alpha}}, "", RESET_FADE_SECONDS, delay);
        // Each tween calls onTweenResetDone when it ends, going through the weak pointer like the
        // other callbacks.
        tween->setTweenCallback([weak, alpha](const CTweenObject::TargetPtr&) {
            if (const auto me = weak.lock()) me->onTweenResetDone(alpha);
        });
        m_aFades.push_back(tween);
    }
}

void COptions_scene::onTweenResetDone(double) {
    // Rounds each alpha at the 0.5 mark, so 0.97 becomes 1 and 0.02 becomes 0, letting
    // switchResetOption's exact checks match again.
    for (const auto& text : {m_pResetTxt, m_pSureTxt})
        if (text) text->set_alpha(text->alpha() < 0.5 ? 0 : 1);
}

void COptions_scene::onReset(const corecode::SelectedItem&) {
    // Only a fully shown confirmation counts: yes is there, invisible, the rest of the time.
    if (!m_pSureTxt || m_pSureTxt->alpha() != 1) return;
    FrontEndGame::clearGame();
    CTitlePreparation::gotoTitle(self<COptions_scene>());
}

void COptions_scene::destructor() {
    if (destroyed()) return;
    // Pending fades are destroyed first, so none goes on tweening a text that is about to be
    // destroyed.
    for (const auto& f : m_aFades) f->destructor();
    m_aFades.clear();
    CFunctions::destroyMembers(m_pMusicSlider, m_pSfxSlider, m_pMusicTxt, m_pSfxTxt, m_pMenuTxt, m_pResetTxt,
                               m_pSureTxt, m_pFullScreenTxt, m_pFullScreenTickBox, m_pFullScreenLink, m_pMenuLink,
                               m_pResetLink, m_pSureYesLink, m_pSureNoLink, m_pMusicBlur, m_pSfxBlur, m_pMenuBlur,
                               m_pResetBlur);
    CBaseLocation::destructor();
}
