#pragma once
#include "engine/reflect/CObject.h"

#include <cstdint>

// The game's seeded random generator (a Park-Miller generator whose product wraps to 32 bits).
class CRandom : public corecode::CObject {
    CORECODE_REFLECT
public:
    // Seeded from the uniform random source.
    CRandom();

    // The sequence goes on unchanged; the start seed takes the current state.
    virtual void reset();
    virtual int integer(double min, double max);
    virtual bool boolean(double chance = 0.5);
    // Named so because "float" is taken in C++.
    virtual double floatRange(double min, double max);
    // The next number, strictly between 0 and 1.
    virtual double random();
    virtual void seed(std::int32_t value);

    std::int32_t _seed = 0;
    std::int32_t _currentSeed = 0;

private:
    void reseedFromSource();
};
