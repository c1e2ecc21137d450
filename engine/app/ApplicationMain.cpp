#include "engine/app/ApplicationMain.h"

#include "engine/app/CContainerClass.h"
#include "platform/assets/Assets.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/utils/Trace.h"

#include <filesystem>
#include <system_error>

platform::app::AppConfig ApplicationMain::appConfig() {
    platform::app::AppConfig config;
    config.company = PACKAGE.company;
    config.package = PACKAGE.file;
    config.width = WINDOW.width;
    config.height = WINDOW.height;
    config.fps = WINDOW.fps;
    config.background = WINDOW.background;
    config.title = WINDOW.title;
    config.resizable = WINDOW.resizable;
    return config;
}

void ApplicationMain::start() { startWithDataIn({}); }

void ApplicationMain::startWithDataIn(const std::filesystem::path& folder) {
    const auto stage = flash::system::Runtime::instance().stage();
    stage->align = "TL";
    stage->scaleMode = "noScale";
    if (folder.empty()) {
        setWorkingDirectoryToExecutable();
    } else {
        std::error_code ec;
        std::filesystem::current_path(folder, ec);
        if (ec)
            flash::utils::trace("ApplicationMain: could not change to the data folder " + folder.string() + ": " +
                                ec.message());
    }
    // The asset library lists the packaged files of the folder the game runs from.
    flash::assets::Assets::init(std::filesystem::current_path());
    CContainerClass::main();
}

bool ApplicationMain::setWorkingDirectoryToExecutable() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) std::filesystem::current_path(exe.parent_path(), ec);
    if (ec) {
        flash::utils::trace("ApplicationMain: could not change to the program's folder: " + ec.message());
        return false;
    }
    return true;
}
