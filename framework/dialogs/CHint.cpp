/*
 * The hint dialog. loadHint picks the base clip by whether the hint names a picture, loads that
 * picture, builds the header and body fields, then measure() feeds HintLayout::place, whose result
 * the three set*Pos methods apply as children of the clip. Showing and hiding only move the dialog
 * on and off the stage, so one dialog serves repeated presses. unloadHint and destructor dispose
 * of it.
 */
#include "framework/dialogs/CHint.h"

#include "engine/app/CG.h"
#include "engine/app/TextField.h"
#include "framework/dialogs/CHintData.h"
#include "platform/flash/display/MovieClip.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

#include <cmath>

// Exposes unloadHint and loadHint to reflection by name.
CORECODE_METHODS(CHint, CBaseDlg, {"unloadHint", corecode::method(&CHint::unloadHint)},
                 {"loadHint", corecode::method(&CHint::loadHint)})

namespace {
// The header and the body text use the same size.
constexpr double kTextSize = 42;

void removeFromParent(const std::shared_ptr<flash::display::DisplayObject>& obj) {
    if (obj)
        if (auto* parent = obj->parent()) parent->removeChild(obj.get());
}
} // namespace

// The data may be null; the hint then loads nothing and isAvailable is false.
CHint::CHint(std::shared_ptr<CHintData> data) : m_pHintData(std::move(data)) {}

std::shared_ptr<CHintData> CHint::getHintData() const { return m_pHintData; }

bool CHint::isAvailable() const { return m_pHintData && m_pHintData->m_bAvailable; }

void CHint::setAvailable(bool available) {
    if (m_pHintData) m_pHintData->m_bAvailable = available;
}

// The order matters. The picture and its long flag come before setText, because the text width
// depends on them, and the fields exist before setElementPos measures them. Without a clip, no
// fields are built.
void CHint::loadHint() {
    if (!m_pHintData) return;
    m_pClip = loadBaseClip();
    if (!m_pClip) return;
    if (!m_pHintData->m_szHintImage.empty()) m_pImage = loadImage();
    setText();
    setElementPos();
}

std::shared_ptr<flash::display::MovieClip> CHint::loadBaseClip() {
    // The clip is chosen by whether the data names a picture, not by whether it loads, so a
    // missing picture still gets "CHint".
    m_szDlgName = m_pHintData && !m_pHintData->m_szHintImage.empty() ? "CHint" : "CHint_small";
    if (!CG::assetLoader) return nullptr;
    std::shared_ptr<flash::display::MovieClip> clip = CG::assetLoader->getMovieClip("assets:" + m_szDlgName);
    // The "bg" child, if it is a MovieClip, is held on its current frame.
    if (clip)
        if (const auto bg = std::dynamic_pointer_cast<flash::display::MovieClip>(clip->getChildByName("bg")))
            bg->stop();
    return clip;
}

std::shared_ptr<flash::display::MovieClip> CHint::loadImage() {
    // The flag is reset first, so an earlier picture's value does not carry over.
    m_bLongImage = false;
    if (!m_pHintData || m_pHintData->m_szHintImage.empty() || !CG::assetLoader) return nullptr;
    // A missing picture: the hint is shown without one (the loader has traced it).
    std::shared_ptr<flash::display::MovieClip> image =
        CG::assetLoader->getMovieClip("assets:" + m_pHintData->m_szHintImage);
    if (image) m_bLongImage = HintLayout::isLong(image->width(), image->height());
    return image;
}

void CHint::setText() {
    if (!m_pClip || !m_pHintData) return;
    // The header is a multiline field, auto-sized from its centre.
    m_tfHeader = getTextfield("Hint", 0, 0, kTextSize, 0xECE1CD, "left", "center", true);
    const bool beside = m_pImage && m_bLongImage;
    // The width comes from the clip's width and, only when the picture sits beside the text, from
    // the picture's width.
    const double width = HintLayout::textWidthFor(m_pClip->width(), beside, m_pImage ? m_pImage->width() : 0);
    m_tfText = getTextfield(m_pHintData->m_szHintText, width, 0, kTextSize, 0xECE1CD, "left",
                            beside ? "left" : "center", true, true);
}

