// `clips`: renders clip recipes to 16-bit WAV files, to listen to them or to look at them.
//   clips --content DIR --out DIR [NAME...]   (every recipe when no name is given)
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/synth/ClipStream.h"
#include "engine/synth/RecipeBook.h"
#include "engine/synth/WaveFile.h"

int main(int argc, char** argv) {
    std::string content = "content", out = ".";
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option counts only when a value follows it; a trailing --out drops to the next
        // branch, which takes it for an unknown option and prints the usage.
        if ((a == "--content" || a == "--out") && i + 1 < argc) (a == "--content" ? content : out) = argv[++i];
        else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "usage: clips --content DIR --out DIR [NAME...]\n");
            return 2;
        } else names.push_back(a);
    }
    auto book = engine::synth::RecipeBook::LoadFolder(content + "/audio");
    for (const std::string& r : book->refusals()) std::fprintf(stderr, "%s\n", r.c_str());
    if (names.empty())
        for (const auto& [name, recipe] : book->all()) names.push_back(name);
    // Starts at 2 when any recipe was refused, so a calling script sees the failure even if every
    // clip it asked for gets written.
    int code = book->refusals().empty() ? 0 : 2;
    for (const std::string& name : names) {
        const engine::synth::ClipRecipe* recipe = book->Find(name);
        if (!recipe) {
            std::fprintf(stderr, "clips: no recipe \"%s\"\n", name.c_str());
            code = 2;
            // One unknown or unwritable name does not stop the others; the failure stays in code,
            // which no later success resets.
            continue;
        }
        std::string path = out + "/" + name + ".wav";
        if (!engine::synth::WaveFile::Write(path, engine::synth::ClipStream::Render(*recipe))) {
            std::fprintf(stderr, "clips: cannot write %s\n", path.c_str());
            code = 2;
            continue;
        }
        std::printf("%s %.3f s\n", path.c_str(), recipe->length());
    }
    return code;
}
