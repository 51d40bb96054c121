/*
 * Hands out one shared object, built on the first Instance() call.
 */
#include "game/platform/social/SocialManager.h"

SocialManager& SocialManager::Instance() {
    static SocialManager instance;
    return instance;
}

void SocialManager::SubmitUserinfo() {}
