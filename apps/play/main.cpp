/*
 * Parses the command line, then reports bad options on stderr, prints the usage when asked, or
 * runs PlayApp and returns its result as the exit code.
 */
#include <cstdio>

#include "apps/play/PlayApp.h"

int main(int argc, char** argv) {
    play::PlayOptions options;
    std::string error;
    if (!play::PlayOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "play: %s\n%s", error.c_str(), play::PlayOptions::Usage());
        return play::PlayApp::kBadInput;
    }
    if (options.help) {
        std::printf("%s", play::PlayOptions::Usage());
        return 0;
    }
    return play::PlayApp(std::move(options)).Run();
}
