#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace sfx {

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class Filter { None, LowPass, HighPass };

// Amplitude shape of one sounding event, all times in seconds. The release is taken from the
// end of the event, so a short event still fades out instead of clicking.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;
};

// One sound from start to end: a pitched oscillator with an exponential pitch sweep, or filtered
// noise whose cut-off can sweep the same way.
struct Voice {
    float at = 0.0f;
    float duration = 0.1f;
    Wave wave = Wave::Sine;
    float frequency = 440.0f;
    float frequencyTo = 0.0f;  // 0: no sweep
    float duty = 0.5f;
    float volume = 0.5f;
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
    Filter filter = Filter::None;
    float cutoff = 0.0f;
    float cutoffTo = 0.0f;  // 0: no sweep
    Envelope envelope;
};

struct Echo {
    float delay = 0.0f;  // 0: off
    float feedback = 0.3f;
    float mix = 0.3f;
};

struct Recipe {
    int sampleRate = 22050;
    float length = 0.0f;  // 0: until the last voice ends
    float peak = 0.9f;    // the mix is scaled so its loudest sample reaches this; 0 keeps levels as written
    bool loop = false;    // voices running past the end continue at the start, so the clip loops seamlessly
    unsigned seed = 1;
    Echo echo;
    std::vector<Voice> voices;
};

class RecipeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the recipe text format documented in assets/AudioRecipes/README.md.
Recipe ParseRecipe(const std::string& text);

}  // namespace sfx
