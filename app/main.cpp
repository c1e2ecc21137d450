/*
 * Reads the command line into game options, then runs the whole game in an SDL window and returns
 * its exit status.
 */
#include "app/layers/GameLayers.h"
#include "platform/backend/sdl/SdlBackend.h"

#include <cstdio>
#include <string_view>

// The program: the command line, the window, then the game until the player quits.
int main(int argc, char** argv) {
    quillane::GameOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--trace") {
            options.traceToStandardOutput = true;
        } else if (arg == "--help") {
            std::puts("Usage: quillane [--trace]\n"
                      "  --trace   also write the game's trace to standard output (it is always kept in\n"
                      "            quillane.log beside the saves)");
            // Help prints and exits with status 0 before any window or game state is set up.
            return 0;
        } else {
            // An unknown option is only reported: parsing goes on and the game still starts.
            std::fprintf(stderr, "quillane: unknown option %s (try --help)\n", argv[i]);
        }
    }
    platform::backend::SdlBackend backend;
    return quillane::runGame(backend, options);
}
