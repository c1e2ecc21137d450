#pragma once

namespace corecode {

// Clears what the engine keeps for the whole process, back to a process that has started no
// game: pending delays are cancelled, every sound is stopped and unregistered, the per-frame
// callbacks, the registry CG (root, layers, configuration, text table, save stores, asset loader,
// update list, mouse and the other managers), the start-up steps other layers installed, the
// registered classes, the engine hooks (catcher clip, inventory hooks, stored volumes, button
// sounds) and the injected random source.
//
// Part of the one reset of the game's global state; engine tests call it with the platform's.
// A new static of the engine gets its line here in the same change.
void resetEngineState();

} // namespace corecode
