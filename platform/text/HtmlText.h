#pragma once
#include "platform/text/StyledText.h"

#include <string>
#include <string_view>

namespace platform::text {

// The HTML subset of text fields: <font face size color letterspacing>, <b>, <i>, <u>, <br>,
// <p align>, and the entities &lt; &gt; &amp; &quot; &apos; &nbsp; &#n; &#xh;.
// Unknown tags are dropped with their text kept, unclosed tags end with the text, closing tags
// that close nothing are ignored, and a '<' that starts no tag is text. Never fails.
StyledText parseHtml(std::string_view html, const TextStyle& base);

// HTML that parseHtml reads back to the same characters and visible styles.
std::string toHtml(const StyledText& text, const TextStyle& base);

} // namespace platform::text
