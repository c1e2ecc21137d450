/*
 * Drives a clock puzzle on a clip, while ClockSetting decides every move. init must run after
 * construction, because it needs self() to build three buttons and the setting. Each button asks
 * the setting for an optional Turn. play tweens the matching clip by that turn's step. When the
 * tween ends, turnEnded asks the setting what comes next: nothing, the solved reveal, or a pause
 * of kWrongCheckPauseMs followed by the setting's pauseEnded turn. The buttons, tween and pause
 * all capture a weak pointer, so none of them keeps the puzzle alive.
 */
#include "locations/house/landing/CClockPuzzle.h"

#include "engine/CFunctionsb.h"
#include "engine/CPause.h"
#include "engine/input/CCustomButton.h"
#include "engine/sound/CSound.h"
#include "framework/CProgress.h"
#include "framework/CTweenObject.h"
#include "framework/kit/Actions.h"
#include "locations/house/HouseNames.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/utils/Trace.h"

CORECODE_METHODS(CClockPuzzle, corecode::CObject, {"skipPuzzle", corecode::method(&CClockPuzzle::skipPuzzle)})

namespace {
kit::Sound clockSound(std::string_view id) {
    // The id is both the sound's name and its file stem, for example "x" becomes
    // "SFX/landing2_scene/x.ogg" in the default group.
    return {std::string(id), "SFX/landing2_scene/" + std::string(id) + ".ogg", corecode::sound::CSound::DEFAULT_GROUP};
}
} // namespace

CClockPuzzle::CClockPuzzle(std::shared_ptr<flash::display::MovieClip> clip) : m_pClip(std::move(clip)) {}

void CClockPuzzle::init() {
    const std::weak_ptr<CClockPuzzle> weak = self<CClockPuzzle>();
    const auto button = [&](const char* name, void (CClockPuzzle::*onClick)()) -> std::shared_ptr<CCustomButton> {
        const auto clip = CFunctionsb::getChildAsMovieClip(m_pClip.get(), name);
        // A missing child leaves that button null, and its handler is never reachable.
        if (!clip) return nullptr;
        auto b = corecode::create<CCustomButton>(clip);
        b->m_bSoundEnabled = false;
        b->setClickCB([weak, onClick] {
            // The weak pointer lets a click after the puzzle is gone do nothing.
            if (const auto me = weak.lock()) ((*me).*onClick)();
        });
        return b;
    };
    btn1 = button("btn1", &CClockPuzzle::onRotateBigHand);
    btn2 = button("btn2", &CClockPuzzle::onRotateDial);
    btn3 = button("btn3", &CClockPuzzle::onCheckSolution);
    elementHolder = CFunctionsb::getChildAsMovieClip(m_pClip.get(), "elementHolder");
    dial = CFunctionsb::getChildAsMovieClip(elementHolder.get(), "dial");
    bigHand = CFunctionsb::getChildAsMovieClip(elementHolder.get(), "big");
    // The art's rest positions are where the setting starts.
    m_pSetting = std::make_shared<ClockSetting>(dial ? dial->rotation() : 0, bigHand ? bigHand->rotation() : 0,
                                                elementHolder ? elementHolder->rotation() : 0);
    kit::setConsoleSkip(self<CClockPuzzle>(), &CClockPuzzle::skipPuzzle);
}

std::shared_ptr<flash::display::MovieClip> CClockPuzzle::clipOf(ClockSetting::Element element) const {
    switch (element) {
        case ClockSetting::Element::BigHand: return bigHand;
        case ClockSetting::Element::Dial: return dial;
        case ClockSetting::Element::Holder: return elementHolder;
    }
    return nullptr;
}

void CClockPuzzle::onRotateBigHand() {
    if (!bigHand) return;
    play(m_pSetting->onRotateBigHand());
}

void CClockPuzzle::onRotateDial() {
    if (!dial) return;
    const auto turn = m_pSetting->onRotateDial();
    if (turn)
        flash::utils::trace("onRotateDial: " + std::to_string(turn->to) + " dial x: " + std::to_string(dial->x()));
    play(turn);
}

void CClockPuzzle::onCheckSolution() {
    if (!elementHolder) return;
    play(m_pSetting->onCheckSolution());
}

void CClockPuzzle::play(const std::optional<ClockSetting::Turn>& turn) {
    if (!turn) return;
    const auto clip = clipOf(turn->element);
    if (!clip) return;
    kit::play(clockSound(turn->sound));
    // Only one tween runs at a time: an unfinished turn is ended and replaced by the new one.
    if (m_pTween) m_pTween->destructor();
    m_pTween = corecode::create<CTweenObject>(clip);
    const std::weak_ptr<CClockPuzzle> weak = self<CClockPuzzle>();
    m_pTween->setTweenCallback([weak](const CTweenObject::TargetPtr&) {
        if (const auto me = weak.lock()) me->turnEnded();
    });
    // The display keeps rotations within -180..180: turn by the step from where the clip shows.
    m_pTween->addTween({{"rotation", clip->rotation() + (turn->to - turn->from)}}, "Regular.easeInOut", turn->seconds);
}

void CClockPuzzle::turnEnded() {
    switch (m_pSetting->turnEnded()) {
        // Unlocked needs no follow-up. Solved reveals the key. Pause waits and then plays whatever
        // turn the setting returns.
        case ClockSetting::Next::Unlocked: return;
        case ClockSetting::Next::Solved: onGameDone(); return;
        case ClockSetting::Next::Pause: {
            const std::weak_ptr<CClockPuzzle> weak = self<CClockPuzzle>();
            // An earlier pause still pending is destroyed, so only the latest wrong check resumes.
            if (m_pPause) m_pPause->destructor();
            m_pPause = CPause::create(ClockSetting::kWrongCheckPauseMs, [weak] {
                if (const auto me = weak.lock()) me->play(me->m_pSetting->pauseEnded());
            });
            return;
        }
    }
}

void CClockPuzzle::onGameDone() {
    // Kept alive through the clock's state change, which disposes the puzzle.
    const auto keep = self<CClockPuzzle>();
    kit::play(clockSound("clock_panel_open_reveal_key"));
    // Both the clock and the puzzle scene picture move to frame 2, which may end the puzzle while
    // this call is still running.
    CProgress::SETFRAME(house::key::clock, 2);
    CProgress::SETFRAME(house::key::sceneClockPuzzle, 2);
}

void CClockPuzzle::skipPuzzle() {
    // The setting is put into its solved state first, then the same reveal runs as for a real
    // solve.
    m_pSetting->skipPuzzle();
    onGameDone();
}

void CClockPuzzle::destructor() {
    // Each button is destroyed and its pointer cleared, so a second call finds nothing to destroy.
    for (auto* button : {&btn1, &btn2, &btn3}) {
        if (*button) (*button)->destructor();
        *button = nullptr;
    }
    if (m_pTween) m_pTween->destructor();
    m_pTween = nullptr;
    if (m_pPause) {
        // m_bDelete is set on the pause before it is destroyed.
        m_pPause->m_bDelete = true;
        m_pPause->destructor();
    }
    m_pPause = nullptr;
}
