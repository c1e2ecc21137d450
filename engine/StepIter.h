#pragma once
#include <stdexcept>

// An integer range with a step; the end is never reached.
class StepIter {
public:
    // Throws std::invalid_argument("Must step over the range") for a step of 0.
    StepIter(int start, int end, int step = 1) : start(start), end(end), step(step), current(start) {
        if (step == 0) throw std::invalid_argument("Must step over the range");
    }
    virtual ~StepIter() = default;

    virtual bool hasNext() const { return step > 0 ? current < end : current > end; }
    virtual int next() {
        const int value = current;
        current += step;
        return value;
    }

    int start;
    int end;
    int step;
    int current;
};
