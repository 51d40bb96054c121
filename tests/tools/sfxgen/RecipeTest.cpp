/*
 * Feeds short recipe texts to ParseRecipe and checks either the error message or the voices that
 * come out. The error cases pair a faulty text with a fragment of its message, and the other tests
 * work out start times, pitches, durations and volumes by hand from the tempo. No audio is
 * rendered here; the parsed Recipe is the only thing examined.
 */
#include "tools/sfxgen/Recipe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sfx {
namespace {

TEST(Recipe, ErrorsNameTheLineAndTheFault) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"tone dur=0.1\nwhistle freq=3", "line 2 (whistle): unknown command"},
        {"tone dur=0.1 volume=0.5", "line 1 (tone): unknown parameter volume"},
        {"tone dur=fast", "dur=fast is not a number"},
        {"tone dur=0.1 wave=pulse", "unknown wave pulse"},
        {"notes H4:1", "bad note H4"},
        {"notes C4", "note C4 needs :beats"},
        {"beat kind=kick x.-.", "pattern step '-' is not x, o or ."},
        {"beat kind=cowbell x...", "unknown drum cowbell"},
        {"clip rate=48000\ntone dur=0.1", "rate must be 22050 or 44100"},
        {"echo delay=0.2 feedback=1", "feedback must be in [0,1)"},
        {"# only a comment\n", "recipe has no sound in it"},
    };
    for (const auto& c : cases) {
        try {
            ParseRecipe(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RecipeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Recipe, NotesFollowTheTempoAndRepeat) {
    const Recipe recipe = ParseRecipe(
        "tempo bpm=120  # half a second a beat\n"
        "notes repeat=2 vol=0.3 A4:1 -:1 C#5+E5:2\n");
    // Each pass gives one voice for A4, none for the rest and two for the chord, so two passes
    // give six.
    ASSERT_EQ(recipe.voices.size(), 6u);
    const struct {
        float at, frequency;
    } expected[] = {{0.0f, 440.0f}, {1.0f, 554.37f}, {1.0f, 659.26f},
                    {2.0f, 440.0f}, {3.0f, 554.37f}, {3.0f, 659.26f}};
    // At 0.5 s a beat the chord starts after two beats, at 1.0 s. One pass lasts 1 + 1 + 2 = 4
    // beats, so the second pass starts at 2.0 s.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(recipe.voices[i].at, expected[i].at) << i;
        EXPECT_NEAR(recipe.voices[i].frequency, expected[i].frequency, 0.01f) << i;
        EXPECT_FLOAT_EQ(recipe.voices[i].volume, 0.3f) << i;
    }
    EXPECT_FLOAT_EQ(recipe.voices[0].duration, 0.45f);  // one beat at the default gate of 0.9
    EXPECT_FLOAT_EQ(recipe.voices[1].duration, 0.9f);
}

TEST(Recipe, DrumPatternsPlaceHitsOnTheirSteps) {
    const Recipe recipe = ParseRecipe("tempo bpm=60\nbeat kind=snare at=4 vol=0.8 x.o.\n");
    ASSERT_EQ(recipe.voices.size(), 2u);
    EXPECT_FLOAT_EQ(recipe.voices[0].at, 4.0f);
    // The soft hit is the third step: beat 4 + 2 * 0.25 = 4.5, and at 60 bpm a beat is one second.
    EXPECT_FLOAT_EQ(recipe.voices[1].at, 4.5f);
    EXPECT_FLOAT_EQ(recipe.voices[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(recipe.voices[1].volume, 0.4f);  // a soft hit
    EXPECT_EQ(recipe.voices[0].wave, Wave::Noise);
}

}  // namespace
}  // namespace sfx
