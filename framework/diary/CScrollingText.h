#pragma once
#include "engine/CTimerCallback.h"
#include "engine/input/MouseFunc.h"
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/MovieClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace flash::display {
class Bitmap;
class Sprite;
} // namespace flash::display
namespace flash::text {
class TextField;
}

// The scrollable text of a journal page. The text is laid out once in a text field that is never
// shown and drawn into bitmaps at most 255 pixels high; scrolling moves the sprite that holds them
// and never lays out text again. Only the bands within a screen's height of the window are kept
// as bitmaps (a band is drawn when it comes that near and dropped when it leaves), so a page of
// thousands of words opens at once and holds a few megabytes, not a hundred. It scrolls by dragging (with a glide after
// the release, its speed the mean of the last three moves in that direction, one pixel per frame slower each frame) and
// by scroll() from the page's arrows, always between two limits: the first line at the top of the window and the last
// line at its bottom.
//
// Made with flash::display::create<CScrollingText>(contents): init() registers the per-frame
// callback "CScrollingText". Then constructTextField() and setMouseDownClip().
class CScrollingText : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    static constexpr int BAND_HEIGHT = 255;

    explicit CScrollingText(std::string contents);
    void init();

    // Retires the per-frame callback and the pointer listeners; safe to call twice.
    virtual void destructor();
    // Moves the text by the amount, held between its limits; true when it moved freely.
    virtual bool scroll(double amount);
    virtual void updateEasing();
    virtual void updateScrolling();
    virtual void update();
    virtual void onMouseUp(const corecode::SelectedItem& item);
    virtual void onMouseDown(const corecode::SelectedItem& item);
    virtual double getAverageScroll(const std::vector<double>& list) const;
    virtual void addToAverageArray(std::vector<double>& list, double value);
    virtual double calculateMouseChange();
    virtual void recordOldMousePosition();
    virtual void renderToBitmap();
    virtual void constructTextField(double width, double height, std::uint32_t colour = 0xECE1CD, double size = 14,
                                    const std::string& font = "Arial.ttf");
    virtual void setMouseDownClip();

    // The heights of the bands a text of that height is drawn into: 255 each, the last one what
    // is left, rounded up (so a fraction of a pixel still gets its band).
    static std::vector<int> bandHeights(double textHeight);

    std::string m_szContents;
    std::shared_ptr<flash::text::TextField> m_pTextField;
    std::shared_ptr<flash::display::Sprite> m_pCapturedTF;
    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    double m_nBaseWidth = 0;
    double m_nBaseHeight = 0;
    bool m_bScroll = false;
    bool m_bEasing = false;
    double m_nOldMouseY = 0;
    double m_nTopOfTF = 0;
    double m_nEaseValue = 0;
    int m_nDirection = 0;
    std::vector<double> m_aAveragePosScrolls;
    std::vector<double> m_aAverageNegScrolls;

    // The text's height: what the bands cover.
    double textHeight() const { return m_nTextHeight; }

private:
    struct Band {
        double top = 0;
        int height = 0;
        std::shared_ptr<flash::display::Bitmap> bitmap; // null while the band is far from the window
    };
    // Draws the bands near the window that have no bitmap yet and drops those far from it.
    void updateBands();
    // The band's bitmap, drawn into the given one when it has the band's size, else into a new one.
    std::shared_ptr<flash::display::Bitmap> drawBand(const Band& band,
                                                     std::shared_ptr<flash::display::Bitmap> reuse) const;
    std::vector<Band> m_aBands;
    double m_nTextHeight = 0;

    // The pointer's y in this clip's coordinates, so a drag follows the pointer at any window size.
    double pointerY() const;
    corecode::MouseFunc downListener();
    corecode::MouseFunc upListener();
    bool m_bDestroyed = false;
};
