/*
 * Loads SWF libraries and resolves symbol ids against them. Each load path makes a fresh CSwf,
 * registers it under its library name and runs the load through guardedLoad. There, a thrown
 * SWFError or a false result becomes a trace, a lastError text and removal from the list. Lookups
 * split an id at its single colon: the first part chooses the library and the second names the
 * symbol. The loaded callback is stored on the loader and forwarded by onSwfLoaded, so each load
 * replaces the callback set by the one before it.
 */
#include "swf/CAssetLoader.h"

#include "platform/assets/Assets.h"
#include "platform/flash/utils/ByteArray.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CSwf.h"
#include "swf/reader/SWFError.h"
#include "swf/timeline/MovieClip2.h"
#include "swf/utils/CSwfMemoryManager.h"

namespace corecode {

using flash::utils::trace;

namespace {
// Splits at ":" into exactly two parts; anything else names no library symbol.
std::optional<std::pair<std::string, std::string>> splitId(const std::string& id) {
    // "assets:CLobby_scene_mc" gives ("assets", "CLobby_scene_mc"); "a:b:c" and "ab" give nothing,
    // while "assets:" gives an empty symbol name.
    const auto colon = id.find(':');
    if (colon == std::string::npos || id.find(':', colon + 1) != std::string::npos) return std::nullopt;
    return std::make_pair(id.substr(0, colon), id.substr(colon + 1));
}
} // namespace

CAssetLoader::CAssetLoader() { swfnew::utils::CSwfMemoryManager::Init(80); }

std::string CAssetLoader::getSwfNameString(const std::string& fileName) {
    // Strips everything up to the last '/', then any extension of three characters after a dot:
    // "dir/sub/file.swf" becomes "file", while ".swf" has only four characters and stays whole.
    const auto slash = fileName.find_last_of('/');
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    if (name.size() > 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
    return name;
}

std::optional<std::string> CAssetLoader::getAssetString(const std::string& id) {
    const auto parts = splitId(id);
    if (!parts) return std::nullopt;
    return parts->second;
}

void CAssetLoader::onSwfLoaded(swfnew::CSwf& library) {
    if (m_pfnLoadedCB) m_pfnLoadedCB(library);
}

std::shared_ptr<swfnew::CSwf> CAssetLoader::guardedLoad(const std::string& fileName, const std::string& libraryName,
                                                        const std::function<bool(swfnew::CSwf&)>& load) {
    // The library is listed before the load runs, so it can already be found from the loaded
    // callback; it replaces any library of that name, and a failure erases the name entirely.
    auto library = std::make_shared<swfnew::CSwf>();
    m_aSWFList[libraryName] = library;
    m_lastError.clear();
    bool ok = false;
    try {
        ok = load(*library);
    } catch (const swfnew::SWFError& e) {
        // A malformed library never reaches the game: its symbols would be half there.
        m_lastError = e.text();
        trace("CAssetLoader : " + fileName + " : " + e.text());
    }
    if (!ok) {
        // A plain false, such as a file that cannot be opened, gets a generic text.
        if (m_lastError.empty()) m_lastError = "could not load " + fileName;
        trace("CAssetLoader : Error in loadFromAppDataFolder : " + fileName);
        m_aSWFList.erase(libraryName);
        return nullptr;
    }
    return library;
}

std::shared_ptr<swfnew::CSwf> CAssetLoader::loadFromAppDataFolder(const std::string& fileName, LoadedCallback loaded,
                                                                  bool force) {
    trace("CAssetLoader : loadFromAppDataFolder : " + fileName);
    m_pfnLoadedCB = std::move(loaded);
    // The outer lambda holds fileName and force by reference, which is safe because guardedLoad
    // runs it before returning; the inner one reaches whatever callback the loader holds when the
    // library finishes.
    return guardedLoad(fileName, getSwfNameString(fileName), [&](swfnew::CSwf& lib) {
        return lib.loadFromAppDataFolder(
            fileName, [this](swfnew::CSwf& l) { onSwfLoaded(l); }, force);
    });
}

std::shared_ptr<swfnew::CSwf> CAssetLoader::loadSwfFromAssetDir(const std::string& fileName, LoadedCallback loaded) {
    trace("CAssetLoader : loadSwfFromAssetDir : " + fileName);
    // A missing asset returns null without touching the list or lastError.
    auto bytes = platform::assets::Assets::getBytes("assets/" + fileName);
    if (!bytes) {
        trace("Warning - could not load SWF from assets Dir : " + fileName);
        return nullptr;
    }
    // The library name comes from the file name, so "ui/menu.swf" is listed as "menu".
    return loadSwfFromByteArray(std::move(bytes->bytes()), getSwfNameString(fileName), std::move(loaded));
}

std::shared_ptr<swfnew::CSwf>
CAssetLoader::loadSwfFromByteArray(std::vector<uint8_t> bytes, const std::string& libraryName, LoadedCallback loaded) {
    m_pfnLoadedCB = std::move(loaded);
    // The library name also stands in for the file name in the traces guardedLoad writes.
    return guardedLoad(libraryName, libraryName, [&](swfnew::CSwf& lib) {
        return lib.loadFromByteArray(std::move(bytes), [this](swfnew::CSwf& l) { onSwfLoaded(l); });
    });
}

std::shared_ptr<swfnew::CSwf> CAssetLoader::getSWF(const std::string& id) const {
    const auto parts = splitId(id);
    if (!parts) return nullptr;
    const auto it = m_aSWFList.find(parts->first);
    if (it == m_aSWFList.end()) {
        trace("Warning - couldn't get movieclip, unknown SWF : " + parts->first);
        return nullptr;
    }
    // Every symbol asked for passes here, so a failed background copy is traced soon after it failed.
    it->second->pollAppDataCopy();
    return it->second;
}

std::shared_ptr<swfnew::movieclip2::MovieClip2> CAssetLoader::getMovieClip(const std::string& id) const {
    const auto library = getSWF(id);
    const auto name = getAssetString(id);
    if (!library || !name) return nullptr;
    auto clip = library->getMovieClip(*name, true);
    if (!clip) trace("Warning - (getMovieClip) could not find asset : " + id);
    return clip;
}

std::shared_ptr<flash::display::BitmapData> CAssetLoader::getBitmapData(const std::string& id) const {
    const auto library = getSWF(id);
    const auto name = getAssetString(id);
    // An id that does not split, or whose library is unknown (traced by getSWF first), is looked
    // up whole in the asset library.
    if (!library || !name) return platform::assets::Assets::getBitmapData(id, false);
    auto bitmap = library->getBitmapData(*name);
    if (!bitmap) trace("Warning - (getBitmapData) could not find asset : " + id);
    return bitmap;
}

} // namespace corecode
