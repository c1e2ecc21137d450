#pragma once
#include "locations/house/hallway/PuzzleStripDial.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The seven letter strips of the puzzle box under the hallway floor (the logic of CPuzzleBox): the
// indices kept between visits as the progress text "puzzlebox"; the box opens when every strip
// shows index 0, which spells FORTUNA.
class PuzzleBoxCombination {
public:
    static constexpr std::string_view kProgressKey = "puzzlebox";
    static constexpr std::string_view kSolution = "FORTUNA";
    static constexpr int kDialCount = 7;
    static constexpr std::array<std::string_view, kDialCount> kStrips{
        "FRHGYBTVL", "OUIEAHLRB", "RMOTUNKAI", "TGILSNUCR", "UIROALTNX", "NVASCGUKE", "AENTKDSGW"};
    static constexpr std::array<int, kDialCount> kNewGameIndices{5, 3, 6, 6, 1, 7, 4};

    // saved: the stored "puzzlebox" text, none on a new game. It comes from a save file: an entry
    // that is missing or not a decimal index 0..8 starts that strip on its new-game index (with a
    // trace line); a bad entry never reads as 0, the solved index.
    explicit PuzzleBoxCombination(const std::optional<std::string>& saved);

    // Strips 0..6 (the clips "dial1".."dial7").
    PuzzleStripDial& dial(int index) { return m_dials.at(static_cast<size_t>(index)); }
    const PuzzleStripDial& dial(int index) const { return m_dials.at(static_cast<size_t>(index)); }

    // The "puzzlebox" text: the seven indices as decimal integers joined by ",".
    std::string saveCombo() const;
    // Every strip at rest on index 0; checked when a strip comes to rest after a turn.
    bool checkAll() const;
    // The letters the strips show, left to right.
    std::string word() const;

private:
    std::array<PuzzleStripDial, kDialCount> m_dials;
};
