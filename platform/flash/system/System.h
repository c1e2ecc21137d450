#pragma once
#include <cstdint>

namespace flash::system {

// What the runtime knows about the process it runs in.
class System {
public:
    // Bytes of the process's memory that are resident in RAM now; 0 when the system will not say.
    static std::uint64_t totalMemory();
};

} // namespace flash::system
