/*
 * Records the pointer's presses, releases and pressed moves into one text, and plays such a text
 * back. init registers the per-frame callback and listens for presses and releases on the mouse
 * dispatcher's catcher. While recording, those listeners append "d" and "u" events, and update
 * appends an "m" event whenever the written coordinates change; each event carries the frames
 * counted in m_nFrame since the one before. playback checks the whole text with checkRecording,
 * splits it at each "f" into a queue, and update then fires each queued event once m_nFrame
 * reaches its count, moving the pointer and dispatching made-up events to the catcher. record and
 * playback each stop the other, and stop writes any releases not yet in the store.
 */
#include "engine/devtools/CReplay.h"

#include "engine/CLayerManager.h"
#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/events/MouseEvent.h"
#include "platform/flash/net/SharedObject.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using flash::utils::trace;

// Nine digits keep a frame count below 10^9, which fits the int that std::atoi fills during
// playback.
constexpr std::size_t MAX_FRAME_DIGITS = 9;    // about 190 days at 60 frames a second
constexpr std::size_t MAX_INTEGER_DIGITS = 7;  // far beyond any screen
constexpr std::size_t MAX_FRACTION_DIGITS = 6; // the recorder writes two
// A coordinate the checker accepts (up to seven integer digits) but larger than a million in size
// plays as 0 through numberOr0.
constexpr double MAX_COORDINATE = 1e6;

// Only ASCII '0' to '9'; a sign, a space or any other character ends a run of digits.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A coordinate as the recorder writes it: at most two decimals, no trailing zeros, no "-0".
std::string coordinateText(double v) {
    // NaN or infinity is written as 0, so the text stays in the form checkRecording accepts.
    if (!std::isfinite(v)) v = 0;
    char buf[48];
    // "%.2f" always writes a '.', so trimming zeros stops there at the latest: 12.5 gives "12.50"
    // then "12.5"; 100 gives "100.00", "100." then "100"; -0.001 gives "-0.00", then "-0", then
    // "0".
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// Reads "-"? digits ("." digits)? at pos; false when the text does not hold one there.
bool scanNumber(std::string_view text, std::size_t& pos) {
    // One optional sign; a "-" with no digits after it fails below because pos is still at start.
    if (pos < text.size() && text[pos] == '-') ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    // At least one and at most seven integer digits: "12345678" is refused.
    if (pos == start || pos - start > MAX_INTEGER_DIGITS) return false;
    if (pos < text.size() && text[pos] == '.') {
        // A '.' needs one to six digits after it: "3." is refused, "3.5" passes.
        const std::size_t fraction = ++pos;
        while (pos < text.size() && isDigit(text[pos])) ++pos;
        if (pos == fraction || pos - fraction > MAX_FRACTION_DIGITS) return false;
    }
    // pos is left just past the number, so the caller checks the character that follows.
    return true;
}

double numberOr0(std::string_view text) {
    // A copy, since strtod needs a terminated string and a string_view need not be one.
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Text with no number, a non-finite value or one beyond MAX_COORDINATE reads as 0: "12.5"
    // gives 12.5, "" and "abc" give 0.
    if (end == s.c_str() || !std::isfinite(v) || std::abs(v) > MAX_COORDINATE) return 0;
    return v;
}

} // namespace

CORECODE_METHODS(CReplay, corecode::CObject, {"update", corecode::method(&CReplay::update)},
                 {"record", corecode::method(&CReplay::record)}, {"stop", corecode::method(&CReplay::stop)},
                 {"clear", corecode::method(&CReplay::clear)}, {"traceout", corecode::method(&CReplay::traceout)})

