#pragma once
#include "platform/app/AppConfig.h"

#include <cstdint>
#include <string>

// The program's start: the package identity, the window it asks for, and the start callback
// that hands over to the game once the window and its stage exist.
class ApplicationMain {
public:
    struct Package {
        const char* company;
        const char* file;
        const char* packageId;
        const char* version;
    };
    struct Window {
        int width;
        int height;
        int fps;
        std::uint32_t background;
        const char* title;
        // Hardware (8) + allow shaders (128) + resizable (4).
        int flags;
        bool resizable;
        bool fullScreen;
    };
    static constexpr Package PACKAGE{"Vantrell", "Quillane", "com.vantrell.quillane", "1.0.0"};
    static constexpr Window WINDOW{1363, 768, 60, 0x000000, "Quillane", 140, true, false};

    // The package identity and the window as the platform's application takes them.
    static platform::app::AppConfig appConfig();

    // The start callback: top-left alignment without scaling, the working directory set to the
    // executable's folder, then the document class starts the game.
    static void start();
    // The same start with the game's data in `folder` instead of beside the executable (the
    // headless game harness boots tests on their own data this way); an empty folder is start().
    static void startWithDataIn(const std::string& folder);
    // Makes the folder that holds the executable the working directory, so every relative data
    // path starts there. False, with a trace, when it cannot.
    static bool setWorkingDirectoryToExecutable();
};
