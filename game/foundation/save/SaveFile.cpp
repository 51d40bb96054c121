/*
 * Turns named texts into a payload, wraps it with a salted digest and keeps the result on disk
 * beside a backup. Save packs the payload it is given and writes it; Load runs TryLoad on the main
 * file and, if that is missing or was set aside as damaged, on the backup. TryLoad also decodes
 * the entries as a test, so a payload given to Save must have the form EncodeEntries produces, or
 * it will count as damage when loaded.
 */
#include "game/foundation/save/SaveFile.h"

#include "engine/system/Clock.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/save/BinaryStream.h"
#include "game/foundation/util/NumberText.h"

namespace {

// The digest is kept as 20 raw bytes, not hex text, which is what kDigestLength counts on. Pack
// and Unpack must be given the same secret: with another one, existing files no longer match and
// are treated as damaged.
std::string DigestOf(std::string_view secret, std::string_view payload) {
    std::string salted(secret);
    salted.append(payload);
    const auto digest = eng::Digest::Sha1(salted);
    return std::string(reinterpret_cast<const char*>(digest.data()), digest.size());
}

// Moves a file that failed its checks out of the way under a name no later save uses.
bool SetAside(const std::filesystem::path& path, std::string_view problem) {
    const std::string stem =
        path.string() + ".damaged-" + std::to_string(eng::Clock::Current().UtcNowSeconds());
    std::filesystem::path aside = stem;
    // The clock counts whole seconds, so the name may be taken already. Trying -1, -2 and so on
    // keeps the rename from replacing a file set aside earlier.
    for (int n = 1; eng::Files::Exists(aside); ++n)
        aside = stem + "-" + std::to_string(n);
    if (!eng::Files::Rename(path, aside)) return false;
    Log::Error("Save file failed its checks (" + std::string(problem) + "), kept as " + aside.string());
    return true;
}

// Damaged allows the file to be moved away; Unreadable does not, since its content was never seen
// and may be good.
enum class Outcome { Missing, Unreadable, Damaged, Loaded };

// Writes payload only when it returns Loaded, and problem only for Unreadable and Damaged. Load
// relies on this: after Missing the error is still empty.
Outcome TryLoad(const std::filesystem::path& path, std::string_view secret, std::string& payload,
                std::string& problem) {
    const eng::Files::FileRead file = eng::Files::ReadAtMost(path, SaveFile::kMaxFileBytes);
    switch (file.status) {
        case eng::Files::ReadStatus::Read:
            break;
        case eng::Files::ReadStatus::Missing:
            return Outcome::Missing;
        case eng::Files::ReadStatus::Failed:
            problem = "cannot read " + path.string();
            Log::Error("FileUtil.TryLoadFile: " + problem);
            return Outcome::Unreadable;
        case eng::Files::ReadStatus::NotAFile:
            problem = path.string() + ": it is not a regular file";
            return Outcome::Damaged;
        case eng::Files::ReadStatus::TooLarge:
            problem = path.string() + ": it is larger than " +
                      NumberText::Integer(static_cast<int>(SaveFile::kMaxFileBytes >> 20)) + " MB";
            return Outcome::Damaged;
    }
    std::optional<std::string> unpacked = SaveFile::Unpack(file.bytes, secret, problem);
    if (unpacked) {
        // A payload whose digest matches can still be malformed (a faulty writer, or someone who
        // knows the salt); it is damage like any other, so the backup gets its chance.
        try {
            // Only whether the entries decode matters here; the result is dropped and the payload
            // is handed on as text.
            SaveFile::DecodeEntries(*unpacked);
        } catch (const BinaryReader::Error& error) {
            problem = error.what();
            unpacked.reset();
        }
    }
    if (!unpacked) {
        problem = path.string() + ": " + problem;
        return Outcome::Damaged;
    }
    payload = std::move(*unpacked);
    Log::Info([&] { return "FileUtil.TryLoadFile: Success: " + path.string(); });
    return Outcome::Loaded;
}

}  // namespace

std::string SaveFile::EncodeEntries(const Entries& entries) {
    // Five bytes hold any string's length, so one allocation takes the whole payload.
    std::size_t size = 8;
    // The 8 bytes above are the version and the count; the 10 here are two length prefixes of up
    // to five bytes each.
    for (const auto& [name, text] : entries)
        size += name.size() + text.size() + 10;
    BinaryWriter writer;
    writer.Reserve(size);
    writer.Int32(VERSION);
    writer.Int32(static_cast<std::int32_t>(entries.size()));
    for (const auto& [name, text] : entries) {
        writer.String(name);
        writer.String(text);
    }
    return writer.Release();
}

