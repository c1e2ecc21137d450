/*
 * Runs the title screen's central two-frame clip. init() stops the clip and shows frame 1 (the
 * logo, waiting for a press) or, after play, frame 2 (the menu). While listening, a press anywhere
 * calls fadeToTwo(), which fades the logo out, builds the entries' links and glows, and fades the
 * entries in after ENTRIES_DELAY. Each link acts only once menuShown() finds the frame clock past
 * m_nMenuShownAt. destructor() unregisters the press listener, stops the fades and destroys the
 * members, and m_bDestroyed makes a second call do nothing.
 */
#include "framework/frontend/CTitleText.h"

#include "engine/CFunctions.h"
#include "engine/CFunctionsb.h"
#include "engine/app/CG.h"
#include "engine/input/CLink.h"
#include "engine/input/CMouse.h"
#include "framework/CBaseSaveFrameObject.h"
#include "framework/CProgress.h"
#include "framework/CSceneManager.h"
#include "framework/CTweenObject.h"
#include "framework/frontend/CTitleTextEffect.h"
#include "platform/app/Application.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CTitleText, corecode::CObject, {"onExit", corecode::method(&CTitleText::onExit)},
                 {"onOptions", corecode::method(&CTitleText::onOptions)},
                 {"onPlay", corecode::method(&CTitleText::onPlay)},
                 {"setUpFrame2Text", corecode::method(&CTitleText::setUpFrame2Text)},
                 {"fadeToTwo", corecode::method(&CTitleText::fadeToTwo)},
                 {"goToTwo", corecode::method(&CTitleText::goToTwo)},
                 {"goToOne", corecode::method(&CTitleText::goToOne)})

namespace {
// A fade of the menu that no one else owns; the title text stops it when it goes.
std::shared_ptr<CTweenObject> fade(const std::shared_ptr<flash::display::MovieClip>& target, double alpha,
                                   double delay) {
    // A null target gives a null tween; callers still push it into m_aFades, and destructor()
    // skips null entries.
    if (!target) return nullptr;
    auto tween = corecode::create<CTweenObject>(target);
    tween->addTween({{"alpha", alpha}}, "", CTitleText::FADE_SECONDS, delay);
    return tween;
}
} // namespace

CTitleText::CTitleText(std::shared_ptr<flash::display::MovieClip> clip, bool listenNow)
    : m_pClip(std::move(clip)), m_bListening(listenNow) {}

void CTitleText::init() {
    if (!m_pClip) {
        flash::utils::trace("CTitleText: no title text clip");
        return;
    }
    // Stopped here so the clip stays on the frame that goToOne() or goToTwo() picks instead of
    // playing on.
    m_pClip->stop();
    quillane = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "quillane");
    if (CG::beenPlaying)
        goToTwo();
    else
        goToOne();
}

corecode::MouseFunc CTitleText::rootPress() {
    return corecode::MouseFunc::bind<&CTitleText::fadeToTwo>(self<CTitleText>());
}

void CTitleText::goToOne() {
    // A null quillane still gets an effect, which then makes no blurred copy.
    m_pQuillaneBlur = corecode::create<CTitleTextEffect>(quillane);
    m_bWaitingForPress = true;
    // When not yet listening, m_bWaitingForPress lets startListening() register this same listener
    // later.
    if (m_bListening && CG::mouse) CG::mouse->registerMDownListener(nullptr, rootPress());
}

void CTitleText::startListening() {
    // A press on the screen still showing while this one was built must not reach it.
    if (m_bListening || m_bDestroyed) return;
    m_bListening = true;
    if (m_bWaitingForPress && CG::mouse) CG::mouse->registerMDownListener(nullptr, rootPress());
}

void CTitleText::fadeToTwo(const corecode::SelectedItem&) {
    if (m_bDestroyed || !m_pClip) return;
    // Cleared before anything else, so a later startListening() does not register the press again.
    m_bWaitingForPress = false;
    if (CG::mouse) CG::mouse->unregisterMDownListener(nullptr, rootPress());
    // The entries take presses once they begin to show: the second press of a double-click on the
    // logo must not land on an entry nobody can see yet (Exit would end the game).
    m_nMenuShownAt = flash::system::Runtime::instance().now() + ENTRIES_DELAY * 1000;
    m_pClip->gotoAndStop(2);
    m_aFades.push_back(fade(quillane, 0, 0));
    setUpFrame2Text(0);
    // Entries start invisible and fade in after the same delay that gates menuShown(), so presses
    // open exactly when the fade-in begins.
    for (const auto& entry : {start ? start->m_pClip : nullptr, options, exit}) {
        if (!entry) continue;
        entry->set_alpha(0);
        m_aFades.push_back(fade(entry, 1, ENTRIES_DELAY));
    }
}

