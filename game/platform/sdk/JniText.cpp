/*
 * Carries text across JNI by way of the UTF-16 converters.
 */
#include "game/platform/sdk/JniText.h"

#include "game/platform/sdk/Utf16.h"

jstring NewJavaString(JNIEnv* env, const std::string& utf8) {
    const std::u16string units = ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed explicitly, so an embedded zero character does not end the string.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string ReadJavaString(JNIEnv* env, jstring text) {
    // The string must not be null. The region is copied into our own buffer, so there is nothing
    // to release.
    std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}
