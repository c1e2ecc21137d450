/*
 * Moves a symbol around one of two nine-symbol rings. placeOf maps a one-character symbol to its
 * ring's first character and a 0..8 position, and stepped wraps that position by a step. The
 * dial's turns, its check and its labels are all built on these two helpers.
 */
#include "locations/house/lobby/SafeSymbolDial.h"

#include <cctype>

namespace {

// The ring of a one-character symbol and its position in it.
struct RingPlace {
    char first = 0;
    int index = -1;
};

constexpr int kRingSize = 9;

RingPlace placeOf(std::string_view symbol) {
    if (symbol.size() != 1) return {};
    const char c = symbol[0];
    if (c >= 'A' && c <= 'I') return {'A', c - 'A'};
    if (c >= '1' && c <= '9') return {'1', c - '1'};
    return {};
}

std::string stepped(std::string_view symbol, int step) {
    const RingPlace place = placeOf(symbol);
    if (place.index < 0) return "";
    // Adding kRingSize keeps a step of -1 from going negative. "1" at position 0 goes to (0 - 1 +
    // 9) % 9 = 8, which is "9"; "I" at position 8 plus 1 gives 0, which is "A".
    const int index = (place.index + step + kRingSize) % kRingSize;
    return std::string(1, static_cast<char>(place.first + index));
}

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

SafeSymbolDial::SafeSymbolDial(std::string value, std::string correct)
    : m_szVal(std::move(value)), m_szCorrect(std::move(correct)) {}

std::string SafeSymbolDial::incVal(std::string_view symbol) { return stepped(symbol, 1); }

std::string SafeSymbolDial::decVal(std::string_view symbol) { return stepped(symbol, -1); }

bool SafeSymbolDial::sameRing(std::string_view a, std::string_view b) {
    const RingPlace pa = placeOf(a);
    // A symbol outside both rings gets first 0, which matches no valid symbol's ring, so an
    // invalid a or b gives false.
    return pa.index >= 0 && pa.first == placeOf(b).first;
}

CombinationDial::Roll SafeSymbolDial::changeUp() {
    startRoll(Roll::Up);
    m_szVal = decVal(m_szVal);
    refreshLabels();
    return Roll::Up;
}

CombinationDial::Roll SafeSymbolDial::changeDown() {
    startRoll(Roll::Down);
    m_szVal = incVal(m_szVal);
    refreshLabels();
    return Roll::Down;
}

bool SafeSymbolDial::check() const { return isAtRest() && m_szVal == m_szCorrect; }

SafeSymbolDial::Labels SafeSymbolDial::labels() const {
    // The labels are lower-cased because the label clips' frames are named by lower-case symbols.
    // For example, value "B" gives text "b", old "a" and top "c".
    return {lowerCase(m_szVal), lowerCase(decVal(m_szVal)), lowerCase(incVal(m_szVal))};
}
