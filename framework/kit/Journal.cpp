#include "framework/kit/Journal.h"

#include "platform/flash/utils/Trace.h"

#include <string>

namespace kit {
namespace {
std::optional<int>& lastPage() {
    static std::optional<int> page;
    return page;
}
} // namespace

void showJournalPage(int page) {
    flash::utils::trace("journal page " + std::to_string(page) + " asked for; the journal is not in the game yet");
    lastPage() = page;
}

std::optional<int> lastJournalPage() { return lastPage(); }

void clearJournalPages() { lastPage().reset(); }

} // namespace kit
