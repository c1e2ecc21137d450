/*
 * Loads one SWF library into a dictionary of definitions keyed by character id, plus a map from
 * exported and class names to those definitions. load() resets the state, reads the uncompressed
 * header and hands the rest of the file to a root timeline definition. It then checks that no
 * sprite places itself or nests too deep, and only after that marks the library loaded and calls
 * the callback. The parse methods below work on a tag's body reader. Malformed input is reported
 * by throwing SWFError through throwSWFError, so a failed load leaves the loaded flag false and
 * never calls the callback.
 */
#include "swf/CSwf.h"

#include "platform/flash/utils/Trace.h"
#include "swf/definitions/CSwfFontNameDef.h"
#include "swf/definitions/CSwfImageDef.h"
#include "swf/definitions/movieClipDef/CMovieClipDef.h"
#include "swf/reader/SWFError.h"
#include "swf/records/TagTypes.h"
#include "swf/utils/CSwfArena.h"
#include "swf/utils/CSwfTraceOutput.h"

#include <algorithm>

namespace swfnew {

using dictionaryObjects::CDictionaryObject;
using dictionaryObjects::CDictionaryObjectTypes;
using dictionaryObjects::movieClipDef::CMovieClipDef;

// With the root counted as level 1, kMaxDefinitionNesting levels of nested sprite definitions are
// allowed; a throwing constructor never gets its destructor run, so the count is undone here
// before throwing.
CSwf::SpriteNesting::SpriteNesting(CSwf& library) : m_library(library) {
    // The root timeline is the first level; sprite definitions inside it count from there.
    if (++m_library.m_nSpriteNesting > CMovieClipDef::kMaxDefinitionNesting + 1) {
        --m_library.m_nSpriteNesting;
        m_library.throwSWFError("sprite definitions nested more than " +
                                std::to_string(CMovieClipDef::kMaxDefinitionNesting) + " deep");
    }
}

// A const method, so const checks such as placementHeight can raise the error too.
void CSwf::throwSWFError(const std::string& message) const { throw SWFError::withMessage(message); }

bool CSwf::load(LoadedCallback loaded) {
    // A library can be loaded again: earlier definitions, names and the nesting count are cleared
    // first.
    m_pfnLoadedCB = std::move(loaded);
    m_aDictionary.clear();
    m_aDictionaryNames.clear();
    m_bLoaded = false;
    m_nSpriteNesting = 0;
    {
        // The scan reads a few bytes around each image body and skips the body: without the hint the
        // pages around every body would be read in and stay mapped (a quarter of a large library).
        // The load's working memory goes with it; what it made keeps its arena alive.
        struct SparseScan {
            CSwf& library;
            const datastream::CByteSource* source;
            ~SparseScan() {
                if (source) source->releaseAfterSparseReads();
                library.m_loadScratch = LoadScratch{};
                library.m_pTagArena.reset();
                library.m_pFrameArena.reset();
            }
        } scan{*this, m_pDataStream.source()};
        if (scan.source) scan.source->adviseSparseReads();
        parseHeader();
        // The check runs once every definition of the file is in the dictionary.
        checkPlacementGraph();
    }
    // Reached only when nothing threw; failure is never reported by returning false from here.
    m_bLoaded = true;
    if (m_pfnLoadedCB) m_pfnLoadedCB(*this);
    return true;
}

bool CSwf::loadFromByteArray(std::vector<uint8_t> bytes, LoadedCallback loaded) {
    m_pDataStream = datastream::SWFData();
    m_pDataStream.setByteArray(std::move(bytes));
    return load(std::move(loaded));
}

bool CSwf::loadFromFile(const std::string& path, LoadedCallback loaded) {
    // An unopenable file is traced and returns false without throwing, leaving the current stream
    // and the loaded flag as they were.
    auto file = datastream::CMappedFile::open(path);
    if (!file) {
        flash::utils::trace("Error - cannot open SWF file : " + path);
        return false;
    }
    m_pDataStream = datastream::SWFData();
    m_pDataStream.setFilePointer(std::move(file));
    return load(std::move(loaded));
}

// Reads the SWF header: the signature "FWS" (compressed "CWS" and "ZWS" are refused), a version
// byte, the declared 32-bit length, the stage RECT and an 8.8 fixed-point frame rate.
bool CSwf::parseHeader() {
    m_bCompressed = false;
    datastream::SWFData& data = m_pDataStream;
    if (!data.hasBackEnd()) throwSWFError("Could not load SWF.");
    data.set_position(0);
    if (data.bytesAvailable() == 0) throwSWFError("Could not load SWF.");
    const uint32_t first = data.readUI8();
    if (first == 0) throwSWFError("Could not load SWF.");
    if (first == 'C' || first == 'Z') throwSWFError("This SWF is compressed, please resave it.");
    // The length check comes before the two reads, so a file holding only "F" gets this error
    // instead of reading past its end.
    if (first != 'F' || data.bytesAvailable() < 2 || data.readUI8() != 'W' || data.readUI8() != 'S')
        throwSWFError("Wrong SWF bytes at start");

    version = static_cast<int>(data.readUI8());
    fileLength = data.readUI32();
    // The length of the data actually present, beside the length the header declares.
    fileLengthCompressed = data.get_length();
    frameSize = data.readRECT();
    frameRate = data.readFIXED8();

    // The root timeline is read only for the definitions it holds, then dropped.
    auto root = std::make_shared<CMovieClipDef>();
    // A sub-reader over everything after the header; the root is given character id 0.
    datastream::SWFData rest = data.subReader(data.bytesAvailable());
    root->init(this, 0, 0, 0, rest);
    return true;
}

void CSwf::destructor() { m_pDataStream.destructor(); }

void CSwf::createDictionaryObject(std::shared_ptr<CDictionaryObject> definition, int tagType, uint32_t tagLength,
                                  datastream::SWFData& body, std::string_view description) {
    // Each definition body starts with its 16-bit character id, read before init so that init sees
    // the rest of the body.
    const auto id = static_cast<uint16_t>(body.readUI16());
    utils::CSwfTraceOutput::traceTag(description, tagType);
    definition->init(this, tagType, tagLength, id, body);
    m_aDictionary.set(id, std::move(definition));
}

std::shared_ptr<CDictionaryObject> CSwf::getObjectFromDictionaryByID(int id) const {
    const auto it = m_aDictionary.find(id);
    return it == m_aDictionary.end() ? nullptr : it->second;
}

std::shared_ptr<CDictionaryObject> CSwf::getObjectFromDictionaryByName(const std::string& name) const {
    const auto it = m_aDictionaryNames.find(name);
    return it == m_aDictionaryNames.end() ? nullptr : it->second;
}

std::optional<std::string> CSwf::getFontNameFromId(int id) const {
    auto object = getObjectFromDictionaryByID(id);
    // An unknown id, or one that is not a font name definition, gives nothing.
    if (!object || object->m_nBaseType != CDictionaryObjectTypes::TYPE_FONTNAME) return std::nullopt;
    return static_cast<const dictionaryObjects::CSwfFontNameDef&>(*object).m_szFontName;
}

std::shared_ptr<flash::display::BitmapData> CSwf::getBitmapData(const std::string& name) const {
    auto object = getObjectFromDictionaryByName(name);
    // Found only by names registered through parseNamedSymbols.
    if (!object || object->m_nBaseType != CDictionaryObjectTypes::TYPE_IMAGE) return nullptr;
    return static_cast<dictionaryObjects::CSwfImageDef&>(*object).getBitmapData();
}

void CSwf::parseJPEGTables(datastream::SWFData& body, uint32_t length) {
    // An empty tag keeps any table read before.
    if (length == 0) return;
    std::vector<uint8_t> table;
    // The table replaces any earlier one.
    body.readBytes(table, 0, length);
    m_aJPEGTable = std::move(table);
}

void CSwf::parseExportAssetsTag(datastream::SWFData& body, uint32_t) {
    utils::CSwfTraceOutput::traceTag("Exported Assets", readingStructures::TagTypes::TAG_EXPORT_ASSETS);
    parseNamedSymbols(body);
}

void CSwf::parseSymbolClassTag(datastream::SWFData& body, uint32_t) {
    utils::CSwfTraceOutput::traceTag("Symbol Class", readingStructures::TagTypes::TAG_SYMBOLCLASS);
    parseNamedSymbols(body);
}

void CSwf::parseNamedSymbols(datastream::SWFData& body) {
    const uint32_t count = body.readUI16();
    m_aDictionaryNames.reserve(m_aDictionaryNames.size() + count);
    for (uint32_t i = 0; i < count; ++i) {
        const int id = static_cast<int>(body.readUI16());
        std::string name = body.readSTRING();
        // Id 0 is the main class of a SymbolClass; an id not defined yet names nothing.
        auto definition = id == 0 ? nullptr : getObjectFromDictionaryByID(id);
        if (!definition) continue;
        // A second name for the same id overwrites its class name, but both names stay in the map;
        // a repeated name points to the latest definition.
        definition->m_szClassName = name;
        m_aDictionaryNames[std::move(name)] = std::move(definition);
    }
}

void CSwf::parseVideoFrameTag(datastream::SWFData&, uint32_t) {
    // Video frames are not played; the tag loop skips the body.
}

const std::shared_ptr<utils::CSwfArena>& CSwf::tagArena() {
    // Made on demand and reset at the end of every load, so each load starts with new arenas.
    if (!m_pTagArena) m_pTagArena = std::make_shared<utils::CSwfArena>();
    return m_pTagArena;
}

const std::shared_ptr<utils::CSwfArena>& CSwf::frameArena() {
    if (!m_pFrameArena) m_pFrameArena = std::make_shared<utils::CSwfArena>();
    return m_pFrameArena;
}

// Height of a sprite's placement tree (0 when it places no sprite). A sprite met in this walk
// (`mark`) keeps its height in m_nWalkValue, -1 while it is being explored, so meeting it again then
// is a cycle.
int CSwf::placementHeight(const CMovieClipDef& sprite, int depth, uint64_t mark) const {
    // Depth is checked on entry, before the sprite is looked at.
    if (depth > kMaxPlacementNesting)
        throwSWFError("sprite " + std::to_string(sprite.m_nCharacterID) + " is placed more than " +
                      std::to_string(kMaxPlacementNesting) + " sprites deep");
    // A mark equal to this walk's means the sprite was met already: -1 means it is still on the
    // current path, so meeting it again is a cycle; any other value is its stored height, so a
    // sprite shared by many parents is explored once.
    if (sprite.m_nWalkMark == mark) {
        if (sprite.m_nWalkValue < 0)
            throwSWFError("sprite " + std::to_string(sprite.m_nCharacterID) +
                          " places itself, directly or through other sprites");
        return sprite.m_nWalkValue;
    }
    sprite.m_nWalkMark = mark;
    sprite.m_nWalkValue = -1;
    // Example: if A places B, B places C and C places no sprite, then C has height 0, B has height
    // 1 and A has height 2.
    int h = 0;
    for (int id : sprite.m_aPlacedCharacterIds) {
        const CDictionaryObject* child = findDefinition(id);
        // Ids with no definition and characters that are not sprites add nothing to the height.
        if (child && child->m_nBaseType == CDictionaryObjectTypes::TYPE_MOVIECLIP)
            h = std::max(h, 1 + placementHeight(static_cast<const CMovieClipDef&>(*child), depth + 1, mark));
    }
    // Bounds the whole chain through this sprite: with a limit of 4, a sprite reached at depth 2
    // whose tree is 3 levels high throws.
    if (depth + h > kMaxPlacementNesting)
        throwSWFError("sprite " + std::to_string(sprite.m_nCharacterID) + " nests sprites more than " +
                      std::to_string(kMaxPlacementNesting) + " deep");
    sprite.m_nWalkValue = h;
    return h;
}

void CSwf::checkPlacementGraph() const {
    // A fresh mark makes every sprite count as unvisited without clearing them; a sprite already
    // measured as a child returns its stored height when the loop reaches it.
    const uint64_t mark = nextWalkMark();
    for (const auto& [id, object] : m_aDictionary)
        if (object->m_nBaseType == CDictionaryObjectTypes::TYPE_MOVIECLIP)
            placementHeight(static_cast<const CMovieClipDef&>(*object), 0, mark);
}

} // namespace swfnew
