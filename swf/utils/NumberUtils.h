#pragma once

namespace swfnew::utils {

// Rounding of pixel values converted from twips.
class NumberUtils {
public:
    // x rounded to hundredths, halves up (so -0.125 gives -0.12).
    static double roundPixels20(double x);
};

} // namespace swfnew::utils
