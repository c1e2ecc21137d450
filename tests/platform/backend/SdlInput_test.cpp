/*
 * Builds synthetic SDL events, pushes them onto SDL's queue and checks what SdlBackend::pollEvents
 * turns them into, each rendered as a short string by describe. It also checks SdlInput's key-code
 * and character tables, and checks that events reach stage listeners through Application::turn.
 * The fixture starts an Application on the dummy video driver and drains the queue once, so events
 * from opening the window do not show up in any test's results.
 */
#include "platform/app/Application.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/flash/events/MouseEvent.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using platform::app::InputEvent;
using platform::backend::SdlBackend;
using platform::backend::SdlInput;

namespace {

std::string describe(const InputEvent& e) {
    // Coordinates are truncated to int, so sub-pixel positions print as whole pixels.
    auto at = [&] { return " " + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)); };
    switch (e.kind) {
        case InputEvent::Kind::MouseDown: return "down" + at();
        case InputEvent::Kind::MouseUp: return "up" + at();
        case InputEvent::Kind::MouseMove: return "move" + at();
        case InputEvent::Kind::MouseWheel: return "wheel" + at() + " " + std::to_string(e.wheelDelta);
        case InputEvent::Kind::MouseLeave: return "leave";
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            // Key events print the key code, then the character code, then "shift" only when the
            // shift flag is set.
            return std::string(e.kind == InputEvent::Kind::KeyDown ? "keyDown " : "keyUp ") +
                   std::to_string(e.keyCode) + " " + std::to_string(e.charCode) + (e.shiftKey ? " shift" : "");
        case InputEvent::Kind::TextInput: return "text " + e.text;
        case InputEvent::Kind::Resize: return "resize" + at();
        case InputEvent::Kind::Quit: return "quit";
    }
    // Reached only for a kind value outside the listed enumerators.
    return "?";
}

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    // The pressed state follows the event type, matching what SDL fills in for real button events.
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event wheel(int y, Uint32 direction) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    // A direction of SDL_MOUSEWHEEL_FLIPPED tells the backend to negate the delta.
    e.wheel.direction = direction;
    return e;
}

SDL_Event windowEvent(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    // data1 and data2 carry the new width and height for size-change events; other window events
    // leave them 0.
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event typed(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // SDL_strlcpy truncates to the fixed text buffer and always terminates it.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    return e;
}

// An SDL window on the dummy video driver, with its event queue emptied.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Overwrites any driver already set, so no real display is ever opened.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        flash::system::Runtime::instance().reset();
        // Trace lines are discarded; these tests check events, not traces.
        flash::utils::setTraceSink([](const std::string&) {});
        platform::app::AppConfig config;
        config.width = 400;
        config.height = 300;
        app = std::make_unique<platform::app::Application>(backend, config);
        ASSERT_TRUE(app->start(nullptr));
        std::vector<InputEvent> discard;
        // Drains whatever the window produced while opening.
        backend.pollEvents(discard);
    }
    void TearDown() override {
        app.reset();
        flash::utils::setTraceSink({});
        flash::system::Runtime::instance().reset();
    }

    std::vector<std::string> pushAndPoll(const std::vector<SDL_Event>& events) {
        // Each event is copied because SDL_PushEvent takes a non-const pointer; a return of 1
        // means it was queued.
        for (SDL_Event e : events) EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        std::vector<InputEvent> got;
        backend.pollEvents(got);
        std::vector<std::string> out;
        for (const auto& e : got) out.push_back(describe(e));
        return out;
    }

    SdlBackend backend;
    std::unique_ptr<platform::app::Application> app;
};

} // namespace

