#include "framework/diary/CDiary.h"

#include "engine/CFunctions.h"
#include "engine/CLayerManager.h"
#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "engine/input/CCustomButton.h"
#include "engine/input/CMouse.h"
#include "framework/diary/CDiaryData.h"
#include "framework/diary/CDiaryManager.h"
#include "framework/diary/CScrollingText.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/MovieClip.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

#include <cstdio>

CORECODE_METHODS(CDiary, corecode::CObject, {"update", corecode::method(&CDiary::update)},
                 {"openDiary", corecode::method(&CDiary::openDiary)},
                 {"closeDiary", corecode::method(&CDiary::closeDiary)})

namespace {
constexpr const char* kPageLayer = "diaries";
constexpr const char* kBlockerLayer = "diaries_blocker";
constexpr double kTextMargin = 50;

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// A 1 x 1 bitmap of one colour, stretched over the whole stage.
std::shared_ptr<flash::display::Bitmap> stageCover(std::uint32_t argb) {
    auto bitmap =
        std::make_shared<flash::display::Bitmap>(std::make_shared<flash::display::BitmapData>(1, 1, true, argb));
    bitmap->set_width(CG::stageWidth);
    bitmap->set_height(CG::stageHeight);
    return bitmap;
}

std::shared_ptr<flash::display::MovieClip> childClip(const std::shared_ptr<flash::display::MovieClip>& parent,
                                                     const std::string& name) {
    auto child = std::dynamic_pointer_cast<flash::display::MovieClip>(parent->getChildByName(name));
    if (!child) flash::utils::trace("CDiary: the page art has no " + name);
    return child;
}
} // namespace

CDiary::CDiary(std::shared_ptr<CDiaryData> entry) : m_pDiaryData(std::move(entry)) { m_nTFWidth = 500; }

void CDiary::init() {
    if (CG::assetLoader) m_pButtonClip = CG::assetLoader->getMovieClip("assets:CBaseDiary");
    // The loader has traced the missing symbol; the page stays empty.
    if (!m_pButtonClip) return;
    m_pButtonClip->set_x(CG::stageWidth * 0.5 - m_pButtonClip->width() * 0.5);
    m_pButtonClip->set_y(CG::stageHeight * 0.5 - m_pButtonClip->height() * 0.5);
    assignElements();
    m_pTimerCB = corecode::CMainTimer::addCallback("CDiary", self<CDiary>(), &CDiary::update);
}

void CDiary::assignElements() {
    if (!m_pButtonClip) return;
    m_mcTopGradient = childClip(m_pButtonClip, "top_gradient");
    m_mcBottomGradient = childClip(m_pButtonClip, "bottom_gradient");
    // The arrows act while held, so they need no click callback.
    if (const auto up = childClip(m_pButtonClip, "btn_up")) m_btnUpArrow = corecode::create<CCustomButton>(up);
    if (const auto down = childClip(m_pButtonClip, "btn_down")) m_btnDownArrow = corecode::create<CCustomButton>(down);

    m_pTextContainer = flash::display::create<flash::display::Sprite>();
    addFadedBackground(m_pTextContainer);
    // The art lies over the text, so paper it shows behind the text (a child "paper") is taken out
    // and put under the text, where it stays in place; art without one shows the dimmed scene there.
    if (const auto paper = childClip(m_pButtonClip, "paper")) {
        paper->set_x(m_pButtonClip->x() + paper->x());
        paper->set_y(m_pButtonClip->y() + paper->y());
        m_pTextContainer->addChild(paper);
    }

    // Measured before addBars moves the gradients out of the art.
    const double windowHeight =
        m_mcBottomGradient ? m_mcBottomGradient->y() - kTextMargin : m_pButtonClip->height() - 2 * kTextMargin;
    const double textTop = (m_mcTopGradient ? m_mcTopGradient->height() : 0) + kTextMargin;

    m_pScrollingText = flash::display::create<CScrollingText>(m_pDiaryData ? m_pDiaryData->m_szContents : "");
    m_pScrollingText->constructTextField(m_nTFWidth, windowHeight, 0xECE1CD, 40, "hinttext1.ttf");
    m_pScrollingText->setMouseDownClip();
    m_pScrollingText->set_y(textTop);

    m_pTextContainer->addChild(m_pScrollingText);
    addBars(m_pTextContainer);
    m_pTextContainer->addChild(m_pButtonClip);
}

