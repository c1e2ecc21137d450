#pragma once
#include "locations/house/common/CDialAnim.h"
#include "locations/house/lobby/SafeCombination.h"

#include <memory>

// One of the six dials of the safe's lock: labels "label", "label2" (the symbol before) and
// "labelTop" (the one after); a drag downwards or a click shows the next symbol.
class CSafeDial : public CDialAnim {
    CORECODE_REFLECT
public:
    // The dial's logic is entry `index` of the lock's combination, shared with the lock.
    CSafeDial(std::shared_ptr<flash::display::MovieClip> clip, std::shared_ptr<SafeCombination> lock, int index);

    bool check() const override;
    const std::string& value() const;

protected:
    CombinationDial& dial() override { return m_pLock->dial(m_nIndex); }
    void updateText() override;
    void turned(CombinationDial::Roll roll) override;

private:
    std::shared_ptr<SafeCombination> m_pLock;
    int m_nIndex;
};
