#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/HouseLocations.h"

namespace demodata {

AreaData houseArea() {
    AreaData a;
    a.name = "house";
    a.assets.clips = {
        clip("hint_cellar_door", {0, 0, 320, 200}),
    };
    a.texts = {
        {"cellar1", "My head... Where am I? This looks like a cellar."},
        {"cellar5", "The door is locked from the other side."},
        {"cellar6", "If the key falls out now, it will land where I cannot reach it."},
    };
    a.sounds = {
        {"Music/house_theme.ogg", {220.0, 261.63, 246.94, 196.0}, 700, 0.3},
        {"SFX/ambience/cellar_drip.ogg", {1318.5}, 80, 0.3},
    };
    a.musicScenes = {
        {"Cellar_scene",
         {{"house_theme.ogg", {{"volume", "0.6"}, {"chance", "2"}}}, {"silence", {{"length", "4000"}}}},
         {{"cellar_drip.ogg", {{"volume", "0.7"}, {"panning", "-0.4"}, {"chance", "3"}, {"countdown", "4"}}}}},
    };
    // The whole game's hints, the grounds' steps too: they follow one path through both.
    a.hints = walkthroughHints();
    a.diary = {
        {1, "A note", "If you are reading this, the house has chosen you.\nDo not trust the clocks."},
        {2, "A torn page",
         "Third day. The cellar door sticks again.\nI hid the small key where the light never reaches."},
    };
    // The house's locations.
    addCellar(a);
    addTunnel(a);
    addPrelobby(a);
    addHallway(a);
    addStudy(a);
    addSpecimenDoor(a);
    addSpecimenRoom(a);
    // The combination puzzles.
    addSafe(a);
    addPuzzleBox(a);
    addBookPuzzle(a);
    addClock(a);
    addChest(a);
    // The church and the end of the game.
    addChurch(a);
    // The upper floor.
    addLandings(a);
    addBathroom(a);
    addBedroom(a);
    addChildRoom(a);
    addAttic(a);
    // The kitchen and its back door.
    addKitchen(a);
    // The conservatory and its close-ups.
    addConservatory(a);
    return a;
}

} // namespace demodata
