#pragma once
#include "platform/flash/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace flash::display {
class DisplayObjectContainer;
class MovieClip;
} // namespace flash::display
namespace flash::text {
class TextField;
}
class CCommandLine;

namespace corecode {

// The engine's own text console, all static: every line written to it is traced and, once its
// panel is built (outputTo), shown as the newest line of a translucent 600 pixel wide panel on the
// layer "console". The grave accent key shows and hides the panel.
class CConsole {
public:
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 400;
    static constexpr int MAX_LINES = 200;
    static constexpr unsigned KEY_TOGGLE = 96;

    CConsole() = delete;

    static void write(const std::string& text);
    // Builds the panel on the layer "console" and listens to the stage's keyboard.
    static void outputTo();
    static void onKeyboardDown(unsigned charCode);
    // Puts a command line 40 pixels above the panel's bottom.
    static void addCommandLine();
    // Blanks every line.
    static void Clear();
    // No panel, no lines, no listener: for a new start in the same process.
    static void reset();

    static const std::vector<std::string>& lines() { return s_lines; }
    static std::shared_ptr<flash::display::MovieClip> clip() { return s_clip; }
    static std::shared_ptr<CCommandLine> commandLine() { return s_commandLine; }

private:
    static void show();
    static inline std::vector<std::string> s_lines;
    static inline std::shared_ptr<flash::display::MovieClip> s_clip;
    static inline std::shared_ptr<flash::text::TextField> s_textField;
    static inline std::shared_ptr<CCommandLine> s_commandLine;
    static inline std::weak_ptr<flash::events::EventDispatcher> s_keySource;
    static inline flash::events::ListenerId s_keyListener = 0;
};

} // namespace corecode
