/*
 * Empties the global registry so that a fresh start begins from nothing.
 */
#include "engine/app/CG.h"

void CG::reset() {
    // Each reset drops only the registry's reference; a manager still held elsewhere stays alive.
    root.reset();
    random.reset();
    console.reset();
    commander.reset();
    conf.reset();
    scenes.reset();
    updatelist.reset();
    mouse.reset();
    replay.reset();
    textloader.reset();
    savegame.reset();
    persSavegame.reset();
    progress.reset();
    layers.reset();
    gui.reset();
    bbt.reset();
    fps.reset();
    memory.reset();
    assetLoader.reset();
    nativeVideos.reset();
    musicAndAmbience.reset();
    hintManager.reset();
    diaryManager.reset();
    // The sizes go back to 0 until the container fits the stage again.
    stageWidth = stageHeight = deviceWidth = deviceHeight = 0;
    beenPlaying = false;
}
