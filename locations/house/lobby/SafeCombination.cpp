/*
 * Holds the six symbol dials of the safe and converts them to and from the stored text.
 * startSymbols checks each saved entry against the ring of its dial's correct symbol before any
 * dial is built. saveCombo joins the current values, and checkAll needs every dial at rest on its
 * correct symbol.
 */
#include "locations/house/lobby/SafeCombination.h"

#include "locations/house/common/SavedListText.h"
#include "platform/flash/utils/Trace.h"

#include <vector>

namespace {

std::array<std::string, SafeCombination::kDialCount> startSymbols(const std::optional<std::string>& saved) {
    std::array<std::string, SafeCombination::kDialCount> symbols;
    for (size_t i = 0; i < symbols.size(); ++i) symbols[i] = SafeCombination::kNewGameSymbols[i];
    // With no saved text, every dial starts on its new-game symbol.
    if (!saved) return symbols;

    const std::vector<std::string> entries = SavedListText::split(*saved);
    for (size_t i = 0; i < symbols.size(); ++i) {
        // Example: saved "A,7,X,2,D" keeps dials 1, 2, 4 and 5. Dial 3 starts on "C" because "X"
        // is in no ring, and dial 6 starts on "4" because it has no entry; each of these writes a
        // trace line.
        const std::string entry = i < entries.size() ? entries[i] : std::string();
        if (SafeSymbolDial::sameRing(entry, SafeCombination::kCorrectSymbols[i])) {
            symbols[i] = entry;
            continue;
        }
        flash::utils::trace("safecombo \"" + *saved + "\": dial " + std::to_string(i + 1) + " has " +
                            (i < entries.size() ? "\"" + entry + "\", not a symbol of its ring" : "no entry") +
                            "; it starts on " + symbols[i]);
    }
    if (entries.size() > symbols.size())
        flash::utils::trace("safecombo \"" + *saved + "\": entries after the sixth are ignored");
    return symbols;
}

} // namespace

SafeCombination::SafeCombination(const std::optional<std::string>& saved)
    : m_dials([&saved] {
          // The start symbols are worked out once. Dial i is then built from its start symbol and
          // kCorrectSymbols[i].
          const auto symbols = startSymbols(saved);
          return std::array<SafeSymbolDial, kDialCount>{SafeSymbolDial(symbols[0], std::string(kCorrectSymbols[0])),
                                                        SafeSymbolDial(symbols[1], std::string(kCorrectSymbols[1])),
                                                        SafeSymbolDial(symbols[2], std::string(kCorrectSymbols[2])),
                                                        SafeSymbolDial(symbols[3], std::string(kCorrectSymbols[3])),
                                                        SafeSymbolDial(symbols[4], std::string(kCorrectSymbols[4])),
                                                        SafeSymbolDial(symbols[5], std::string(kCorrectSymbols[5]))};
      }()) {}

std::string SafeCombination::saveCombo() const {
    std::vector<std::string> values;
    for (const auto& d : m_dials) values.push_back(d.value());
    return SavedListText::join(values);
}

bool SafeCombination::checkAll() const {
    for (const auto& d : m_dials)
        if (!d.check()) return false;
    return true;
}
