/*
 * Keeps the clock puzzle's rules as a phase machine. A press is accepted only while idle, and it
 * returns a Turn for the scene to animate. The scene then calls turnEnded, and after a wrong
 * check's wait it calls pauseEnded. Rotations are set to their targets as soon as a turn is handed
 * out. A check stores the holder's rotation so the turn back can restore it.
 */
#include "locations/house/landing/ClockSetting.h"

#include "engine/CAngle.h"

#include <cmath>

ClockSetting::ClockSetting(double dialRotation, double bigHandRotation, double holderRotation)
    : m_dial(dialRotation), m_bigHand(bigHandRotation), m_holder(holderRotation), m_holderBeforeCheck(holderRotation) {}

int ClockSetting::calcLoc(double rotation) {
    // Example: a normalized 210 degrees gives 210 / 30 = 7, and 7.5 floors to 7. A normalized 345
    // gives 11.5 + 0.5 = 12, which stays 12 rather than 0.
    int hour = static_cast<int>(std::floor(CAngle::Normalize(rotation, true) / 30 + 0.5));
    if (hour < 0) hour += 12;
    return hour;
}

// Example: a 30-degree hand step takes 30 x 0.005 = 0.15 s, and the 150-degree check takes 0.75 s.
double ClockSetting::turnSeconds(double from, double to) { return std::fabs(to - from) * 0.01 * 0.5; }

bool ClockSetting::checkElementPos() const {
    // The whole-hour result is compared with the double 7.0, so only hour 7 matches.
    return calcLoc(m_dial) == m_nDialSolution && calcLoc(m_bigHand) == m_nBigHSolution;
}

std::optional<ClockSetting::Turn> ClockSetting::onRotateBigHand() {
    return move(Element::BigHand, kHandStep, "clock_move_hand");
}

std::optional<ClockSetting::Turn> ClockSetting::onRotateDial() {
    return move(Element::Dial, -kHandStep, "clock_move_face");
}

std::optional<ClockSetting::Turn> ClockSetting::move(Element element, double step, std::string_view sound) {
    // Every phase but Idle rejects the press, including Done, so a solved clock ignores its
    // buttons.
    if (m_phase != Phase::Idle) return std::nullopt;
    double& r = element == Element::BigHand ? m_bigHand : m_dial;
    const double from = r;
    r += step;
    m_phase = Phase::Moving;
    return Turn{element, from, r, turnSeconds(from, r), sound};
}

std::optional<ClockSetting::Turn> ClockSetting::onCheckSolution() {
    if (m_phase != Phase::Idle) return std::nullopt;
    m_phase = Phase::Checking;
    // The result is fixed before the holder turns, from the face and hand as they stand now.
    m_bGameDone = checkElementPos();
    m_holderBeforeCheck = m_holder;
    m_holder += kCheckTurn;
    return Turn{Element::Holder, m_holderBeforeCheck, m_holder, turnSeconds(m_holderBeforeCheck, m_holder),
                "clock_check_win"};
}

ClockSetting::Next ClockSetting::turnEnded() {
    switch (m_phase) {
        case Phase::Checking:
            if (m_bGameDone) {
                m_phase = Phase::Done;
                return Next::Solved;
            }
            m_phase = Phase::Waiting;
            return Next::Pause;
        case Phase::Moving:
        // Ending a hand move or a turn back both return to Idle and unlock the buttons.
        case Phase::TurningBack: m_phase = Phase::Idle; return Next::Unlocked;
        // No turn runs: nothing changes (a late report after a skip or a stray call).
        case Phase::Done: return Next::Solved;
        case Phase::Waiting: return Next::Pause;
        case Phase::Idle: return Next::Unlocked;
    }
    return Next::Unlocked;
}

std::optional<ClockSetting::Turn> ClockSetting::pauseEnded() {
    // Called in any other phase, this does nothing.
    if (m_phase != Phase::Waiting) return std::nullopt;
    m_phase = Phase::TurningBack;
    const double from = m_holder;
    m_holder = m_holderBeforeCheck;
    return Turn{Element::Holder, from, m_holder, turnSeconds(from, m_holder), "clock_combo_wrong"};
}

void ClockSetting::skipPuzzle() {
    m_bGameDone = true;
    m_phase = Phase::Done;
}

double ClockSetting::rotation(Element element) const {
    switch (element) {
        case Element::BigHand: return m_bigHand;
        case Element::Dial: return m_dial;
        case Element::Holder: return m_holder;
    }
    return 0;
}
