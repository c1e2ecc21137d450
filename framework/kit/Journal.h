#pragma once
#include <optional>
#include <string>

// The journal and the inventory selection as the locations use them (the puzzles' close-ups).
namespace kit {

// Opens the journal on a page (the journal manager, when the game has one).
void showJournalPage(int page);
// The item selected in the inventory bar; none when nothing is (or there is no bar).
std::optional<std::string> selectedItem();

} // namespace kit
