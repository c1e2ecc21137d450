#pragma once
#include "engine/reflect/CObject.h"

#include <array>
#include <memory>

class CSafeDial;
class SafeCombination;
namespace flash::display {
class MovieClip;
}

// The safe's combination lock on the clip "puzzle": six dials "dial1".."dial6" that start on the
// stored "safecombo". Each dial coming to rest saves the combination and checks it; the right one
// opens the safe (the painting's state 5) and disposes the lock.
//
// Made with corecode::create<CSafePuzzle>(clip).
class CSafePuzzle : public corecode::CObject {
    CORECODE_REFLECT
public:
    explicit CSafePuzzle(std::shared_ptr<flash::display::MovieClip> clip);
    void init() override;

    // Opens the safe at once (the developer console's skip).
    virtual void skipPuzzle();
    void destructor() override;
    virtual void saveCombo();
    virtual void onDialStop();

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    std::array<std::shared_ptr<CSafeDial>, 6> m_aDials;
    std::shared_ptr<SafeCombination> m_pLock;

private:
    void openSafe();
};
