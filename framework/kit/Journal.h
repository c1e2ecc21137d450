#pragma once
#include <optional>

// Journal pages opened by the locations. The journal itself (the diary manager) is not part of the
// game yet: until it is, a page request is traced and remembered, so the places that open pages
// are wired and can be checked now, and the manager's call goes in showJournalPage alone.
namespace kit {

void showJournalPage(int page);
// The last page asked for since the last clear; none when none was.
std::optional<int> lastJournalPage();
void clearJournalPages();

} // namespace kit
