#pragma once
#include "framework/transitions/CBlackFader.h"

// The "white" transition: the black fader with a white cover.
class CWhiteFader : public CBlackFader {
    CORECODE_REFLECT
public:
    explicit CWhiteFader(double speed = 0.05, bool stall = false) : CBlackFader(speed, stall, 0xFFFFFF) {}
};
