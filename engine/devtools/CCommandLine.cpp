/*
 * Edits the console's typed line from stage keyboard events and hands finished lines to a
 * CCommandList. m_currentEdit is the line shown, and setText writes it. m_typedText is the line as
 * the user last typed it, and Tab completion works from that, so cycling candidates keeps
 * filtering by the user's own beginning. Enter, Backspace, other keys and typed text reset the
 * completion cycle and the history cursor. Tab, Shift, Up and Down return early, so a run of Tabs
 * or history steps keeps its place. Enter stores the line at the front of the history and runs it.
 */
#include "engine/devtools/CCommandLine.h"

#include "engine/app/TextField.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/events/MouseEvent.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>

namespace {

constexpr double LINE_HEIGHT = 24;

// Splits on single spaces and drops empty pieces, so runs of blanks collapse: "a  b" gives
// {"a","b"}, and with keepLastEmpty "gotoScene " gives {"gotoScene",""}.
std::vector<std::string> splitWords(const std::string& text, bool keepLastEmpty) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(' ', start);
        const std::string word = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!word.empty()) words.push_back(word);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // A line ending in a blank completes a new word.
    if (keepLastEmpty && (text.empty() || text.back() == ' ')) words.emplace_back();
    return words;
}

} // namespace

// Takes the two listeners added in init off the stage, if the stage still exists.
CCommandLine::~CCommandLine() { unhook(); }

void CCommandLine::init(std::shared_ptr<CCommandList> commandList, double width) {
    // A null list gets a fresh one, so m_commandList is never null after init.
    m_commandList = commandList ? std::move(commandList) : corecode::create<CCommandList>();
    // Eleven empty entries, so loadCommand can show any of the 11 places before anything has been
    // entered.
    m_enteredCommands.assign(HISTORY, std::string());
    createInputBox(width);

    const auto stage = flash::system::Runtime::instance().stage();
    // Without a stage no listener is added; the line then changes only through direct calls.
    if (!stage) return;
    m_keySource = stage;
    // The listeners hold the line weakly, so the stage does not keep it alive; a listener whose
    // line is gone does nothing.
    const std::weak_ptr<CCommandLine> weak = std::dynamic_pointer_cast<CCommandLine>(shared_from_this());
    // Only a line that is on screen takes the keyboard.
    m_keyListener = stage->addEventListener(flash::events::KeyboardEvent::KEY_DOWN, [weak](flash::events::Event& e) {
        // An event of another type fails the cast and is ignored.
        const auto* ke = dynamic_cast<const flash::events::KeyboardEvent*>(&e);
        if (const auto line = weak.lock(); line && ke && line->visibleInTree() && line->isOnStage())
            line->onKeyPress(ke->keyCode, ke->shiftKey);
    });
    m_textListener = stage->addEventListener(flash::events::TextEvent::TEXT_INPUT, [weak](flash::events::Event& e) {
        const auto* te = dynamic_cast<const flash::events::TextEvent*>(&e);
        if (const auto line = weak.lock(); line && te && line->visibleInTree() && line->isOnStage())
            line->onTextInput(te->text);
    });
}

// Resetting the source makes a second call, such as the one from the destructor, do nothing.
void CCommandLine::unhook() {
    if (const auto source = m_keySource.lock()) {
        source->removeEventListener(flash::events::KeyboardEvent::KEY_DOWN, m_keyListener);
        source->removeEventListener(flash::events::TextEvent::TEXT_INPUT, m_textListener);
    }
    m_keySource.reset();
}

void CCommandLine::createInputBox(double width) {
    m_inputBox = flash::display::create<flash::text::TextField>();
    // The same prompt-and-cursor form that setText writes, here with an empty line.
    m_inputBox->init(0, 0, "> _", std::string("Arial"), 16, 0xFFFFFF, "left", false, false, int(width),
                     int(LINE_HEIGHT));
    addChild(m_inputBox);
}

// Only the shown line changes; m_typedText, the base for completion, is left as it was.
void CCommandLine::setText(const std::string& text) {
    m_currentEdit = text;
    if (m_inputBox) m_inputBox->setText("> " + text + "_");
}

void CCommandLine::resetCompletion() {
    m_possiblesArray.clear();
    m_nPossible = -1;
}

