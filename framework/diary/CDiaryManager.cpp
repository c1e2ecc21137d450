/*
 * Reads the journal file into an ordered list of page data and opens pages by their position in
 * it. loadFile parses the file and LoadTags keeps each "entry" element through loadEntryData.
 * showDiaryEntry builds or reuses one CDiary page and takes over the back button until
 * closeDiaryEntry hands it back. Only the page opened last is kept; opening a different entry
 * tears it down first.
 */
#include "framework/diary/CDiaryManager.h"

#include "engine/XmlFile.h"
#include "engine/app/CG.h"
#include "framework/CBacklink.h"
#include "framework/diary/CDiary.h"
#include "framework/diary/CDiaryData.h"
#include "framework/gui/CGui.h"
#include "platform/flash/utils/Trace.h"

#include <pugixml.hpp>

CORECODE_METHODS(CDiaryManager, corecode::CObject,
                 {"closeDiaryEntry", corecode::method(&CDiaryManager::closeDiaryEntry)})

namespace {
// The GUI bar's back button, when the bar exists.
std::shared_ptr<CBacklink> backButton() { return CG::gui ? CG::gui->m_pBacklink : nullptr; }
} // namespace

void CDiaryManager::loadFile(const std::string& fileName) {
    m_szXMLFileName = fileName;
    const std::string path = CONF_FOLDER + fileName;
    pugi::xml_document doc;
    // On a failed load nothing is parsed, and the entries keep whatever they already held.
    if (!corecode::loadXmlFile(path, doc, "CDiaryManager", "; the journal is empty")) return;
    LoadTags(doc.document_element());
}

void CDiaryManager::LoadTags(const pugi::xml_node& element) {
    // Pages are appended, so a second file's pages follow the first's; text and other non-element
    // children are skipped.
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string(child.name()) == "entry") {
            // A missing "id" gives 0.
            m_aEntries.push_back(loadEntryData(child, child.attribute("id").as_int(0)));
        } else {
            flash::utils::trace(std::string("unknown tag: ") + child.name());
        }
    }
}

std::shared_ptr<CDiaryData> CDiaryManager::loadEntryData(const pugi::xml_node& element, int id) {
    // An empty element has no first child: its text is the empty text.
    const std::string title = element.child("title").first_child().value();
    const std::string contents = element.child("contents").first_child().value();
    return corecode::create<CDiaryData>(id, title, contents);
}

std::shared_ptr<CDiaryData> CDiaryManager::getDiary(int number) const {
    // Numbers run from 1: with three entries, 1 to 3 are found, while 0 or 4 give null.
    if (number < 1 || number > static_cast<int>(m_aEntries.size())) {
        flash::utils::trace("trying to access too high or low in the array of hints");
        return nullptr;
    }
    return m_aEntries[static_cast<std::size_t>(number - 1)];
}

void CDiaryManager::showDiaryEntry(int number) {
    const std::shared_ptr<CDiaryData> entry = getDiary(number);
    if (!entry) return;
    // The kept page is told apart by its entry, not by its "id", which need not match its position.
    if (m_pCurrentDiary && m_pCurrentDiary->m_pDiaryData != entry) {
        // The member is emptied before the old page is torn down, so the manager never holds a
        // destroyed page.
        const std::shared_ptr<CDiary> old = std::move(m_pCurrentDiary);
        m_pCurrentDiary = nullptr;
        // Its destructor closes it first, so its page, blocker and listeners leave with it.
        old->destructor();
    }
    // Opening the same entry again keeps its page, so its text stays scrolled where it was.
    if (!m_pCurrentDiary) m_pCurrentDiary = corecode::create<CDiary>(entry);
    if (const auto back = backButton()) {
        // The hook holds the manager weakly: once the manager is gone, pressing back calls
        // nothing.
        back->setHijack([weak = std::weak_ptr<CDiaryManager>(self<CDiaryManager>())] {
            if (const auto manager = weak.lock()) manager->closeDiaryEntry();
        });
    }
    m_pCurrentDiary->openDiary();
}

void CDiaryManager::closeDiaryEntry() {
    if (m_pCurrentDiary) m_pCurrentDiary->closeDiary();
    // The back button is released even when no page was ever opened.
    if (const auto back = backButton()) back->setHijack(nullptr);
}

void CDiaryManager::destructor() {
    if (m_pCurrentDiary) m_pCurrentDiary->destructor();
    m_pCurrentDiary = nullptr;
    // Pages are dropped after the open page is destroyed; getDiary then fails for every number
    // until a file is loaded again.
    m_aEntries.clear();
}
