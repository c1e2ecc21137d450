#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/CObject.h"

#include <functional>
#include <memory>
#include <string>

namespace flash::display {
class Sprite;
}
namespace flash::text {
class TextField;
}

// The caption bar across the top of the screen, on the layer "bbt": one caption at a time, fully
// visible for 3000 ms, then fading out linearly over 1000 ms, timed by the clock (not by frames).
// A caption with an end callback vanishes at the 3000 ms mark and runs its callback there, once.
// A persistent caption stays until it is replaced, removed or faded early. A caption too long for
// one line grows the bar instead of being cut.
//
// Made once by the start-up with corecode::create<CBbtManager>(): init() builds the bar, puts it on
// its layer and registers the per-frame callback "BBT_update".
class CBbtManager : public corecode::CObject {
    CORECODE_REFLECT
public:
    using EndCallback = std::function<void()>;

    CBbtManager() = default;
    void init() override;

    // Stores the end callback of the current caption; null changes nothing.
    virtual void setBBTEndCB(EndCallback cb);
    // Hides the caption at once; its end callback is dropped without being called.
    virtual void removeBBT();
    virtual void createClip();
    // Ends persistence and starts the last second's fade now (or ends at once when a callback waits).
    virtual void fadeBbtEarly();
    virtual void update();
    // Shows the text of a tag of the text table; the previous caption's end callback is dropped.
    virtual void showText(const std::string& tag, bool persistent = false, EndCallback endCB = nullptr);
    // Shows the text itself; a stored end callback is kept for the new caption.
    virtual void showTextString(const std::string& text, bool persistent = false);
    void destructor() override;

    // The caption shown (empty when none was shown yet) and the bar's alpha.
    std::string text() const;
    double alpha() const;

    std::shared_ptr<flash::display::Sprite> m_pBbtClip;
    std::shared_ptr<flash::display::Sprite> m_pBg;
    std::shared_ptr<flash::text::TextField> m_pTextfield;
    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    int m_nCount = 0;
    int m_nCountMax = 4000;
    int m_nCountFade = 1000;
    int m_nLastTime = 0;
    bool m_bPersistent = false;
    EndCallback m_pBBTEndCB;

private:
    void show(const std::string& text, bool persistent);
    // The field grows to hold every line; the background follows its height.
    void fitToText();
    // Ends the caption: alpha 0, count 0, and the stored callback once.
    void endCaption();
};
