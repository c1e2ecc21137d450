// libFuzzer target for the input recorder's stored text: any bytes are checked and, when accepted,
// played to the end without a crash, a hang or a huge allocation; every accepted event is played.
#include "engine/devtools/CReplay.h"
#include "platform/flash/system/ApplicationStorage.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool storage = [] {
        // The recorder opens its store; an empty scratch folder keeps it away from real saves.
        const auto dir = std::filesystem::temp_directory_path() / "quillane-replay-fuzz";
        std::filesystem::create_directories(dir);
        flash::system::ApplicationStorage::setDirectory(dir.string() + "/");
        return true;
    }();
    (void)storage;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool accepted = !CReplay::checkRecording(text);
    const auto replay = corecode::create<CReplay>();
    replay->m_szTouches = text;
    // This name plays the text already held.
    replay->playback("testIpadRetina");
    if (replay->m_bPlaying != (accepted && !text.empty())) std::abort();
    std::size_t events = 0;
    for (char c : text)
        if (c == 'f') ++events;
    std::size_t played = 0;
    while (replay->m_bPlaying) {
        if (++played > events) std::abort();
        // Every due event of this frame at once, whatever its frame count.
        replay->m_nFrame = INT_MAX;
        replay->updatePlaying();
    }
    replay->destructor();
    return 0;
}
