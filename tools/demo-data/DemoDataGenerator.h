#pragma once
#include "tools/demo-data/AreaData.h"
#include "tools/demo-data/DataFolder.h"

#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace demodata {

// Writes the whole demo data set into one folder: both SWF libraries, the manifest, the XML
// tables, the sounds, the fonts, the splash picture and (when ffmpeg is there) the videos.
class DemoDataGenerator {
public:
    static constexpr const char* LANGUAGE = "en";

    struct Options {
        std::filesystem::path output;
        std::filesystem::path fontFolder = "/usr/share/fonts/truetype/dejavu";
        bool videos = true;
    };

    explicit DemoDataGenerator(Options options, std::vector<AreaData> areas);

    // Checks the tables, then writes everything. Errors and notes go to messages(); false when
    // the set is incomplete for a reason other than a missing ffmpeg.
    bool run();
    const std::vector<std::string>& messages() const { return m_messages; }
    const DataFolder& folder() const { return m_folder; }

private:
    bool checkTables();
    bool writeLibrary(const std::string& file, bool effects);
    bool writeTables();
    struct EncodedSound {
        const ToneSpec* spec;
        std::future<std::pair<std::vector<uint8_t>, std::string>> job; // the file, or why it failed
    };
    std::vector<EncodedSound> startSounds() const;
    bool writeSounds(std::vector<EncodedSound>& sounds);
    bool writeFonts();
    bool writeSplash();
    void fail(const std::string& message);

    Options m_options;
    std::vector<AreaData> m_areas;
    DataFolder m_folder;
    std::vector<std::string> m_messages;
    bool m_ok = true;
};

} // namespace demodata
