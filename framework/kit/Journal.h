#pragma once
#include <optional>
#include <string>

// The journal and the inventory selection as the locations use them.
namespace kit {

// Opens the journal on a page, and remembers the page so tests can check which page a place opens.
void showJournalPage(int page);
// The last page asked for since the last clear; none when none was.
std::optional<int> lastJournalPage();
void clearJournalPages();
// The item selected in the inventory bar; none when nothing is (or there is no bar).
std::optional<std::string> selectedItem();

} // namespace kit