corecode::MouseFunc CDiary::fadeListener() { return corecode::MouseFunc::bind<&CDiary::onFadePressed>(self<CDiary>()); }

void CDiary::addFadedBackground(const std::shared_ptr<flash::display::Sprite>& container) {
    m_pFadeClip = flash::display::create<flash::display::Sprite>();
    m_pFadeClip->addChild(stageCover(0xAA000000));
    m_pFadeClip->set_x(0);
    m_pFadeClip->set_y(0);
    if (container) container->addChildAt(m_pFadeClip, 0);
    if (CG::mouse) CG::mouse->registerMDownListener(m_pFadeClip, fadeListener());
}

void CDiary::onFadePressed(const corecode::SelectedItem& /*item*/) {
    // The page art lies over the background without a listener of its own (one would keep presses
    // from the text under it), so a press on it arrives here and must not close the page.
    if (m_pButtonClip && CG::mouse && m_pButtonClip->isOnStage() &&
        m_pButtonClip->hitTestPoint(CG::mouse->getMouseX(nullptr), CG::mouse->getMouseY(nullptr), true))
        return;
    if (CG::diaryManager) CG::diaryManager->closeDiaryEntry();
}

void CDiary::addBars(const std::shared_ptr<flash::display::Sprite>& container) {
    if (!container) return;
    if (m_mcTopGradient) {
        m_mcTopGradient->set_x(0);
        m_mcTopGradient->set_y(0);
        m_mcTopGradient->set_width(CG::stageWidth);
        container->addChild(m_mcTopGradient);
    }
    if (m_mcBottomGradient) {
        m_mcBottomGradient->set_x(0);
        m_mcBottomGradient->set_y(CG::stageHeight - m_mcBottomGradient->height());
        m_mcBottomGradient->set_width(CG::stageWidth);
        container->addChild(m_mcBottomGradient);
    }
    flash::utils::trace(number(container->height()));
}

bool CDiary::isOpen() const { return m_pTextContainer && m_pTextContainer->parent(); }

void CDiary::openDiary() {
    if (m_bDestroyed) return;
    addClickBlock();
    if (m_pTextContainer && CG::layers && !isOpen()) CG::layers->addChildToLayer(m_pTextContainer, kPageLayer);
}

void CDiary::closeDiary() {
    removeClickBlock();
    if (m_pTextContainer && CG::layers) CG::layers->removeChildFromLayer(m_pTextContainer.get(), kPageLayer);
}

void CDiary::addClickBlock() {
    if (!m_pBlocker) {
        m_pBlocker = flash::display::create<flash::display::Sprite>();
        m_pBlocker->set_name("blocker");
        m_pBlocker->addChild(stageCover(0x00000000));
    }
    // Opening the page that is already open must not register the blocker twice.
    if (m_pBlocker->parent()) return;
    if (CG::layers) CG::layers->addChildToLayer(m_pBlocker, kBlockerLayer);
    if (CG::mouse) CG::mouse->registerMDownListener(m_pBlocker, nullptr);
}

void CDiary::removeClickBlock() {
    if (!m_pBlocker || !m_pBlocker->parent()) return;
    if (CG::layers) CG::layers->removeChildFromLayer(m_pBlocker.get(), kBlockerLayer);
    if (CG::mouse) CG::mouse->unregisterMDownListener(m_pBlocker, nullptr);
}

void CDiary::update() {
    scroll(m_btnUpArrow, SCROLL_STEP);
    scroll(m_btnDownArrow, -SCROLL_STEP);
}

void CDiary::scroll(const std::shared_ptr<CCustomButton>& button, double amount) {
    if (button && button->m_bPressed && m_pScrollingText) m_pScrollingText->scroll(amount);
}

int CDiary::getDiaryNumber() const { return m_pDiaryData ? m_pDiaryData->m_nId : 0; }

void CDiary::destructor() {
    if (m_bDestroyed) return;
    // A page destroyed while open leaves nothing behind: not its page, blocker or listeners.
    closeDiary();
    m_bDestroyed = true;
    if (m_pFadeClip && CG::mouse) CG::mouse->unregisterMDownListener(m_pFadeClip, fadeListener());
    CFunctions::destroyMembers(m_pButtonClip, m_pFadeClip, m_pDiaryData, m_btnUpArrow, m_btnDownArrow, m_mcTopGradient,
                               m_mcBottomGradient, m_pTimerCB, m_pScrollingText, m_pTextContainer, m_pBlocker);
}
