/*
 * Records play and stop calls as strings and reports a shared grey 16x9 picture while marked
 * playing. The test's ready and completion events go through post(), which queues a closure on the
 * runtime instead of calling the handler at once. When it runs, the closure calls the handler only
 * if the player still exists and no play() or stop() has changed the generation since it was
 * queued.
 */
#include "platform/backend/headless/FakeVideoPlayer.h"

#include "platform/flash/system/Runtime.h"

#include <algorithm>

namespace platform::backend {
namespace {

// A plain grey picture, so a frame written while a "video" plays shows where it would be.
std::shared_ptr<const video::VideoPicture> greyPicture() {
    static const auto pic = [] {
        auto p = std::make_shared<video::VideoPicture>();
        p->allocate(16, 9);
        p->durationMs = 1000.0 / 30;
        std::fill(p->pixels.get(), p->pixels.get() + p->size(), 0xFF808080u);
        return p;
    }();
    return pic;
}

} // namespace

FakeVideoPlayer::FakeVideoPlayer() {
    // Made last, so the player is complete before it becomes the current one.
    m_replacement = std::make_unique<video::VideoPlayer::Replacement>(*this);
}

FakeVideoPlayer::~FakeVideoPlayer() { m_replacement.reset(); }

void FakeVideoPlayer::setHandlers(std::function<void()> onReady, std::function<void()> onCompleted) {
    m_onReady = std::move(onReady);
    m_onCompleted = std::move(onCompleted);
}

void FakeVideoPlayer::play(const std::string& path) {
    ++m_generation;
    m_calls.push_back("play " + path);
    m_playing = true;
}

void FakeVideoPlayer::stop() {
    ++m_generation;
    m_calls.push_back("stop");
    m_playing = false;
}

std::shared_ptr<const video::VideoPicture> FakeVideoPlayer::picture() const {
    return m_playing ? greyPicture() : nullptr;
}

void FakeVideoPlayer::post(bool completion) {
    // The weak_ptr expires when the player is destroyed, so a late closure returns before touching
    // this. gen is the generation at post time: a completion posted at 3, followed by stop(),
    // which makes it 4, is dropped.
    flash::system::Runtime::instance().post([this, life = std::weak_ptr<int>(m_life), gen = m_generation, completion] {
        if (life.expired() || gen != m_generation) return;
        if (completion) m_playing = false;
        // A copy, so a handler that calls setHandlers does not destroy the function that is
        // running.
        const std::function<void()> handler = completion ? m_onCompleted : m_onReady;
        if (handler) handler();
    });
}

void FakeVideoPlayer::fireCompletion() { post(true); }
void FakeVideoPlayer::fireReady() { post(false); }

std::vector<std::string> FakeVideoPlayer::plays() const {
    std::vector<std::string> out;
    // Keeps only entries starting with "play " and drops those five characters, so "play
    // intro.ogv" gives "intro.ogv".
    for (const std::string& c : m_calls)
        if (c.rfind("play ", 0) == 0) out.push_back(c.substr(5));
    return out;
}

int FakeVideoPlayer::stops() const {
    int n = 0;
    for (const std::string& c : m_calls) n += c == "stop";
    return n;
}

} // namespace platform::backend