SaveFile::Entries SaveFile::DecodeEntries(std::string_view payload) {
    BinaryReader reader(payload);
    // The version still has to be read, to bring the reader to the count.
    reader.Int32();
    const std::int32_t count = reader.Int32();
    // Every entry takes at least two bytes, which bounds the count before anything is reserved.
    if (count < 0 || static_cast<std::size_t>(count) > reader.remaining() / 2)
        throw BinaryReader::Error("entry count " + std::to_string(count) + " does not fit the payload");
    Entries entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        // The name is read in a statement of its own because the order in which call arguments are
        // evaluated is not fixed; two reads in one call could swap name and text.
        std::string name = reader.String();
        entries.emplace_back(std::move(name), reader.String());
    }
    return entries;
}

std::string SaveFile::Pack(std::string_view payload, std::string_view secret) {
    BinaryWriter writer;
    writer.Reserve(8 + kDigestLength + payload.size());
    writer.Int32(kDigestLength);
    writer.Bytes(DigestOf(secret, payload));
    writer.Int32(static_cast<std::int32_t>(payload.size()));
    writer.Bytes(payload);
    return writer.Release();
}

std::optional<std::string> SaveFile::Unpack(std::string_view file, std::string_view secret,
                                            std::string& problem) {
    try {
        BinaryReader reader(file);
        if (reader.Int32() != kDigestLength) {
            problem = "the digest is not " + std::to_string(kDigestLength) + " bytes long";
            return std::nullopt;
        }
        // A view into file, as is the payload below, so nothing is copied before the digest has
        // matched.
        const std::string_view digest = reader.Bytes(kDigestLength);
        const std::int32_t length = reader.Int32();
        if (length < 0 || static_cast<std::size_t>(length) > reader.remaining()) {
            problem = "the payload length " + std::to_string(length) + " does not fit the file";
            return std::nullopt;
        }
        const std::string_view payload = reader.Bytes(static_cast<std::size_t>(length));
        if (DigestOf(secret, payload) != digest) {
            problem = "the digest does not match";
            return std::nullopt;
        }
        // Copied because the view points into file, and TryLoad's file buffer is gone once it
        // returns.
        return std::string(payload);
    } catch (const BinaryReader::Error& error) {
        problem = error.what();
        return std::nullopt;
    }
}

bool SaveFile::Save(const std::filesystem::path& path, std::string_view payload, std::string_view secret) {
    const std::string file = Pack(payload, secret);
    if (!eng::Files::WriteAtomicKeepingPrevious(path, file, BackupPath(path))) {
        Log::Error("Error saving file: " + path.string() + ": the file could not be written");
        return false;
    }
    Log::Info([&] {
        return "FileUtil.Save: Data saved (" + path.string() + ": " +
               NumberText::Integer(static_cast<int>(file.size())) + " bytes).";
    });
    return true;
}

SaveFile::Loaded SaveFile::Load(const std::filesystem::path& path, std::string_view secret) {
    // Left by saves the process did not live to finish; the file they were to replace is whole.
    eng::Files::RemoveStaleTemporaries(path);
    Loaded loaded;
    switch (TryLoad(path, secret, loaded.payload, loaded.error)) {
        case Outcome::Loaded:
            loaded.source = Source::Main;
            return loaded;
        case Outcome::Unreadable:
            return loaded;  // perhaps only for now: leave it and the backup alone
        case Outcome::Damaged:
            // A damaged file left in its place would be overwritten by the next save.
            if (!SetAside(path, loaded.error)) return loaded;
            break;
        // A missing main file does not mean there is no progress: a backup may still be there, so
        // it is tried with the error left empty.
        case Outcome::Missing:
            break;
    }
    const std::filesystem::path backup = BackupPath(path);
    // Kept apart from loaded.error so that the main file's reason survives and both can be
    // reported, joined by "; ".
    std::string backupProblem;
    switch (TryLoad(backup, secret, loaded.payload, backupProblem)) {
        case Outcome::Loaded:
            Log::Error("Save file: loaded the backup " + backup.string() +
                       (loaded.error.empty() ? std::string() : " in place of " + loaded.error));
            loaded.source = Source::Backup;
            // The error tells why nothing was loaded, so the main file's problem, already logged,
            // must not stay beside a good payload.
            loaded.error.clear();
            return loaded;
        case Outcome::Damaged:
            // The result is not needed: there is no further file to try, and the problem is
            // returned whether or not the move worked.
            SetAside(backup, backupProblem);
            [[fallthrough]];
        case Outcome::Unreadable:
            loaded.error += (loaded.error.empty() ? "" : "; ") + backupProblem;
            return loaded;
        // With neither file present this is None without an error, a first start. If the main file
        // was damaged, its reason is still in loaded.error.
        case Outcome::Missing:
            return loaded;
    }
    return loaded;
}

// Save and Load both take the name from here, so a new suffix would leave existing backups
// unfound. The suffix goes after the whole name: a.dat gives a.dat.bak.
std::filesystem::path SaveFile::BackupPath(const std::filesystem::path& path) {
    return path.string() + ".bak";
}
