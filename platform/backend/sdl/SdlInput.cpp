/*
 * Turns SDL events into the app's InputEvent values, appending at most one event per SDL event to
 * the caller's vector. translate dispatches on the event type. Key events pass through
 * flashKeyCode, which drops keys that have no code, and through charCode, which adds the US-layout
 * character for the shift state. The last pointer position from motion and left-button events is
 * kept in the object, so wheel events, which carry none, are placed there.
 */
#include "platform/backend/sdl/SdlInput.h"

namespace platform::backend {

using app::InputEvent;

namespace {

// Flash counts a wheel notch as three lines.
constexpr int kLinesPerNotch = 3;

// One row of the named-key table: an SDL keycode and the Flash code reported for it.
struct KeyCode {
    SDL_Keycode sdl;
    unsigned flash;
};

// Searched linearly, after the range checks in flashKeyCode. Left and right variants of a modifier
// share one code, and so do both Enter keys.
constexpr KeyCode kNamedKeys[] = {
    {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},         {SDLK_RETURN, 13},        {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},     {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},         {SDLK_RALT, 18},       {SDLK_PAUSE, 19},         {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},       {SDLK_SPACE, 32},      {SDLK_PAGEUP, 33},        {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},          {SDLK_HOME, 36},       {SDLK_LEFT, 37},          {SDLK_UP, 38},
    {SDLK_RIGHT, 39},        {SDLK_DOWN, 40},       {SDLK_INSERT, 45},        {SDLK_DELETE, 46},
    {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},   {SDLK_KP_MINUS, 109},     {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},   {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187},       {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},       {SDLK_PERIOD, 190},    {SDLK_SLASH, 191},        {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220}, {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
};

} // namespace

unsigned SdlInput::flashKeyCode(SDL_Keycode key) {
    // Letters report the upper-case letter's code whatever the shift state, so a and A both give
    // 65.
    if (key >= SDLK_a && key <= SDLK_z) return unsigned('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return unsigned('0' + (key - SDLK_0));
    // Function keys count up from 112: F3 gives 112 + 2 = 114.
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + unsigned(key - SDLK_F1);
    // Keypad 1 to 9 give 97 to 105 and keypad 0 gives 96, apart from the top-row digits.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + unsigned(key - SDLK_KP_1);
    if (key == SDLK_KP_0) return 96;
    for (const KeyCode& k : kNamedKeys)
        if (k.sdl == key) return k.flash;
    // Zero tells translate to drop the key event.
    return 0;
}

unsigned SdlInput::charCode(SDL_Keycode key, bool shift) {
    // Control keys are mapped first because the printable-range test below would return 0 for most
    // of them.
    switch (key) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_ESCAPE: return 27;
        case SDLK_DELETE: return 127;
        default: break;
    }
    // Only the shift argument raises letters. An unshifted letter returns the keycode itself,
    // which SDL gives as the lower-case character.
    if (key >= SDLK_a && key <= SDLK_z) return unsigned(shift ? 'A' + (key - SDLK_a) : key);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return unsigned('1' + (key - SDLK_KP_1));
    if (key == SDLK_KP_0) return '0';
    // Any other keycode outside printable ASCII, such as an arrow or a function key, types
    // nothing.
    if (key < 32 || key > 126) return 0;
    if (!shift) return unsigned(key);
    // Pairs of unshifted and shifted characters.
    static constexpr const char kShifted[] = "1!2@3#4$5%6^7&8*9(0)-_=+[{]}\\|;:'\",<.>/?`~";
    // Walks the pairs two at a time: a shifted '2' is found at index 2 and returns '@'. A key
    // missing from the table, such as space, types itself.
    for (size_t i = 0; i + 1 < sizeof kShifted; i += 2)
        if (kShifted[i] == char(key)) return unsigned(static_cast<unsigned char>(kShifted[i + 1]));
    return unsigned(key);
}

void SdlInput::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT: out.push_back(InputEvent::of(InputEvent::Kind::Quit)); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.push_back(InputEvent::resize(e.window.data1, e.window.data2));
                    break;
                case SDL_WINDOWEVENT_LEAVE: out.push_back(InputEvent::of(InputEvent::Kind::MouseLeave)); break;
                case SDL_WINDOWEVENT_CLOSE: out.push_back(InputEvent::of(InputEvent::Kind::Quit)); break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION:
            m_lastX = e.motion.x;
            m_lastY = e.motion.y;
            out.push_back(InputEvent::mouse(InputEvent::Kind::MouseMove, m_lastX, m_lastY));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button makes events; right and middle presses add nothing and leave
            // the stored position unchanged.
            if (e.button.button != SDL_BUTTON_LEFT) break;
            m_lastX = e.button.x;
            m_lastY = e.button.y;
            out.push_back(InputEvent::mouse(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown
                                                                          : InputEvent::Kind::MouseUp,
                                            m_lastX, m_lastY));
            break;
        case SDL_MOUSEWHEEL: {
            int notches = e.wheel.y;
            // Flipped scrolling reports y negated, so negating it again restores the physical
            // direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            // Horizontal-only scrolling leaves y at 0 and adds nothing; one notch gives 1 * 3 = 3
            // lines.
            if (notches != 0) out.push_back(InputEvent::wheel(m_lastX, m_lastY, notches * kLinesPerNotch));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Keys that flashKeyCode cannot name are dropped on both down and up, so their text
            // arrives only through SDL_TEXTINPUT.
            const unsigned code = flashKeyCode(e.key.keysym.sym);
            if (code == 0) break;
            // KMOD_SHIFT covers either shift key.
            const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
            out.push_back(InputEvent::key(e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp,
                                          code, charCode(e.key.keysym.sym, shift), shift));
            break;
        }
        case SDL_TEXTINPUT:
            // SDL's text is a NUL-terminated UTF-8 buffer; an empty one adds no event.
            if (e.text.text[0] != '\0') out.push_back(InputEvent::textInput(e.text.text));
            break;
        default: break;
    }
}

} // namespace platform::backend
