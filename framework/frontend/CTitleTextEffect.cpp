#include "framework/frontend/CTitleTextEffect.h"

#include "engine/CFunctions.h"
#include "engine/CMainTimer.h"
#include "engine/UniformRandom.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/DisplayObjectContainer.h"
#include "platform/flash/filters/Filters.h"
#include "platform/flash/geom/Matrix.h"
#include "platform/flash/geom/Rectangle.h"
#include "platform/flash/utils/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <vector>

CORECODE_METHODS(CTitleTextEffect, corecode::CObject, {"update", corecode::method(&CTitleTextEffect::update)},
                 {"addBlurryImage", corecode::method(&CTitleTextEffect::addBlurryImage)})

CTitleTextEffect::CTitleTextEffect(std::shared_ptr<flash::display::DisplayObjectContainer> object)
    : m_pObject(std::move(object)), m_updateCount(std::floor(corecode::UniformRandom::next() * 50)) {}

void CTitleTextEffect::init() {
    m_pTimerCB =
        corecode::CMainTimer::addCallback("CTitleTextEffect", self<CTitleTextEffect>(), &CTitleTextEffect::update);
    addBlurryImage();
}

namespace {
// Blurred copies by the exact pixels they were made from, the most recently used last.
struct KeptGlow {
    int width, height;
    std::vector<std::uint32_t> source;
    std::shared_ptr<flash::display::BitmapData> blurred;
};
constexpr std::size_t kMaxKeptGlows = 8;
constexpr std::size_t kMaxKeptGlowBytes = std::size_t(32) << 20;

std::vector<KeptGlow>& keptGlows() {
    static std::vector<KeptGlow> kept;
    return kept;
}

std::size_t keptBytes(const KeptGlow& k) { return k.source.size() * 4 * 2; }

// The kept blurred copy made from exactly these pixels, now the most recently used; null if none.
std::shared_ptr<flash::display::BitmapData> findKept(const flash::display::BitmapData& picture) {
    auto& kept = keptGlows();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->width != picture.width() || it->height != picture.height() ||
            !std::equal(it->source.begin(), it->source.end(), picture.data()))
            continue;
        KeptGlow hit = std::move(*it);
        kept.erase(it);
        kept.push_back(std::move(hit));
        return kept.back().blurred;
    }
    return nullptr;
}

KeptGlow capture(const std::shared_ptr<flash::display::BitmapData>& picture) {
    const std::size_t count = std::size_t(picture->width()) * std::size_t(picture->height());
    return {picture->width(), picture->height(), std::vector<std::uint32_t>(picture->data(), picture->data() + count),
            picture};
}

void blur(flash::display::BitmapData& picture) {
    picture.applyFilter(picture, picture.rect(), {0, 0}, flash::filters::BlurFilter(8, 8, 2));
}

void keep(KeptGlow made) {
    auto& kept = keptGlows();
    if (keptBytes(made) > kMaxKeptGlowBytes) return;
    kept.push_back(std::move(made));
    std::size_t bytes = 0;
    for (const KeptGlow& k : kept) bytes += keptBytes(k);
    while (kept.size() > kMaxKeptGlows || bytes > kMaxKeptGlowBytes) {
        bytes -= keptBytes(kept.front());
        kept.erase(kept.begin());
    }
}

// The blurred copy of `picture`, made once per distinct picture.
std::shared_ptr<flash::display::BitmapData> blurredCopy(const std::shared_ptr<flash::display::BitmapData>& picture) {
    if (auto hit = findKept(*picture)) return hit;
    KeptGlow made = capture(picture);
    blur(*picture);
    keep(std::move(made));
    return picture;
}
} // namespace

void CTitleTextEffect::clearGlowCache() { keptGlows().clear(); }

std::size_t CTitleTextEffect::glowCacheSize() { return keptGlows().size(); }

double CTitleTextEffect::glowAlpha(double k) {
    return ((std::sin(2 * k) + 1) + (std::sin(k) + 1) + (std::sin(3 * k) + 1)) * 0.125;
}

