/*
 * Reads the hints file into a list kept in file order and addressed by 1-based position.
 * m_nNextHint is the position of the next hint to show, saved as "currentHint". showNextHint
 * toggles a dialog for that hint, first disposing of a dialog left over from a different hint.
 * setHintState marks hints shown, moves the position on and saves each change.
 */
#include "framework/dialogs/CHintManager.h"

#include "engine/XmlFile.h"
#include "framework/CProgress.h"
#include "framework/dialogs/CHint.h"
#include "framework/dialogs/CHintData.h"
#include "platform/flash/utils/Trace.h"

#include <pugixml.hpp>

#include <cmath>
#include <limits>

using flash::utils::trace;

// Exposes reset, both show calls, hideHint and destructor to reflection.
CORECODE_METHODS(CHintManager, corecode::CObject, {"reset", corecode::method(&CHintManager::reset)},
                 {"tryToShowNextHint", corecode::method(&CHintManager::tryToShowNextHint)},
                 {"showNextHint", corecode::method(&CHintManager::showNextHint)},
                 {"hideHint", corecode::method(&CHintManager::hideHint)},
                 {"destructor", corecode::method(&CHintManager::destructor)})

namespace {
// The text of an element's first child; an empty element (or none) reads as the empty text.
std::string firstChildText(const pugi::xml_node& element) { return element.first_child().value(); }
} // namespace

// The saved value defaults to 1 and is truncated: 3.7 gives 3, while 0 or NaN gives 1.
void CHintManager::init() {
    const double saved = CProgress::GETVAL("currentHint", 1);
    // A number the save cannot mean (not finite, below 1, absurdly large) starts from hint 1.
    m_nNextHint =
        std::isfinite(saved) && saved >= 1 && saved < std::numeric_limits<int>::max() ? static_cast<int>(saved) : 1;
}

void CHintManager::loadFile(const std::string& fileName) {
    m_szXMLFileName = fileName;
    const std::string path = std::string(CONF_FOLDER) + fileName;
    pugi::xml_document doc;
    // On a failed load nothing is read; the file name is still recorded.
    if (!corecode::loadXmlFile(path, doc, "hints", "; no hints")) return;
    LoadTags(doc.document_element());
}

void CHintManager::LoadTags(const pugi::xml_node& root) {
    // Hints are appended, never cleared, so loading twice doubles the list. Text and comment nodes
    // are skipped silently, and other tags are traced.
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string(child.name()) != "hint") {
            trace(std::string("unknown tag: ") + child.name());
            continue;
        }
        // A missing or non-numeric id reads as 0. The position in the list is set by file order,
        // not by id.
        const int id = child.attribute("id").as_int();
        m_aHints.push_back(loadHintData(child, id));
    }
}

std::shared_ptr<CHintData> CHintManager::loadHintData(const pugi::xml_node& element, int id) {
    // A missing child gives empty text. Availability comes from the save under "hint<id>" and
    // defaults to true.
    const std::string text = firstChildText(element.child("hint_text"));
    const std::string image = firstChildText(element.child("hint_image"));
    const bool available = CProgress::GETBOOL("hint" + std::to_string(id), true);
    return corecode::create<CHintData>(id, text, image, available);
}

// 1-based; 0, negative or past-the-end numbers are traced and give null.
std::shared_ptr<CHintData> CHintManager::getHint(int number) const {
    if (number < 1 || number > static_cast<int>(m_aHints.size())) {
        trace("trying to access too high or low in the array of hints");
        return nullptr;
    }
    return m_aHints[static_cast<std::size_t>(number - 1)];
}

// Returns false for an unknown number or an unchanged state. Otherwise it moves the next-hint
// position on when this was that hint, and saves under "hint<number>".
bool CHintManager::setHintState(int number, bool available) {
    const std::shared_ptr<CHintData> hint = getHint(number);
    if (!hint) {
        trace("hint with id: " + std::to_string(number) + " not found");
        return false;
    }
    if (hint->m_bAvailable == available) {
        trace("no state change");
        return false;
    }
    hint->m_bAvailable = available;
    updateNextHint(number);
    CProgress::SETBOOL("hint" + std::to_string(number), available);
    return true;
}

// Only the current next hint moves the position. Example with 3 hints: next is 1, hint 2 is
// already off, and hint 1 is turned off. The position goes to 2, skips it, and stops at 3. If hint
// 3 were off too, it would stop at 4, one past the end.
void CHintManager::updateNextHint(int number) {
    if (number != m_nNextHint) return;
    // On to the next hint still to be shown; past the last one there is none, and the count
    // stops one past the end of the list.
    const int count = static_cast<int>(m_aHints.size());
    do {
        ++m_nNextHint;
    } while (m_nNextHint <= count && !m_aHints[static_cast<std::size_t>(m_nNextHint - 1)]->m_bAvailable);
    if (m_nNextHint > count + 1) m_nNextHint = count + 1;
    CProgress::SETVAL("currentHint", m_nNextHint);
}

void CHintManager::tryToShowNextHint() { showNextHint(); }

// Pressing again for the same hint toggles its dialog. Past the end of the list, any old dialog is
// still disposed and nothing is shown.
void CHintManager::showNextHint() {
    trace("m_nNextHint: " + std::to_string(m_nNextHint));
    const std::shared_ptr<CHintData> data = getHint(m_nNextHint);
    if (m_pCurrentHint && m_pCurrentHint->getHintData() != data) {
        // The field is emptied before the old dialog's destructor runs, so it no longer points at
        // a dying dialog.
        const std::shared_ptr<CHint> old = std::move(m_pCurrentHint);
        m_pCurrentHint = nullptr;
        old->destructor();
    }
    // Past the end of the list there is nothing to show.
    if (!data) return;
    if (!m_pCurrentHint) {
        m_pCurrentHint = corecode::create<CHint>(data);
        m_pCurrentHint->loadHint();
    }
    if (m_pCurrentHint->m_bDisplayed)
        m_pCurrentHint->hideDlg();
    else
        m_pCurrentHint->showDlg();
}

// Availability is saved by position i+1. An open dialog is left as it is.
void CHintManager::reset() {
    trace("Resetting the hints availability!");
    for (std::size_t i = 0; i < m_aHints.size(); ++i) {
        m_aHints[i]->m_bAvailable = true;
        CProgress::SETBOOL("hint" + std::to_string(i + 1), true);
    }
    m_nNextHint = 1;
    CProgress::SETVAL("currentHint", 1);
}

// Only hides; the dialog stays loaded for the next press.
void CHintManager::hideHint() {
    if (m_pCurrentHint && m_pCurrentHint->m_bDisplayed) m_pCurrentHint->hideDlg();
}

// The 1-based position of the shown dialog's hint. It is 0 when nothing is displayed or when that
// hint is not in the list.
int CHintManager::shownHintNumber() const {
    if (!m_pCurrentHint || !m_pCurrentHint->m_bDisplayed) return 0;
    const auto data = m_pCurrentHint->getHintData();
    for (std::size_t i = 0; i < m_aHints.size(); ++i)
        if (m_aHints[i] == data) return static_cast<int>(i) + 1;
    return 0;
}

// The dialog is disposed first, then every hint record is emptied and the list cleared.
void CHintManager::destructor() {
    if (m_pCurrentHint) m_pCurrentHint->destructor();
    m_pCurrentHint = nullptr;
    for (const auto& hint : m_aHints) hint->destructor();
    m_aHints.clear();
}
