#pragma once
#include <optional>
#include <string_view>

// The setting of the clock on the upper landing (the logic of CClockPuzzle): button 1 turns the big
// hand on by an hour (+30 degrees), button 2 turns the face back by an hour (-30 degrees), button 3
// turns the whole holder 150 degrees to check. Both showing seven o'clock opens the panel; a wrong
// setting waits 1000 ms and turns the holder back. Every press locks the buttons until its turn (or
// the check with its wait and turn back) has finished.
//
// The scene plays each Turn as a rotation tween of its clip and reports its end; the setting keeps
// the rotations as they are once each turn ends.
class ClockSetting {
public:
    enum class Element { BigHand, Dial, Holder };
    struct Turn {
        Element element;
        double from;
        double to;
        double seconds;
        std::string_view sound;
    };
    // What follows the end of a turn.
    enum class Next {
        Unlocked, // the buttons work again
        Pause,    // a wrong check: wait kWrongCheckPauseMs, then pauseEnded()
        Solved    // the panel opens; the buttons stay locked
    };

    static constexpr double kHandStep = 30;
    static constexpr double kCheckTurn = 150;
    static constexpr int kWrongCheckPauseMs = 1000;

    // The rotations the art gives the face, the big hand and the holder at rest.
    explicit ClockSetting(double dialRotation = 0, double bigHandRotation = 0, double holderRotation = 0);

    // The hour a rotation shows: 0..12, the nearest whole hour (a rotation just under 360 reads 12).
    static int calcLoc(double rotation);
    // A tween's time for a turn: |target - current| x 0.005 s.
    static double turnSeconds(double from, double to);
    bool checkElementPos() const;

    // Buttons 1, 2 and 3; none while a turn, wait or turn back runs, or once solved.
    std::optional<Turn> onRotateBigHand();
    std::optional<Turn> onRotateDial();
    std::optional<Turn> onCheckSolution();
    // The running turn's tween ended.
    Next turnEnded();
    // The wait after a wrong check ended: the holder turns back to where it was before the check.
    std::optional<Turn> pauseEnded();
    // Opened from the developer console: solved at once, buttons locked.
    void skipPuzzle();

    double rotation(Element element) const;
    bool isLocked() const { return m_phase != Phase::Idle; }
    bool isGameDone() const { return m_bGameDone; }

private:
    enum class Phase { Idle, Moving, Checking, Waiting, TurningBack, Done };

    std::optional<Turn> move(Element element, double step, std::string_view sound);

    // The hours the face and the big hand must show.
    const double m_nDialSolution = 7.0;
    const double m_nBigHSolution = 7.0;
    double m_dial;
    double m_bigHand;
    double m_holder;
    double m_holderBeforeCheck;
    Phase m_phase = Phase::Idle;
    bool m_bGameDone = false;
};
