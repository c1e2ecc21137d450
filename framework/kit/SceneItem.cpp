/*
 * Makes an in-scene item on a clip under a name and returns it as a plain CObject; the taken
 * callback is set only when it is non-empty.
 */
#include "framework/kit/SceneItem.h"

#include "framework/gui/CItemInScene.h"

namespace kit {

std::shared_ptr<corecode::CObject> makeSceneItem(std::shared_ptr<flash::display::MovieClip> clip,
                                                 const std::string& name, Action onTaken) {
    auto item = corecode::create<CItemInScene>(std::move(clip), name);
    if (onTaken) item->setCB(std::move(onTaken));
    return item;
}

} // namespace kit
