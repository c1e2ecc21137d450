#pragma once
#include <optional>
#include <string>
#include <vector>

// The word the block toy's rack spells: every block's letter, all rows together, read by x.
namespace blockword {

// What the toy checks for: the word read from right to left (so the player reads it reversed,
// left to right).
inline constexpr const char* kSolution = "emalf";

struct Placed {
    double x = 0;
    std::optional<std::string> letter; // none for a plain block or a face without a letter
};

// The letters joined from the rightmost block to the leftmost (blocks at the same x keep their order).
std::string lettersRightToLeft(std::vector<Placed> blocks);
bool spellsSolution(const std::vector<Placed>& blocks);

} // namespace blockword