void CReplay::init() {
    // Opened once; removeFile, loadFromFile and writeStore do nothing while it is null.
    m_pSO = flash::net::SharedObject::getLocal(STORE);
    // update runs through this callback once a frame, so every frame count in a recording is in
    // these ticks.
    m_cbTimer = corecode::CMainTimer::addCallback("replay", self<CReplay>(), &CReplay::update);

    // After the dispatcher's own listeners, so a recorded event sees the dispatcher's point.
    if (CG::mouse && CG::mouse->m_pMouseClip) {
        const auto catcher = CG::mouse->m_pMouseClip;
        m_listenSource = catcher;
        // The listeners hold the recorder weakly: they do not keep it alive, and once it is gone
        // they do nothing.
        const std::weak_ptr<CReplay> weak = self<CReplay>();
        m_downListener =
            catcher->addEventListener(flash::events::MouseEvent::MOUSE_DOWN, [weak](flash::events::Event& e) {
                // An event of another class under the same type name is ignored rather than read
                // as a mouse event.
                const auto* me = dynamic_cast<const flash::events::MouseEvent*>(&e);
                if (const auto replay = weak.lock(); replay && me) replay->onMouseDown(*me);
            });
        m_upListener = catcher->addEventListener(flash::events::MouseEvent::MOUSE_UP, [weak](flash::events::Event& e) {
            const auto* me = dynamic_cast<const flash::events::MouseEvent*>(&e);
            if (const auto replay = weak.lock(); replay && me) replay->onMouseUp(*me);
        });
    }

    // The finger marks where playback presses; it takes no mouse input, so it cannot catch a click
    // itself.
    m_pFingerClip = flash::display::create<flash::display::MovieClip>();
    m_pFingerClip->set_name("replay_finger");
    m_pFingerClip->graphics().beginFill(0x0000FF, 0.5);
    m_pFingerClip->graphics().drawCircle(0, 0, 10);
    m_pFingerClip->graphics().endFill();
    m_pFingerClip->set_mouseEnabled(false);
    m_pFingerClip->set_visible(false);
    // Without a layer manager the finger is never shown on screen, though showFinger still moves
    // it.
    if (CG::layers) CG::layers->addChildToLayer(m_pFingerClip, "mouse");
}

// Unlike stop, this does not write releases still counted in m_nSaveDelay to the store.
void CReplay::destructor() {
    if (const auto source = m_listenSource.lock()) {
        source->removeEventListener(flash::events::MouseEvent::MOUSE_DOWN, m_downListener);
        source->removeEventListener(flash::events::MouseEvent::MOUSE_UP, m_upListener);
    }
    m_listenSource.reset();
    m_downListener = m_upListener = 0;
    if (m_cbTimer) m_cbTimer->destructor();
    m_cbTimer = nullptr;
    if (m_pFingerClip && m_pFingerClip->parent()) m_pFingerClip->parent()->removeChild(m_pFingerClip.get());
    m_bRecording = m_bPlaying = false;
    m_aTouches.clear();
    m_aNextTouch.clear();
}

// "f12d100,200.5f3u100,200" passes; "f12x1,2" fails with "no event type (d, u or m) at character
// 3". An empty text passes, and its playback stops at once.
std::optional<std::string> CReplay::checkRecording(std::string_view text) {
    // The size is checked before any scanning, which bounds the work on a long text.
    if (text.size() > MAX_TEXT) return "longer than " + std::to_string(MAX_TEXT) + " characters";
    std::size_t pos = 0;
    // pos is captured by reference, so a failure reports where scanning stopped.
    const auto fail = [&](const std::string& what) {
        return std::optional<std::string>(what + " at character " + std::to_string(pos));
    };
    while (pos < text.size()) {
        if (text[pos] != 'f') return fail("no \"f\" starting an event");
        const std::size_t frames = ++pos;
        while (pos < text.size() && isDigit(text[pos])) ++pos;
        if (pos == frames) return fail("no frame count");
        if (pos - frames > MAX_FRAME_DIGITS) return fail("a frame count too large");
        // The letter must follow the digits directly; nothing may stand between events, so a space
        // or line break fails.
        if (pos >= text.size() || (text[pos] != 'd' && text[pos] != 'u' && text[pos] != 'm'))
            return fail("no event type (d, u or m)");
        ++pos;
        if (!scanNumber(text, pos)) return fail("no x coordinate");
        if (pos >= text.size() || text[pos] != ',') return fail("no \",\" after the x coordinate");
        ++pos;
        if (!scanNumber(text, pos)) return fail("no y coordinate");
    }
    return std::nullopt;
}

// playback("testIpadRetina") therefore plays whatever text m_szTouches already holds, without
// reading the store.
void CReplay::loadIpadRetinaTest() {}

void CReplay::loadKindleTest() { m_szTouches = builtInKindleTest(); }

void CReplay::loadTest() { m_szTouches = builtInTest(); }

void CReplay::removeFile() {
    if (!m_pSO) return;
    m_pSO->setProperty(FIELD, std::nullopt);
    trace("creplay removeFile flushing");
    m_pSO->flush();
    trace("creplay removeFile flushed");
}

void CReplay::loadFromFile(const std::optional<std::string>& name) {
    // A nullopt name matches none of these and reads the store.
    if (name == "test") return loadTest();
    if (name == "testKindle") return loadKindleTest();
    if (name == "testIpadRetina") return loadIpadRetinaTest();
    if (!m_pSO) return;
    const auto* stored = m_pSO->data.get(FIELD);
    // An absent or null field leaves m_szTouches as it was, so playback then uses the text
    // recorded or loaded before.
    if (!stored || !*stored) return;
    m_szTouches = **stored;
    trace("Loaded: " + *m_szTouches);
    trace("Loaded: " + *m_szTouches);
}

