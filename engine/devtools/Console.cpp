/*
 * Builds the developer console, but only when the configuration's switch is on: a panel holding a
 * text field and a command line, a link that toggles the panel, and stage listeners for the toggle
 * key and the mouse wheel. Lines are kept newest first in m_LinesOfText, capped at
 * m_MaxStoredLines, and displayText shows m_MaxDisplayedLines of them starting at m_LineMarker.
 * The panel is on the "console" layer only while enabled; Write, Clear and scrolling redraw only
 * then, and toggleConsole redraws when it shows the panel. The static write sends a line to
 * CG::console without the caller checking that one exists.
 */
#include "engine/devtools/Console.h"

#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/app/Conf.h"
#include "engine/app/TextField.h"
#include "engine/devtools/CCommandLine.h"
#include "engine/devtools/CCommander.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/events/MouseEvent.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>

namespace {

// The inset of the text field and the command line inside the panel.
constexpr double MARGIN = 10;
constexpr double LINK_SIZE = 40;

// With no configuration the switch counts as off.
bool consoleSwitchOn() { return CG::conf && CG::conf->CONSOLE; }

void removeFromParent(const std::shared_ptr<flash::display::DisplayObject>& obj) {
    if (obj && obj->parent()) obj->parent()->removeChild(obj.get());
}

} // namespace

CORECODE_METHODS(Console, corecode::CObject, {"toggleConsole", corecode::method(&Console::toggleConsole)},
                 {"Clear", corecode::method(&Console::Clear)})

Console::Console(std::shared_ptr<flash::display::DisplayObject> root) : m_pRoot(std::move(root)) {}

void Console::init() {
    // With the switch off, nothing is built: toggleConsole and addCommandLine return early, though
    // Write still collects lines.
    if (!consoleSwitchOn()) return;
    // Filled with empty lines, so displayText always has entries to show and Clear keeps the
    // count.
    m_LinesOfText.assign(std::size_t(m_MaxStoredLines), std::string());
    m_nLineCount = 0;
    // Runs before addCommandLine, which needs m_mcBackground to exist.
    CreateTextField();
    createLink();
    addEventListeners();
    addCommandLine();
}

void Console::destructor() {
    if (const auto source = m_listenSource.lock()) {
        source->removeEventListener(flash::events::KeyboardEvent::KEY_UP, m_keyUpListener);
        source->removeEventListener(flash::events::MouseEvent::MOUSE_WHEEL, m_wheelListener);
    }
    m_listenSource.reset();
    if (m_pLink) m_pLink->removeEventListener(flash::events::MouseEvent::MOUSE_DOWN, m_linkListener);
    removeFromParent(m_pLink);
    removeFromParent(m_mcBackground);
    m_pLink = nullptr;
    m_commandLine = nullptr;
    textfield = nullptr;
    m_mcBackground = nullptr;
    m_bEnabled = false;
}

void Console::CreateTextField() {
    // 30 * 17 + 2 * 10 + 30 = 560; the extra 30 below the lines holds the command line, which sits
    // at 10 + 510 + 6 = 526.
    const double height = m_MaxDisplayedLines * LINE_HEIGHT + 2 * MARGIN + 30;
    m_mcBackground = flash::display::create<flash::display::MovieClip>();
    m_mcBackground->set_name("console_panel");
    m_mcBackground->graphics().beginFill(0x000000, 0.75);
    m_mcBackground->graphics().drawRect(0, 0, WIDTH, height);
    m_mcBackground->graphics().endFill();
    // On its layer only while shown: a hidden panel must not count in the layer's hit tests.

    textfield = flash::display::create<flash::text::TextField>();
    // 1343 wide and 510 tall, white 14-point text.
    textfield->init(0, 0, "", std::string("Arial"), 14, 0xFFFFFF, "left", true, false, int(WIDTH - 2 * MARGIN),
                    int(m_MaxDisplayedLines * LINE_HEIGHT));
    textfield->set_x(MARGIN);
    textfield->set_y(MARGIN);
    m_mcBackground->addChild(textfield);
    m_bCreatedText = true;
    flash::utils::trace("Created text field OK...");
}

void Console::createLink() {
    m_pLink = flash::display::create<flash::display::MovieClip>();
    m_pLink->set_name("console_link");
    m_pLink->graphics().beginFill(0xFFFFFF, 1);
    m_pLink->graphics().drawRect(0, 0, LINK_SIZE, LINK_SIZE);
    m_pLink->graphics().endFill();
    m_pLink->set_alpha(0.3);
    if (CG::layers) CG::layers->addChildToLayer(m_pLink, "console");
    // The link's listener holds the console weakly, so it does not keep the console alive.
    const std::weak_ptr<Console> weak = self<Console>();
    m_linkListener = m_pLink->addEventListener(flash::events::MouseEvent::MOUSE_DOWN, [weak](flash::events::Event&) {
        if (const auto console = weak.lock()) console->toggleConsole();
    });
}

