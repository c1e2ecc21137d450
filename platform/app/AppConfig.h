#pragma once
#include <cstdint>
#include <string>

namespace platform::app {

// What the game asks of its window. The backend may get a different size from the OS; the stage
// always takes the size the window really has.
struct AppConfig {
    // Who the game is: names the per-user folder its saves live in.
    std::string company = "Vantrell";
    std::string package = "Quillane";
    int width = 1363;
    int height = 768;
    double fps = 60;
    std::uint32_t background = 0x000000; // RGB
    std::string title = "Quillane";
    bool resizable = true;
    // The height the art is drawn for: a taller window renders at this height and is scaled up
    // when presented, so a frame costs the same at any window size. 0 renders at window size.
    int designHeight = 768;
};

} // namespace platform::app
