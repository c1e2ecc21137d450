#pragma once
#include <memory>

class CRoot;
class CRandom;
class Console;
class CCommander;
class Conf;
class CSceneManager;
class CObjectUpdateList;
class CMouse;
class CReplay;
class CTextTagReader;
class CSaveGame;
class CProgress;
class CLayerManager;
class CGui;
class CBbtManager;
class FPSMonitor;
class MemoryMoniter;
class CHintManager;
class CDiaryManager;
namespace extension {
class CNativeVideo;
}
namespace corecode {
class CAssetLoader;
namespace sound {
class CMusicAndAmbience;
}
} // namespace corecode

// The global registry: the managers of the whole run, filled once by the start-up.
// All static; never instantiated.
class CG {
public:
    CG() = delete;

    static inline std::shared_ptr<CRoot> root;
    static inline std::shared_ptr<CRandom> random;
    // Developer tools; null in a normal run.
    static inline std::shared_ptr<Console> console;
    static inline std::shared_ptr<CCommander> commander;
    static inline std::shared_ptr<Conf> conf;
    static inline std::shared_ptr<CSceneManager> scenes;
    static inline std::shared_ptr<CObjectUpdateList> updatelist;
    static inline std::shared_ptr<CMouse> mouse;
    static inline std::shared_ptr<CReplay> replay;
    static inline std::shared_ptr<CTextTagReader> textloader;
    static inline std::shared_ptr<CSaveGame> savegame;
    static inline std::shared_ptr<CSaveGame> persSavegame;
    static inline std::shared_ptr<CProgress> progress;
    static inline std::shared_ptr<CLayerManager> layers;
    static inline std::shared_ptr<CGui> gui;
    static inline std::shared_ptr<CBbtManager> bbt;
    static inline std::shared_ptr<FPSMonitor> fps;
    static inline std::shared_ptr<MemoryMoniter> memory;
    static inline std::shared_ptr<corecode::CAssetLoader> assetLoader;
    static inline std::shared_ptr<extension::CNativeVideo> nativeVideos;
    static inline std::shared_ptr<corecode::sound::CMusicAndAmbience> musicAndAmbience;
    static inline std::shared_ptr<CHintManager> hintManager;
    static inline std::shared_ptr<CDiaryManager> diaryManager;

    // The logical game area, and the window size after the portrait swap.
    static inline int stageWidth = 0;
    static inline int stageHeight = 0;
    static inline int deviceWidth = 0;
    static inline int deviceHeight = 0;
    static inline bool beenPlaying = false;

    // Drops every manager and clears the values, for a test that starts the game again.
    static void reset();
};
