// Where a library's bytes come from: a copy in the application storage folder, or the asset library.
#include "swf/CSwf.h"

#include "platform/assets/Assets.h"
#include "platform/flash/net/SharedObject.h"
#include "platform/flash/net/SolWriter.h"
#include "platform/flash/system/ApplicationStorage.h"
#include "platform/flash/system/FileCopy.h"
#include "platform/flash/utils/ByteArray.h"
#include "platform/flash/utils/Trace.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/timeline/MovieClip2.h"

#include <filesystem>

namespace swfnew {

using flash::utils::trace;

CSwf::~CSwf() {
    if (m_nCopyJob) flash::net::SolWriter::instance().forget(m_nCopyJob);
}

std::optional<CSwf::AppDataCopy> CSwf::startAppDataCopy(const std::string& fileName, bool force) {
    using flash::system::FileCopy;
    const std::string folder = flash::system::ApplicationStorage::directory();
    const std::string path = folder + fileName;
    trace("saveAssetToAppResourceFolder : resource folder: " + path);
    // A forced copy is still skipped when the saved one matches the packaged file in size and time.
    if (force) trace("saveAssetToAppResourceFolder : checking the saved copy against the packaged file.");
    // The tiny store stands for "the storage folder is in use"; like every save it is written in
    // the background, ahead of the copy below, and nothing here waits for it.
    if (const auto dummy = flash::net::SharedObject::getLocal("dummy")) {
        dummy->setProperty("any", std::string("string"));
        dummy->flush();
    }
    if (!force && FileCopy::isRegularFile(path)) {
        trace("saveAssetToAppResourceFolder : asset is already saved.");
        return AppDataCopy{path, std::nullopt};
    }
    const auto source = platform::assets::Assets::getPath("assets/" + fileName);
    if (!source) return std::nullopt;
    if (FileCopy::isCurrent(source->string(), path)) {
        // Copying a large unchanged library at every start would only wear the disk.
        trace("saveAssetToAppResourceFolder : asset is already saved.");
        return AppDataCopy{path, std::nullopt};
    }
    // Made here (no sync, so it is quick) so that a folder that can never hold the copy is known now.
    if (!flash::net::SharedObject::mkdir(std::filesystem::path(path).parent_path().string())) return std::nullopt;
    trace("saveAssetToAppResourceFolder : saving swf [" + fileName + "] to app data folder.");
    // Copying and syncing a large library takes seconds: the writer does it while the game starts.
    auto& writer = flash::net::SolWriter::instance();
    if (m_nCopyJob) writer.forget(m_nCopyJob);
    m_nCopyJob = flash::net::SolWriter::newOwner();
    m_szCopyName = fileName;
    writer.submit({m_nCopyJob, path, std::nullopt, std::nullopt, source->string()});
    return AppDataCopy{path, source->string()};
}

std::optional<std::string> CSwf::saveAssetToAppResourceFolder(const std::string& fileName, bool force) {
    const auto copy = startAppDataCopy(fileName, force);
    if (!copy) return std::nullopt;
    return copy->path;
}

void CSwf::pollAppDataCopy() {
    if (!m_nCopyJob) return;
    auto& writer = flash::net::SolWriter::instance();
    const auto state = writer.state(m_nCopyJob);
    if (state.pending || state.finished == 0) return;
    if (state.failed)
        trace("saveAssetToAppResourceFolder : the copy of swf [" + m_szCopyName + "] failed: " + state.error +
              "; the packaged file is used until a later start copies it.");
    else
        trace("saveAssetToAppResourceFolder : swf [" + m_szCopyName + "] is saved in the app data folder.");
    writer.forget(m_nCopyJob);
    m_nCopyJob = 0;
}

bool CSwf::loadFromAppDataFolder(const std::string& fileName, LoadedCallback loaded, bool force) {
    const auto copy = startAppDataCopy(fileName, force);
    if (copy && copy->packagedPath) {
        // The packaged file holds the same bytes as the copy being written; the next start reads the copy.
        trace("loadFromAppDataFolder : loading swf [" + *copy->packagedPath + "] while its copy is being saved.");
        return loadFromFile(*copy->packagedPath, std::move(loaded));
    }
    if (copy) {
        trace("loadFromAppDataFolder : loading swf [" + copy->path + "] from app data folder.");
        return loadFromFile(copy->path, std::move(loaded));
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
