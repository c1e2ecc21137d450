/*
 * Shows a laid-out text as a column of bitmap bands under a window of fixed height, drawing only
 * the bands near that window. constructTextField lays out the text and renderToBitmap splits it
 * into bands. scroll moves the band holder between two limits and calls updateBands, which draws,
 * recycles or drops bitmaps. A press on the text starts a drag that the per-frame update follows;
 * a release that moved starts a glide from the average of the last three moves, slowing by one
 * pixel each update. init, setMouseDownClip and destructor call shared_from_this, so they need the
 * object already owned by a shared_ptr.
 */
#include "framework/diary/CScrollingText.h"

#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "engine/input/CMouse.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"
#include "platform/text/TextRasterizer.h"

#include <cmath>
#include <cstdio>

CORECODE_METHODS(CScrollingText, corecode::IReflect, {"update", corecode::method(&CScrollingText::update)},
                 {"destructor", corecode::method(&CScrollingText::destructor)})

namespace {
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// The font file named as the text field's font: "hinttext1.ttf" -> "hinttext1".
std::string fontFileName(const std::string& font) {
    const std::string ext = ".ttf";
    // The check is case-sensitive, and a name that is only ".ttf" is kept whole.
    if (font.size() > ext.size() && font.compare(font.size() - ext.size(), ext.size(), ext) == 0)
        return font.substr(0, font.size() - ext.size());
    return font;
}
} // namespace

CScrollingText::CScrollingText(std::string contents) : m_szContents(std::move(contents)) {}

void CScrollingText::init() {
    // A second init, or one after destructor, registers no further callback.
    if (m_pTimerCB || m_bDestroyed) return;
    m_pTimerCB = corecode::CMainTimer::addCallback(
        "CScrollingText", std::static_pointer_cast<CScrollingText>(shared_from_this()), &CScrollingText::update);
}

corecode::MouseFunc CScrollingText::downListener() {
    return corecode::MouseFunc::bind<&CScrollingText::onMouseDown>(
        std::static_pointer_cast<CScrollingText>(shared_from_this()));
}

corecode::MouseFunc CScrollingText::upListener() {
    return corecode::MouseFunc::bind<&CScrollingText::onMouseUp>(
        std::static_pointer_cast<CScrollingText>(shared_from_this()));
}

std::vector<int> CScrollingText::bandHeights(double textHeight) {
    std::vector<int> bands;
    // An infinite height would never end the loop below.
    if (!std::isfinite(textHeight)) return bands;
    // Example, with B the band height: a text 2.5 B high gives bands of B, B and ceil(0.5 B).
    for (double y = 0; y < textHeight; y += BAND_HEIGHT) {
        // The last band rounds up: truncating would give a band of no pixels (and no bitmap).
        bands.push_back(static_cast<int>(std::ceil(std::min<double>(BAND_HEIGHT, textHeight - y))));
    }
    return bands;
}

void CScrollingText::constructTextField(double width, double height, std::uint32_t colour, double size,
                                        const std::string& font) {
    // The width sets every band's width; the height is the window the scroll limits are measured
    // against.
    m_nBaseWidth = width;
    m_nBaseHeight = height;
    auto field = flash::display::create<flash::text::TextField>();
    flash::text::TextFormat format;
    format.font = fontFileName(font);
    format.size = size;
    // The alpha byte is dropped; only the 0xRRGGBB part colours the text.
    format.color = colour & 0xFFFFFF;
    format.align = flash::text::TextFormatAlign::LEFT;
    field->set_embedFonts(true);
    field->set_selectable(false);
    field->set_multiline(true);
    field->set_wordWrap(true);
    field->set_defaultTextFormat(format);
    // The width first: setting it turns auto-size off.
    field->set_width(width);
    field->set_autoSize(flash::text::TextFieldAutoSize::LEFT);
    // Plain text, and no picture of its own: only the bands below are ever shown.
    field->setText(m_szContents, false);
    m_pTextField = field;
    flash::utils::trace("height: " + number(field->get_height()));
    // Runs after the text is set, so the bands follow the measured height.
    renderToBitmap();
}

void CScrollingText::renderToBitmap() {
    // The old holder leaves with all its band bitmaps; a fresh one replaces it.
    if (m_pCapturedTF && m_pCapturedTF->parent() == this) removeChild(m_pCapturedTF);
    m_pCapturedTF = flash::display::create<flash::display::Sprite>();
    m_aBands.clear();
    m_nTextHeight = 0;
    const auto* field = m_pTextField ? m_pTextField->m_pTextField.get() : nullptr;
    // A width that truncates to 0 gives no bands, so no zero-wide bitmap is ever asked for.
    if (field && static_cast<int>(m_nBaseWidth) > 0) {
        for (const int height : bandHeights(field->height())) {
            // Each band starts where the one before ends. m_nTextHeight totals the rounded
            // heights, so it can exceed the field's height by less than a pixel.
            m_aBands.push_back({m_nTextHeight, height, nullptr});
            m_nTextHeight += height;
        }
    }
    // Every band is as wide as the text.
    const double width = m_aBands.empty() ? 0 : static_cast<int>(m_nBaseWidth);
    m_pCapturedTF->set_x(CG::stageWidth * 0.5 - width * 0.5);
    addChild(m_pCapturedTF);
    // The holder's resting y: here the first line is at the window's top, and both scroll limits
    // are measured from it.
    m_nTopOfTF = m_pCapturedTF->y();
    updateBands();
}

