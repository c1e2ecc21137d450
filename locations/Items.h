#pragma once

// The inventory's item names, shared by every area: a misspelt item is a compile error.
namespace item {
inline constexpr const char* cellarKey = "cellarKey";
inline constexpr const char* newspaper = "newspaper";
inline constexpr const char* screwdriver = "screwdriver";
inline constexpr const char* hammer = "hammer";
inline constexpr const char* specimenKey = "specimenKey";
inline constexpr const char* bureauKey = "bureauKey";
inline constexpr const char* flashlight = "flashlight";
// The combination puzzles: what they use and what they give.
inline constexpr const char* knife = "knife";
inline constexpr const char* ruby = "ruby";
inline constexpr const char* crowbar = "crowbar";
inline constexpr const char* shackKey = "shackKey";
inline constexpr const char* book = "book";
inline constexpr const char* drawerHandle = "drawerHandle";
inline constexpr const char* padlockKey = "padlockKey";
inline constexpr const char* gateKey = "gateKey";
// The specimen room: what it gives and what it takes.
inline constexpr const char* kitchenKey = "kitchenKey";
inline constexpr const char* telescopeLens = "telescopeLens";
inline constexpr const char* hosepipe = "hosepipe";
inline constexpr const char* spider = "spider";
inline constexpr const char* smallKey = "smallKey";
// The church key, found in the book on the lectern; it opens the church door.
inline constexpr const char* churchKey = "churchKey";
// The fuse box, the barrel and the tunnel.
inline constexpr const char* pliers = "pliers";
inline constexpr const char* fuse = "fuse";
inline constexpr const char* spigot = "spigot";
inline constexpr const char* bucket = "bucket";
// The upper floor: what the bathroom gives, and what the grounds bring to it and the attic hatch.
inline constexpr const char* vaseline = "vaseline";
inline constexpr const char* wrench = "wrench";
inline constexpr const char* sledgehammer = "sledgehammer";
inline constexpr const char* umbrella = "umbrella";
// The tool shed's lock box opens with the key from the garden drain.
inline constexpr const char* plasticKey = "plasticKey";
// The yard tap and the tool shed (the vaseline and the wrench above come from there too).
inline constexpr const char* wateringCan = "wateringCan";
inline constexpr const char* wateringCanF = "wateringCanF";
inline constexpr const char* squareCrank = "squareCrank";
inline constexpr const char* woodShavings = "woodShavings";
// The kitchen: the glue and the plunger it takes, the hammer it gives.
inline constexpr const char* superglue = "superglue";
inline constexpr const char* plunger = "plunger";
// The conservatory: the gloves pull the window's glass, which frees the shears; the sofa hides the
// glue (superglue, above, which the kitchen takes).
inline constexpr const char* gardenGloves = "gardenGloves";
inline constexpr const char* shears = "shears";
// The camp fire: what lights it and fans it (the shavings above come from the shed).
inline constexpr const char* matchstick = "matchstick";
inline constexpr const char* bellows = "bellows";
// The main bedroom's wardrobe gives the coat hanger, which opens the car on the moor; the keys behind the
// car's visor open its boot; the jack-in-the-box's tape mends the telephone cord; the turpentine from the
// car cleans the attic painting.
inline constexpr const char* coatHanger = "coatHanger";
inline constexpr const char* carKeys = "carKeys";
inline constexpr const char* tape = "tape";
inline constexpr const char* turpentine = "turpentine";
} // namespace item
