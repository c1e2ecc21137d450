#pragma once

namespace platform {

// Clears what the platform keeps for the whole process, back to a process that has started no
// game: a new stage and runtime (no timers, no queued work, the stepped clock at 0), no tweens, a
// silent mixer with no voices on the null output, no registered fonts or cached glyphs, no cached
// pictures of the renderer or the asset library, and the default storage folder.
//
// Part of the one reset of the game's global state; tests that use only the platform call it alone.
// Ids handed out for the process lifetime (object serials, listener ids) are never reused, so they
// are not reset. The trace sink belongs to whoever installed it.
void resetPlatformState();

} // namespace platform
