#pragma once

#include <jni.h>

#include <string>

// Java strings are UTF-16; JNI's own UTF-8 forms are a modified encoding that differs for
// characters outside the basic plane, so text crosses as UTF-16.
jstring NewJavaString(JNIEnv* env, const std::string& utf8);
std::string ReadJavaString(JNIEnv* env, jstring text);
