#pragma once
#include "framework/transitions/CBlackFader.h"

// The "dark" transition, used whenever no scene is current (the first scene at start-up): a black
// cover on the layer "scene" rises (state 1), stays one whole frame (state 2), then a snapshot of
// the layer "scene" goes under the cover on the layer "transitions2" and the midpoint runs
// (state 3); the cover with its snapshot falls (state 4). It does not block input.
class CDarkFader : public CBlackFader {
    CORECODE_REFLECT
public:
    explicit CDarkFader(double speed = 0.05, bool stall = false) : CBlackFader(speed, stall, 0x000000) {}
    void init() override;
    void Update() override;
};
