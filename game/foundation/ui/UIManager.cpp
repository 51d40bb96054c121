#include "game/foundation/ui/UIManager.h"

void UIManager::OpenUI(UIID id) {
    requests_.push_back({Request::Kind::Open, id});
}

void UIManager::CloseUI(UIID id) {
    requests_.push_back({Request::Kind::Close, id});
}

void UIManager::OpenQueueUI(UIID id) {
    requests_.push_back({Request::Kind::Queue, id});
}
