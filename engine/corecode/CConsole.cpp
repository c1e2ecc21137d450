/*
 * Keeps a static console: write traces each line and, once outputTo has built the panel, stores it
 * and redraws the visible tail in a text field. outputTo also hooks the stage's KEY_DOWN to toggle
 * the panel. addCommandLine adds a command line only after the panel exists. reset undoes all of
 * this, removing the listener through the stored weak source and id.
 */
#include "engine/corecode/CConsole.h"

#include "engine/CLayerManager.h"
#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "engine/devtools/CCommandLine.h"
#include "engine/devtools/CCommander.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/events/MouseEvent.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

namespace corecode {

namespace {
constexpr double MARGIN = 8;
constexpr double LINE_HEIGHT = 17;
} // namespace

// Every text is traced. It is kept and shown only while the panel exists, and past 200 lines the
// oldest is dropped.
void CConsole::write(const std::string& text) {
    flash::utils::trace(text);
    if (!s_clip) return;
    s_lines.push_back("--> " + text);
    if (int(s_lines.size()) > MAX_LINES) s_lines.erase(s_lines.begin());
    show();
}

void CConsole::show() {
    if (!s_textField) return;
    // The newest lines that fit above the command line, oldest at the top.
    const int fit = int((HEIGHT - 40 - 2 * MARGIN) / LINE_HEIGHT);
    const int from = std::max(0, int(s_lines.size()) - fit);
    std::string shown;
    for (int i = from; i < int(s_lines.size()); ++i) shown += (i > from ? "\n" : "") + s_lines[std::size_t(i)];
    s_textField->setText(shown);
}

void CConsole::outputTo() {
    // A second call does nothing while a panel exists.
    if (s_clip) return;
    s_clip = flash::display::create<flash::display::MovieClip>();
    s_clip->set_name("corecode_console");
    s_clip->graphics().beginFill(0x000000, 0.6);
    s_clip->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    s_clip->graphics().endFill();
    s_textField = flash::display::create<flash::text::TextField>();
    // The text area is 584 by 344 pixels, leaving room for the command line at the bottom.
    s_textField->init(0, 0, "", std::string("Arial"), 14, 0xFFFFFF, "left", true, false, int(WIDTH - 2 * MARGIN),
                      int(HEIGHT - 40 - 2 * MARGIN));
    s_textField->set_x(MARGIN);
    s_textField->set_y(MARGIN);
    s_clip->addChild(s_textField);
    // Without a layer manager the panel is built but not placed on any layer.
    if (CG::layers) CG::layers->addChildToLayer(s_clip, "console");
    show();

    if (const auto stage = flash::system::Runtime::instance().stage()) {
        // The source is kept weakly, with the listener id, so reset can remove the listener
        // without keeping the stage alive.
        s_keySource = stage;
        s_keyListener = stage->addEventListener(flash::events::KeyboardEvent::KEY_DOWN, [](flash::events::Event& e) {
            if (const auto* ke = dynamic_cast<const flash::events::KeyboardEvent*>(&e)) onKeyboardDown(ke->charCode);
        });
    }
}

void CConsole::onKeyboardDown(unsigned charCode) {
    // Character code 96 toggles visibility. Before outputTo it does nothing.
    if (charCode == KEY_TOGGLE && s_clip) s_clip->set_visible(!s_clip->visible());
}

void CConsole::addCommandLine() {
    // Needs the panel and adds at most one command line.
    if (!s_clip || s_commandLine) return;
    s_commandLine = flash::display::create<CCommandLine>();
    // Without a commander the command line gets a null command list.
    s_commandLine->init(CG::commander ? CG::commander->m_commandList : nullptr, WIDTH - 2 * MARGIN);
    s_commandLine->set_x(MARGIN);
    s_commandLine->set_y(HEIGHT - 40);
    s_clip->addChild(s_commandLine);
}

void CConsole::Clear() {
    // Lines are blanked rather than removed, so they still count toward the 200-line cap.
    for (std::string& line : s_lines) line.clear();
    show();
}

void CConsole::reset() {
    // The listener is removed before its id is zeroed. After reset, write traces but stores
    // nothing until outputTo runs again.
    if (const auto source = s_keySource.lock())
        source->removeEventListener(flash::events::KeyboardEvent::KEY_DOWN, s_keyListener);
    s_keySource.reset();
    s_keyListener = 0;
    if (s_clip && s_clip->parent()) s_clip->parent()->removeChild(s_clip.get());
    s_clip = nullptr;
    s_textField = nullptr;
    s_commandLine = nullptr;
    s_lines.clear();
}

} // namespace corecode