void CReplay::writeStore() {
    if (!m_pSO) return;
    // m_szTouches is passed as it is, including when nothing was ever recorded.
    m_pSO->setProperty(FIELD, m_szTouches);
    trace("creplay savetofile flushing");
    m_pSO->flush();
    trace("creplay savetofile flushed");
}

void CReplay::saveToFile() {
    // With SAVE_EVERY at 5, releases one to four only count and the fifth writes; stop writes a
    // remainder.
    if (++m_nSaveDelay < SAVE_EVERY) return;
    m_nSaveDelay = 0;
    writeStore();
}

// m_aNextTouch is {type letter, frame count, coordinates}: "100,200.5" gives (100, 200.5), "12,"
// gives (12, 0), and a text without a comma gives (0, 0).
flash::geom::Point CReplay::nextTouchPoint() const {
    if (m_aNextTouch.size() < 3) return {};
    const std::string& coords = m_aNextTouch[2];
    const std::size_t comma = coords.find(',');
    if (comma == std::string::npos) return {};
    return {numberOr0(std::string_view(coords).substr(0, comma)),
            numberOr0(std::string_view(coords).substr(comma + 1))};
}

void CReplay::movePointerTo(const flash::geom::Point& p) {
    // Kept for dispatchToCatcher, which builds its event from this point, and as the base
    // updateRecording compares against.
    m_pLastMouse = p;
    if (CG::mouse) CG::mouse->m_pMousePnt = p;
    if (const auto stage = flash::system::Runtime::instance().stage()) stage->setMousePosition(p.x, p.y);
}

void CReplay::dispatchToCatcher(const char* type) {
    if (!CG::mouse || !CG::mouse->m_pMouseClip) return;
    // Held for the dispatch: a listener may dispose the dispatcher.
    const auto catcher = CG::mouse->m_pMouseClip;
    flash::events::MouseEvent e(type, m_pLastMouse.x, m_pLastMouse.y,
                                type == std::string(flash::events::MouseEvent::MOUSE_DOWN));
    flash::display::Stage::dispatchBubbling(*catcher, e);
}

void CReplay::doMouseMove() { movePointerTo(nextTouchPoint()); }

void CReplay::doMouseUp() {
    const flash::geom::Point p = nextTouchPoint();
    // Presses and releases land on whole pixels truncated toward zero, while moves keep their
    // fraction: "12.75,-3.5" presses at (12, -3).
    movePointerTo({std::trunc(p.x), std::trunc(p.y)});
    dispatchToCatcher(flash::events::MouseEvent::MOUSE_UP);
}

void CReplay::doMouseDown() {
    const flash::geom::Point p = nextTouchPoint();
    movePointerTo({std::trunc(p.x), std::trunc(p.y)});
    dispatchToCatcher(flash::events::MouseEvent::MOUSE_DOWN);
}

void CReplay::showFinger() {
    if (!m_pFingerClip || !CG::mouse) return;
    // Shown only while the dispatcher reports a press; its point is moved into the parent's
    // coordinates, or used as it is when there is no parent.
    m_pFingerClip->set_visible(CG::mouse->m_bMouseDown);
    flash::geom::Point p = CG::mouse->m_pMousePnt;
    if (const auto* parent = m_pFingerClip->parent()) p = parent->globalToLocal(p);
    m_pFingerClip->set_x(p.x);
    m_pFingerClip->set_y(p.y);
}

void CReplay::updatePlaying() {
    // A loop rather than the call to itself: every following event with a frame count of 0 comes
    // in this same frame, and a long run of them must not grow the stack.
    while (m_bPlaying && m_aNextTouch.size() == 3 && m_nFrame >= std::atoi(m_aNextTouch[1].c_str())) {
        m_nFrame = 0;
        // A copy, so the comparisons below do not depend on m_aNextTouch staying the same through
        // the dispatch.
        const std::string type = m_aNextTouch[0];
        if (type == "d")
            doMouseDown();
        else if (type == "u")
            doMouseUp();
        else if (type == "m")
            doMouseMove();
        getNextTouch();
        showFinger();
    }
}

