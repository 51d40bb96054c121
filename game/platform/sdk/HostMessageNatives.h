#pragma once

#include <jni.h>

// The host's way back into the game: binds the static native
//   void sendMessage(String method, String text)
// of kHostMessagesClass so that each call posts the message to HostMessageQueue. The game
// handles it on its main thread during a later frame. False (logged) when binding fails.
inline constexpr const char* kHostMessagesClass = "org/nightswarm/game/HostMessages";
bool RegisterHostMessageNatives(JNIEnv* env);
