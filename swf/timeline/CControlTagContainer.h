#pragma once
#include <memory>

namespace flash::display {
class DisplayObject;
}
namespace swfnew::dictionaryObjects::movieClipDef {
class CPlaceObjectTagDef;
}

namespace swfnew::movieclip2 {

// One occupied depth of the frame a clip shows.
struct CControlTagContainer {
    int m_nDepth = 0;
    int m_nCharacterID = 0;
    // The merged placement of the depth: the adding tag with every later modify or replace folded in.
    std::shared_ptr<const dictionaryObjects::movieClipDef::CPlaceObjectTagDef> m_pControlTag;
    std::shared_ptr<flash::display::DisplayObject> m_pRealObjectInstance;
};

} // namespace swfnew::movieclip2
