/*
 * Reads a DefineShape tag's body into a list of fill styles and a flat list of move, edge and
 * fill-change instructions, then replays that list into a Graphics, with fill colours and bitmap
 * images. parse runs at load and may throw out of readFillStyle on a gradient fill. drawToShape
 * first runs resolveFillSources once, which finds the image behind each bitmap fill and gives each
 * used one a slot. It then fetches the decoded bitmaps and either copies the kept drawing or
 * replays the instructions. Drawings made into empty graphics are kept and listed with the drawing
 * budget until dropPreparedDrawing lets them go.
 */
#include "swf/definitions/CSwfShapeDef.h"

#include "engine/Cargb.h"
#include "platform/flash/display/BitmapData.h"
#include "platform/flash/display/Graphics.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CSwf.h"
#include "swf/definitions/CSwfImageDef.h"
#include "swf/reader/SWFData.h"
#include "swf/reader/SWFError.h"
#include "swf/records/TagTypes.h"
#include "swf/utils/CSwfDrawingBudget.h"

#include <algorithm>

namespace swfnew::dictionaryObjects {

namespace {
// fillArrayWithUsedImageIDs skips this id, but resolveFillSources looks it up like any other, so
// its fill is marked missingImage unless the dictionary holds an image under 65535.
constexpr int kNoBitmapId = 65535; // what exporters write for a bitmap fill without a bitmap

// A bitmap fill whose id reads as 0 fails this test, so replay draws it as a solid fill with the
// style's colour.
bool isBitmapFill(const CFillStyle& style) { return style.m_nBitmapID >= 1; }

// Twips to pixels, without rounding.
double px(int64_t twips) { return static_cast<double>(twips) / 20.0; }

// What a drawing holds in memory, as the drawing budget counts it (its pixels are the image budget's).
uint64_t drawingBytes(const flash::display::GraphicsData& g) {
    // Capacity rather than size is counted because reserved room is held too; a FillPath with room
    // for 100 commands adds sizeof(item) + 100 * sizeof(PathCommand).
    uint64_t bytes = sizeof(flash::display::GraphicsData);
    for (const auto& item : g.items) {
        bytes += sizeof(item);
        if (const auto* path = std::get_if<flash::display::FillPath>(&item))
            bytes += path->commands.capacity() * sizeof(flash::display::PathCommand);
        else if (const auto* tiles = std::get_if<flash::display::TileBatch>(&item))
            bytes += tiles->data.capacity() * sizeof(double);
    }
    return bytes;
}
} // namespace

// Takes the shape off the drawing budget's list as it goes away.
CSwfShapeDef::~CSwfShapeDef() { utils::CSwfDrawingBudget::forgetShape(*this); }

void CSwfShapeDef::parse(datastream::SWFData& data) {
    using readingStructures::TagTypes;
    storeFilePosition(data);
    // Every other tag type, DefineShape included, gets 0; the readers below test > 1, < 3, == 3
    // and == 4, so 0 means RGB colours and no extended fill count.
    switch (m_nTagType) {
        case TagTypes::TAG_DEFINE_SHAPE2: m_nTagNum = 2; break;
        case TagTypes::TAG_DEFINE_SHAPE3: m_nTagNum = 3; break;
        case TagTypes::TAG_DEFINE_SHAPE4: m_nTagNum = 4; break;
        default: m_nTagNum = 0; break;
    }
    // With no parent there are no working lists to borrow, so the members are filled directly.
    if (!m_pParentSWF) {
        parseShape(data);
        m_bLoaded = true;
        return;
    }
    // Read into the load's working lists, which have room from earlier shapes, and keep copies of
    // exactly the size read: growing each shape's lists step by step cost more than reading them.
    CSwf::LoadScratch& scratch = m_pParentSWF->loadScratch();
    m_aShapeInstructions = std::move(scratch.shapeInstructions);
    // The borrowed lists still hold the previous shape's records (see the hand-back below), so
    // they must be emptied before reading.
    m_aShapeInstructions.clear();
    m_aFillStyles = std::move(scratch.fillStyles);
    m_aFillStyles.clear();
    parseShape(data);
    // The full lists go back to the working area first, keeping their grown room, and only then
    // are the elements read copied back into the members.
    scratch.shapeInstructions = std::move(m_aShapeInstructions);
    m_aShapeInstructions.assign(scratch.shapeInstructions.begin(), scratch.shapeInstructions.end());
    scratch.fillStyles = std::move(m_aFillStyles);
    m_aFillStyles.assign(scratch.fillStyles.begin(), scratch.fillStyles.end());
    m_bLoaded = true;
}

void CSwfShapeDef::parseShape(datastream::SWFData& data) {
    m_rBoundRect = data.readRECT();
    // DefineShape4's edge bounds and flags are read only to reach the style arrays; their values
    // are dropped.
    if (m_nTagNum == 4) {
        data.readRECT(); // EdgeBounds
        data.readUI8();  // flags
    }
    readFillAndLineStyleSet(data);
    // The first style set's indexes need no offset; readStyleChangeRecord raises it when a record
    // brings a new set.
    m_nFillStyleOffset = 0;
    readShapeRecords(data);
    // Whatever the records left of the body is skipped by the tag loop.
}

void CSwfShapeDef::readFillAndLineStyleSet(datastream::SWFData& data) {
    readFillStyles(data);
    readLineStyles(data);
    m_nNumFillBits = static_cast<int>(data.readU(4));
    m_nNumLineBits = static_cast<int>(data.readU(4));
}

void CSwfShapeDef::readFillStyles(datastream::SWFData& data) {
    uint32_t count = data.readUI8();
    // DefineShape has no extended count.
    if (count == 255 && m_nTagNum > 1) count = data.readUI16();
    for (uint32_t i = 0; i < count; ++i) readFillStyle(data);
}

void CSwfShapeDef::readFillStyle(datastream::SWFData& data) {
    CFillStyle style;
    const uint32_t type = data.readUI8();
    switch (type) {
        // Tag numbers 0 and 2 store RGB and 3 and 4 RGBA.
        case 0x00: style.m_nColor = m_nTagNum < 3 ? data.readRGB() : data.readRGBA(); break;
        case 0x10:
        case 0x12:
        case 0x13: throw SWFError::withMessage("Shapes with gradient fills are not supported!");
        case 0x40:
        case 0x41:
        case 0x42:
        case 0x43: {
            style.m_nBitmapID = static_cast<int>(data.readUI16());
            readingStructures::SWFMatrix m = data.readMATRIX();
            // The matrix maps bitmap pixels to twips; dividing the linear part by 20 maps them to pixels
            // (the translation is divided by get_matrix).
            m.scaleX /= 20;
            // An exporter's scale of 20 (one bitmap pixel per 20 twips) becomes 1, one bitmap
            // pixel per screen pixel.
            m.scaleY /= 20;
            m.rotateSkew0 /= 20;
            m.rotateSkew1 /= 20;
            style.m_pBitmapMatrix = m;
            break;
        }
        default: break; // an unknown type reads nothing and fills with transparent black
    }
    m_aFillStyles.push_back(std::move(style));
}

void CSwfShapeDef::readLineStyles(datastream::SWFData& data) {
    uint32_t count = data.readUI8();
    // Unlike the fill count, the 255 escape is taken here for DefineShape too.
    if (count == 255) count = data.readUI16();
    for (uint32_t i = 0; i < count; ++i) readLineStyle(data);
}

void CSwfShapeDef::readLineStyle(datastream::SWFData& data) {
    data.readUI16(); // width
    // Before DefineShape4 a line style is its width and one colour, nothing more.
    if (m_nTagNum != 4) {
        if (m_nTagNum == 3)
            data.readRGBA();
        else
            data.readRGB();
        return;
    }
    data.readU(2); // start cap
    // Every field is read in order to keep the bit position right; only the join and fill flag
    // change what follows, since join 2 adds a miter limit.
    const uint32_t join = data.readU(2);
    const uint32_t hasFill = data.readU(1);
    data.readU(1);                    // no horizontal scale
    data.readU(1);                    // no vertical scale
    data.readU(1);                    // pixel hinting
    data.readU(5);                    // reserved
    data.readU(1);                    // no close
    data.readU(2);                    // end cap
    if (join == 2) data.readFIXED8(); // miter limit
    // A line's fill joins the fill styles, so later indexes count it.
    if (hasFill == 1)
        readFillStyle(data);
    else
        data.readRGBA();
}

void CSwfShapeDef::readShapeRecords(datastream::SWFData& data) {
    for (;;) {
        // A first bit of 1 is an edge record, with the next bit picking straight (1) or curved
        // (0); otherwise five flag bits follow, and all five clear is the end record.
        if (data.readU(1) == 1) {
            if (data.readU(1) == 1)
                readStraightEdgeRecord(data);
            else
                readCurvedEdgeRecord(data);
            continue;
        }
        const uint32_t flags = data.readU(5);
        if (flags == 0) return;
        readStyleChangeRecord(data, flags);
    }
}

void CSwfShapeDef::readStyleChangeRecord(datastream::SWFData& data, uint32_t flags) {
    if (flags & 0x01) {
        const int n = static_cast<int>(data.readU(5));
        CMoveToRecord move;
        // Move-to coordinates are absolute twips, each n bits wide.
        move.m_nX = data.readS(n);
        move.m_nY = data.readS(n);
        m_aShapeInstructions.emplace_back(move);
    }
    // Fill style 0, then fill style 1, each as its own record.
    for (uint32_t bit : {0x02u, 0x04u}) {
        if (!(flags & bit)) continue;
        const int index = static_cast<int>(data.readU(m_nNumFillBits));
        // Index 0 means no fill and stays 0. With 3 fills read before the current set, index 2
        // becomes 5, which replay reads as m_aFillStyles[4].
        m_aShapeInstructions.emplace_back(CFillStyleRecord{index == 0 ? 0 : m_nFillStyleOffset + index});
    }
    // The line style index is read only to move past it.
    if (flags & 0x08) data.readU(m_nNumLineBits);
    if (flags & 0x10) {
        // Taken before the new set is read, so the new fills' indexes start after every fill
        // already listed; the new set also brings new index bit widths.
        m_nFillStyleOffset = static_cast<int>(m_aFillStyles.size());
        readFillAndLineStyleSet(data);
    }
}

void CSwfShapeDef::readStraightEdgeRecord(datastream::SWFData& data) {
    // The stored field is the width minus 2: a field of 3 gives 5-bit deltas.
    const int n = static_cast<int>(data.readU(4)) + 2;
    CStraightEdgeRecord edge;
    // A general line carries both deltas; otherwise a second bit picks vertical (1) or horizontal
    // (0).
    if (data.readU(1) == 1) {
        edge.m_nX = data.readS(n);
        edge.m_nY = data.readS(n);
        edge.m_bHasX = edge.m_bHasY = true;
    } else if (data.readU(1) == 1) {
        edge.m_nY = data.readS(n);
        edge.m_bHasY = true;
    } else {
        edge.m_nX = data.readS(n);
        edge.m_bHasX = true;
    }
    m_aShapeInstructions.emplace_back(edge);
}

void CSwfShapeDef::readCurvedEdgeRecord(datastream::SWFData& data) {
    const int n = static_cast<int>(data.readU(4)) + 2;
    CCurvedEdgeRecord edge;
    // The control point is a delta from the pen, and the anchor a delta from the control point.
    edge.m_nX = data.readS(n);
    edge.m_nY = data.readS(n);
    edge.m_nAnchorX = data.readS(n);
    edge.m_nAnchorY = data.readS(n);
    m_aShapeInstructions.emplace_back(edge);
}

void CSwfShapeDef::fillArrayWithUsedImageIDs(std::vector<std::shared_ptr<CSwfImageDef>>& images) const {
    if (!m_pParentSWF) return;
    const CSwfDictionary& dictionary = m_pParentSWF->m_aDictionary;
    for (const auto& style : m_aFillStyles) {
        if (!isBitmapFill(style) || style.m_nBitmapID == kNoBitmapId) continue;
        const auto found = dictionary.find(style.m_nBitmapID);
        if (found == dictionary.end() || found->second->m_nBaseType != CDictionaryObjectTypes::TYPE_IMAGE) continue;
        const CDictionaryObject* image = found->second.get();
        // Entries are compared by pointer, so an image used by several fills, or already in the
        // list, is appended once.
        if (std::none_of(images.begin(), images.end(), [image](const auto& listed) { return listed.get() == image; }))
            images.push_back(std::static_pointer_cast<CSwfImageDef>(found->second));
    }
}

void CSwfShapeDef::resolveFillSources() const {
    // Runs once per definition; the mutable members let the const drawing path fill them in.
    if (m_bFillSourcesResolved) return;
    m_bFillSourcesResolved = true;
    m_aFillSources.assign(m_aFillStyles.size(), FillSource{});
    // Marks the styles some fill record picks, skipping indexes past the list that come from the
    // file.
    std::vector<bool> used(m_aFillStyles.size(), false);
    for (const auto& instruction : m_aShapeInstructions)
        if (const auto* fill = std::get_if<CFillStyleRecord>(&instruction))
            if (fill->m_nFill >= 1 && static_cast<std::size_t>(fill->m_nFill) <= used.size())
                used[fill->m_nFill - 1] = true;
    for (std::size_t i = 0; i < m_aFillStyles.size(); ++i) {
        const CFillStyle& style = m_aFillStyles[i];
        if (!isBitmapFill(style)) continue;
        // Without a parent SWF every bitmap fill ends up marked missing.
        auto object = m_pParentSWF ? m_pParentSWF->getObjectFromDictionaryByID(style.m_nBitmapID) : nullptr;
        FillSource& source = m_aFillSources[i];
        if (!object || object->m_nBaseType != CDictionaryObjectTypes::TYPE_IMAGE) {
            source.missingImage = true;
            continue;
        }
        source.image = std::static_pointer_cast<CSwfImageDef>(object);
        // Slots are handed out in style order to used fills only. With records picking fills 1 and
        // 3 of [solid, bitmap A, bitmap B], B gets slot 0, A gets none and m_nBitmapSlots is 1, so
        // A is never decoded here.
        if (used[i]) source.bitmapSlot = m_nBitmapSlots++;
    }
}

void CSwfShapeDef::drawToShape(flash::display::Shape& shape) const {
    resolveFillSources();
    // The images this drawing fills with; asking decodes those not decoded.
    std::vector<std::shared_ptr<flash::display::BitmapData>> bitmaps(static_cast<std::size_t>(m_nBitmapSlots));
    for (const FillSource& source : m_aFillSources)
        if (source.bitmapSlot >= 0)
            bitmaps[static_cast<std::size_t>(source.bitmapSlot)] = source.image->getBitmapData();

    flash::display::Graphics& g = shape.graphics();
    // Only drawings into empty graphics are reused or kept; into non-empty graphics the replay
    // adds to what is there.
    const bool fresh = g.empty();
    // Reused only if each slot holds the same BitmapData object as when the drawing was made. An
    // image unloaded and decoded again gives a new object, so the shape is replayed.
    if (fresh && m_pPreparedDrawing &&
        std::equal(bitmaps.begin(), bitmaps.end(), m_aPreparedBitmaps.begin(), m_aPreparedBitmaps.end(),
                   [](const auto& now, const flash::display::BitmapData* then) { return now.get() == then; })) {
        g.copyFrom(*m_pPreparedDrawing);
        return;
    }
    replay(g, bitmaps);
    if (!fresh) return;
    // Kept through a copy of its own: the shape's later edits copy its drawing first.
    m_pPreparedDrawing = std::make_shared<flash::display::Graphics>();
    m_pPreparedDrawing->copyFrom(g);
    m_aPreparedBitmaps.clear();
    // Raw pointers, used only to compare against the next drawing's bitmaps.
    for (const auto& b : bitmaps) m_aPreparedBitmaps.push_back(b.get());
    // Handed to the budget with the drawing, so that unloading one of these images also drops this
    // drawing.
    std::vector<const CSwfImageDef*> images;
    for (const FillSource& source : m_aFillSources)
        if (source.bitmapSlot >= 0) images.push_back(source.image.get());
    utils::CSwfDrawingBudget::addDrawing(*this, drawingBytes(*g.data()), std::move(images));
}

void CSwfShapeDef::dropPreparedDrawing() const {
    // The next drawToShape into empty graphics finds nothing kept and replays.
    m_pPreparedDrawing = nullptr;
    m_aPreparedBitmaps.clear();
}

void CSwfShapeDef::replay(flash::display::Graphics& g,
                          const std::vector<std::shared_ptr<flash::display::BitmapData>>& bitmaps) const {
    // The pen is kept in twips; only the points handed to the graphics are converted.
    int64_t x = 0, y = 0;
    // Tracks an open fill so each fill change, and the end, closes the one before.
    bool filling = false;
    for (const auto& instruction : m_aShapeInstructions) {
        if (const auto* edge = std::get_if<CStraightEdgeRecord>(&instruction)) {
            // Edges are deltas from the pen: at (200, 100) twips, an edge of (40, -20) moves it to
            // (240, 80) and draws to (12, 4) pixels.
            x += edge->m_nX;
            y += edge->m_nY;
            g.lineTo(px(x), px(y));
        } else if (const auto* curve = std::get_if<CCurvedEdgeRecord>(&instruction)) {
            // From a pen at (0, 0), deltas (20, 0) and anchor (20, 40) give control (20, 0) and
            // end (40, 40) twips, which is (1, 0) and (2, 2) pixels.
            const int64_t cx = x + curve->m_nX, cy = y + curve->m_nY;
            x = cx + curve->m_nAnchorX;
            y = cy + curve->m_nAnchorY;
            g.curveTo(px(cx), px(cy), px(x), px(y));
        } else if (const auto* move = std::get_if<CMoveToRecord>(&instruction)) {
            x = move->m_nX;
            y = move->m_nY;
            g.moveTo(px(x), px(y));
        } else {
            const int fill = std::get<CFillStyleRecord>(instruction).m_nFill;
            if (filling) g.endFill();
            filling = true;
            // No style: the edges up to the next fill only move the pen.
            if (fill < 1 || static_cast<std::size_t>(fill) > m_aFillStyles.size()) continue;
            const CFillStyle& style = m_aFillStyles[static_cast<std::size_t>(fill - 1)];
            const FillSource& source = m_aFillSources[static_cast<std::size_t>(fill - 1)];
            // A bitmap fill reached here was picked by a fill record, so resolveFillSources gave
            // it a slot unless it was marked missing.
            if (!isBitmapFill(style)) {
                // The style's alpha byte becomes the fill's alpha from 0 to 1: a = 128 gives about
                // 0.5.
                corecode::Cargb colour;
                colour.setUINT(style.m_nColor);
                g.beginFill(colour.getUINT(), colour.a / 255.0);
            } else if (source.missingImage) {
                // Only this fill is left out; its edges move the pen so later fills start in place.
                flash::utils::trace("SWF runtime error : drawToShape failed to get bitmapData from ID");
            } else if (const auto& bitmap = bitmaps[static_cast<std::size_t>(source.bitmapSlot)]) {
                // A style without a matrix fills with the identity matrix.
                const flash::geom::Matrix m =
                    style.m_pBitmapMatrix ? style.m_pBitmapMatrix->get_matrix() : flash::geom::Matrix();
                g.beginBitmapFill(bitmap, &m, false, true);
            } else {
                g.beginFill(0xFF0000, 1.0); // the image could not be decoded
            }
        }
    }
    // Closes the last fill, which no later fill record ended.
    if (filling) g.endFill();
}

} // namespace swfnew::dictionaryObjects