namespace {
// The object's pixels as the glow is made from them, and where its art starts in the object's
// space; null when it has nothing to glow.
std::shared_ptr<flash::display::BitmapData> pictureOf(flash::display::DisplayObjectContainer& object, double& left,
                                                      double& top) {
    const double w = std::trunc(object.width());
    const double h = std::trunc(object.height());
    // Text art that is empty or not laid out yet has nothing to glow; a bitmap of no area would
    // be refused anyway.
    if (!(w >= 1) || !(h >= 1) || w > flash::display::BitmapData::MAX_SIDE ||
        h > flash::display::BitmapData::MAX_SIDE) {
        flash::utils::trace("CTitleTextEffect: " + object.name() + " has no area to glow");
        return nullptr;
    }
    // The copy starts where the art starts: art drawn about its centre (a logo) would otherwise
    // leave all but one corner out of the copy, and the glow would sit beside the text.
    const flash::geom::Rectangle art = object.getBounds(&object);
    left = std::isfinite(art.x) ? art.x : 0;
    top = std::isfinite(art.y) ? art.y : 0;
    auto data = std::make_shared<flash::display::BitmapData>(int(w), int(h), true, 0x00000000);
    const flash::geom::Matrix toCopy(1, 0, 0, 1, -left, -top);
    data->draw(object, &toCopy);
    return data;
}

std::shared_ptr<flash::display::BitmapData> glowOf(flash::display::DisplayObjectContainer& object, double& left,
                                                   double& top) {
    const auto picture = pictureOf(object, left, top);
    return picture ? blurredCopy(picture) : nullptr;
}
} // namespace

struct CTitleTextEffect::GlowAhead::Work {
    KeptGlow made;
    std::future<void> blurred;
};

CTitleTextEffect::GlowAhead::GlowAhead(std::unique_ptr<Work> work) : m_work(std::move(work)) {}

CTitleTextEffect::GlowAhead::~GlowAhead() {
    // The worker never outlives the pixels it blurs.
    if (m_work && m_work->blurred.valid()) m_work->blurred.wait();
}

void CTitleTextEffect::GlowAhead::finish() {
    if (!m_work || !m_work->blurred.valid()) return;
    m_work->blurred.get();
    keep(std::move(m_work->made));
    m_work.reset();
}

std::unique_ptr<CTitleTextEffect::GlowAhead>
CTitleTextEffect::prepareGlowAhead(flash::display::DisplayObjectContainer& object) {
    double left = 0, top = 0;
    const auto picture = pictureOf(object, left, top);
    if (!picture || findKept(*picture)) return nullptr;
    auto work = std::make_unique<GlowAhead::Work>();
    work->made = capture(picture);
    // The picture is this work's own until finish(): nothing else reads or writes it meanwhile.
    work->blurred = std::async(std::launch::async, [picture] { blur(*picture); });
    return std::make_unique<GlowAhead>(std::move(work));
}

void CTitleTextEffect::addBlurryImage() {
    if (!m_pObject) return;
    double left = 0, top = 0;
    const auto glow = glowOf(*m_pObject, left, top);
    if (!glow) return;
    m_pBlurryImg = std::make_shared<flash::display::Bitmap>(glow, flash::display::PixelSnapping::AUTO, true);
    m_pBlurryImg->set_x(left);
    m_pBlurryImg->set_y(top);
    m_pBlurryImg->set_alpha(glowAlpha(m_updateCount));
    m_pObject->addChildAt(m_pBlurryImg, 0);
}

void CTitleTextEffect::update() {
    if (!m_pObject) return;
    m_updateCount += 0.03;
    if (m_pBlurryImg) m_pBlurryImg->set_alpha(glowAlpha(m_updateCount));
}

void CTitleTextEffect::destructor() {
    CFunctions::destroyMembers(m_pTimerCB);
    m_pObject = nullptr;
}
