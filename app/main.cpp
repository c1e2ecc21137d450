#include "engine/app/ApplicationMain.h"
#include "framework/FrameworkStartup.h"
#include "platform/app/Application.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "swf/SwfStartup.h"

// The program: the window the game asks for, then the engine's start-up shell.
int main() {
    swfnew::installStartupSteps();
    framework::installStartupSteps();

    platform::backend::SdlBackend backend;
    platform::app::Application app(backend, ApplicationMain::appConfig());
    return app.run([](platform::app::Application&) { ApplicationMain::start(); });
}
