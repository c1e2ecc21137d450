// libFuzzer target for the XML table readers: the text table, the configuration and the music and
// ambience table take any bytes without a crash, a hang or a huge allocation; a text table answers
// every one of its tags with the first entry of that tag, whatever the case; the configuration
// reads the same texts as a text table of the same bytes; the music director walks every scene of
// what it accepted.
#include "engine/CTextTagReader.h"
#include "engine/app/Conf.h"
#include "engine/sound/CMusicAndAmbience.h"
#include "platform/flash/utils/Trace.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <unordered_map>

namespace {

namespace fs = std::filesystem;

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

void write(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers trace every refusal; a fuzz run would print millions of lines.
    flash::utils::setTraceSink([](const std::string&) {});
    // The tables are read relative to the working directory, as the game reads them: a private folder.
    // In memory where there is such a folder: rewriting a file on a disk file system flushes it
    // each time, and the run would spend its time waiting for the disk.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    static const fs::path dir = base / ("quillane-xml-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(dir / "external" / "conf");
    fs::current_path(dir);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(dir, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);

    CTextTagReader table;
    table.loadXMLText(xml, "fuzz");
    std::unordered_map<std::string, const CTextTag*> first;
    for (const CTextTag& tag : table.tags()) first.try_emplace(lower(tag.m_szTag), &tag);
    for (const CTextTag& tag : table.tags())
        if (table.getText(tag.m_szTag) != first.at(lower(tag.m_szTag))->m_szName) std::abort();

    write("external/conf/conf.xml", xml);
    const Conf conf;
    // The file reader drops a UTF-8 byte-order mark, which can change how the parser guesses the
    // encoding of what follows; without one both read the same bytes.
    const bool byteOrderMark = xml.substr(0, 3) == "\xEF\xBB\xBF";
    if (!byteOrderMark && (conf.m_szLanguage != table.getText("language") || conf.GAMESTR != table.getText("gamestr")))
        std::abort();

    write("external/conf/musicAndAmbience.xml", xml);
    auto director = corecode::create<corecode::sound::CMusicAndAmbience>();
    director->loadFile("musicAndAmbience.xml");
    for (const auto& [key, list] : director->m_aMusic) {
        if (list.empty()) std::abort(); // only scenes with entries are listed
        director->gotoScene(key);
        director->checkForWildCard(key + "2_scene");
    }
    for (const auto& [key, list] : director->m_aAmbience)
        if (list.empty()) std::abort();
    director->destructor();
    return 0;
}
