#pragma once
#include "swf/definitions/CDictionaryObject.h"
#include "swf/definitions/CFillStyle.h"
#include "swf/definitions/CShapeInstruction.h"
#include "swf/records/SWFRectangle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace flash::display {
class BitmapData;
class DisplayObject;
class Graphics;
class Shape;
} // namespace flash::display

namespace swfnew::dictionaryObjects {

class CSwfImageDef;

// A shape tag (DefineShape 1 to 4): its fill styles and its records as a flat list of drawing
// instructions, read once at load. Only fills are drawn: line styles are read to stay in step and then
// dropped, and gradient fills refuse the library ("Shapes with gradient fills are not supported!").
// Fill styles 0 and 1 of the format are not told apart: a change of either starts a new filled path.
class CSwfShapeDef : public CDictionaryObject {
public:
    CSwfShapeDef() : CDictionaryObject(CDictionaryObjectTypes::TYPE_SHAPE) {}
    ~CSwfShapeDef() override;
    CSwfShapeDef(const CSwfShapeDef&) = delete;
    CSwfShapeDef& operator=(const CSwfShapeDef&) = delete;

    readingStructures::SWFRectangle m_rBoundRect;
    int m_nTagNum = 0; // 0 for DefineShape, 2, 3 or 4 for DefineShape2/3/4
    std::vector<CShapeInstruction> m_aShapeInstructions;
    std::vector<CFillStyle> m_aFillStyles; // every style set's fills, and the fills of LINESTYLE2s, in order
    int m_nFillStyleOffset = 0;            // fills read before the current style set
    int m_nNumFillBits = 0;
    int m_nNumLineBits = 0;

    void parse(datastream::SWFData& data) override;

    // Appends the image definitions of the bitmap fills that are not in the list yet.
    void fillArrayWithUsedImageIDs(std::vector<std::shared_ptr<CSwfImageDef>>& images) const;

    // Draws the instructions into the shape's graphics. A fill whose image cannot be decoded is solid red;
    // a bitmap fill whose id names no image is left out with its edges. Shapes drawn from one definition
    // into empty graphics share one drawing (copy on write) while their images stay the same; the
    // definition keeps that drawing under the drawing budget (CSwfDrawingBudget).
    void drawToShape(flash::display::Shape& shape) const;
    // Lets go of the kept drawing (the drawing budget calls it); the next shape makes it again.
    void dropPreparedDrawing() const;
    bool hasPreparedDrawing() const { return m_pPreparedDrawing != nullptr; }

    // Readers of the body; `data` is bounded to the tag's body.
    void parseShape(datastream::SWFData& data);
    void readFillAndLineStyleSet(datastream::SWFData& data);
    void readFillStyles(datastream::SWFData& data);
    void readFillStyle(datastream::SWFData& data);
    void readLineStyles(datastream::SWFData& data);
    void readLineStyle(datastream::SWFData& data);
    void readShapeRecords(datastream::SWFData& data);
    void readStyleChangeRecord(datastream::SWFData& data, uint32_t flags);
    void readStraightEdgeRecord(datastream::SWFData& data);
    void readCurvedEdgeRecord(datastream::SWFData& data);

private:
    // What a fill style draws with, worked out at the first drawing (the dictionary is complete by then).
    struct FillSource {
        std::shared_ptr<CSwfImageDef> image; // a bitmap fill whose id names an image
        int bitmapSlot = -1;                 // index into the bitmaps of one drawing, -1 for none
        bool missingImage = false;           // a bitmap fill whose id names no image
    };

    void resolveFillSources() const;
    void replay(flash::display::Graphics& g,
                const std::vector<std::shared_ptr<flash::display::BitmapData>>& bitmaps) const;

    mutable bool m_bFillSourcesResolved = false;
    mutable std::vector<FillSource> m_aFillSources; // parallel to m_aFillStyles
    mutable int m_nBitmapSlots = 0;
    // The drawing of the last shape drawn from scratch, which later shapes share while it was made
    // with the same bitmaps; listed with the drawing budget while held.
    mutable std::shared_ptr<flash::display::Graphics> m_pPreparedDrawing;
    mutable std::vector<const flash::display::BitmapData*> m_aPreparedBitmaps;
};

} // namespace swfnew::dictionaryObjects
