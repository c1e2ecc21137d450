/*
 * Connects the platform's application start to the game. appConfig copies the constant package and
 * window values into the platform's config. The start callback sets the stage's alignment and
 * scaling, chooses the working directory, builds the asset list from that folder and then creates
 * the document class. The directory has to be settled before Assets::init, because the asset list
 * is read from the current folder.
 */
#include "engine/app/ApplicationMain.h"

#include "engine/app/CContainerClass.h"
#include "platform/assets/Assets.h"
#include "platform/flash/display/Stage.h"
#include "platform/flash/system/Runtime.h"
#include "platform/flash/system/WorkingDirectory.h"
#include "platform/flash/utils/Trace.h"

#include <optional>
#include <string>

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

void ApplicationMain::startWithDataIn(const std::string& folder) {
    const auto stage = flash::system::Runtime::instance().stage();
    stage->align = "TL";
    stage->scaleMode = "noScale";
    if (folder.empty()) {
        setWorkingDirectoryToExecutable();
    } else {
        std::string why;
        // A failed change only leaves a trace, and start-up goes on in whatever folder is current.
        if (!flash::system::WorkingDirectory::change(folder, why))
            flash::utils::trace("ApplicationMain: could not change to the data folder " + folder + ": " + why);
    }
    // The asset library lists the packaged files of the folder the game runs from.
    platform::assets::Assets::init(flash::system::WorkingDirectory::current());
    CContainerClass::main();
}

// Reports whether the change took effect; startWithDataIn ignores the result and starts anyway.
bool ApplicationMain::setWorkingDirectoryToExecutable() {
    using flash::system::WorkingDirectory;
    std::string why;
    const std::optional<std::string> folder = WorkingDirectory::executableFolder(why);
    // Failing to find the folder and failing to enter it end in the same trace line.
    if (!folder || !WorkingDirectory::change(*folder, why)) {
        flash::utils::trace("ApplicationMain: could not change to the program's folder: " + why);
        return false;
    }
    return true;
}