std::shared_ptr<flash::display::Bitmap> CScrollingText::drawBand(const Band& band,
                                                                 std::shared_ptr<flash::display::Bitmap> reuse) const {
    const auto* field = m_pTextField ? m_pTextField->m_pTextField.get() : nullptr;
    std::shared_ptr<flash::display::BitmapData> pixels = reuse ? reuse->bitmapData() : nullptr;
    // All bands share one width, so only the height is compared. A mismatch drops the reuse, and
    // the caller then swaps the display objects.
    if (pixels && pixels->height() == band.height) {
        pixels->fillRect(pixels->rect(), 0x00FFFFFF);
    } else {
        reuse = nullptr;
        pixels =
            std::make_shared<flash::display::BitmapData>(static_cast<int>(m_nBaseWidth), band.height, true, 0x00FFFFFF);
    }
    if (field && pixels->valid()) {
        // Drawn straight from the laid-out text, only the rows of this band.
        const platform::text::PixelTarget target{reinterpret_cast<std::uint8_t*>(pixels->data()), pixels->width(),
                                                 pixels->height(), pixels->stride()};
        platform::text::RasterParams params;
        // Shifting up by band.top puts the text's row band.top on this bitmap's row 0.
        params.y = -band.top;
        field->renderTo(target, params);
        pixels->markChanged();
    }
    auto bitmap =
        reuse ? reuse : std::make_shared<flash::display::Bitmap>(pixels, flash::display::PixelSnapping::AUTO, true);
    bitmap->set_y(band.top);
    return bitmap;
}

void CScrollingText::updateBands() {
    if (!m_pCapturedTF || m_aBands.empty()) return;
    // The rows of the text in the window, and a screen's height either side of it (the text shows
    // above and below its window, under the page's edges, and a glide moves tens of pixels a frame).
    const double reach = CG::stageHeight > 0 ? CG::stageHeight : 768;
    // The holder moves up as the text scrolls, so this is the window's top in text coordinates.
    // Example: holder at m_nTopOfTF - 500 gives 500, and bands overlapping 500 - reach to 500 +
    // m_nBaseHeight + reach are kept.
    const double windowTop = m_nTopOfTF - m_pCapturedTF->y();
    const double from = windowTop - reach, to = windowTop + m_nBaseHeight + reach;
    const auto isNear = [&](const Band& band) { return band.top + band.height > from && band.top < to; };
    // Bands left behind give their bitmaps to the bands coming near: no new memory while scrolling.
    std::vector<std::shared_ptr<flash::display::Bitmap>> spare;
    // Far bands are released before any band is drawn, so their bitmaps can serve the bands that
    // now need one.
    for (Band& band : m_aBands) {
        if (band.bitmap && !isNear(band)) {
            spare.push_back(std::move(band.bitmap));
            band.bitmap = nullptr;
        }
    }
    for (Band& band : m_aBands) {
        if (band.bitmap || !isNear(band)) continue;
        std::shared_ptr<flash::display::Bitmap> reuse;
        if (!spare.empty()) {
            reuse = std::move(spare.back());
            spare.pop_back();
        }
        // A reused bitmap is already a child of the holder; only a new one must be added.
        const bool shown = reuse != nullptr;
        band.bitmap = drawBand(band, reuse);
        // drawBand returned a new bitmap because the heights differed, so the spare leaves the
        // holder and the new one joins it. A reused bitmap stays a child and is only moved.
        if (band.bitmap != reuse) {
            if (shown) m_pCapturedTF->removeChild(reuse);
            m_pCapturedTF->addChild(band.bitmap);
        }
    }
    // Spares nobody took leave the display.
    for (const auto& bitmap : spare) m_pCapturedTF->removeChild(bitmap);
}

void CScrollingText::setMouseDownClip() {
    if (!CG::mouse || m_bDestroyed) return;
    // The press is tied to this text; the release is registered without a target.
    CG::mouse->registerMDownListener(std::static_pointer_cast<CScrollingText>(shared_from_this()), downListener());
    CG::mouse->registerMUpListener(nullptr, upListener());
}

void CScrollingText::update() {
    // While a glide runs, the drag is not followed; a new press ends the glide.
    if (m_bEasing) {
        updateEasing();
    } else if (m_bScroll) {
        updateScrolling();
    }
}

