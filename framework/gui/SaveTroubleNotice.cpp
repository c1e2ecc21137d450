/*
 * Queues captions about save trouble and shows them one at a time through the caption manager.
 * onTrouble, installed as the save stores' handler, posts CANNOT_SAVE when the first store starts
 * failing and withdraws it once every store writes again; SET_ASIDE is posted on each report.
 * post() starts a main-timer callback, and update() shows the front caption whenever canShow()
 * allows. The timer ends once the queue is empty, and reset() clears everything.
 */
#include "framework/gui/SaveTroubleNotice.h"

#include "engine/CMainTimer.h"
#include "engine/CSaveGame.h"
#include "engine/app/CG.h"
#include "framework/CBbtManager.h"
#include "framework/CSceneManager.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>

namespace framework::SaveTroubleNotice {

namespace {
// Captions waiting, in order; post() keeps any text from appearing twice.
std::deque<std::string> g_pending;
// The stores whose last write failed.
std::set<std::string> g_failing;
corecode::CMainTimer::CallbackPtr g_timer;

bool canShow() {
    if (!CG::bbt || !CG::scenes || !CG::scenes->m_CurrentScene || CG::scenes->m_bTransitionOn) return false;
    // The splash gives way to the title by itself, and the change would clear the caption at once.
    return CG::scenes->m_szCurrentScene != "CSplash_scene" && CG::bbt->alpha() == 0;
}

void update() {
    // The timer goes on the first tick that finds the queue empty, one tick after the last caption
    // was shown.
    if (g_pending.empty()) {
        if (g_timer) g_timer->destructor();
        g_timer.reset();
        return;
    }
    if (!canShow()) return;
    CG::bbt->showTextString(g_pending.front());
    g_pending.pop_front();
}

void post(const std::string& text) {
    flash::utils::trace("Save notice: " + text);
    // A text already waiting is not queued again.
    if (std::find(g_pending.begin(), g_pending.end(), text) != g_pending.end()) return;
    g_pending.push_back(text);
    if (!g_timer) g_timer = corecode::CMainTimer::addCallback("save trouble notice", update);
}

void onTrouble(const CSaveGame& store, CSaveGame::Trouble trouble) {
    switch (trouble) {
        case CSaveGame::Trouble::CannotSave:
            // Only the first failing store posts; later ones only join the set.
            if (g_failing.empty()) post(CANNOT_SAVE);
            g_failing.insert(store.m_szSaveFile);
            break;
        case CSaveGame::Trouble::SavedAgain:
            g_failing.erase(store.m_szSaveFile);
            // Saving works again before the notice could show: it would only alarm.
            if (g_failing.empty()) std::erase(g_pending, std::string(CANNOT_SAVE));
            break;
        case CSaveGame::Trouble::SetAside: post(SET_ASIDE); break;
    }
}
} // namespace

void install() { CSaveGame::setTroubleHandler(onTrouble); }

void reset() {
    g_pending.clear();
    g_failing.clear();
    if (g_timer) g_timer->destructor();
    g_timer.reset();
}

} // namespace framework::SaveTroubleNotice
