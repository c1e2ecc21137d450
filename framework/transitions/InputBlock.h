#pragma once

// Counts the blocking transitions alive: presses and releases reach no listener while any is,
// so one that ends does not let input through under another that has just begun.
class InputBlock {
public:
    static void acquire();
    static void release();
    static void reset() { s_count = 0; }

private:
    static inline int s_count = 0;
};
