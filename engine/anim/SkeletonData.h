#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Sprite;

// One drawing of an animation: shown from `time` (seconds into the animation) until the next.
struct SkeletonFrame {
    std::shared_ptr<Sprite> sprite;  // null: the frame keeps the sprite shown before it
    float time = 0;
    Vec2 offset{};  // in world units, mirrored when flipped
    Vec2 scale{1, 1};
    Color color = Color::White();  // multiplies the skeleton's own colour
};

struct SkeletonClip {
    std::string name;
    float duration = 0;
    bool loop = false;                  // how it plays when nothing says otherwise
    std::vector<SkeletonFrame> frames;  // by time

    // The frame shown at `time` (the last one that has started); -1 without frames.
    int FrameAt(float time) const;
};

// The stand-in for a skeleton: named animations made of timed sprite frames, read from
// "Skeletons/<Name>.json" (format in engine/anim/README.md).
class SkeletonData {
  public:
    SkeletonData(std::string path, std::vector<SkeletonClip> clips);

    // Null (and logged) when the file is missing or malformed.
    static std::shared_ptr<SkeletonData> LoadResource(std::string_view path);
    // Parses a skeleton; problems in it are logged with `path` and null is returned.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& json, std::string path);

    const std::string& path() const { return path_; }
    const std::vector<SkeletonClip>& clips() const { return clips_; }
    const SkeletonClip* FindClip(std::string_view name) const;
    bool HasAnimation(std::string_view name) const { return FindClip(name) != nullptr; }
    // Seconds; nothing when the skeleton has no animation of exactly that name.
    std::optional<float> AnimationDuration(std::string_view name) const;

  private:
    std::string path_;
    std::vector<SkeletonClip> clips_;
};

}  // namespace eng
