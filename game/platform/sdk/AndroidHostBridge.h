#pragma once

#include <jni.h>

// Connects the game to the Android host: the JNI bridge becomes VelorinSdkManager::Instance()
// and the host's messages are bound to the game's queue. Call it once from the native
// library's JNI_OnLoad, where the app's classes are visible. False (logged) when the host's
// message class cannot be bound; the bridge is installed either way.
bool InstallAndroidHostBridge(JavaVM* vm);
