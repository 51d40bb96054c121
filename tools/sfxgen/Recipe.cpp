/*
 * Turns recipe text into a Recipe, one line at a time. Tokenize splits a line into a command,
 * key=value parameters and plain items, and ParseRecipe hands it to the code for that command,
 * which fills in clip settings or appends voices. Parameters are consumed as they are read, so
 * leftovers can be reported as mistakes. The tempo carries over from line to line and affects just
 * the notes and beat lines after it. Faults are thrown as RecipeError, so a caller never receives
 * a half-read recipe.
 */
#include "tools/sfxgen/Recipe.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace sfx {
namespace {

// One recipe line in pieces: its first word, the words containing '=', and the remaining words in
// written order, which notes and beat play in sequence.
struct Line {
    int number = 0;
    std::string command;
    std::map<std::string, std::string> params;
    std::vector<std::string> items;
};

// Being noreturn lets functions such as ParseFilter end in a call to this without returning a
// value.
[[noreturn]] void Fail(const Line& line, const std::string& what) {
    throw RecipeError("line " + std::to_string(line.number) + " (" + line.command + "): " + what);
}

// The whole text has to be consumed, so "0.5s" fails as well as "fast" or an empty value. The key
// serves only the error message.
float ToFloat(const Line& line, const std::string& key, const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) Fail(line, key + "=" + text + " is not a number");
    return value;
}

// Hands out each parameter once, so whatever is left over at the end is a typo worth reporting.
class Params {
  public:
    // Holds a reference, so taking parameters empties the caller's Line, and that Line must
    // outlive this object.
    explicit Params(Line& line) : line_(line) {}

    bool Take(const std::string& key, std::string& out) {
        auto it = line_.params.find(key);
        if (it == line_.params.end()) return false;
        out = it->second;
        line_.params.erase(it);
        return true;
    }
    // Leaves out untouched when the key is absent, so whatever the caller stored there beforehand
    // acts as the default.
    void Number(const std::string& key, float& out) {
        std::string text;
        if (Take(key, text)) out = ToFloat(line_, key, text);
    }
    // Call this after the last read, or parameters not yet taken are reported as unknown. With
    // several left over, the alphabetically first is named, because the map is sorted.
    void CheckAllUsed() const {
        if (!line_.params.empty()) Fail(line_, "unknown parameter " + line_.params.begin()->first);
    }
    const Line& line() const { return line_; }

  private:
    Line& line_;
};

// A comment starts at a '#' that begins a word, so sharps such as "G#2" stay notes.
std::string StripComment(const std::string& raw) {
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) return raw.substr(0, i);
    }
    return raw;
}

// A blank or comment-only line comes back with an empty command, which ParseRecipe skips.
Line Tokenize(const std::string& raw, int number) {
    Line line;
    line.number = number;
    std::istringstream in(StripComment(raw));
    std::string token;
    in >> line.command;
    while (in >> token) {
        auto eq = token.find('=');
        if (eq == std::string::npos) {
            line.items.push_back(token);
        } else {
            // Splits at the first '='. A key given twice keeps its last value.
            line.params[token.substr(0, eq)] = token.substr(eq + 1);
        }
    }
    return line;
}

Wave ParseWave(const Line& line, const std::string& name) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                                      {"square", Wave::Square},
                                                      {"triangle", Wave::Triangle},
                                                      {"saw", Wave::Saw},
                                                      {"noise", Wave::Noise}};
    auto it = waves.find(name);
    if (it == waves.end()) Fail(line, "unknown wave " + name);
    return it->second;
}

Filter ParseFilter(const Line& line, const std::string& name) {
    if (name == "low") return Filter::LowPass;
    if (name == "high") return Filter::HighPass;
    if (name == "none") return Filter::None;
    Fail(line, "unknown filter " + name);
}

// The sound-shaping parameters shared by every command that makes voices.
void ReadVoice(Params& params, Voice& voice) {
    // Only parameters present on the line overwrite the voice, so the values it arrives with, such
    // as a drum preset, survive otherwise.
    std::string text;
    if (params.Take("wave", text)) voice.wave = ParseWave(params.line(), text);
    if (params.Take("filter", text)) voice.filter = ParseFilter(params.line(), text);
    params.Number("freq", voice.frequency);
    params.Number("to", voice.frequencyTo);
    params.Number("duty", voice.duty);
    params.Number("vol", voice.volume);
    params.Number("vibrato", voice.vibratoRate);
    params.Number("depth", voice.vibratoDepth);
    params.Number("cutoff", voice.cutoff);
    params.Number("cutoffTo", voice.cutoffTo);
    params.Number("attack", voice.envelope.attack);
    params.Number("decay", voice.envelope.decay);
    params.Number("sustain", voice.envelope.sustain);
    params.Number("release", voice.envelope.release);
}

