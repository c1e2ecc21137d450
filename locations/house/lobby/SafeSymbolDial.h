#pragma once
#include "locations/house/common/CombinationDial.h"

#include <string>
#include <string_view>

// One dial of the safe's lock (the logic of CSafeDial): it shows a symbol out of one of two rings,
// the letters "A".."I" or the digits "1".."9", and stays in the ring of its starting symbol.
// A drag downwards or a click turns it to the next symbol (the roll "down"); a drag upwards to the
// previous one (the roll "up").
class SafeSymbolDial : public CombinationDial {
public:
    // The frames the three label clips show: the symbol, the one before it, the one after it.
    struct Labels {
        std::string text;
        std::string old;
        std::string top;
    };

    SafeSymbolDial(std::string value, std::string correct);

    // Next and previous symbol in its ring, wrapping ("I" -> "A", "9" -> "1"); "" for anything else.
    static std::string incVal(std::string_view symbol);
    static std::string decVal(std::string_view symbol);
    // Both symbols belong to the same ring.
    static bool sameRing(std::string_view a, std::string_view b);

    Roll changeUp();
    Roll changeDown();
    // At rest and showing the symbol that opens the lock.
    bool check() const;
    Labels labels() const;

    const std::string& value() const { return m_szVal; }
    const std::string& correct() const { return m_szCorrect; }

protected:
    Roll onDragDown() override { return changeDown(); }
    Roll onDragUp() override { return changeUp(); }

private:
    std::string m_szVal;
    std::string m_szCorrect;
};
