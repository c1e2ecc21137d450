#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace flash::display {
class BitmapData;
}
namespace swfnew {
class CSwf;
}
namespace swfnew::movieclip2 {
class MovieClip2;
}

namespace corecode {

// The one object through which the game gets its art: it loads the SWF libraries, keeps them by
// library name ("assets" for "assets.swf") and turns symbol ids such as "assets:CLobby_scene_mc"
// into new timeline clips or decoded bitmaps.
class CAssetLoader {
public:
    using LoadedCallback = std::function<void(swfnew::CSwf&)>;

    // Sets the decoded-image budget to 80 MB.
    CAssetLoader();

    // Copies the file from "assets/" into the application storage folder and loads it from there
    // (from the packaged file while the copy is written in the background, from the asset library
    // when no copy can be made). A library that cannot be read or
    // is malformed is traced (with its "SWF ERROR" text), left out of the list, and null is returned.
    std::shared_ptr<swfnew::CSwf> loadFromAppDataFolder(const std::string& fileName, LoadedCallback loaded,
                                                        bool force = false);
    std::shared_ptr<swfnew::CSwf> loadSwfFromAssetDir(const std::string& fileName, LoadedCallback loaded);
    std::shared_ptr<swfnew::CSwf> loadSwfFromByteArray(std::vector<uint8_t> bytes, const std::string& libraryName,
                                                       LoadedCallback loaded);

    // The library of an id; traces an unknown library name, and the outcome of its background copy.
    std::shared_ptr<swfnew::CSwf> getSWF(const std::string& id) const;
    // A new clip showing frame 1 with its images decoded, or null with a trace.
    std::shared_ptr<swfnew::movieclip2::MovieClip2> getMovieClip(const std::string& id) const;
    // An image of a library, or for an id that names no library symbol, the asset library's file.
    std::shared_ptr<flash::display::BitmapData> getBitmapData(const std::string& id) const;

    // "dir/sub/file.swf" -> "file"; names of four characters or less are kept whole.
    static std::string getSwfNameString(const std::string& fileName);
    // The exported name of an id that splits into exactly two parts at ":".
    static std::optional<std::string> getAssetString(const std::string& id);

    // Text of the last load failure; empty when the last load succeeded.
    const std::string& lastError() const { return m_lastError; }
    const std::map<std::string, std::shared_ptr<swfnew::CSwf>>& libraries() const { return m_aSWFList; }

private:
    void onSwfLoaded(swfnew::CSwf& library);
    std::shared_ptr<swfnew::CSwf> guardedLoad(const std::string& fileName, const std::string& libraryName,
                                              const std::function<bool(swfnew::CSwf&)>& load);

    LoadedCallback m_pfnLoadedCB;
    std::map<std::string, std::shared_ptr<swfnew::CSwf>> m_aSWFList;
    std::string m_lastError;
};

} // namespace corecode
