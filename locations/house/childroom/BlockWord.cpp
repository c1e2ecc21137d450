/*
 * Reads the rack's letters into one word ordered by block position, and compares that word with
 * the solution.
 */
#include "locations/house/childroom/BlockWord.h"

#include <algorithm>

namespace blockword {

std::string lettersRightToLeft(std::vector<Placed> blocks) {
    // The blocks are taken by value, so this sort leaves the caller's list as it was. The sort is
    // stable, so blocks at equal x keep their input order.
    std::stable_sort(blocks.begin(), blocks.end(), [](const Placed& a, const Placed& b) { return a.x > b.x; });
    std::string word;
    for (const Placed& p : blocks)
        if (p.letter) word += *p.letter;
    return word;
}

bool spellsSolution(const std::vector<Placed>& blocks) { return lettersRightToLeft(blocks) == kSolution; }

} // namespace blockword
