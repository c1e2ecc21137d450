/*
 * Rounds to hundredths by scaling, adding one half and flooring.
 */
#include "swf/utils/NumberUtils.h"

#include <cmath>

namespace swfnew::utils {

double NumberUtils::roundPixels20(double x) { return std::floor(x * 100.0 + 0.5) / 100.0; }

} // namespace swfnew::utils
