#pragma once
#include "locations/house/common/CDialAnim.h"
#include "locations/house/hallway/PuzzleBoxCombination.h"

#include <memory>

// One of the seven letter strips of the puzzle box: labels "label", "labelb" (the letter before)
// and "labelt" (the one after). Its convention is the opposite of the safe's: a drag downwards or
// a click steps back, a drag upwards steps on.
class CPuzzleDial : public CDialAnim {
    CORECODE_REFLECT
public:
    // The strip's logic is entry `index` of the box's combination, shared with the box.
    CPuzzleDial(std::shared_ptr<flash::display::MovieClip> clip, std::shared_ptr<PuzzleBoxCombination> box, int index);

    bool check() const override;
    int value() const;

protected:
    CombinationDial& dial() override { return m_pBox->dial(m_nIndex); }
    void updateText() override;
    void turned(CombinationDial::Roll roll) override;

private:
    std::shared_ptr<PuzzleBoxCombination> m_pBox;
    int m_nIndex;
};
