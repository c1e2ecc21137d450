#include "platform/app/Application.h"
#include "platform/backend/sdl/SdlBackend.h"

int main() {
    platform::backend::SdlBackend backend;
    platform::app::Application app(backend, platform::app::AppConfig{});
    return app.run(nullptr);
}
