#pragma once

namespace flash::net {

// What `SharedObject::flush` reports. There is no "pending": writes never wait for the player.
enum class SharedObjectFlushStatus {
    FLUSHED, // the whole record is on disk
    FAILED,  // nothing changed on disk; `SharedObject::lastError` says why
};

} // namespace flash::net
