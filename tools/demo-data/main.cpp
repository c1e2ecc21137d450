// Writes the demo data set into a folder (the one that holds the game's executable), so the game
// runs on a fresh machine and the end-to-end tests have data.
//
//     demo-data <output folder> [--fonts <folder of the DejaVu fonts>] [--no-videos]

#include "tools/demo-data/DemoAreas.h"
#include "tools/demo-data/DemoDataGenerator.h"

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    demodata::DemoDataGenerator::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fonts" && i + 1 < argc)
            options.fontFolder = argv[++i];
        else if (arg == "--no-videos")
            options.videos = false;
        else if (options.output.empty() && !arg.empty() && arg[0] != '-')
            options.output = arg;
        else {
            std::fprintf(stderr, "usage: demo-data <output folder> [--fonts <folder>] [--no-videos]\n");
            return 2;
        }
    }
    if (options.output.empty()) {
        std::fprintf(stderr, "usage: demo-data <output folder> [--fonts <folder>] [--no-videos]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    demodata::DemoDataGenerator generator(options, demodata::allAreas());
    const bool ok = generator.run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& m : generator.messages()) std::fprintf(stderr, "demo-data: %s\n", m.c_str());
    std::printf("demo-data: %zu files, %.1f KB in %s (%.2f s)\n", generator.folder().fileCount(),
                static_cast<double>(generator.folder().totalBytes()) / 1024.0, options.output.string().c_str(),
                seconds);
    return ok ? 0 : 1;
}
