#pragma once
#include "swf/definitions/CDictionaryObject.h"
#include "swf/definitions/CFillStyle.h"
#include "swf/definitions/CShapeInstruction.h"
#include "swf/definitions/CSwfDictionary.h"
#include "swf/reader/SWFData.h"
#include "swf/records/SWFRectangle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace flash::display {
class BitmapData;
}
namespace swfnew::dictionaryObjects {
class CSwfImageDef;
}
namespace swfnew::dictionaryObjects::movieClipDef {
class CControlTagDef;
class CMovieClipDef;
} // namespace swfnew::dictionaryObjects::movieClipDef

namespace swfnew::utils {
class CSwfArena;
}

namespace swfnew::movieclip2 {
class MovieClip2;
}

namespace swfnew {

// One SWF file used as a library of exported symbols. The load checks the header, walks every tag
// once and keeps each definition by character id and, when exported, by name. Image bodies are only
// located, and the reader stays open so they can be decoded later.
//
// The file is untrusted: every tag is read through a reader bounded to its body, lengths are checked
// against what remains, sprite definitions nest at most CMovieClipDef::kMaxDefinitionNesting deep, and
// sprites that place themselves (directly or through others) or nest placements deeper than
// kMaxPlacementNesting are refused. Every fault ends the load with an SWFError whose text starts with
// "SWF ERROR"; the caller of a load catches it.
class CSwf {
public:
    using LoadedCallback = std::function<void(CSwf&)>;

    // Longest chain of sprites placing sprites that a clip built from this library can have.
    static constexpr int kMaxPlacementNesting = 64;

    CSwf() = default;
    ~CSwf();
    CSwf(const CSwf&) = delete;
    CSwf& operator=(const CSwf&) = delete;

    LoadedCallback m_pfnLoadedCB;
    datastream::SWFData m_pDataStream;
    bool m_bCompressed = false;
    int version = 0;
    uint32_t fileLength = 0;              // as the header says
    std::size_t fileLengthCompressed = 0; // the bytes actually present
    readingStructures::SWFRectangle frameSize;
    double frameRate = 0;
    bool m_bLoaded = false;
    bool m_bUseLoaderForFlash = true;
    dictionaryObjects::CSwfDictionary m_aDictionary;
    std::unordered_map<std::string, std::shared_ptr<dictionaryObjects::CDictionaryObject>> m_aDictionaryNames;
    std::optional<std::vector<uint8_t>> m_aJPEGTable; // kept, never joined to DefineBits data

    // Load paths; each throws SWFError when the file is refused (the callback is then not called).
    bool load(LoadedCallback loaded);
    bool loadFromByteArray(std::vector<uint8_t> bytes, LoadedCallback loaded = {});
    // Maps the file; traces "Error - cannot open SWF file : " and returns false when it cannot.
    bool loadFromFile(const std::string& path, LoadedCallback loaded = {});
    // Loads the copy of "assets/<fileName>" in the application storage folder. While a new copy is
    // being written in the background, the packaged file is loaded instead (the same bytes); the
    // asset library is used when no copy can be made at all.
    bool loadFromAppDataFolder(const std::string& fileName, LoadedCallback loaded, bool force = false);
    bool loadFromAssetFolder(const std::string& fileName, LoadedCallback loaded);
    // The path of the copy in the storage folder, or nullopt when the folder cannot be made or there
    // is no packaged file. Without force an existing copy is used as it is; with force it is
    // replaced unless it is already identical (same size and modification time as the packaged
    // file). A copy is written by the background writer (nothing here waits for the disk): until it
    // is done the path holds the older copy or nothing, and a failure is traced by pollAppDataCopy.
    std::optional<std::string> saveAssetToAppResourceFolder(const std::string& fileName, bool force = false);
    // Traces the outcome of this library's background copy once it is known; cheap to call often.
    void pollAppDataCopy();
    bool parseHeader();
    void destructor();

    [[noreturn]] void throwSWFError(const std::string& message) const;

