#pragma once

namespace platform::render {

// The widest steps a pixel kernel may take where the processor has them: one pixel at a time (the
// reference the others are checked against), eight with AVX2, or eight with AVX-512's wider lanes
// and masks. Kernels give the same pixels at either wide width; tests pick each in turn.
enum class Steps { One, Avx2, Avx512 };

// The widest steps up to `widest` this processor runs.
Steps stepsHere(Steps widest);

} // namespace platform::render
