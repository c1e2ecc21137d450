#pragma once
#include "engine/reflect/CObject.h"

#include <array>
#include <memory>

class CPuzzleDial;
class PuzzleBoxCombination;
namespace flash::display {
class MovieClip;
}

// The puzzle box's seven letter strips on the clip "puzzlebox" ("dial1".."dial7"), started on the
// stored "puzzlebox" indices. Each strip coming to rest saves the indices and checks them; FORTUNA
// opens the box (its state 5, which disposes the strips).
//
// Made with corecode::create<CPuzzleBox>(clip).
class CPuzzleBox : public corecode::CObject {
    CORECODE_REFLECT
public:
    explicit CPuzzleBox(std::shared_ptr<flash::display::MovieClip> clip);
    void init() override;

    // Opens the box at once (the developer console's skip).
    virtual void skipPuzzle();
    void destructor() override;
    virtual void saveCombo();
    virtual void onDialStop();

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    std::array<std::shared_ptr<CPuzzleDial>, 7> m_aDials;
    std::shared_ptr<PuzzleBoxCombination> m_pBox;
};
