/*
 * Finds UI objects by path and turns taps and drags into pointer events on the current
 * EventSystem. The path calls go through Find and ScreenPointOf and hand the resulting point to
 * the calls that take one, which end in Down, Move and Up with this driver's pointer id. Sending
 * an event without an EventSystem throws, while a path that finds nothing yields null or false.
 */
#include "engine/testing/UiDriver.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace eng::testing {

namespace {
EventSystem& Events() {
    EventSystem* events = EventSystem::Current();
    if (!events) throw std::logic_error("UiDriver: the application has no EventSystem");
    return *events;
}
}  // namespace

GameObject* UiDriver::Find(std::string_view path) {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Transform* root : Application::Current().world().roots()) {
        if (root->gameObject().name() != rootName) continue;
        Transform* found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        // Root names may repeat, so a missing or inactive match moves on to the next root of that
        // name.
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

bool UiDriver::ScreenPointOf(std::string_view path, Vec2& screenPoint) {
    GameObject* object = Find(path);
    const RectTransform* rect = object ? AsRect(object->transform()) : nullptr;
    return rect && RectCenterOnScreen(*rect, screenPoint);
}

bool UiDriver::IsHittable(std::string_view path) {
    Vec2 point;
    if (!ScreenPointOf(path, point)) return false;
    GameObject* hit = Events().RaycastObject(point);
    // Find is not null here, since ScreenPointOf has just succeeded with the same path.
    return hit && hit->transform().IsChildOf(&Find(path)->transform());
}

void UiDriver::Down(Vec2 screenPoint) {
    Events().PointerDown(pointerId_, screenPoint);
}

void UiDriver::Move(Vec2 screenPoint) {
    Events().PointerMove(pointerId_, screenPoint);
}

void UiDriver::Up(Vec2 screenPoint) {
    Events().PointerUp(pointerId_, screenPoint);
}

void UiDriver::Tap(Vec2 screenPoint) {
    Down(screenPoint);
    Up(screenPoint);
}

bool UiDriver::Tap(std::string_view path) {
    Vec2 point;
    if (!ScreenPointOf(path, point)) return false;
    Tap(point);
    return true;
}

void UiDriver::Drag(Vec2 from, Vec2 to, int steps) {
    Down(from);
    // At least one step keeps the division below from being by zero.
    steps = steps < 1 ? 1 : steps;
    // Starts at 1 because Down already covered the first point: 5 steps from x 0 to 100 move to
    // 20, 40, 60, 80 and 100, so the pointer is at the end before Up.
    for (int i = 1; i <= steps; ++i)
        Move(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Up(to);
}

bool UiDriver::Drag(std::string_view path, Vec2 offset, int steps) {
    Vec2 point;
    if (!ScreenPointOf(path, point)) return false;
    Drag(point, point + offset, steps);
    return true;
}

}  // namespace eng::testing
