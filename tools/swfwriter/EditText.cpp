/*
 * Serializes a DefineEditText body: character id and bounds, then sixteen one-bit flags that fill
 * exactly two bytes, then each optional field present in a fixed order. The variable name and,
 * when set, the initial text come last.
 */
#include "tools/swfwriter/EditText.h"

#include "tools/swfwriter/ByteWriter.h"

namespace swfwriter {

std::vector<uint8_t> EditText::body() const {
    ByteWriter w;
    w.u16(static_cast<uint32_t>(id));
    w.rect(bounds);
    w.ub(1, initialText ? 1 : 0);
    w.ub(1, wordWrap);
    w.ub(1, multiline);
    w.ub(1, password);
    w.ub(1, readOnly);
    w.ub(1, textColor ? 1 : 0);
    w.ub(1, maxLength ? 1 : 0);
    w.ub(1, fontId ? 1 : 0);
    w.ub(1, fontClass ? 1 : 0);
    w.ub(1, autoSize);
    w.ub(1, layout ? 1 : 0);
    w.ub(1, noSelect);
    w.ub(1, border);
    w.ub(1, wasStatic);
    w.ub(1, html);
    w.ub(1, useOutlines);
    if (fontId) w.u16(static_cast<uint32_t>(*fontId));
    if (fontClass) w.string(*fontClass);
    // One font height serves both font by id and font by class, and it is left out when neither is
    // set.
    if (fontId || fontClass) w.u16(static_cast<uint32_t>(fontHeight));
    if (textColor) w.rgba(*textColor);
    if (maxLength) w.u16(static_cast<uint32_t>(*maxLength));
    if (layout) {
        w.u8(static_cast<uint32_t>(layout->align));
        w.u16(static_cast<uint32_t>(layout->leftMargin));
        w.u16(static_cast<uint32_t>(layout->rightMargin));
        w.u16(static_cast<uint32_t>(layout->indent));
        w.s16(layout->leading);
    }
    // Always written, so an empty name still costs its terminating 0.
    w.string(variableName);
    if (initialText) w.string(*initialText);
    return w.take();
}

} // namespace swfwriter
