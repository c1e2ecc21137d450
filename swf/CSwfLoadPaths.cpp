// Where a library's bytes come from: a copy in the application storage folder, or the asset library.
#include "swf/CSwf.h"

#include "platform/assets/Assets.h"
#include "platform/flash/net/SharedObject.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/system/FileCopy.h"
#include "platform/flash/utils/ByteArray.h"
#include "platform/flash/utils/Trace.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/timeline/MovieClip2.h"

namespace swfnew {

using flash::utils::trace;

std::optional<std::string> CSwf::saveAssetToAppResourceFolder(const std::string& fileName, bool force) {
    const std::string path = flash::system::ApplicationStorage::directory() + fileName;
    trace("saveAssetToAppResourceFolder : resource folder: " + path);
    // A forced copy is still skipped when the saved one matches the packaged file in size and time.
    if (force) trace("saveAssetToAppResourceFolder : checking the saved copy against the packaged file.");
    // Writing a tiny store first makes sure the storage folder exists. Saves are written in the
    // background: it is waited for only when a copy is about to go into that folder.
    const auto dummy = flash::net::SharedObject::getLocal("dummy");
    if (dummy) {
        dummy->setProperty("any", std::string("string"));
        dummy->flush();
    }
    if (!force && flash::system::FileCopy::isRegularFile(path)) {
        trace("saveAssetToAppResourceFolder : asset is already saved.");
        return path;
    }
    if (dummy) dummy->waitForWrites();
    const auto source = platform::assets::Assets::getPath("assets/" + fileName);
    if (!source) return std::nullopt;
    std::string error;
    switch (flash::system::FileCopy::copyIfChanged(source->string(), path, false, error)) {
        case flash::system::FileCopy::Result::AlreadyCurrent:
            // Copying a large unchanged library at every start would only wear the disk.
            trace("saveAssetToAppResourceFolder : asset is already saved.");
            return path;
        case flash::system::FileCopy::Result::Copied:
            trace("saveAssetToAppResourceFolder : saving swf [" + fileName + "] to app data folder.");
            return path;
        case flash::system::FileCopy::Result::Failed:
            trace("saveAssetToAppResourceFolder : " + error);
            return std::nullopt;
    }
    return std::nullopt;
}

bool CSwf::loadFromAppDataFolder(const std::string& fileName, LoadedCallback loaded, bool force) {
    const auto path = saveAssetToAppResourceFolder(fileName, force);
    if (path) {
        trace("loadFromAppDataFolder : loading swf [" + *path + "] from app data folder.");
        return loadFromFile(*path, std::move(loaded));
    }
    trace("Error in loadFromAppDataFolder, could not copy file to App resource folder, loading from assets instead.");
    return loadFromAssetFolder(fileName, std::move(loaded));
}

bool CSwf::loadFromAssetFolder(const std::string& fileName, LoadedCallback loaded) {
    auto bytes = platform::assets::Assets::getBytes("assets/" + fileName);
    if (!bytes) {
        trace("Error - cannot open SWF file from assets folder : " + fileName);
        return false;
    }
    return loadFromByteArray(std::move(bytes->bytes()), std::move(loaded));
}

std::shared_ptr<movieclip2::MovieClip2> CSwf::getMovieClip(const std::string& name, bool preloadImages) const {
    auto def =
        std::dynamic_pointer_cast<dictionaryObjects::movieClipDef::CMovieClipDef>(getObjectFromDictionaryByName(name));
    if (!def) return nullptr;
    auto clip = std::make_shared<movieclip2::MovieClip2>();
    clip->linkWithMovieClipDef(def);
    if (preloadImages) def->preloadAllImages();
    clip->init();
    return clip;
}

} // namespace swfnew