// Parts not loaded keep the Sizes defaults; hasImage is set only when a picture loaded.
HintLayout::Sizes CHint::measure() const {
    HintLayout::Sizes s;
    if (m_pClip) {
        s.clipWidth = m_pClip->width();
        s.clipHeight = m_pClip->height();
    }
    if (m_tfHeader) {
        s.headerWidth = m_tfHeader->width();
        s.headerHeight = m_tfHeader->height();
    }
    if (m_tfText) {
        s.textWidth = m_tfText->width();
        s.textHeight = m_tfText->height();
    }
    if (m_pImage) {
        s.hasImage = true;
        s.longImage = m_bLongImage;
        s.imageWidth = m_pImage->width();
        s.imageHeight = m_pImage->height();
    }
    return s;
}

void CHint::setElementPos() {
    // Needs the clip and the body text; without either, nothing is placed or added.
    if (!m_pClip || !m_tfText) return;
    const HintLayout::Result at = HintLayout::place(measure());
    setHeaderTextPos(at);
    setHintTextPos(at);
    setImagePos(at);
}

void CHint::setHeaderTextPos(const HintLayout::Result& at) {
    if (!m_tfHeader || !m_pClip) return;
    m_tfHeader->set_x(at.headerX);
    m_tfHeader->set_y(at.headerY);
    m_pClip->addChild(m_tfHeader);
}

void CHint::setHintTextPos(const HintLayout::Result& at) {
    if (!m_tfText || !m_pClip) return;
    m_tfText->set_x(at.textX);
    m_tfText->set_y(at.textY);
    m_pClip->addChild(m_tfText);
}

// Example: a 300×200 picture with target 150 by width gives factor 0.5, so 150×100. A side or
// target of zero, below zero or NaN leaves it as it is.
void CHint::resizeImage(double target, bool byWidth) {
    if (!m_pImage) return;
    const double side = byWidth ? m_pImage->width() : m_pImage->height();
    if (!(side > 0) || !(target > 0)) return;
    const double factor = target / side;
    const double w = m_pImage->width() * factor;
    const double h = m_pImage->height() * factor;
    m_pImage->set_width(w);
    m_pImage->set_height(h);
}

void CHint::setImagePos(const HintLayout::Result& at) {
    if (!m_pImage || !m_pClip) return;
    // Scales only when the layout's width differs by more than a tiny tolerance. The height
    // follows, since the scaling keeps the proportions.
    if (std::abs(m_pImage->width() - at.imageWidth) > 1e-9) resizeImage(at.imageWidth, true);
    m_pImage->set_x(at.imageX);
    m_pImage->set_y(at.imageY);
    m_pClip->addChild(m_pImage);
}

// Centred, then raised 64 units.
void CHint::showDlg() { showCentred(-64); }

// Unlike the base, this does not dispose, so showDlg can run again.
void CHint::hideDlg() { takeOffStage(); }

// Presses are ignored while hidden. This hides directly and does not use the close callback.
void CHint::onMDown(const corecode::SelectedItem& /*item*/) {
    if (m_bDisplayed && pressOutsideClip()) hideDlg();
}

// Without a clip this does nothing at all. The body text and picture are taken out of the clip
// first; the header stays a child of the clip. The text fields themselves are kept, so destructor
// disposes of them.
void CHint::unloadHint() {
    if (!m_pClip) return;
    removeFromParent(m_tfText);
    removeFromParent(m_pImage);
    hideDlg();
    if (const auto image = std::dynamic_pointer_cast<swfnew::movieclip2::MovieClip2>(m_pImage)) image->destructor();
    m_pImage = nullptr;
    if (const auto clip = std::dynamic_pointer_cast<swfnew::movieclip2::MovieClip2>(m_pClip)) clip->destructor();
    m_pClip = nullptr;
}

// unloadHint runs first; the base destructor then finds nothing left on stage and clears the close
// callback.
void CHint::destructor() {
    unloadHint();
    if (m_tfHeader) m_tfHeader->destructor();
    if (m_tfText) m_tfText->destructor();
    m_tfHeader = nullptr;
    m_tfText = nullptr;
    CBaseDlg::destructor();
}
