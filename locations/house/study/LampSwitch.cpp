#include "locations/house/study/LampSwitch.h"

bool LampSwitch::update(double mouseY) {
    if (!held) {
        if (y > top) {
            y -= 10;
            return false;
        }
        if (y == top) {
            lightSet = false;
            return false;
        }
        // Sprung past its rest: only set back to it below. It does not follow a finger that has
        // let go, which could pull it down and toggle the lamp untouched.
    } else {
        y += mouseY - fingerY;
        fingerY = mouseY;
    }
    if (y > bottom) {
        y = bottom;
        if (lightSet) return false;
        lightSet = true;
        return true;
    }
    if (y < top) {
        y = top;
        lightSet = false;
    }
    return false;
}
