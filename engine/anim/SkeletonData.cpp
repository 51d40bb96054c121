/*
 * Turns a skeleton's JSON into clips with frames sorted by start time, and answers lookups by name
 * and by time. LoadResource fetches the JSON, FromJson walks the animations, and ReadClip and
 * ReadFrame fill each one. A malformed entry rejects the whole skeleton.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/TextAsset.h"
#include "engine/system/Log.h"

namespace eng {

namespace {

bool ReadFrame(const nlohmann::json& json, const std::string& owner, SkeletonFrame& frame) {
    if (!json.is_object()) return false;
    Fields fields(json, nullptr, owner);
    std::string sprite;
    if (fields.Get("sprite", sprite) && !sprite.empty()) frame.sprite = FindSprite(sprite);
    fields.Get("time", frame.time);
    fields.Get("offset", frame.offset);
    float uniform = 1;
    // A single number scales both axes alike: 2 becomes {2, 2}. Otherwise the field is read as a
    // vector.
    if (json.contains("scale") && json["scale"].is_number() && fields.Get("scale", uniform)) {
        frame.scale = {uniform, uniform};
    } else {
        fields.Get("scale", frame.scale);
    }
    fields.Get("color", frame.color);
    return true;
}

bool ReadClip(const nlohmann::json& json, const std::string& path, SkeletonClip& clip) {
    if (!json.is_object()) return false;
    Fields fields(json, nullptr, path);
    if (!fields.Get("name", clip.name) || clip.name.empty()) return false;
    std::string owner = path + " \"" + clip.name + "\"";
    fields.Get("loop", clip.loop);
    if (auto frames = json.find("frames"); frames != json.end() && frames->is_array()) {
        for (const auto& entry : *frames) {
            SkeletonFrame frame;
            if (!ReadFrame(entry, owner, frame)) return false;
            clip.frames.push_back(std::move(frame));
        }
    }
    // FrameAt's binary search needs this order. The stable sort keeps frames with equal times in
    // file order, so the later one is shown.
    std::stable_sort(clip.frames.begin(), clip.frames.end(),
                     [](const SkeletonFrame& a, const SkeletonFrame& b) { return a.time < b.time; });
    float lastFrame = clip.frames.empty() ? 0 : clip.frames.back().time;
    // Without a duration the clip ends when its last frame starts: times 0, 0.2 and 0.4 give 0.4
    // seconds. A loop wraps at that moment, so its last frame gets screen time only if the file
    // gives a longer duration.
    if (!fields.Get("duration", clip.duration)) clip.duration = lastFrame;
    return clip.duration >= 0;
}

}  // namespace

// Steps back one from the first frame that starts after the time. With frames at 0, 0.2 and 0.5,
// time 0.3 finds index 2 and returns 1; a time before the first frame still returns 0.
int SkeletonClip::FrameAt(float time) const {
    if (frames.empty()) return -1;
    auto after = std::upper_bound(frames.begin(), frames.end(), time,
                                  [](float t, const SkeletonFrame& f) { return t < f.time; });
    return after == frames.begin() ? 0 : static_cast<int>(after - frames.begin()) - 1;
}

SkeletonData::SkeletonData(std::string path, std::vector<SkeletonClip> clips)
    : path_(std::move(path)), clips_(std::move(clips)) {}

std::shared_ptr<SkeletonData> SkeletonData::LoadResource(std::string_view path) {
    auto asset = JsonAsset::LoadResource(path);
    return asset ? FromJson(asset->json(), std::string(path)) : nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& json, std::string path) {
    auto list = json.is_object() ? json.find("animations") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        Log::Error("skeleton \"" + path + "\" has no \"animations\" list");
        return nullptr;
    }
    std::vector<SkeletonClip> clips;
    for (const auto& entry : *list) {
        SkeletonClip clip;
        if (!ReadClip(entry, path, clip)) {
            Log::Error("skeleton \"" + path + "\": animation " + std::to_string(clips.size()) +
                       " is malformed");
            return nullptr;
        }
        clips.push_back(std::move(clip));
    }
    return std::make_shared<SkeletonData>(std::move(path), std::move(clips));
}

// The first clip wins when names repeat. The pointer leads into this object's list, so it is good
// only while the skeleton lives.
const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    for (const auto& clip : clips_) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

std::optional<float> SkeletonData::AnimationDuration(std::string_view name) const {
    const SkeletonClip* clip = FindClip(name);
    if (!clip) return std::nullopt;
    return clip->duration;
}

}  // namespace eng
