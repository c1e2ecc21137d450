#include "framework/kit/SceneItem.h"

#include "engine/reflect/CObject.h"

namespace kit {

// MERGE: CItemInScene arrives with the GUI bar.
std::shared_ptr<corecode::CObject> makeSceneItem(std::shared_ptr<flash::display::MovieClip>, const std::string&,
                                                 Action) {
    return nullptr;
}

} // namespace kit
