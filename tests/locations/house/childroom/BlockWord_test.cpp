// The word the block toy's letters spell, read across all rows by x.
#include "locations/house/childroom/BlockWord.h"

#include <gtest/gtest.h>

using blockword::Placed;

// Each case lists blocks as (x, letter) pairs. The expected string reads letters from the largest
// x down, so FLAME laid out left to right at x 0 to 480 reads "emalf". Only that exact string
// counts as solved, which is why a stray "h", a swapped E and M, or an extra "s" all fail.
TEST(BlockWord, TheLettersReadRightToLeftSpellTheWordOnlyWhenTheyShowIt) {
    struct Case {
        const char* name;
        std::vector<Placed> blocks;
        std::string letters;
        bool solved;
    };
    // Blocks with the same x keep the order they were given: a and b both at 100 read "ab", not
    // "ba". A nullopt letter, from a plain block or a blank face, is skipped. No blocks give an
    // empty string, which does not solve. The literals "meal" "f" join into "mealf".
    const std::vector<Case> cases{
        {"FLAME left to right", {{0, "f"}, {120, "l"}, {240, "a"}, {360, "m"}, {480, "e"}}, "emalf", true},
        {"the child order does not matter", {{480, "e"}, {0, "f"}, {360, "m"}, {120, "l"}, {240, "a"}}, "emalf", true},
        {"a plain block between cubes does not break the word",
         {{0, "f"}, {100, std::nullopt}, {120, "l"}, {240, "a"}, {360, "m"}, {480, "e"}},
         "emalf",
         true},
        {"a face without a letter adds nothing",
         {{0, "f"}, {120, "l"}, {200, std::nullopt}, {240, "a"}, {360, "m"}, {480, "e"}},
         "emalf",
         true},
        {"a cube caught halfway spoils the word",
         {{0, "f"}, {120, "l"}, {240, "h"}, {360, "m"}, {480, "e"}},
         "emhlf",
         false},
        {"one cube out of order",
         {{0, "f"}, {120, "l"}, {240, "a"}, {360, "e"}, {480, "m"}},
         "meal"
         "f",
         false},
        {"an extra letter", {{0, "f"}, {120, "l"}, {240, "a"}, {360, "m"}, {480, "e"}, {600, "s"}}, "semalf", false},
        {"blocks at the same x keep their order", {{100, "a"}, {100, "b"}}, "ab", false},
        {"no blocks", {}, "", false},
    };
    // SCOPED_TRACE adds the case name to any failure, so both checks report which layout broke.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(blockword::lettersRightToLeft(c.blocks), c.letters);
        EXPECT_EQ(blockword::spellsSolution(c.blocks), c.solved);
    }
}
