#pragma once

namespace flash::net {

// What `SharedObject::flush` reports. There is no "pending" in the player's sense: writes never wait
// for the player's permission.
enum class SharedObjectFlushStatus {
    FLUSHED, // the record is handed to the writer, and no earlier write of it is known to have failed
    FAILED,  // the last write that finished failed; `SharedObject::lastError` says why
};

} // namespace flash::net