// "C4", "F#3", "Bb5" -> Hz, equal temperament with A4 = 440 Hz.
float NoteFrequency(const Line& line, const std::string& name) {
    static const std::map<char, int> semitones = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                  {'G', 7}, {'A', 9}, {'B', 11}};
    // Letters are case-sensitive, which keeps the note 'B' apart from the flat sign 'b'. An empty
    // name, as in "C4++E4:1", is rejected here too.
    auto it = name.empty() ? semitones.end() : semitones.find(name[0]);
    if (it == semitones.end()) Fail(line, "bad note " + name);
    int semitone = it->second;
    std::size_t pos = 1;
    if (pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) {
        semitone += name[pos] == '#' ? 1 : -1;
        ++pos;
    }
    int octave = 0;
    const char* end = name.data() + name.size();
    // The octave is required and must run to the end of the name, so "C" and "C4x" both fail.
    auto [ptr, ec] = std::from_chars(name.data() + pos, end, octave);
    if (ec != std::errc() || ptr != end) Fail(line, "bad note " + name);
    // MIDI numbering, where A4 is 12 * 5 + 9 = 69. C#5 is 12 * 6 + 1 = 73, four semitones higher,
    // giving 440 * 2^(4/12), about 554.37 Hz.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

struct Timing {
    float beat = 0.5f;  // seconds per beat (120 bpm until a tempo line says otherwise)
};

// Appends a voice for each pitch of each item. Here at counts beats, unlike on a tone line, where
// it is seconds.
void ReadNotes(Line& line, const Timing& timing, Recipe& recipe) {
    Params params(line);
    Voice base;
    float at = 0.0f, repeat = 1.0f, gate = 0.9f;
    params.Number("at", at);
    params.Number("repeat", repeat);
    params.Number("gate", gate);
    ReadVoice(params, base);
    params.CheckAllUsed();
    // The position in beats runs on through the repeats, so each pass begins where the previous
    // one ended.
    float beat = at;
    // The repeat count is cut to a whole number: 2.7 plays twice, and anything below 1 adds no
    // voices.
    for (int r = 0; r < static_cast<int>(repeat); ++r) {
        for (const std::string& item : line.items) {
            auto colon = item.find(':');
            if (colon == std::string::npos) Fail(line, "note " + item + " needs :beats");
            // The item stands in as the key, so a bad length reads like "C4:x=x is not a number".
            float beats = ToFloat(line, item, item.substr(colon + 1));
            std::string pitches = item.substr(0, colon);
            if (pitches != "-") {
                std::istringstream chord(pitches);
                std::string pitch;
                // Pitches joined by '+' form a chord: each gets its own voice at the same start,
                // since the position moves on only after the loop.
                while (std::getline(chord, pitch, '+')) {
                    Voice voice = base;
                    voice.at = beat * timing.beat;
                    // The gate shortens the sound but not the spacing to the next note: one beat
                    // at 120 bpm lasts 1 * 0.5 * 0.9 = 0.45 s, yet the next item starts after 0.5
                    // s.
                    voice.duration = beats * timing.beat * gate;
                    // The note's pitch replaces any freq given on the line.
                    voice.frequency = NoteFrequency(line, pitch);
                    recipe.voices.push_back(voice);
                }
            }
            // Rests reach this too, which is how "-" leaves a silent gap.
            beat += beats;
        }
    }
}

// Built-in drum sounds for step patterns.
Voice DrumVoice(const Line& line, const std::string& kind) {
    // The table is built once, on the first call, and callers get copies they can change freely.
    static const std::map<std::string, Voice> drums = [] {
        Voice kick;
        kick.frequency = 150.0f;
        kick.frequencyTo = 42.0f;
        kick.duration = 0.16f;
        kick.volume = 0.9f;
        kick.envelope = {0.002f, 0.12f, 0.2f, 0.03f};
        Voice snare;
        snare.wave = Wave::Noise;
        snare.filter = Filter::LowPass;
        snare.cutoff = 6000.0f;
        snare.cutoffTo = 2500.0f;
        snare.duration = 0.14f;
        snare.volume = 0.55f;
        snare.envelope = {0.002f, 0.08f, 0.25f, 0.05f};
        // The hat starts as a copy of the snare to keep its noise wave. Its cutoffTo must then go
        // back to 0, or the snare's sweep target of 2500 would remain.
        Voice hat = snare;
        hat.filter = Filter::HighPass;
        hat.cutoff = 7000.0f;
        hat.cutoffTo = 0.0f;
        hat.duration = 0.045f;
        hat.volume = 0.3f;
        hat.envelope = {0.001f, 0.02f, 0.3f, 0.02f};
        return std::map<std::string, Voice>{{"kick", kick}, {"snare", snare}, {"hat", hat}};
    }();
    auto it = drums.find(kind);
    if (it == drums.end()) Fail(line, "unknown drum " + kind);
    return it->second;
}

