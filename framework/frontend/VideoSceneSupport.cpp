#include "framework/frontend/VideoSceneSupport.h"

#include "engine/app/CG.h"
#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/BitmapData.h"
#include "swf/timeline/MovieClip2.h"

namespace framework::videoscene {

void addBlackPlate(const std::shared_ptr<swfnew::movieclip2::MovieClip2>& sceneClip) {
    if (!sceneClip) return;
    auto pixel = std::make_shared<flash::display::BitmapData>(1, 1, false, 0xFF000000);
    auto plate = flash::display::create<flash::display::Bitmap>(pixel);
    plate->set_width(CG::stageWidth);
    plate->set_height(CG::stageHeight);
    // At the bottom, so it hides nothing of the scene's own art and takes no press from the hotspot.
    sceneClip->addChildAt(plate, 0);
}

} // namespace framework::videoscene
