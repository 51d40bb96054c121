#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/SceneManager.h"

// Small helpers every subsystem shares: the "|" lists of the tables, number and duration texts,
// random points around a spot, and finding the one scene object of a type.
class Utils {
  public:
    // "" gives [], "7" gives [7], "1|2|3" gives [1, 2, 3]: one element per part, parts not
    // skipped. A part that is not a number is logged as an error and read as 0, so parallel
    // lists (ids and counts) stay aligned.
    static std::vector<int> StrToIntList(std::string_view text);
    static std::vector<float> StrToFloatList(std::string_view text);

    // 999 -> "999", 1000 -> "1.0K", 123456 -> "123.5K"; StringK2 with two decimals.
    static std::string StringK(int n);
    static std::string StringK2(int n);
    // 0.123 -> "12.3%"; StringPer2 with two decimals.
    static std::string StringPer(float x);
    static std::string StringPer2(float x);

    // "mm:ss" with minutes not capped at 59: 3600 -> "60:00".
    static std::string GetMSTime(float seconds);
    // "45" + secondText under a minute, else "2" + minuteText + "5" + secondText.
    static std::string GetMSTime2(float seconds, std::string_view minuteText, std::string_view secondText);
    // The same with the localized "minute" and "second" (defined with the localization, which
    // this library sits below).
    static std::string GetMSTime2(float seconds);

    // Signed degrees, counter-clockwise positive, from straight up to v: left is 90, right -90.
    static float AngleFromUp(eng::Vec2 v);
    // A point on the circle of that radius around point, at a random whole degree.
    static eng::Vec2 GetRandomPosition(eng::Vec2 point, float radius);
    // The main camera's screen point of the position, measured from the screen's centre; the
    // screen's centre when there is no main camera.
    static eng::Vec2 UIPos(eng::Vec3 worldPosition);

    // The active scene object of type T; warns when there is none (and gives null) or several
    // (and gives the first).
    template <class T>
    static T* FindObject() {
        const std::vector<T*> found = eng::FindObjectsOfType<T>();
        if (found.empty()) {
            WarnAboutType("Could not find object of type {0}.", typeid(T));
            return nullptr;
        }
        if (found.size() > 1) WarnAboutType("More than one instance found of type {0}.", typeid(T));
        return found.front();
    }

  private:
    static void WarnAboutType(std::string_view format, const std::type_info& type);
};
