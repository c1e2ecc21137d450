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
    // An object made for the depth gets all of it.
    std::shared_ptr<const dictionaryObjects::movieClipDef::CPlaceObjectTagDef> m_pControlTag;
    // The last tag met for the depth, as it is in the file: rebuilding the frame shown applies it again.
    std::shared_ptr<const dictionaryObjects::movieClipDef::CPlaceObjectTagDef> m_pLatestTag;
    // What the tags met since the object was last placed carry (null when none came): an object that
    // already exists takes only these fields, so what game code set on it stays until a tag sets it.
    std::shared_ptr<const dictionaryObjects::movieClipDef::CPlaceObjectTagDef> m_pPendingTag;
    std::shared_ptr<flash::display::DisplayObject> m_pRealObjectInstance;
};

} // namespace swfnew::movieclip2
