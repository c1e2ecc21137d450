#include "engine/CRandom.h"

#include "engine/UniformRandom.h"
#include "platform/flash/utils/Trace.h"

#include <cmath>

CORECODE_METHODS(CRandom, corecode::CObject)

CRandom::CRandom() { reseedFromSource(); }

void CRandom::reseedFromSource() {
    auto s = static_cast<std::int32_t>(corecode::UniformRandom::next() * 16777215.0);
    // 0 is the one state the generator never leaves.
    if (s == 0) s = 1;
    _seed = _currentSeed = s;
}

void CRandom::reset() { _seed = _currentSeed; }

int CRandom::integer(double min, double max) { return static_cast<int>(std::floor(floatRange(min, max))); }

bool CRandom::boolean(double chance) { return random() < chance; }

double CRandom::floatRange(double min, double max) { return min + random() * (max - min); }

double CRandom::random() {
    if (_currentSeed == 0) {
        // A zero state would give the same tiny number for ever.
        flash::utils::trace("CRandom: state reached 0, reseeding");
        reseedFromSource();
    }
    // The product wraps to 32 bits as the generator always has; it is computed in 64 bits so the
    // wrap is defined, then the remainder keeps the product's sign.
    const std::int64_t wide = static_cast<std::int64_t>(_currentSeed) * 16807;
    const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
    _currentSeed = static_cast<std::int32_t>(wrapped % 2147483647);
    const double x = static_cast<double>(_currentSeed) / 2147483647.0 + 2.33e-10;
    return x >= 0 ? x : -x;
}

void CRandom::seed(std::int32_t value) { _seed = _currentSeed = value; }