void CScrollingText::updateScrolling() {
    // Moves by the pointer's change since the last update, then keeps the new position for the
    // next one.
    scroll(calculateMouseChange());
    recordOldMousePosition();
}

void CScrollingText::onMouseDown(const corecode::SelectedItem& /*item*/) {
    recordOldMousePosition();
    m_nDirection = 0;
    m_nEaseValue = 0;
    m_bEasing = false;
    m_bScroll = true;
}

void CScrollingText::onMouseUp(const corecode::SelectedItem& /*item*/) {
    // A release with no press on this text is ignored.
    if (!m_bScroll) return;
    m_bScroll = false;
    // The old position stays as it was, so the glide's first step sees this same move.
    if (static_cast<int>(calculateMouseChange()) != 0) m_bEasing = true;
}

double CScrollingText::pointerY() const {
    const auto stage = flash::system::Runtime::instance().stage();
    if (!stage) return 0;
    // In this text's own coordinates; without a stage it is 0.
    return globalToLocal(flash::geom::Point(stage->stageMouseX(), stage->stageMouseY())).y;
}

void CScrollingText::recordOldMousePosition() { m_nOldMouseY = pointerY(); }

double CScrollingText::calculateMouseChange() {
    // Each nonzero change joins the history for its sign; a zero change joins neither.
    const double change = pointerY() - m_nOldMouseY;
    if (change > 0) {
        addToAverageArray(m_aAveragePosScrolls, change);
    } else if (change < 0) {
        addToAverageArray(m_aAverageNegScrolls, change);
    }
    return change;
}

void CScrollingText::addToAverageArray(std::vector<double>& list, double value) {
    list.push_back(value);
    while (list.size() > 3) list.erase(list.begin());
}

double CScrollingText::getAverageScroll(const std::vector<double>& list) const {
    if (list.empty()) return 0;
    double sum = 0;
    for (const double v : list) sum += v;
    return sum / static_cast<double>(list.size());
}

bool CScrollingText::scroll(double amount) {
    // A zero, NaN or infinite amount, or a missing holder, moves nothing and returns false.
    if (amount == 0 || !std::isfinite(amount) || !m_pCapturedTF) return false;
    const double height = m_nTextHeight;
    // A text no taller than its window stays with its first line at the top.
    if (height <= m_nBaseHeight) {
        m_pCapturedTF->set_y(m_nTopOfTF);
        return false;
    }
    double y = m_pCapturedTF->y() + amount;
    bool free = true;
    // A positive amount moves the text down, but never with its first line below m_nTopOfTF. A
    // negative one stops the last line at the window's bottom. Example: height 1000, window 400,
    // top 100 gives a lowest y of -500. Stopping at an edge returns false, which ends a glide.
    if (amount > 0 && y > m_nTopOfTF) {
        y = m_nTopOfTF;
        free = false;
    } else if (amount < 0 && y + height < m_nTopOfTF + m_nBaseHeight) {
        y = m_nTopOfTF + m_nBaseHeight - height;
        free = false;
    }
    m_pCapturedTF->set_y(y);
    updateBands();
    return free;
}

void CScrollingText::updateEasing() {
    // 0 marks a glide's first step. The old position was kept at release, so this change is the
    // release move, and its sign picks which average to start from.
    if (m_nEaseValue == 0) {
        const double change = calculateMouseChange();
        m_nEaseValue = getAverageScroll(change >= 0 ? m_aAveragePosScrolls : m_aAverageNegScrolls);
    }
    // The direction is fixed once per glide, from the starting speed's sign.
    if (m_nDirection == 0) m_nDirection = m_nEaseValue > 0 ? 1 : (m_nEaseValue < 0 ? -1 : 0);
    // The speed loses one pixel per update. Example: an average of 8 scrolls 7, 6 and so on to 1,
    // 28 px in all; at 0 the glide stops.
    m_nEaseValue -= m_nDirection;
    m_bEasing = scroll(m_nEaseValue);
    // A speed under one pixel, such as 0.5, is still applied once before the glide stops.
    if (static_cast<int>(m_nEaseValue) == 0) m_bEasing = false;
    if (!m_bEasing) {
        m_nDirection = 0;
        m_nEaseValue = 0;
    }
}

void CScrollingText::destructor() {
    // A second call does nothing.
    if (m_bDestroyed) return;
    m_bDestroyed = true;
    if (CG::mouse) {
        // Removes the same target and listener kinds that setMouseDownClip registered.
        CG::mouse->unregisterMDownListener(std::static_pointer_cast<CScrollingText>(shared_from_this()),
                                           downListener());
        CG::mouse->unregisterMUpListener(nullptr, upListener());
    }
    if (m_pTimerCB) m_pTimerCB->destructor();
    m_pTimerCB = nullptr;
    // Both flags cleared, so any later update call does nothing.
    m_bScroll = false;
    m_bEasing = false;
}
