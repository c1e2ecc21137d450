#include "tools/demo-data/DemoAreas.h"

namespace demodata {

AreaData engineArea() {
    AreaData a;
    a.name = "engine";
    // The mouse catcher: one clip over the whole logical area takes every press (shown at alpha 0).
    a.assets.clips.push_back(clip("CLink_mc", {0, 0, 1363, 768}).withoutCaption());
    // The push buttons' press and release.
    a.sounds = {
        {"SFX/shared/btn_down.ogg", {660}, 60, 0.5},
        {"SFX/shared/btn_up.ogg", {880}, 60, 0.5},
    };
    // The console's font, and the font every caption of the demo libraries names.
    a.fonts = {{"Arial", "DejaVuSans.ttf"}};
    return a;
}

std::vector<AreaData> allAreas() { return {engineArea(), frameworkArea(), houseArea(), groundsArea()}; }

} // namespace demodata
