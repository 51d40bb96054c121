// sfxgen RECIPE.txt OUT.wav: renders one sound recipe to a WAV file at build time.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/sfxgen/Recipe.h"
#include "tools/sfxgen/Synth.h"
#include "tools/sfxgen/Wav.h"

// Exits with 2 for wrong usage and 1 for a recipe or file that fails, so a build step can stop on
// either.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sfxgen RECIPE.txt OUT.wav\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "sfxgen: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        const sfx::Recipe recipe = sfx::ParseRecipe(text.str());
        // Render finishes before WriteWav opens and truncates the output, so a recipe that fails
        // to parse leaves an earlier WAV untouched.
        if (!sfx::WriteWav(argv[2], sfx::Render(recipe), recipe.sampleRate)) {
            std::cerr << "sfxgen: cannot write " << argv[2] << "\n";
            return 1;
        }
    } catch (const sfx::RecipeError& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