    // Reads the character id, parses the definition from the rest of the body and registers it,
    // replacing an earlier definition with the same id.
    void createDictionaryObject(std::shared_ptr<dictionaryObjects::CDictionaryObject> definition, int tagType,
                                uint32_t tagLength, datastream::SWFData& body, std::string_view description);
    std::shared_ptr<dictionaryObjects::CDictionaryObject> getObjectFromDictionaryByID(int id) const;
    // The same without taking a reference, for the load's many lookups; null when there is none.
    dictionaryObjects::CDictionaryObject* findDefinition(int id) const { return m_aDictionary.get(id); }
    // The exported definition of that name, or null.
    std::shared_ptr<dictionaryObjects::CDictionaryObject> getObjectFromDictionaryByName(const std::string& name) const;
    // The font name of a DefineFontName with that id; nullopt when there is none.
    std::optional<std::string> getFontNameFromId(int id) const;
    // The decoded pixels of the image exported under that name; null for another kind, an unknown name
    // or an image that cannot be decoded.
    std::shared_ptr<flash::display::BitmapData> getBitmapData(const std::string& name) const;
    // A new timeline clip of the sprite exported under that name, showing frame 1, its images
    // decoded first when asked; null for another kind or an unknown name.
    std::shared_ptr<movieclip2::MovieClip2> getMovieClip(const std::string& name, bool preloadImages = true) const;

    // Tag handlers of the tag loop; each gets a reader bounded to the tag's body.
    void parseJPEGTables(datastream::SWFData& body, uint32_t length);
    void parseExportAssetsTag(datastream::SWFData& body, uint32_t length);
    void parseSymbolClassTag(datastream::SWFData& body, uint32_t length);
    void parseVideoFrameTag(datastream::SWFData& body, uint32_t length);

    // Counts sprite definitions being read inside each other; refuses them past the cap.
    class SpriteNesting {
    public:
        explicit SpriteNesting(CSwf& library);
        ~SpriteNesting() { --m_library.m_nSpriteNesting; }
        SpriteNesting(const SpriteNesting&) = delete;
        SpriteNesting& operator=(const SpriteNesting&) = delete;

    private:
        CSwf& m_library;
    };

    // Working memory of the tag loop, shared by the sprites of one load and let go at its end.
    struct LoadScratch {
        // The control tags of the frames being read: a stack, where a sprite defined inside a
        // frame adds its own frames' tags above those of the frame that holds it.
        std::vector<std::shared_ptr<const dictionaryObjects::movieClipDef::CControlTagDef>> frameTags;
        std::vector<uint64_t> occupiedDepths; // one bit per depth, all clear between sprites
        std::vector<int> characterIds;
        std::vector<std::shared_ptr<dictionaryObjects::CSwfImageDef>> images;
        // A shape's lists while it is read; the shape keeps copies of exactly their size.
        std::vector<dictionaryObjects::CShapeInstruction> shapeInstructions;
        std::vector<dictionaryObjects::CFillStyle> fillStyles;
    };
    LoadScratch& loadScratch() { return m_loadScratch; }
    // Where this load makes its control tags, and its frames (which hold shares of the tags' arena,
    // so they have their own; see utils::CSwfArena).
    const std::shared_ptr<utils::CSwfArena>& tagArena();
    const std::shared_ptr<utils::CSwfArena>& frameArena();
    // A fresh mark for one walk over the sprite definitions (CMovieClipDef::m_nWalkMark).
    uint64_t nextWalkMark() const { return ++m_nWalkMarks; }

private:
    // Where the start-up reads a library from.
    struct AppDataCopy {
        std::string path;                        // the copy in the storage folder
        std::optional<std::string> packagedPath; // set while a new copy is on its way: read this meanwhile
    };
    std::optional<AppDataCopy> startAppDataCopy(const std::string& fileName, bool force);

    void parseNamedSymbols(datastream::SWFData& body);
    // Refuses sprites that contain themselves, and placement chains deeper than the cap: a clip built
    // from either would recurse without end.
    void checkPlacementGraph() const;
    int placementHeight(const dictionaryObjects::movieClipDef::CMovieClipDef& sprite, int depth, uint64_t mark) const;

    int m_nSpriteNesting = 0;
    LoadScratch m_loadScratch;
    std::shared_ptr<utils::CSwfArena> m_pTagArena;
    std::shared_ptr<utils::CSwfArena> m_pFrameArena;
    mutable uint64_t m_nWalkMarks = 0;
    // The background writer's id for this library's copy; 0 when no copy is on its way.
    std::uint64_t m_nCopyJob = 0;
    std::string m_szCopyName;
};

} // namespace swfnew
