#pragma once
#include "engine/devtools/CCommandList.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

// The console's commands as an on-screen chooser, for a device without a keyboard: the small
// link in the top right corner opens a panel of the first words; choosing one shows the words
// that may follow it, until a command is whole, which then runs and closes the panel. Its command
// list is the one puzzles give their skip function to (CG::commander).
//
// With the configuration's console switch off, construction makes nothing at all. Made with
// flash::display::create<CCommander>(), then init().
class CCommander : public flash::display::MovieClip {
public:
    static constexpr const char* MORE = "more...";
    static constexpr double PANEL_X = 181, PANEL_Y = 100, PANEL_WIDTH = 1000, PANEL_HEIGHT = 560;
    static constexpr double CHOICE_HEIGHT = 28;
    static constexpr double LINK_SIZE = 40;

    CCommander() = default;
    ~CCommander() override;
    void init();

    virtual void evaluateCommand();
    virtual void onChoose(const std::string& word);
    virtual void addMoreBtn(double x, double y);
    virtual void displayChoices();
    virtual std::vector<std::string> getPossibles();
    virtual void toggle();
    virtual void addChoice(const std::string& word, double x, double y);
    virtual void createBG();
    virtual void createLink();
    void destructor();

    bool panelOpen() const;
    // The words shown as choices now, in order.
    std::vector<std::string> choicesShown() const;

    std::shared_ptr<CCommandList> m_commandList;
    std::vector<std::string> m_aCommand;
    std::vector<std::string> m_aPossibles;
    std::shared_ptr<flash::display::MovieClip> m_mcBackground;
    double m_nChoiceWidth = 200;
    int m_nChoicesIndex = 0;

private:
    // Choices per page, "more..." included when there are more than fit.
    int slots() const;
    void clearChoices();
    std::shared_ptr<flash::display::MovieClip> m_pLink;
    std::vector<std::string> m_shown;
    int m_nShownCount = 0;
};