void CTitleText::goToTwo() {
    if (!m_pClip) return;
    // Unlike fadeToTwo(), m_nMenuShownAt stays 0, so menuShown() holds at once.
    if (quillane) quillane->set_alpha(0);
    m_pClip->gotoAndStop(2);
    setUpFrame2Text(0);
}

void CTitleText::setUpFrame2Text(double) {
    // The link callbacks capture only this weak pointer, so a link does not own the title text.
    const auto weak = std::weak_ptr<CTitleText>(self<CTitleText>());
    auto link = [&](const std::shared_ptr<flash::display::MovieClip>& entry, const char* name,
                    void (*call)(CTitleText&)) {
        if (!entry) return std::shared_ptr<CLink>();
        return corecode::create<CLink>(CFunctionsb::getChildAsMovieClip(entry.get(), name), [weak, call] {
            if (const auto me = weak.lock(); me && me->menuShown()) call(*me);
        });
    };
    auto glow = [](const std::shared_ptr<flash::display::MovieClip>& entry) {
        return entry ? corecode::create<CTitleTextEffect>(entry) : nullptr;
    };

    // Called only after gotoAndStop(2), because the entry children are looked up on the clip's
    // frame 2.
    start = corecode::create<CBaseSaveFrameObject>(CFunctionsb::getChildAsMovieClip(m_pClip.get(), "FS_startBtn"));
    m_pPlayLink = link(start->m_pClip, "play_link", [](CTitleText& t) { t.onPlay(); });
    m_pStartBlur = glow(start->m_pClip);

    options = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "options");
    m_pOptLink = link(options, "options_link", [](CTitleText& t) { t.onOptions(); });
    m_pOptionsBlur = glow(options);

    exit = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "exit");
    m_pExitLink = link(exit, "exit_link", [](CTitleText& t) { t.onExit(); });
    m_pExitBlur = glow(exit);
    // With EXIT_RAISE 90, an exit entry placed at y 400 moves to 310.
    if (exit) exit->set_y(exit->y() - EXIT_RAISE);
}

bool CTitleText::menuShown() const { return flash::system::Runtime::instance().now() >= m_nMenuShownAt; }

std::string CTitleText::playTarget() {
    // A saved scene the game does not know falls back to the cellar (traced there).
    std::string scene = CSceneManager::getResumeScene();
    // A start button still on frame 1 means no game was ever started, so the opening video
    // overrides the saved scene.
    if (CProgress::GETFRAME("FS_startBtn") == 1) scene = "CIntroVideo_scene";
    return scene;
}

void CTitleText::onPlay(const corecode::SelectedItem&) {
    const std::string scene = playTarget();
    // Marked only after playTarget() has read the frame; marked first, a new game would go to the
    // saved scene instead of the opening video.
    CProgress::SETFRAME("FS_startBtn", 2, false);
    flash::utils::trace("szScene: " + scene);
    if (CG::scenes) CG::scenes->GotoScene(scene);
}

void CTitleText::onOptions(const corecode::SelectedItem&) {
    if (CG::scenes) CG::scenes->GotoScene("COptions_scene");
}

void CTitleText::onExit() {
    // The application ends after this frame; the save writer finishes first.
    if (auto* app = platform::app::Application::current()) app->exit(0);
}

void CTitleText::destructor() {
    // Re-entry guard; the flag also makes fadeToTwo() and startListening() ignore later calls.
    if (m_bDestroyed) return;
    m_bDestroyed = true;
    if (CG::mouse) CG::mouse->unregisterMDownListener(nullptr, rootPress());
    for (const auto& f : m_aFades)
        if (f) f->destructor();
    m_aFades.clear();
    CFunctions::destroyMembers(m_pClip, quillane, start, options, exit, m_pPlayLink, m_pOptLink, m_pExitLink,
                               m_pQuillaneBlur, m_pOptionsBlur, m_pStartBlur, m_pExitBlur);
}
