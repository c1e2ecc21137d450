#pragma once
#include <string_view>

namespace swfnew::utils {

// Hook for what the tag loop meets ("End tag", "Unknown Tag found", ...). Silent in the game: a
// developer who needs a tag dump fills the body in locally; the calls cost nothing while it is empty.
class CSwfTraceOutput {
public:
    static void traceTag(std::string_view /*what*/, int /*tagCode*/ = -1) {}
};

} // namespace swfnew::utils
