// tablepack <salt setting> <table source> <packed output>
// Writes a table source in its packaged form: the checksum envelope over the source's text.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "game/foundation/config/ConfigLoadError.h"
#include "game/foundation/config/IntegritySalt.h"
#include "game/foundation/config/TableEnvelope.h"
#include "tools/tablepack/TableSource.h"

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Fail(const std::string& message) {
    std::cerr << "tablepack: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: tablepack <salt setting> <table source> <packed output>");
    const std::filesystem::path settingPath = argv[1];
    const std::filesystem::path sourcePath = argv[2];
    const std::filesystem::path outputPath = argv[3];

    std::string salt;
    try {
        salt = IntegritySalt::Parse(ReadFile(settingPath));
    } catch (const ConfigLoadError& error) {
        return Fail(settingPath.string() + ": " + error.what());
    }
    const std::optional<std::string> source = ReadFile(sourcePath);
    if (!source) return Fail(sourcePath.string() + ": cannot be read");
    if (const auto problem = FindTableSourceProblem(*source))
        return Fail(sourcePath.string() + ": " + *problem);

    std::filesystem::create_directories(outputPath.parent_path());
    // Written beside the target and renamed, so an interrupted build never leaves half a table.
    const std::filesystem::path partial = outputPath.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << TableEnvelope::Pack(*source, salt);
        if (!out.flush()) return Fail(partial.string() + ": cannot be written");
    }
    std::filesystem::rename(partial, outputPath);
    return 0;
}
