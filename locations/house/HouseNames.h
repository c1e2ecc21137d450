#pragma once

// Names the house's locations share with each other and with other areas: scene classes,
// progress keys read in more than one place, and sounds. A misspelt one is a compile error.
namespace house {

namespace scene {
inline constexpr const char* Cellar = "CCellar_scene";
inline constexpr const char* CellarUnderDoor = "CCellarUnderDoor_scene";
inline constexpr const char* CellarDoorLock = "CCellarDoorLock_scene";
inline constexpr const char* Prelobby = "CPrelobby_scene";
// The ground floor, and the scenes its links reach.
inline constexpr const char* PrelobbyVase = "CPrelobbyVase_scene";
inline constexpr const char* Lobby = "CLobby_scene";
inline constexpr const char* Study = "CStudy_scene";
inline constexpr const char* StudyTree = "CStudyTree_scene";
inline constexpr const char* StudyBureau = "CStudyBureau_scene";
inline constexpr const char* Hallway = "CHallway_scene";
inline constexpr const char* Bookcase = "CBookcase_scene";
inline constexpr const char* HallwayDoor = "CHallwayDoor_scene";
inline constexpr const char* Specimen = "CSpecimen_scene";
inline constexpr const char* Keyhole = "CKeyhole_scene";
inline constexpr const char* Landing = "CLanding_scene";
inline constexpr const char* Safe = "CSafe_scene";
inline constexpr const char* PuzzleBox = "CPuzzleBox_scene";
inline constexpr const char* BookPuzzle = "CBookPuzzle_scene";
inline constexpr const char* Conservatory = "CConservatory_scene";
// The combination puzzles' close-ups and the rooms they go back to.
inline constexpr const char* Clock = "CClock_scene";
inline constexpr const char* Chest = "CChest_scene";
inline constexpr const char* Landing2 = "CLanding2_scene";
inline constexpr const char* Attic = "CAttic_scene";
// The specimen room's close-ups.
inline constexpr const char* Tiger = "CTiger_scene";
inline constexpr const char* Wallpaper = "CWallpaper_scene";
inline constexpr const char* Hosepipe = "CHosepipe_scene";
inline constexpr const char* Case = "CCase_scene";
// The fuse box, the barrel and the way down through the tunnel to the church.
inline constexpr const char* Fusebox = "CFusebox_scene";
inline constexpr const char* Barrel = "CBarrel_scene";
inline constexpr const char* Hatch = "CHatch_scene";
inline constexpr const char* Tunnel = "CTunnel_scene";
inline constexpr const char* TunnelExit = "CTunnelExit_scene";
inline constexpr const char* ChurchEnt = "CChurchEnt_scene";
// The church at the tunnel's end, where the game ends.
inline constexpr const char* Church = "CChurch_scene";
inline constexpr const char* ChurchLectern = "CChurchLectern_scene";
inline constexpr const char* ChurchDoorLock = "CChurchDoorLock_scene";
// The upper floor: the landings' drawer, the bathroom and its close-ups, and the rooms the upper
// landing leads to.
inline constexpr const char* Drawer = "CDrawer_scene";
inline constexpr const char* Bathroom = "CBathroom_scene";
inline constexpr const char* Cabinet = "CCabinet_scene";
inline constexpr const char* Sink = "CSink_scene";
inline constexpr const char* BathFloor = "CBathFloor_scene";
inline constexpr const char* MainBedroom = "CMainBedroom_scene";
inline constexpr const char* Wardrobe = "CWardrobe_scene";
inline constexpr const char* Underbed = "CUnderbed_scene";
inline constexpr const char* Phone = "CPhone_scene";
inline constexpr const char* ChildBedlock = "CChildBedlock_scene";
inline constexpr const char* ChildBedroom = "CChildBedroom_scene";
// The child's bedroom's close-ups, and the attic's painting.
inline constexpr const char* JackInBox = "CJackInBox_scene";
inline constexpr const char* BlockToy = "CBlockToy_scene";
inline constexpr const char* AtticPainting = "CAtticPainting_scene";
// The kitchen and its four close-ups.
inline constexpr const char* Kitchen = "CKitchen_scene";
inline constexpr const char* KitchenMap = "CKitchenMap_scene";
inline constexpr const char* KitchenSink = "CKitchenSink_scene";
inline constexpr const char* KitchenDrawer = "CKitchenDrawer_scene";
inline constexpr const char* KitchenDoor = "CKitchenDoor_scene";
// The conservatory, its two close-ups (the kitchen it opens onto is above).
inline constexpr const char* Sofa = "CSofa_scene";
inline constexpr const char* Window = "CWindow_scene";
} // namespace scene

namespace key {
// The cellar door's three pictures: the door, the newspaper under it and the keyhole.
inline constexpr const char* cellarDoor = "FS_cellarDoor";
inline constexpr const char* newspaper = "FS_newspaper";
inline constexpr const char* cellarKeyhole = "FS_cellarKeyhole";
// The ground floor's pictures that other locations write or read.
inline constexpr const char* prelobbyVase = "FS_prelobbyVase";
inline constexpr const char* safeLink = "FS_safeLink";
inline constexpr const char* studyDoor = "FS_studyDoor";
inline constexpr const char* hallwayFloor = "FS_hallwayFloor";
inline constexpr const char* bookcaseLink = "FS_bookcaseLink";
inline constexpr const char* hallwayDoor = "FS_hallwayDoor";
inline constexpr const char* fallingBooks = "FS_fallingBooks";
inline constexpr const char* bookcaseJournal = "FS_bookcaseJournal";
inline constexpr const char* studyLamp = "FS_StudyLamp";
inline constexpr const char* studyLampMask = "FS_studyLampMask";
// Set by the kitchen door once its planks are off (the hammer's second use).
inline constexpr const char* kitchenPlanksRemoved = "kitchenPlanksRemoved";
// The combination puzzles' objects and the pictures of them their rooms show.
inline constexpr const char* safePainting = "FS_safePainting";
inline constexpr const char* puzzleBox = "FS_puzzleBox";
inline constexpr const char* shedLock = "FS_shedLock";
inline constexpr const char* bookcaseDrawer = "FS_bookcaseDrawer";
inline constexpr const char* clock = "FS_clock";
inline constexpr const char* sceneClockPuzzle = "FS_sceneClockPuzzle";
inline constexpr const char* atticChest = "FS_atticChest";
inline constexpr const char* chestLid = "FS_chestLid";
// The specimen room's wallpaper: loosened (2) by the attic painting, torn (3) in the close-up.
inline constexpr const char* wallpaper = "FS_wallpaper";
// The church's book on the lectern (never stored) and its door lock.
inline constexpr const char* churchBook = "FS_churchBook";
inline constexpr const char* churchLock = "FS_churchLock";
// The fuse box, its picture in the cellar, and what the power lights (the landing).
inline constexpr const char* fusebox = "FS_fusebox";
inline constexpr const char* sceneFusebox = "FS_sceneFusebox";
inline constexpr const char* landingAccess = "FS_landingAccess";
// The garden gate's screws take the screwdriver too; whichever job ends last keeps it.
inline constexpr const char* gardenGate = "FS_gardenGate";
// The barrel in the cellar, its spigot, and the bucket the well drops into the tunnel.
inline constexpr const char* cellarBarrel = "FS_cellarBarrel";
inline constexpr const char* cellarBarrelSpigot = "FS_cellarBarrelSpigot";
inline constexpr const char* tunnelBucket = "FS_tunnelBucket";
// The upper floor: the child's bedroom door (unlocked by its lock close-up), and the bathroom's
// sink and floor (the floor's hole leads down into the study).
inline constexpr const char* childBedDoor = "FS_childBedDoor";
// The bedroom's picture of the jack-in-the-box, kept in step by its close-up; the attic's picture
// of the painting, cleaned in its close-up.
inline constexpr const char* sceneJackBox = "FS_sceneJackBox";
inline constexpr const char* scenePainting = "FS_scenePainting";
inline constexpr const char* bathroomSink = "FS_bathroomSink";
inline constexpr const char* steamedMirror = "FS_steamedMirror";
inline constexpr const char* bathroomFloor = "FS_bathroomFloor";
// The kitchen's pictures that its close-ups write: the sink, the drawer's knob, the back door and
// the three planks nailed across it.
inline constexpr const char* kitchenSink = "FS_kitchenSink";
inline constexpr const char* kitchenCupboard = "FS_kitchenCupboard";
inline constexpr const char* kitchenDoor = "FS_kitchenDoor";
inline constexpr const char* scenePlankTop = "scene_plankTop";
inline constexpr const char* scenePlankMid = "scene_plankMid";
inline constexpr const char* scenePlankBot = "scene_plankBot";
// The conservatory's broken window: its picture in the room and the glass in the close-up.
inline constexpr const char* consWindow = "FS_consWindow";
inline constexpr const char* brokenGlass = "FS_brokenGlass";
} // namespace key

} // namespace house
