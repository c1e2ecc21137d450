/*
 * Supplies the demo's hint texts as HintSpec entries {number, text, picture}, where an empty
 * picture string means a text-only hint.
 */
#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/GuiSymbols.h"

namespace demodata {

// Hint n is the step whose completion retires it, so each text says what to do next, in the
// order a player meets the steps, house and grounds alike. Short enough to fit the hint dialog
// at its large type. Four of them show a picture: both layouts of the dialog occur.
std::vector<HintSpec> walkthroughHints() {
    // The entries run from 1 to 93 with no gaps or repeats, so XmlTables::hints would add fillers
    // for these numbers only after 93, up to HINT_COUNT. The picture names used here are the GUI
    // symbols HINT_PICTURE_TALL and HINT_PICTURE_WIDE, plus one literal symbol name.
    return {
        // The cellar.
        {1, "A newspaper lies on the wine barrel. Look at the barrel closely and take the paper.", ""},
        {2, "Look at the fuse box on the cellar wall and take the screwdriver lying there.", ""},
        {3, "Undo all four screws of the fuse box's lid with the screwdriver.", ""},
        {4, "There is a gap under the cellar door. Slide the newspaper through it.", "hint_cellar_door"},
        {5, "Look at the lock. Swing its cover aside and push the key out with the screwdriver.", ""},
        {6, "The key fell onto the newspaper. Pull the paper back under the door and take the key.", ""},
        {7, "Put the key into the lock, then turn the handle to open the cellar door.", ""},
        // The house, first round.
        {8, "Go up to the dark landing. Open the drawer there and take the book.", ""},
        {9, "The bookcase in the hallway has a gap on one shelf. Put the book into it.", ""},
        {10, "Put the books in order of their numbers, then take the drawer handle.", HINT_PICTURE_TALL},
        {11, "Lift the sofa cushion in the conservatory and take the tube of superglue.", ""},
        {12, "The kitchen drawer has lost its knob. Spread superglue where it was.", ""},
        {13, "Press the drawer handle from the bookcase onto the glue.", ""},
        {14, "Open the kitchen drawer and take the hammer.", ""},
        {15, "Take the knife from the kitchen sink.", ""},
        {16, "The painting in the lobby hides something. Cut it open with the knife: three cuts.", ""},
        {17, "Turn the safe's dials to A, 7, B, 2, D and 9.", HINT_PICTURE_WIDE},
        {18, "The safe is open. Take the ruby.", ""},
        {19, "Smash the vase in the prelobby with the hammer.", ""},
        {20, "A key was hidden in the vase. Take it from the shards.", ""},
        {21, "Unlock the door in the hallway with that key and open it with the handle.", ""},
        {22, "Take the hose pipe from the specimen room.", ""},
        {23, "Set the ruby in the stuffed tiger's eye, then take the key from its mouth.", ""},
        {24, "Pull the six nails out of the planks on the kitchen's back door with the hammer.", ""},
        {25, "Unlock the kitchen's back door with the kitchen key and go out.", ""},
        // The garden and the greenhouse.
        {26, "Take the gardening gloves from the moon dial in the garden.", ""},
        {27, "Wear the gloves to pull the broken glass out of the conservatory window.", ""},
        {28, "Take the shears that were behind the broken glass.", ""},
        {29, "Undo the two screws of the garden gate's bolt with the screwdriver.", ""},
        {30, "Cut the overgrowth off the greenhouse door with the shears: three cuts.", ""},
        {31, "Take the watering can inside the greenhouse.", ""},
        {32, "Look into the plant pots in the greenhouse and take the spider.", ""},
        // The yard and the tool shed.
        {33, "Fit the hose pipe to the tap in the yard.", ""},
        {34, "Stand the watering can under the hose and let it fill.", ""},
        {35, "Take the full watering can from under the hose.", HINT_PICTURE_WIDE},
        {36, "Pour the water into the garden drain and take the plastic key that floats up.", ""},
        {37, "Put the spider into the butterfly case in the specimen room and take the small key.", ""},
        {38, "Unlock the kitchen cupboard with the small key.", ""},
        {39, "Take the plunger from the kitchen cupboard.", ""},
        {40, "Clear the blocked kitchen sink with the plunger and take the crowbar from it.", ""},
        {41, "Pry the cover off the shed's lock with the crowbar.", ""},
        {42, "Slide the blocks of the shed's lock until the green one can leave on the left.", ""},
        {43, "Open the lock box in the tool shed with the plastic key.", ""},
        {44, "Take the fuse from the lock box.", ""},
        {45, "Take the square crank from the tool shed's bench.", ""},
        {46, "Take a handful of the saw dust in the tool shed: it makes good kindling.", ""},
        {47, "Something glints in the saw dust. Pick the pliers out of it.", ""},
        // Power.
        {48, "Pull the burnt fuse out of the fuse box with the pliers.", ""},
        {49, "Put the new fuse into the empty slot of the fuse box.", ""},
        {50, "Push the fuse box's main switch to bring the power back.", ""},
        // Upstairs.
        {51, "The landing is lit now. Take the jar of vaseline from the bathroom cabinet.", ""},
        {52, "Take the coat hanger from the wardrobe in the main bedroom.", ""},
        {53, "Look under the bed in the main bedroom and take the bellows.", ""},
        {54, "Set the clock on the upper landing to seven o'clock and take the key it frees.", ""},
        {55, "Open the padlock on the child's bedroom door with the padlock key.", ""},
        {56, "Fit the square crank to the jack-in-the-box, then hold the button on it to keep it turning.", ""},
        {57, "Take the tape from the jack-in-the-box.", ""},
        {58, "Take the square crank back from the jack-in-the-box.", ""},
        {59, "The vice in the tool shed is stiff. Grease it with the vaseline.", ""},
        {60, "Turn the vice with the square crank and take the wrench.", ""},
        {61, "Turn the bathroom's stuck hot tap with the wrench and watch the mirror.", ""},
        {62, "Mend the telephone's cut cord with the tape.", ""},
        {63, "Lift the receiver and dial the number the steamed mirror showed.", ""},
        {64,
         "Roll the letter cubes of the block toy and slide them until they spell the telephone's word, then take the "
         "matchstick.",
         ""},
        // The bees, the attic and the woods.
        {65, "Lay the wood shavings in the camp fire by the beehives.", ""},
        {66, "Light the shavings with the matchstick.", ""},
        {67, "Blow on the fire with the bellows, so the smoke calms the bees.", ""},
        {68, "Climb into the treehouse and take the umbrella.", ""},
        {69, "Hook the attic hatch open with the umbrella.", ""},
        {70, "Turn the rings of the chest in the attic until it opens, then take the key.", ""},
        {71, "Open the yard gate with the key from the chest.", ""},
        {72, "The car on the moor is locked. Open its door with the coat hanger.", ""},
        {73, "Look behind the car's sun visor and take the car keys.", ""},
        {74, "Open the car's boot with its keys and take the turpentine.", ""},
        {75, "Clean the dark painting in the attic with the turpentine.", ""},
        {76, "Tear the loose wallpaper in the specimen room and take the telescope lens.", ""},
        {77, "Fit the lens into the telescope in the treehouse.", ""},
        {78, "Look through the telescope now that it shows a sharp picture.", ""},
        // The way out.
        {79, "Drag the hallway rug aside and pry up the loose board with the crowbar.", ""},
        {80, "Lift out the puzzle box, turn its strips to spell FORTUNA and take the key.", ""},
        {81, "Unlock the shack in the forest with the key from the puzzle box.", ""},
        {82, "Take the sledgehammer from the shack.", ""},
        {83, "Take the bucket from the shack.", ""},
        {84, "Look at the barrel in the shack and take its spigot.", ""},
        {85, "Break through the weak bathroom floor with the sledgehammer.", ""},
        {86, "Climb down through the hole in the bathroom floor.", ""},
        {87, "Move the papers on the shelf of the study's bureau and take the key under them.", ""},
        {88, "Unlock the bureau's drawer with that key and slide the picture frame in it aside.", ""},
        {89, "Take the flashlight from the bureau's drawer.", ""},
        {90, "Fit the spigot to the wine barrel in the cellar and turn it to let the wine out.", ""},
        {91, "Roll the empty barrel off the hatch.", ""},
        {92, "Go down through the hatch and shine the flashlight into the tunnel.", ""},
        {93, "Follow the tunnel to the church and take the key from the book on the lectern.", ""},
    };
}

} // namespace demodata
