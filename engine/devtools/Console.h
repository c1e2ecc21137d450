#pragma once
#include "engine/reflect/CObject.h"
#include "platform/flash/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace flash::display {
class DisplayObject;
class MovieClip;
} // namespace flash::display
namespace flash::text {
class TextField;
}
class CCommandLine;

// The developer console: a scrolling panel of the last 200 lines written to it (30 shown, newest
// first, the mouse wheel scrolls), with the typed command line under it. The grave accent key (or
// the small link in the top left corner) shows and hides it; it starts hidden.
//
// With the configuration's console switch off, construction makes nothing at all. Made with
// corecode::create<Console>(root): the stage the root is on gives the keyboard and the wheel.
class Console : public corecode::CObject {
    CORECODE_REFLECT
public:
    static constexpr int KEY_TOGGLE = 96; // the grave accent
    static constexpr double WIDTH = 1363;
    static constexpr double LINE_HEIGHT = 17;

    explicit Console(std::shared_ptr<flash::display::DisplayObject> root);
    void init() override;
    void destructor() override;

    virtual void addCommandLine();
    virtual void toggleConsole();
    virtual void KeyPressed(unsigned charCode);
    virtual void displayText();
    virtual void Write(const std::string& text);
    virtual void Clear();
    virtual void createLink();
    virtual void CreateTextField();
    virtual void onKeyboardUp(unsigned charCode);
    virtual void onMouseScroll(int delta);
    virtual void addEventListeners();

    // To CG::console when there is one; to the trace when asked.
    static void write(const std::string& text, bool alsoTrace = false);

    std::weak_ptr<flash::display::DisplayObject> m_pRoot;
    std::shared_ptr<flash::display::MovieClip> m_mcBackground;
    std::shared_ptr<flash::text::TextField> textfield;
    std::shared_ptr<CCommandLine> m_commandLine;
    bool m_bEnabled = false;
    bool m_bCreatedText = false;
    int m_nDispMode = 0;
    int m_nLineCount = 0;
    std::vector<std::string> m_LinesOfText;
    int m_MaxStoredLines = 200;
    int m_MaxDisplayedLines = 30;
    int m_LineMarker = 0;

private:
    std::shared_ptr<flash::display::MovieClip> m_pLink;
    std::weak_ptr<flash::events::EventDispatcher> m_listenSource;
    flash::events::ListenerId m_keyUpListener = 0;
    flash::events::ListenerId m_wheelListener = 0;
    flash::events::ListenerId m_linkListener = 0;
};
