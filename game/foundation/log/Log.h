#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "game/foundation/log/ILog.h"

// The game's logging facade. Lines go to the installed writer, which applies the gate; a few
// messages bypass this and go to eng::Log directly because they must always be written.
class Log {
  public:
    // Read by the writers; the host bridge controller sets it from PlayerData::IsDebug.
    static inline bool IsEnable = true;

    // Installs the writer used from then on; null silences the facade.
    static void SetHelper(std::unique_ptr<ILog> writer);

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // Info whose text is costly to build: every writer of ours drops info while IsEnable is off,
    // so the text is not even built then.
    template <std::invocable BuildText>
    static void Info(BuildText&& buildText) {
        if (IsEnable) Info(std::string_view(buildText()));
    }

  private:
    static std::unique_ptr<ILog>& Writer();
};
