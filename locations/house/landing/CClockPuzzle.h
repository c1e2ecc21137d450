#pragma once
#include "engine/reflect/CObject.h"
#include "locations/house/landing/ClockSetting.h"

#include <memory>

class CCustomButton;
class CPause;
class CTweenObject;
namespace flash::display {
class MovieClip;
}

// The clock panel on the clip "clockPuzzle": button 1 turns the big hand on by an hour, button 2
// the face back by an hour, button 3 turns the whole holder to check. Both at seven o'clock open the
// panel; a wrong setting waits a second and turns back. Each press locks the buttons until its turn
// (or the check, its wait and the turn back) has finished.
//
// Made with corecode::create<CClockPuzzle>(clip).
class CClockPuzzle : public corecode::CObject {
    CORECODE_REFLECT
public:
    explicit CClockPuzzle(std::shared_ptr<flash::display::MovieClip> clip);
    void init() override;

    // Opens the panel at once (the developer console's skip).
    virtual void skipPuzzle();
    virtual void onGameDone();
    virtual void onCheckSolution();
    virtual void onRotateDial();
    virtual void onRotateBigHand();
    // Stops the buttons, the running turn and the wait.
    void destructor() override;

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    std::shared_ptr<CCustomButton> btn1, btn2, btn3;
    std::shared_ptr<flash::display::MovieClip> elementHolder, bigHand, dial;
    std::shared_ptr<ClockSetting> m_pSetting;
    std::shared_ptr<CTweenObject> m_pTween;
    std::shared_ptr<CPause> m_pPause;

private:
    void play(const std::optional<ClockSetting::Turn>& turn);
    void turnEnded();
    std::shared_ptr<flash::display::MovieClip> clipOf(ClockSetting::Element element) const;
};