void ReadBeat(Line& line, const Timing& timing, Recipe& recipe) {
    Params params(line);
    std::string kind;
    // The kind is needed first, because its preset has to be in place before ReadVoice applies the
    // line's own settings over it.
    if (!params.Take("kind", kind)) Fail(line, "needs kind=kick|snare|hat");
    Voice base = DrumVoice(line, kind);
    float at = 0.0f, repeat = 1.0f, step = 0.25f;
    params.Number("at", at);
    params.Number("repeat", repeat);
    params.Number("step", step);
    ReadVoice(params, base);
    params.CheckAllUsed();
    float beat = at;
    for (int r = 0; r < static_cast<int>(repeat); ++r) {
        for (const std::string& pattern : line.items) {
            for (char c : pattern) {
                if (c == 'x' || c == 'o') {
                    Voice voice = base;
                    voice.at = beat * timing.beat;
                    // Halves the volume after any vol parameter has been applied, so vol=0.8 gives
                    // 0.4.
                    if (c == 'o') voice.volume *= 0.5f;
                    recipe.voices.push_back(voice);
                } else if (c != '.') {
                    Fail(line, std::string("pattern step '") + c + "' is not x, o or .");
                }
                // Silent steps advance the position as well. With the default step of 0.25 four
                // characters fill a beat, and a further pattern word continues where the last one
                // stopped.
                beat += step;
            }
        }
    }
}

void ReadClip(Line& line, Recipe& recipe) {
    Params params(line);
    // The rate starts from the current recipe value, so a clip line that omits it changes nothing
    // there. It passes through a float because Number reads floats.
    float rate = static_cast<float>(recipe.sampleRate), loop = 0.0f, seed = 1.0f;
    params.Number("rate", rate);
    params.Number("length", recipe.length);
    params.Number("peak", recipe.peak);
    params.Number("loop", loop);
    params.Number("seed", seed);
    params.CheckAllUsed();
    // Exact comparison works because a float represents both rates exactly.
    if (rate != 22050.0f && rate != 44100.0f) Fail(line, "rate must be 22050 or 44100");
    recipe.sampleRate = static_cast<int>(rate);
    // Any non-zero number switches looping on.
    recipe.loop = loop != 0.0f;
    recipe.seed = static_cast<unsigned>(seed);
}

}  // namespace

Recipe ParseRecipe(const std::string& text) {
    Recipe recipe;
    Timing timing;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // the text.
        Line line = Tokenize(raw, ++number);
        if (line.command.empty()) continue;
        if (line.command == "clip") {
            ReadClip(line, recipe);
        } else if (line.command == "tempo") {
            Params params(line);
            float bpm = 120.0f;
            params.Number("bpm", bpm);
            params.CheckAllUsed();
            // Has to precede the division below. At 120 bpm a beat becomes 60 / 120 = 0.5 s.
            if (bpm <= 0.0f) Fail(line, "bpm must be positive");
            timing.beat = 60.0f / bpm;
        } else if (line.command == "echo") {
            Params params(line);
            params.Number("delay", recipe.echo.delay);
            params.Number("feedback", recipe.echo.feedback);
            params.Number("mix", recipe.echo.mix);
            params.CheckAllUsed();
            if (recipe.echo.feedback < 0.0f || recipe.echo.feedback >= 1.0f)
                Fail(line, "feedback must be in [0,1)");
        } else if (line.command == "tone" || line.command == "noise") {
            Params params(line);
            // Each line starts from a fresh Voice with the struct's defaults. Its at and dur are
            // seconds, so the tempo has no effect on them.
            Voice voice;
            if (line.command == "noise") voice.wave = Wave::Noise;
            params.Number("at", voice.at);
            params.Number("dur", voice.duration);
            ReadVoice(params, voice);
            params.CheckAllUsed();
            // A stray word, such as a value written without its key, is reported here because tone
            // and noise take no plain items.
            if (!line.items.empty()) Fail(line, "unexpected " + line.items.front());
            recipe.voices.push_back(voice);
        } else if (line.command == "notes") {
            ReadNotes(line, timing, recipe);
        } else if (line.command == "beat") {
            ReadBeat(line, timing, recipe);
        } else {
            Fail(line, "unknown command");
        }
    }
    // Reached when the text holds only settings, comments or rests. The fault belongs to no single
    // line, so the error is thrown directly without a line prefix.
    if (recipe.voices.empty()) throw RecipeError("recipe has no sound in it");
    return recipe;
}

}  // namespace sfx
