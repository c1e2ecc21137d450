#pragma once
#include <string>

// The scene change waiting to be started by the scene manager's update.
struct CTempScene {
    std::string szScene;
    std::string szGuiName; // kept with the request; nothing reads it
    std::string szTransitionType;
    double nTransitionSpeed = 0.08;
    bool bCheckForTrans = false;
};