void CReplay::getNextTouch() {
    m_aNextTouch.clear();
    // An empty queue ends playback.
    if (m_aTouches.empty()) {
        stop();
        return;
    }
    const std::string piece = std::move(m_aTouches.front());
    m_aTouches.pop_front();
    // The frame count runs up to the type letter; the coordinates follow it.
    std::size_t letter = 0;
    while (letter < piece.size() && isDigit(piece[letter])) ++letter;
    // A piece with no letter becomes an event with no type that plays at once and does nothing.
    if (letter >= piece.size()) {
        m_aNextTouch = {"", "0", "0,0"};
        return;
    }
    // "12d100,200" gives {"d", "12", "100,200"}.
    m_aNextTouch = {std::string(1, piece[letter]), piece.substr(0, letter), piece.substr(letter + 1)};
}

void CReplay::recordMove(const std::string& type) {
    // The dispatcher's point, already updated by its own listeners; the event's point in
    // m_pLastMouse is used only when there is no dispatcher. With m_nFrame 7 and (12.5, 300), a
    // press appends "f7d12.5,300".
    const flash::geom::Point p = CG::mouse ? CG::mouse->m_pMousePnt : m_pLastMouse;
    m_szTouches = m_szTouches.value_or("") + "f" + std::to_string(m_nFrame) + type + coordinateText(p.x) + "," +
                  coordinateText(p.y);
    // The next event's count starts from this one.
    m_nFrame = 0;
}

void CReplay::updateRecording() {
    if (!CG::mouse || !CG::mouse->m_bMouseDown) return;
    const flash::geom::Point p = CG::mouse->m_pMousePnt;
    // Compared as written, so a move too small to show in the text is not recorded.
    if (coordinateText(p.x) == coordinateText(m_pLastMouse.x) && coordinateText(p.y) == coordinateText(m_pLastMouse.y))
        return;
    recordMove("m");
    // Updated only on a recorded move, so a slow drift builds up until it changes the written
    // text.
    m_pLastMouse = p;
}

void CReplay::onMouseUp(const flash::events::MouseEvent& event) {
    if (!m_bRecording) return;
    m_pLastMouse = {event.stageX, event.stageY};
    recordMove("u");
    // Only releases count toward a store write; presses do not.
    saveToFile();
}

void CReplay::onMouseDown(const flash::events::MouseEvent& event) {
    if (!m_bRecording) return;
    m_pLastMouse = {event.stageX, event.stageY};
    recordMove("d");
}

void CReplay::update() {
    // Counts in every state; record, playback and stop reset it.
    ++m_nFrame;
    if (m_bRecording)
        updateRecording();
    else if (m_bPlaying)
        updatePlaying();
}

void CReplay::clear() {
    stop();
    m_szTouches = "";
    // An emptied recording is written at once, whatever the count of releases.
    m_nSaveDelay = 0;
    writeStore();
}

void CReplay::stop() {
    // Read before the flag is cleared, since the write below depends on it.
    const bool wasRecording = m_bRecording;
    m_nFrame = 0;
    m_bRecording = false;
    m_bPlaying = false;
    m_aTouches.clear();
    m_aNextTouch.clear();
    if (m_pFingerClip) m_pFingerClip->set_visible(false);
    // The releases since the last write would otherwise be lost with the end of the recording.
    if (wasRecording && m_nSaveDelay > 0) {
        m_nSaveDelay = 0;
        writeStore();
    }
}

void CReplay::playback(const std::optional<std::string>& name) {
    // Recording what is being played would feed the text into itself.
    if (m_bRecording) stop();
    // Any earlier queue and fetched event are dropped before the new text is loaded.
    m_nFrame = 0;
    m_aTouches.clear();
    m_aNextTouch.clear();
    loadFromFile(name);
    // No text at all plays as an empty one: it passes the check and stops at the first fetch.
    const std::string text = m_szTouches.value_or("");
    if (const auto fault = checkRecording(text)) {
        trace("creplay playback refused: the recording is damaged (" + *fault + ")");
        stop();
        return;
    }
    m_bPlaying = true;
    // The pieces after each "f"; the text before the first "f" is empty.
    std::size_t start = 0;
    // "f3d1,2f0u1,2" gives the pieces "3d1,2" and "0u1,2". This relies on the checked form: the
    // text starts with "f", and no "f" occurs inside an event.
    while (start < text.size()) {
        const std::size_t end = text.find('f', start + 1);
        const std::size_t to = end == std::string::npos ? text.size() : end;
        m_aTouches.push_back(text.substr(start + 1, to - start - 1));
        start = to;
    }
    // The first event plays once m_nFrame reaches its count.
    getNextTouch();
}

// "null" when nothing was ever recorded or loaded.
void CReplay::traceout() { trace(m_szTouches.value_or("null")); }

void CReplay::record() {
    if (m_bPlaying) stop();
    m_nFrame = 0;
    // New events are appended to the text already held; clear empties it.
    m_bRecording = true;
}
