#pragma once
#include "engine/CTimerCallback.h"
#include "engine/input/MouseFunc.h"
#include "engine/reflect/CObject.h"

#include <functional>
#include <memory>
#include <string>

namespace flash::display {
class MovieClip;
}

// A horizontal slider for one of the player's options: its value 0 ... 1 is the handle's x over a
// 640-pixel track, kept under a key of the persistent progress list. The change callback follows
// the drag; the value is stored when the handle is let go (a release anywhere ends a drag), and
// the effects slider then plays a sample at the new volume.
//
// Made with corecode::create<CSlider>(clip, key, onChange, default): init() places the handle at
// the stored value and registers the listeners and the per-frame callback "slider_" + key.
class CSlider : public corecode::CObject {
    CORECODE_REFLECT
public:
    using ChangeFunc = std::function<void(double)>;

    CSlider(std::shared_ptr<flash::display::MovieClip> clip, std::string key, ChangeFunc changed,
            double defaultValue = 0.5);
    void init() override;

    // Unregisters both listeners and retires the per-frame callback; safe to call twice.
    void destructor() override;
    virtual void update();
    virtual void onMUp(const corecode::SelectedItem& ignored = std::nullopt);
    virtual void onMDown(const corecode::SelectedItem& ignored = std::nullopt);

    static constexpr const char* SFX_KEY = "sfxVol";

    std::shared_ptr<flash::display::MovieClip> m_pClip;
    std::shared_ptr<flash::display::MovieClip> m_pNub;
    std::shared_ptr<flash::display::MovieClip> m_pBar;
    bool m_bDragging = false;
    double m_nFingerX = 0;
    std::string m_szSaveVal;
    ChangeFunc m_cbChanged;
    std::shared_ptr<corecode::CTimerCallback> m_cbTimer;
    int m_nMaxW = 640;
    double m_nVal = 0;

private:
    corecode::MouseFunc downFunc();
    corecode::MouseFunc upFunc();
    double m_default;
};
