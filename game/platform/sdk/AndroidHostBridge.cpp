/*
 * Installs the JNI bridge first and binds the host's messages second, so a failed binding still
 * leaves VelorinSdkManager::Instance() pointing at the Android bridge.
 */
#include "game/platform/sdk/AndroidHostBridge.h"

#include <memory>

#include "game/platform/sdk/HostMessageNatives.h"
#include "game/platform/sdk/VelorinSdkManager_Android.h"

bool InstallAndroidHostBridge(JavaVM* vm) {
    VelorinSdkManager::SetInstance(std::make_unique<VelorinSdkManager_Android>(vm));
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return false;
    return RegisterHostMessageNatives(static_cast<JNIEnv*>(env));
}
