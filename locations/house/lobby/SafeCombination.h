#pragma once
#include "locations/house/lobby/SafeSymbolDial.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The combination lock of the safe behind the lobby painting (the logic of CSafePuzzle): six dials,
// the combination kept between visits as the progress text "safecombo", and the solution
// A, 7, B, 2, D, 9.
class SafeCombination {
public:
    static constexpr std::string_view kProgressKey = "safecombo";
    static constexpr int kDialCount = 6;
    static constexpr std::array<std::string_view, kDialCount> kNewGameSymbols{"G", "3", "C", "8", "A", "4"};
    static constexpr std::array<std::string_view, kDialCount> kCorrectSymbols{"A", "7", "B", "2", "D", "9"};

    // saved: the stored "safecombo" text, none on a new game. It comes from a save file: an entry
    // that is missing or not a symbol of its dial's ring starts that dial on its new-game symbol
    // (with a trace line), so no dial is dead and the solution stays reachable.
    explicit SafeCombination(const std::optional<std::string>& saved);

    // Dials 0..5 (the clips "dial1".."dial6").
    SafeSymbolDial& dial(int index) { return m_dials.at(static_cast<size_t>(index)); }
    const SafeSymbolDial& dial(int index) const { return m_dials.at(static_cast<size_t>(index)); }

    // The "safecombo" text: the six shown symbols joined by ",".
    std::string saveCombo() const;
    // Every dial at rest on its correct symbol. Checked when a dial comes to rest after a turn, so
    // a stored solution opens the lock only after one more turn away and back.
    bool checkAll() const;

private:
    std::array<SafeSymbolDial, kDialCount> m_dials;
};