TEST_F(SdlInputTest, SdlEventsBecomeTheLoopsInputEventsInWindowPixels) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto got = pushAndPoll({
        motion(10, 20),
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40),
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 31, 41), // only the left button presses
        mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 450, -8),   // released outside: still reported
        wheel(1, SDL_MOUSEWHEEL_NORMAL),                            // where the pointer last was
        wheel(2, SDL_MOUSEWHEEL_FLIPPED),
        wheel(0, SDL_MOUSEWHEEL_NORMAL), // a sideways scroll means nothing
        windowEvent(SDL_WINDOWEVENT_LEAVE),
        windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600),
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
        key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT),
        key(SDL_KEYUP, SDLK_F1, KMOD_NONE),
        key(SDL_KEYDOWN, SDLK_VOLUMEUP, KMOD_NONE), // no Flash key code
        typed("g\xc3\xa9 `"),                       // as the layout typed it
        windowEvent(SDL_WINDOWEVENT_CLOSE),
        quit,
    });
    // Expected mapping: the right-button press and the focus loss are dropped. The release at
    // 450,-8 lies outside the 400 x 300 window and is still reported. Wheel events take the last
    // pointer position, 450,-8. A step of 1 gives delta 3, and a flipped step of 2 gives -6. A
    // zero step is dropped. Shift+a gives 65 65. F1 gives 112 with no character. The volume key is
    // dropped. Typed text passes through unchanged. The window-close event and SDL_QUIT each give
    // a separate quit.
    EXPECT_EQ(got, (std::vector<std::string>{"move 10,20", "down 30,40", "up 450,-8", "wheel 450,-8 3",
                                             "wheel 450,-8 -6", "leave", "resize 800,600", "keyDown 65 65 shift",
                                             "keyUp 112 0", "text g\xc3\xa9 `", "quit", "quit"}));
}

TEST(SdlInput, KeysCarryFlashKeyCodesAndTheCharacterTheyType) {
    struct Case {
        SDL_Keycode key;
        bool shift;
        unsigned code;
        unsigned ch;
    };
    // Shift changes the character but not the code: 7 with shift types '&', and backquote with
    // shift types '~'. Return and Backspace type their control codes, 13 and 8. Keypad 5 has code
    // 101. Arrows and function keys type 0.
    const Case cases[] = {
        {SDLK_z, false, 90, 'z'},      {SDLK_7, true, 55, '&'},       {SDLK_RETURN, false, 13, 13},
        {SDLK_KP_5, false, 101, '5'},  {SDLK_LEFT, false, 37, 0},     {SDLK_BACKQUOTE, true, 192, '~'},
        {SDLK_SLASH, false, 191, '/'}, {SDLK_BACKSPACE, false, 8, 8}, {SDLK_F12, false, 123, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(SdlInput::flashKeyCode(c.key), c.code);
        EXPECT_EQ(SdlInput::charCode(c.key, c.shift), c.ch);
    }
}

TEST_F(SdlInputTest, TypedTextReachesTheStageAsATextEvent) {
    auto stage = flash::system::Runtime::instance().stage();
    std::vector<std::string> log;
    stage->addEventListener(flash::events::TextEvent::TEXT_INPUT, [&](flash::events::Event& e) {
        log.push_back(static_cast<flash::events::TextEvent&>(e).text);
    });
    SDL_Event e = typed("ab");
    SDL_PushEvent(&e);
    // One turn both polls SDL and dispatches to the stage, so the two typed characters arrive as a
    // single event.
    app->turn();
    EXPECT_EQ(log, (std::vector<std::string>{"ab"}));
}

TEST_F(SdlInputTest, PressesAndLeavingTheWindowReachTheStageThroughTheLoop) {
    auto stage = flash::system::Runtime::instance().stage();
    std::vector<std::string> log;
    stage->addEventListener(flash::events::MouseEvent::MOUSE_DOWN, [&](flash::events::Event& e) {
        const auto& me = static_cast<flash::events::MouseEvent&>(e);
        log.push_back("mouseDown " + std::to_string(int(me.stageX)) + "," + std::to_string(int(me.stageY)));
    });
    stage->addEventListener(flash::events::Event::MOUSE_LEAVE,
                            [&](flash::events::Event&) { log.push_back("mouseLeave"); });

    SDL_Event press = mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 60);
    SDL_Event leave = windowEvent(SDL_WINDOWEVENT_LEAVE);
    SDL_PushEvent(&press);
    SDL_PushEvent(&leave);
    app->turn();
    // Both events come from one poll, and the listeners see them in queue order, with the press
    // coordinates unchanged.
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown 50,60", "mouseLeave"}));
}
