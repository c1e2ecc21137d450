/*
 * Describes a DefineEditText tag whose body() sets each presence flag from whether the matching
 * optional holds a value.
 */
#pragma once
#include "tools/swfwriter/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace swfwriter {

// DefineEditText; each optional field present sets its flag.
struct EditText {
    int id = 1;
    // Twips, 2000 wide and 400 high by default.
    Rect bounds{0, 2000, 0, 400};
    bool wordWrap = false, multiline = false, password = false, readOnly = false;
    bool autoSize = false, noSelect = false, border = false, wasStatic = false, html = false, useOutlines = false;
    std::optional<int> fontId;            // HasFont (with fontHeight)
    std::optional<std::string> fontClass; // HasFontClass (with fontHeight)
    // Written only when fontId or fontClass is set.
    int fontHeight = 240;
    std::optional<uint32_t> textColor; // ARGB
    std::optional<int> maxLength;
    struct Layout {
        int align = 0, leftMargin = 0, rightMargin = 0, indent = 0, leading = 0;
    };
    std::optional<Layout> layout;
    // Written even when empty.
    std::string variableName;
    std::optional<std::string> initialText;

    std::vector<uint8_t> body() const;
};

} // namespace swfwriter
