#pragma once
#include "engine/input/CCustomButton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace flash::display {
class DisplayObject;
}

// The GUI bar's back button: each scene points it at the scene that lies behind it. Without a
// target the button is invisible and disabled, and its background is hidden. While the journal
// shows a page it hijacks the button, so a click closes the page instead of leaving the scene.
//
// Made once by the GUI bar: corecode::create<CBacklink>(button clip, background clip).
class CBacklink : public CCustomButton {
    CORECODE_REFLECT
public:
    using HijackFunc = std::function<void()>;

    CBacklink(std::shared_ptr<flash::display::MovieClip> clip,
              std::shared_ptr<flash::display::DisplayObject> background = nullptr);

    // A click: the hijack when set, else GotoScene of the target; nothing without a target.
    void onClicked() override;
    virtual void setLink(const std::optional<std::string>& sceneName, const std::string& transType = "fade");
    virtual void setHijack(HijackFunc func);
    void destructor() override;

    std::optional<std::string> m_szSceneName;
    std::string m_szTransType = "fade";
    HijackFunc m_pHijackFunc;

private:
    std::shared_ptr<flash::display::DisplayObject> m_pBackground;
};
