#pragma once
#include <optional>
#include <string>

// The counters the broken window keeps across visits, as plain rules: what a bare-hand touch of
// the glass says and where it leaves blood, and which pull sound a shard taken out with the
// gloves makes.
namespace conservatory {

// A touch: the touch counter as it is to be stored, and the caption it shows.
struct TouchCaption {
    double stored = 0;
    std::string tag; // empty: nothing is said
};

// `touches` is the counter just counted up: the first touch says "conserv1", the next four
// "conserv3" to "conserv6", and from then on the last four come round again.
TouchCaption touchCaption(double touches);

// `touches` is the total of bare-hand touches just counted up: from the second touch on, the
// next shard in order gets blood ("FS_glassBlood1" to "FS_glassBlood5"); later touches add none.
std::optional<std::string> bloodKey(double touches);

// A pull: the rotation counter as it is to be stored and the sound id ("pull_glass1" to
// "pull_glass3"); `turn` is the counter just counted up.
struct PullSound {
    double stored = 0;
    std::string id;
};
PullSound pullSound(double turn);

} // namespace conservatory
