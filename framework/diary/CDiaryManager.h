#pragma once
#include "engine/reflect/CObject.h"

#include <memory>
#include <string>
#include <vector>

class CDiary;
class CDiaryData;
namespace pugi {
class xml_node;
}

// The journal: the pages of "external/conf/<file>", page n being the n-th "entry" of the file
// (its "id" attribute is kept but does not find it). Location objects open a page by number; the
// page opened last stays built while closed, so opening it again shows it scrolled where it was.
// While a page is open the GUI bar's back button closes it instead of leaving the scene.
//
// Made once by the start-up (CG::diaryManager), then loadFile("diary.xml").
class CDiaryManager : public corecode::CObject {
    CORECODE_REFLECT
public:
    static constexpr const char* CONF_FOLDER = "external/conf/";

    CDiaryManager() = default;

    // Page n (from 1); null, with a trace, for a number outside the pages.
    virtual std::shared_ptr<CDiaryData> getDiary(int number) const;
    // Closes the open page (it stays built) and gives the back button back.
    virtual void closeDiaryEntry();
    virtual void showDiaryEntry(int number);
    virtual std::shared_ptr<CDiaryData> loadEntryData(const pugi::xml_node& element, int id);
    virtual void LoadTags(const pugi::xml_node& element);
    // A missing or malformed file leaves the journal empty, with a trace.
    virtual void loadFile(const std::string& fileName);
    void destructor() override;

    std::string m_szXMLFileName;
    std::vector<std::shared_ptr<CDiaryData>> m_aEntries;
    std::shared_ptr<CDiary> m_pCurrentDiary;
};
