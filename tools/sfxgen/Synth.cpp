/*
 * Turns a recipe into one mono buffer of float samples. Render sizes the buffer, mixes the voices
 * into it in turn, then adds the echo, scales and clamps. The echo reads the finished mix, and its
 * repeats can raise the peak, so the level is measured last. Noise voices share one seeded
 * generator, so reordering them changes the output.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A small fixed generator so the same recipe always gives the same bytes.
class Noise {
  public:
    explicit Noise(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly: 0 gives -1, 2^23 gives 0, and the largest value
        // lands just below 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

  private:
    unsigned state_;
};

float EnvelopeAt(const Envelope& env, float t, float duration) {
    float level;
    if (env.attack > 0.0f && t < env.attack) {
        level = t / env.attack;
    } else if (env.decay > 0.0f && t < env.attack + env.decay) {
        level = 1.0f - (1.0f - env.sustain) * (t - env.attack) / env.decay;
    } else {
        level = env.sustain;
    }
    // Release multiplies whichever stage is running and reaches 0 at the voice's end, so a voice
    // shorter than its attack still fades out.
    if (env.release > 0.0f) level *= std::clamp((duration - t) / env.release, 0.0f, 1.0f);
    return level;
}

// Moves by equal ratios, so 200 to 800 passes 400 at the midpoint. A zero or negative end has no
// usable ratio, and the starting value is held instead.
float Sweep(float from, float to, float progress) {
    if (to <= 0.0f || from <= 0.0f) return from;
    return from * std::pow(to / from, progress);
}

float Oscillator(Wave wave, float phase, float duty) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Wave::Triangle:
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Noise:
            break;
    }
    return 0.0f;
}

void AddVoice(const Voice& voice, int rate, bool loop, Noise& noise, std::vector<float>& out) {
    const int start = static_cast<int>(std::lround(voice.at * static_cast<float>(rate)));
    const int count = static_cast<int>(voice.duration * static_cast<float>(rate));
    const int size = static_cast<int>(out.size());
    float phase = 0.0f, low = 0.0f, held = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float progress = t / voice.duration;
        float sample;
        if (voice.wave == Wave::Noise) {
            // Pitched noise: a new random level every period of the frequency, which makes
            // low settings rumble and high ones hiss.
            phase += Sweep(voice.frequency, voice.frequencyTo, progress) / static_cast<float>(rate);
            if (phase >= 1.0f || i == 0) {
                phase -= std::floor(phase);
                held = noise.Next();
            }
            // A frequency of 0 never advances the phase, so a fresh value is drawn for every
            // sample instead of holding the first.
            sample = voice.frequency > 0.0f ? held : noise.Next();
        } else {
            float f = Sweep(voice.frequency, voice.frequencyTo, progress);
            if (voice.vibratoRate > 0.0f)
                f *= 1.0f + voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoRate * t);
            // Adding up small steps keeps the wave continuous while sweep and vibrato change f;
            // computing phase as f * t would make it jump.
            phase += f / static_cast<float>(rate);
            phase -= std::floor(phase);
            sample = Oscillator(voice.wave, phase, voice.duty);
        }
        if (voice.filter != Filter::None && voice.cutoff > 0.0f) {
            const float cutoff = Sweep(voice.cutoff, voice.cutoffTo, progress);
            // One-pole smoothing factor: a cutoff of 1000 at rate 44100 gives about 0.13.
            // High-pass is what remains after subtracting the smoothed signal.
            const float a = 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(rate));
            low += a * (sample - low);
            sample = voice.filter == Filter::LowPass ? low : sample - low;
        }
        int index = start + i;
        // A looping clip wraps a voice's tail onto its start, while t keeps running so the
        // envelope is unbroken.
        if (index >= size) {
            if (!loop) break;
            index %= size;
        }
        out[index] += sample * voice.volume * EnvelopeAt(voice.envelope, t, voice.duration);
    }
}

void ApplyEcho(const Echo& echo, int rate, bool loop, std::vector<float>& samples) {
    const int delay = static_cast<int>(echo.delay * static_cast<float>(rate));
    if (delay <= 0 || delay >= static_cast<int>(samples.size())) return;
    std::vector<float> wet(samples.size(), 0.0f);
    const int size = static_cast<int>(samples.size());
    // Two passes over a looping clip let the tail of the end feed the echo at the start.
    const int passes = loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < size; ++i) {
            int from = i - delay;
            if (from < 0) {
                if (!loop) continue;
                from += size;
            }
            // Reading wet as well as samples makes repeats of repeats, each weaker by feedback
            // when that is below 1.
            wet[i] = samples[from] + echo.feedback * wet[from];
        }
    }
    for (int i = 0; i < size; ++i)
        samples[i] += echo.mix * wet[i];
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
    float length = recipe.length;
    if (length <= 0.0f) {
        for (const Voice& v : recipe.voices)
            length = std::max(length, v.at + v.duration);
        // Leaves room for three repeats: a voice at 0.2 lasting 0.5 with an echo delay of 0.1
        // gives a length of 1.0.
        length += recipe.echo.delay > 0.0f ? recipe.echo.delay * 3.0f : 0.0f;
    }
    std::vector<float> samples(static_cast<std::size_t>(std::max(1.0f, length * recipe.sampleRate)), 0.0f);
    Noise noise(recipe.seed);
    for (const Voice& voice : recipe.voices) {
        if (voice.duration > 0.0f) AddVoice(voice, recipe.sampleRate, recipe.loop, noise, samples);
    }
    ApplyEcho(recipe.echo, recipe.sampleRate, recipe.loop, samples);
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // Scales up as well as down: a target of 0.8 with a measured 1.6 gives 0.5. Silence keeps a
    // scale of 1, avoiding a division by zero.
    const float scale = recipe.peak > 0.0f && peak > 0.0f ? recipe.peak / peak : 1.0f;
    for (float& s : samples)
        s = std::clamp(s * scale, -1.0f, 1.0f);
    return samples;
}

}  // namespace sfx
