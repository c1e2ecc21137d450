#pragma once
#include "engine/CTimerCallback.h"
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"

#include <memory>

class CCustomButton;
class CDiaryData;
class CScrollingText;
namespace flash::display {
class MovieClip;
class Sprite;
} // namespace flash::display

// One open journal page: the page art "assets:CBaseDiary" centred on the stage over a dimmed
// full-screen background, the page's scrolling text under the art, the art's two gradients
// stretched across the stage where the text passes under the page's edges, and the art's arrows,
// which scroll the text 5 pixels a frame while held. A press on the dimmed background closes the
// page; a press on the page art itself does nothing. While open, a transparent blocker on the layer
// "diaries_blocker" keeps presses from the scene below.
//
// Made with corecode::create<CDiary>(entry): init() builds the page and registers the per-frame
// callback "CDiary". Without the art symbol nothing is built: opening shows nothing.
class CDiary : public corecode::CObject {
    CORECODE_REFLECT
public:
    static constexpr double SCROLL_STEP = 5;

    explicit CDiary(std::shared_ptr<CDiaryData> entry);
    void init() override;

    void destructor() override;
    virtual void removeClickBlock();
    virtual void addClickBlock();
    virtual void addFadedBackground(const std::shared_ptr<flash::display::Sprite>& container);
    virtual void scroll(const std::shared_ptr<CCustomButton>& button, double amount);
    virtual void update();
    virtual void addBars(const std::shared_ptr<flash::display::Sprite>& container);
    virtual void closeDiary();
    virtual void openDiary();
    virtual void assignElements();
    virtual int getDiaryNumber() const;

    // The page is on the layer "diaries".
    bool isOpen() const;

    std::shared_ptr<flash::display::MovieClip> m_pButtonClip;
    std::shared_ptr<flash::display::Sprite> m_pFadeClip;
    std::shared_ptr<CDiaryData> m_pDiaryData;
    std::shared_ptr<CCustomButton> m_btnUpArrow;
    std::shared_ptr<CCustomButton> m_btnDownArrow;
    std::shared_ptr<flash::display::MovieClip> m_mcTopGradient;
    std::shared_ptr<flash::display::MovieClip> m_mcBottomGradient;
    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    std::shared_ptr<CScrollingText> m_pScrollingText;
    std::shared_ptr<flash::display::Sprite> m_pTextContainer;
    std::shared_ptr<flash::display::Sprite> m_pBlocker;
    double m_nTFWidth = 500;

private:
    // The dimmed background's press: closes the page unless the press is on the page art.
    void onFadePressed(const corecode::SelectedItem& item);
    corecode::MouseFunc fadeListener();
    bool m_bDestroyed = false;
};
