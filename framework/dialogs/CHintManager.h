#pragma once
#include "engine/reflect/CObject.h"

#include <memory>
#include <string>
#include <vector>

class CHint;
class CHintData;
namespace pugi {
class xml_node;
}

// The walkthrough's hints: read once from "external/conf/<file>", hint n being the n-th <hint>
// of the file. Remembers which hints are still to be shown and which comes next; the GUI bar's
// hint button opens (and closes) the dialog of the next one. Locations retire hints as the
// player completes their steps. Once every hint from the next one on is retired, the button has
// nothing to show.
//
// Made once by the start-up with corecode::create<CHintManager>(), then loadFile("hints.xml").
class CHintManager : public corecode::CObject {
    CORECODE_REFLECT
public:
    static constexpr const char* CONF_FOLDER = "external/conf/";

    CHintManager() = default;
    // The next hint as saved ("currentHint", 1 when absent).
    void init() override;

    // Every hint to be shown again, from hint 1.
    virtual void reset();
    virtual void tryToShowNextHint();
    // Opens the next hint's dialog, or closes it when it is open.
    virtual void showNextHint();
    // Hint n (from 1), or null with a trace when there is no such hint.
    virtual std::shared_ptr<CHintData> getHint(int number) const;
    // Retires a hint (or, with true, makes it available again). False when nothing changed.
    virtual bool setHintState(int number, bool available = false);
    virtual void updateNextHint(int number);
    virtual std::shared_ptr<CHintData> loadHintData(const pugi::xml_node& element, int id);
    virtual void LoadTags(const pugi::xml_node& root);
    virtual void loadFile(const std::string& fileName);
    // Closes the dialog, blocker included (a scene change does this).
    virtual void hideHint();
    void destructor() override;

    // The number of the hint whose dialog is open; 0 when none is.
    int shownHintNumber() const;

    std::vector<std::shared_ptr<CHintData>> m_aHints;
    std::string m_szXMLFileName;
    std::shared_ptr<CHint> m_pCurrentHint;
    int m_nNextHint = 1;
};