// From the reset cursor, -1, a step of 1 gives entry 0, the newest. Going up from 10 wraps to 0,
// and going down from -1 gives -2, which wraps to 10, the oldest.
void CCommandLine::loadCommand(int step) {
    m_prevCommandNum += step;
    if (m_prevCommandNum < 0) m_prevCommandNum = HISTORY - 1;
    if (m_prevCommandNum > HISTORY - 1) m_prevCommandNum = 0;
    setText(m_prevCommandNum < int(m_enteredCommands.size()) ? m_enteredCommands[std::size_t(m_prevCommandNum)]
                                                             : std::string());
}

// Always the last word: with keepLastEmpty the split is never empty, since empty text yields {""}
// and text not ending in a blank ends in a non-empty word.
void CCommandLine::populatePossiblesArray() {
    const std::vector<std::string> words = splitWords(m_typedText, true);
    m_possiblesArray = m_commandList->getWordsArray(words, words.size() - 1);
    m_nPossible = -1;
}

// The first Tab takes candidate 0, or the last one when going backwards. Later Tabs step modulo
// the count: with 3 candidates, stepping back from 0 gives (0+2)%3 = 2.
void CCommandLine::predictText(bool backwards) {
    if (m_possiblesArray.empty()) populatePossiblesArray();
    // No candidates: the line stays as it is.
    if (m_possiblesArray.empty()) return;
    const int n = int(m_possiblesArray.size());
    if (m_nPossible < 0)
        m_nPossible = backwards ? n - 1 : 0;
    else
        m_nPossible = backwards ? (m_nPossible + n - 1) % n : (m_nPossible + 1) % n;
    // The words before the one being completed stay as typed.
    std::vector<std::string> words = splitWords(m_typedText, true);
    words.back() = m_possiblesArray[std::size_t(m_nPossible)];
    std::string line;
    // The words are joined by single blanks, so extra blanks typed between words are lost from the
    // shown line.
    for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
    setText(line);
}

void CCommandLine::evaluateCommand() {
    if (m_currentEdit.empty()) return;
    // No trailing empty word here, so "gotoScene " runs gotoScene without an argument.
    const std::vector<std::string> words = splitWords(m_currentEdit, false);
    if (!words.empty()) m_commandList->executeCommand(words);
}

void CCommandLine::onKeyPress(unsigned keyCode, bool shift) {
    switch (keyCode) {
        case KEY_ENTER: {
            // Graves are stripped from the line before it is stored, echoed and run. Even an empty
            // line takes a history place, pushing out the oldest one.
            std::string entered = m_currentEdit;
            std::erase(entered, GRAVE);
            m_enteredCommands.insert(m_enteredCommands.begin(), entered);
            m_enteredCommands.resize(HISTORY);
            flash::utils::trace("You: " + entered);
            // Written back so that evaluateCommand runs the stripped line.
            m_currentEdit = entered;
            // Held: the command may close the console and let go of this line.
            const auto keep = shared_from_this();
            evaluateCommand();
            setText("");
            m_typedText.clear();
            resetCompletion();
            m_prevCommandNum = -1;
            return;
        }
        // Shift+Tab cycles backwards. The early return keeps m_typedText and the cycle position
        // for the next Tab.
        case KEY_TAB: predictText(shift); return;
        // Shift alone changes nothing, so pressing it before Tab does not reset the cycle.
        case KEY_SHIFT: return;
        // Up and Down leave m_typedText alone, so a recalled line is completed from what was
        // typed, not from the recalled text.
        case KEY_UP: loadCommand(1); return;
        case KEY_DOWN: loadCommand(-1); return;
        case KEY_BACKSPACE: {
            std::string t = m_currentEdit;
            // Whole UTF-8 characters: continuation bytes go with their lead byte.
            while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
            // Drops the lead byte, or a plain ASCII character.
            if (!t.empty()) t.pop_back();
            setText(t);
            break;
        }
        // Any other key, including letters whose text arrives through onTextInput, falls through
        // to the resets below.
        default: break;
    }
    // The shown line becomes the new base for completion.
    m_typedText = m_currentEdit;
    resetCompletion();
    m_prevCommandNum = -1;
}

void CCommandLine::onTextInput(const std::string& text) {
    std::string typed = text;
    // The grave accent opens and closes the console; it is never part of a command.
    std::erase(typed, GRAVE);
    // Control characters have keys of their own (Enter, Tab, Backspace).
    std::erase_if(typed, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    // A press that leaves nothing, such as the grave alone, leaves the completion cycle and the
    // history cursor as they were.
    if (typed.empty()) return;
    setText(m_currentEdit + typed);
    m_typedText = m_currentEdit;
    resetCompletion();
    m_prevCommandNum = -1;
}
