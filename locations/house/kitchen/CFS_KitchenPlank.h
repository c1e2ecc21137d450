#pragma once
#include "framework/kit/FrameObject.h"

// One of the planks across the back door as the kitchen shows it ("scene_plankTop", "scene_plankMid",
// "scene_plankBot"): 1 nailed on, 2 taken down in the door's close-up. A picture only.
class CFS_KitchenPlank : public kit::FrameObject {
    CORECODE_REFLECT
public:
    using FrameObject::FrameObject;
};
