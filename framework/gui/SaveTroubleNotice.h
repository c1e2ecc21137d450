#pragma once

// Tells the player about trouble with the save files, in one short caption each: when the game
// cannot save (once, until every store writes again) and when a damaged save was set aside, so
// progress is never lost without a word. A notice waits for a scene past the publisher's splash,
// with no scene change under way and no other caption showing (a scene change clears captions).
namespace framework::SaveTroubleNotice {

inline constexpr const char* CANNOT_SAVE = "Your progress cannot be saved right now.";
inline constexpr const char* SET_ASIDE = "A damaged save file was set aside.";

// Hooks the notice to the save stores; the framework's start-up calls it.
void install();
// Forgets the notices waiting and the stores that fail; part of the framework's reset.
void reset();

} // namespace framework::SaveTroubleNotice
