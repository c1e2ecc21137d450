#include "engine/app/ApplicationMain.h"
#include "platform/app/Application.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "swf/SwfStartup.h"

// The program: the window the game asks for, then the engine's start-up shell.
int main() {
    swfnew::installStartupSteps();

    platform::app::AppConfig config;
    config.company = ApplicationMain::PACKAGE.company;
    config.package = ApplicationMain::PACKAGE.file;
    config.width = ApplicationMain::WINDOW.width;
    config.height = ApplicationMain::WINDOW.height;
    config.fps = ApplicationMain::WINDOW.fps;
    config.background = ApplicationMain::WINDOW.background;
    config.title = ApplicationMain::WINDOW.title;
    config.resizable = ApplicationMain::WINDOW.resizable;

    platform::backend::SdlBackend backend;
    platform::app::Application app(backend, config);
    return app.run([](platform::app::Application&) { ApplicationMain::start(); });
}
