#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/system/Device.h"
#include "engine/testing/TestApp.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::uitest {

// A headless application with one 720 x 1280 canvas (world space = screen pixels).
class UiFixture {
  public:
    UiFixture() {
        Device::SetScreenSize(720, 1280);
        canvasObject = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // A rectangle under `parent` (the canvas when null) centred at `center` (parent space, the
    // canvas centre is the screen centre), optionally with an image that takes hits.
    GameObject* AddRect(std::string name, Vec2 center, Vec2 size, GameObject* parent = nullptr,
                        bool withImage = true) {
        GameObject* o = GameObject::Create(std::move(name), &(parent ? parent : canvasObject)->transform(),
                                           TransformKind::Rect);
        RectTransform* r = Rect(o);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(center);
        if (withImage) o->AddComponent<Image>();
        return o;
    }
    static RectTransform* Rect(GameObject* o) { return AsRect(o->transform()); }
    // Screen point of a point given in canvas space (origin at the screen centre).
    static Vec2 Screen(Vec2 canvasPoint) { return canvasPoint + Vec2{360, 640}; }

    testing::TestApp app;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// Records every pointer event it gets, as "Name:Event".
class PointerRecorder final : public Behaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
  public:
    explicit PointerRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }

  private:
    void Note(const char* what) { log_->push_back(name() + ":" + what); }
    std::vector<std::string>* log_;
};

}  // namespace eng::uitest