void Console::addEventListeners() {
    const auto root = m_pRoot.lock();
    std::shared_ptr<flash::display::Stage> stage = flash::system::Runtime::instance().stage();
    // The root's stage when it has one, otherwise the runtime's.
    if (root && root->stage())
        stage = std::dynamic_pointer_cast<flash::display::Stage>(root->stage()->shared_from_this());
    // Without a stage there is no key or wheel listener, but the link still toggles the panel.
    if (!stage) return;
    m_listenSource = stage;
    const std::weak_ptr<Console> weak = self<Console>();
    m_keyUpListener = stage->addEventListener(flash::events::KeyboardEvent::KEY_UP, [weak](flash::events::Event& e) {
        const auto* ke = dynamic_cast<const flash::events::KeyboardEvent*>(&e);
        if (const auto console = weak.lock(); console && ke) console->onKeyboardUp(ke->charCode);
    });
    m_wheelListener = stage->addEventListener(flash::events::MouseEvent::MOUSE_WHEEL, [weak](flash::events::Event& e) {
        const auto* me = dynamic_cast<const flash::events::MouseEvent*>(&e);
        if (const auto console = weak.lock(); console && me) console->onMouseScroll(me->delta);
    });
}

void Console::addCommandLine() {
    if (!m_mcBackground) return;
    // The chooser's command list when there is one, so a puzzle's skip reaches both.
    std::shared_ptr<CCommandList> list = CG::commander ? CG::commander->m_commandList : nullptr;
    m_commandLine = flash::display::create<CCommandLine>();
    // Fits inside the panel's margins: 1363 - 20 = 1343.
    m_commandLine->init(list, WIDTH - 2 * MARGIN);
    m_commandLine->set_name("console_commandline");
    m_commandLine->set_x(MARGIN);
    m_commandLine->set_y(MARGIN + m_MaxDisplayedLines * LINE_HEIGHT + 6);
    m_mcBackground->addChild(m_commandLine);
}

void Console::toggleConsole() {
    if (!m_mcBackground) return;
    m_bEnabled = !m_bEnabled;
    if (m_bEnabled) {
        if (CG::layers) CG::layers->addChildToLayer(m_mcBackground, "console");
        displayText();
    } else {
        removeFromParent(m_mcBackground);
    }
}

void Console::KeyPressed(unsigned charCode) {
    if (charCode == KEY_TOGGLE) toggleConsole();
}

void Console::onKeyboardUp(unsigned charCode) { KeyPressed(charCode); }

void Console::displayText() {
    if (!textfield) return;
    std::string shown;
    // With m_LineMarker at 5 and 200 lines, indices 5 to 34 are shown, the newest at the top.
    const int end = std::min(m_LineMarker + m_MaxDisplayedLines, int(m_LinesOfText.size()));
    for (int i = m_LineMarker; i < end; ++i) shown += (i > m_LineMarker ? "\n" : "") + m_LinesOfText[std::size_t(i)];
    textfield->setText(shown);
}

void Console::Write(const std::string& text) {
    // Newest first, so a new line pushes the rest down by one, including those on screen when the
    // view is scrolled.
    m_LinesOfText.insert(m_LinesOfText.begin(), text);
    // The oldest lines drop off the end; m_nLineCount still counts every write.
    if (int(m_LinesOfText.size()) > m_MaxStoredLines) m_LinesOfText.resize(std::size_t(m_MaxStoredLines));
    ++m_nLineCount;
    if (m_bEnabled) displayText();
}

void Console::Clear() {
    // Blanked rather than removed, so the count and the scroll range stay as they were.
    std::fill(m_LinesOfText.begin(), m_LinesOfText.end(), std::string());
    if (m_bEnabled) displayText();
}

void Console::onMouseScroll(int delta) {
    // A positive delta moves toward older lines; with 200 stored and 30 shown, 169 + 3 stops at
    // 170.
    m_LineMarker = std::clamp(m_LineMarker + delta, 0, std::max(0, m_MaxStoredLines - m_MaxDisplayedLines));
    if (m_bEnabled) displayText();
}

void Console::write(const std::string& text, bool alsoTrace) {
    // Without a console the line is not stored anywhere.
    if (CG::console) CG::console->Write(text);
    if (alsoTrace) flash::utils::trace(text);
}
