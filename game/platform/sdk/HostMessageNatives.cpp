/*
 * Binds the Java sendMessage method to a native function that converts both strings and posts them
 * to HostMessageQueue, where they wait for the main thread.
 */
#include "game/platform/sdk/HostMessageNatives.h"

#include "game/foundation/log/Log.h"
#include "game/platform/sdk/HostMessageQueue.h"
#include "game/platform/sdk/JniText.h"

namespace {

// Runs on the host's thread: it only hands the message over.
void JNICALL SendMessage(JNIEnv* env, jclass, jstring method, jstring text) {
    // A message without a method name could reach no handler and is dropped; a null text is posted
    // as the empty text.
    if (!method) return;
    HostMessageQueue::Instance().Post(ReadJavaString(env, method), text ? ReadJavaString(env, text) : "");
}

}  // namespace

bool RegisterHostMessageNatives(JNIEnv* env) {
    jclass messages = env->FindClass(kHostMessagesClass);
    if (env->ExceptionCheck()) {
        // A pending Java exception must be cleared before further JNI calls, and would otherwise
        // surface in the Java caller.
        env->ExceptionClear();
        Log::Error(std::string("Host messages class not found: ") + kHostMessagesClass);
        return false;
    }
    // The name and signature must match the Java declaration exactly: two String parameters and a
    // void result.
    JNINativeMethod natives[] = {{const_cast<char*>("sendMessage"),
                                  const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
                                  reinterpret_cast<void*>(&SendMessage)}};
    const bool bound = env->RegisterNatives(messages, natives, 1) == JNI_OK;
    if (!bound) {
        env->ExceptionClear();
        Log::Error(std::string("Host messages could not be bound on ") + kHostMessagesClass);
    }
    env->DeleteLocalRef(messages);
    return bound;
}
