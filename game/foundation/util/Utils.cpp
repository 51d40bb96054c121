/*
 * Turns table text into number lists and numbers into short display texts, and holds a few
 * geometry and diagnostic helpers. The public list, thousands and duration functions are thin
 * wrappers that choose a type, a precision or a layout over one shared routine each. Nothing here
 * keeps state, but the random point, the screen position and the logs go through the engine.
 */
#include "game/foundation/util/Utils.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/foundation/util/FloorToInt.h"
#include "game/foundation/util/NumberText.h"

namespace {

// Cuts at each bar and stops after the part that has none behind it. Empty parts count too: "1||3"
// gives [1, 0, 3] and "1|" gives [1, 0], each empty part logged.
template <class T, class Parse>
std::vector<T> ParseList(std::string_view text, Parse parse, std::string_view listName) {
    std::vector<T> values;
    if (text.empty()) return values;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        // For the last part npos serves as the length, which substr takes as the rest of the text.
        const std::string_view part = text.substr(start, bar == std::string_view::npos ? bar : bar - start);
        const std::optional<T> value = parse(part);
        if (!value) {
            // Straight to the platform log: a broken table cell must show up in every build.
            eng::Log::Error(std::string(listName) + ": \"" + std::string(part) + "\" in \"" +
                            std::string(text) + "\" is not a number; 0 used");
        }
        values.push_back(value.value_or(T{}));
        if (bar == std::string_view::npos) return values;
        start = bar + 1;
    }
}

// Values below 1000, negative ones included, are written in full. Rounding never moves on to a
// larger unit: 999999 with one decimal gives "1000.0K".
std::string Thousands(int n, int decimals) {
    if (n < 1000) return NumberText::Integer(n);
    return NumberText::Fixed(static_cast<float>(n) / 1000.0f, decimals) + "K";
}

struct MinutesSeconds {
    int minutes;
    int seconds;
};

// Both parts are floored, so a started second is not shown: 125.7 gives 2 minutes and 5 seconds.
MinutesSeconds SplitMinutes(float seconds) {
    const int m = FloorToInt(seconds / 60.0f);
    return {m, FloorToInt(seconds - static_cast<float>(m) * 60.0f)};
}

}  // namespace

std::vector<int> Utils::StrToIntList(std::string_view text) {
    return ParseList<int>(text, NumberText::ParseInt, "StrToIntList");
}

std::vector<float> Utils::StrToFloatList(std::string_view text) {
    return ParseList<float>(text, NumberText::ParseFloat, "StrToFloatList");
}

std::string Utils::StringK(int n) {
    return Thousands(n, 1);
}
std::string Utils::StringK2(int n) {
    return Thousands(n, 2);
}

std::string Utils::StringPer(float x) {
    return NumberText::Fixed(x * 100.0f, 1) + "%";
}
std::string Utils::StringPer2(float x) {
    return NumberText::Fixed(x * 100.0f, 2) + "%";
}

std::string Utils::GetMSTime(float seconds) {
    const MinutesSeconds t = SplitMinutes(seconds);
    return NumberText::Padded(t.minutes, 2) + ":" + NumberText::Padded(t.seconds, 2);
}

std::string Utils::GetMSTime2(float seconds, std::string_view minuteText, std::string_view secondText) {
    const MinutesSeconds t = SplitMinutes(seconds);
    if (t.minutes <= 0) return NumberText::Integer(t.seconds) + std::string(secondText);
    return NumberText::Integer(t.minutes) + std::string(minuteText) + NumberText::Integer(t.seconds) +
           std::string(secondText);
}

float Utils::AngleFromUp(eng::Vec2 v) {
    // Swapping the usual atan2 arguments and negating x puts zero at straight up: (-1, 0) becomes
    // atan2(1, 0), which is 90 degrees.
    return std::atan2(-v.x, v.y) * eng::kRad2Deg;
}

eng::Vec2 Utils::GetRandomPosition(eng::Vec2 point, float radius) {
    const float radians = static_cast<float>(eng::Random::Range(0, 360)) * eng::kDeg2Rad;
    return point + eng::Vec2{std::cos(radians), std::sin(radians)} * radius;
}

void Utils::WarnAboutType(std::string_view format, const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it. On failure the raw
    // type name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string message(format);
    if (const std::size_t slot = message.find("{0}"); slot != std::string::npos)
        message.replace(slot, 3, name);
    eng::Log::Warning(message);
}

eng::Vec2 Utils::UIPos(eng::Vec3 worldPosition) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return {};
    const eng::Vec3 screen = camera->WorldToScreenPoint(worldPosition);
    // Moves the origin from the corner to the centre: on a screen 1920 wide, x = 1160 becomes 200.
    return {screen.x - camera->pixelWidth() / 2.0f, screen.y - camera->pixelHeight() / 2.0f};
}
