#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/audio/Mixer.h"
#include "platform/flash/system/Runtime.h"

#include <algorithm>

namespace platform::backend {

using flash::display::StageDisplayState;

HeadlessBackend::HeadlessBackend(int screenWidth, int screenHeight)
    : m_screenWidth(std::max(1, screenWidth)), m_screenHeight(std::max(1, screenHeight)) {}

HeadlessBackend::~HeadlessBackend() { close(); }

bool HeadlessBackend::open(const app::AppConfig& config) {
    auto& runtime = flash::system::Runtime::instance();
    // Keep the time already reached, so the clock never runs backwards.
    if (!runtime.steppedClock()) runtime.useSteppedClock(runtime.now());
    m_width = m_windowedWidth = config.width;
    m_height = m_windowedHeight = config.height;
    m_frameMs = 1000.0 / config.fps;
    m_fullScreen = false;
    m_queue.clear();
    // No device pulls the mixer here: it is pumped by the loop from the stepped clock. An output a
    // test attached itself (a capture) stays.
    auto& mixer = audio::Mixer::instance();
    if (mixer.output().pullsItself()) mixer.attach(nullptr);
    m_open = true;
    return true;
}

void HeadlessBackend::close() { m_open = false; }

void HeadlessBackend::pollEvents(std::vector<app::InputEvent>& out) {
    out.insert(out.end(), m_queue.begin(), m_queue.end());
    m_queue.clear();
}

void HeadlessBackend::resizeWindow(int width, int height) {
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_queue.push_back(app::InputEvent::resize(m_width, m_height));
}

StageDisplayState HeadlessBackend::setDisplayState(StageDisplayState wanted) {
    const bool full = wanted != StageDisplayState::NORMAL;
    if (full == m_fullScreen) return wanted;
    if (full) {
        m_windowedWidth = m_width;
        m_windowedHeight = m_height;
        resizeWindow(m_screenWidth, m_screenHeight);
    } else {
        resizeWindow(m_windowedWidth, m_windowedHeight);
    }
    m_fullScreen = full;
    return wanted;
}

void HeadlessBackend::waitForNextFrame() { flash::system::Runtime::instance().advanceTime(m_frameMs); }

} // namespace platform::backend
