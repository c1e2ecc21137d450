/*
 * Holds the seven strip states, builds them from the saved progress text or from the new-game
 * indices, and turns them back into that text. startIndices checks each saved entry and falls back
 * strip by strip with a trace, so a bad save never puts a strip outside 0..8.
 */
#include "locations/house/hallway/PuzzleBoxCombination.h"

#include "locations/house/common/SavedListText.h"
#include "platform/flash/utils/Trace.h"

#include <vector>

namespace {

// Example: "0,0,x" puts strips 1 and 2 on index 0. Strip 3 keeps 6 after a trace for "x", and
// strips 4 to 7, which have no entries, keep 6, 1, 7 and 4 with a trace each.
std::array<int, PuzzleBoxCombination::kDialCount> startIndices(const std::optional<std::string>& saved) {
    std::array<int, PuzzleBoxCombination::kDialCount> indices = PuzzleBoxCombination::kNewGameIndices;
    if (!saved) return indices;

    const std::vector<std::string> entries = SavedListText::split(*saved);
    for (size_t i = 0; i < indices.size(); ++i) {
        if (i < entries.size()) {
            // The bounds 0 and kLetterCount - 1 (8) reject entries such as "9" or "-1".
            if (const auto index = SavedListText::parseCount(entries[i], 0, PuzzleStripDial::kLetterCount - 1)) {
                indices[i] = *index;
                continue;
            }
        }
        flash::utils::trace("puzzlebox \"" + *saved + "\": strip " + std::to_string(i + 1) + " has " +
                            (i < entries.size() ? "\"" + entries[i] + "\", not an index 0..8" : "no entry") +
                            "; it starts on " + std::to_string(indices[i]));
    }
    // Extra entries are only reported, never read.
    if (entries.size() > indices.size())
        flash::utils::trace("puzzlebox \"" + *saved + "\": entries after the seventh are ignored");
    return indices;
}

} // namespace

PuzzleBoxCombination::PuzzleBoxCombination(const std::optional<std::string>& saved)
    : m_dials([&saved] {
          const auto i = startIndices(saved);
          return std::array<PuzzleStripDial, kDialCount>{
              PuzzleStripDial(kStrips[0], i[0]), PuzzleStripDial(kStrips[1], i[1]), PuzzleStripDial(kStrips[2], i[2]),
              PuzzleStripDial(kStrips[3], i[3]), PuzzleStripDial(kStrips[4], i[4]), PuzzleStripDial(kStrips[5], i[5]),
              PuzzleStripDial(kStrips[6], i[6])};
      }()) {}

std::string PuzzleBoxCombination::saveCombo() const {
    std::vector<std::string> values;
    // A new game, for example, saves "5,3,6,6,1,7,4".
    for (const auto& d : m_dials) values.push_back(std::to_string(d.value()));
    return SavedListText::join(values);
}

bool PuzzleBoxCombination::checkAll() const {
    for (const auto& d : m_dials)
        if (!d.check()) return false;
    return true;
}

std::string PuzzleBoxCombination::word() const {
    std::string w;
    // With every index at 0, this reads the first letter of each strip: "FORTUNA".
    for (const auto& d : m_dials) w += d.letter();
    return w;
}
