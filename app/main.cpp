#include "app/layers/GameLayers.h"
#include "engine/app/ApplicationMain.h"
#include "platform/app/Application.h"
#include "platform/backend/sdl/SdlBackend.h"

// The program: every layer of the game, the window the game asks for, then the engine's start-up shell.
int main() {
    quillane::installGameLayers();

    platform::backend::SdlBackend backend;
    platform::app::Application app(backend, ApplicationMain::appConfig());
    return app.run([](platform::app::Application&) { ApplicationMain::start(); });
}
