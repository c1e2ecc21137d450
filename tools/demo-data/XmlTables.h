#pragma once
#include "tools/demo-data/AreaData.h"

#include <string>
#include <string_view>
#include <vector>

namespace demodata {

// The XML tables of the data set, as text.
class XmlTables {
public:
    struct Conf {
        std::string language;
        int console = 0;
        double alpha = 1;
        std::string gamestr;
    };
    static std::string conf(const Conf& conf);
    // One element per text, named by its tag.
    static std::string textTable(const std::vector<std::pair<std::string, std::string>>& texts);
    static std::string musicAndAmbience(const std::vector<MusicScene>& scenes);
    // The game numbers this many hints; the demo file has at least as many.
    static constexpr int HINT_COUNT = 93;
    // Entry n is hint n; numbers with no hint of their own get a filler so the numbering holds,
    // up to HINT_COUNT. Some fillers show one of the demo hint pictures (GuiSymbols.h).
    static std::string hints(const std::vector<HintSpec>& hints);
    static std::string diary(const std::vector<DiarySpec>& pages);

    // Text with the five XML special characters written as entities.
    static std::string escape(std::string_view text);
};

} // namespace demodata
