#pragma once
#include "engine/devtools/CCommandList.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace flash::text {
class TextField;
}

// The typed line of the developer console: what the keyboard types goes into its input box;
// Enter runs it as a command, Up and Down browse the last 11 lines, Tab completes the last word
// (Shift+Tab backwards). It listens to the stage's keyboard only while it is on screen.
//
// Made with flash::display::create<CCommandLine>(), then init(commandList, width).
class CCommandLine : public flash::display::MovieClip {
public:
    static constexpr int HISTORY = 11;
    static constexpr unsigned KEY_ENTER = 13, KEY_TAB = 9, KEY_SHIFT = 16, KEY_UP = 38, KEY_DOWN = 40,
                              KEY_BACKSPACE = 8;
    static constexpr char GRAVE = '`';

    CCommandLine() = default;
    ~CCommandLine() override;
    // Runs the commands of that list (a new one when null); the input box is that wide.
    void init(std::shared_ptr<CCommandList> commandList, double width);

    // Shows history entry m_prevCommandNum + step, wrapping round the 11 places.
    virtual void loadCommand(int step);
    virtual void populatePossiblesArray();
    // Replaces the last typed word by the next (or previous) candidate.
    virtual void predictText(bool backwards);
    virtual void evaluateCommand();
    virtual void onKeyPress(unsigned keyCode, bool shift);
    // Text typed at the keyboard, appended to the line.
    virtual void onTextInput(const std::string& text);
    virtual void createInputBox(double width);

    // The line as typed so far.
    const std::string& text() const { return m_currentEdit; }
    void setText(const std::string& text);

    std::shared_ptr<CCommandList> m_commandList;
    std::shared_ptr<flash::text::TextField> m_inputBox;
    std::vector<std::string> m_enteredCommands;
    int m_prevCommandNum = -1;
    std::string m_typedText;
    std::string m_currentEdit;
    std::vector<std::string> m_possiblesArray;

private:
    void resetCompletion();
    void unhook();
    int m_nPossible = -1;
    std::weak_ptr<flash::events::EventDispatcher> m_keySource;
    flash::events::ListenerId m_keyListener = 0;
    flash::events::ListenerId m_textListener = 0;
};
