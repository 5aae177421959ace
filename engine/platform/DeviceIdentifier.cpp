/*
 * Keeps a random identifier of 32 hexadecimal digits for this device, in a file of the data folder
 * and as a copy in the settings store. loadOrCreate takes the file's first, then the store's, then
 * a new one from generate, and brings the other place into line. storeIdentifier writes through a
 * temporary file, so readers see a complete identifier or none. If nothing can be stored, the
 * caller still gets an identifier, valid for this run.
 */
#include "engine/platform/DeviceIdentifier.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>

#include "engine/storage/SettingsStore.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Two digits per byte, so the random buffers hold half as many bytes: 16.
constexpr std::size_t kDigits = 32;

void errorLine(const std::string& pMessage) {
    std::fprintf(stderr, "DeviceIdentifier: %s\n", pMessage.c_str());
}

// True only when all 16 bytes were filled; on false the contents must not be used as they are.
bool readRandom(std::array<std::uint8_t, kDigits / 2>& pBytes) {
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    while (done < pBytes.size()) {
        // A read may deliver less than asked, so each one continues where the last stopped.
        const ssize_t got = ::read(fd, pBytes.data() + done, pBytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return done == pBytes.size();
}

// The identifier in pFile; none when the file is missing or holds anything else.
std::optional<std::string> readIdentifier(const fs::path& pFile, bool& pExists) {
    // pExists lets the caller tell a missing file from one that is there but unusable.
    pExists = false;
    const int fd = ::open(pFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // Any failure other than a missing file counts as existing. That includes a symbolic link,
        // which O_NOFOLLOW refuses to open.
        pExists = errno != ENOENT;
        return std::nullopt;
    }
    pExists = true;
    char buffer[128];
    ssize_t got = 0;
    do {
        got = ::read(fd, buffer, sizeof buffer);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    std::string text(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    // storeIdentifier ends the file with a newline, and an editor may add more; without trimming,
    // the length check would refuse the text.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return DeviceIdentifier::isValid(text) ? std::optional<std::string>(text) : std::nullopt;
}

bool writeAll(int pFd, const std::string& pText) {
    std::size_t done = 0;
    while (done < pText.size()) {
        const ssize_t wrote = ::write(pFd, pText.data() + done, pText.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        // A write that makes no progress counts as failure, or the loop could run forever.
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

// Capital digits are accepted as well, although generate writes small ones.
bool DeviceIdentifier::isValid(std::string_view pText) {
    if (pText.size() != kDigits) {
        return false;
    }
    for (const char c : pText) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

std::string DeviceIdentifier::generate() {
    std::array<std::uint8_t, kDigits / 2> bytes{};
    // Without the system's random file, four 32-bit draws fill the 16 bytes and overwrite whatever
    // a partial read left.
    if (!readRandom(bytes)) {
        std::random_device device;
        for (std::size_t i = 0; i < bytes.size(); i += 4) {
            const std::uint32_t value = device();
            for (std::size_t j = 0; j < 4; ++j) {
                // Lowest byte first: 0x11223344 is stored as 44, 33, 22, 11.
                bytes[i + j] = static_cast<std::uint8_t>(value >> (8 * j));
            }
        }
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // High half first, so the byte 0xa7 becomes "a7" and zeros in front are kept.
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0f];
    }
    return text;
}

namespace {

// Writes pId to a file of its own, then into place: linked when pExclusive (a concurrent first start
// keeps whichever identifier got there first, and nobody reads a half-written file), else renamed
// over what is there. The identifier now in the file, or none (with pError) when it cannot be stored.
std::optional<std::string> storeIdentifier(const fs::path& pFolder, const std::string& pId, bool pExclusive,
                                           int& pError) {
    const fs::path file = pFolder / DeviceIdentifier::kFileName;
    // The process number keeps two programs from writing the same temporary file. It lies in the
    // same folder because neither link nor rename can cross file systems.
    const fs::path temporary =
        pFolder / (std::string(DeviceIdentifier::kFileName) + ".new-" + std::to_string(::getpid()));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The contents are forced to disk before the final name leads to them, so a crash should not
    // leave that name on an empty file.
    bool stored = fd >= 0 && writeAll(fd, pId + "\n") && ::fsync(fd) == 0;
    pError = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    std::optional<std::string> result;
    // link fails when the name is taken, where rename would replace it; that decides which of two
    // first starts wins. The temporary name is removed afterwards, and the linked file remains.
    if (stored && pExclusive && ::link(temporary.c_str(), file.c_str()) == 0) {
        result = pId;
    } else if (stored && pExclusive && errno == EEXIST) {
        bool exists = false;
        // Another process got there first, so its identifier is the result. If it cannot be read,
        // result stays empty and the rename below replaces the file.
        result = readIdentifier(file, exists);
    }
    if (stored && !result) {
        // The file there is unreadable, or the file system has no links: ours goes in its place.
        stored = ::rename(temporary.c_str(), file.c_str()) == 0;
        pError = errno;
        result = stored ? std::optional<std::string>(pId) : std::nullopt;
    }
    ::unlink(temporary.c_str());
    return result;
}

}  // namespace

// pFolder may be empty and pStore may be null; each just drops one of the two places. The result
// is valid in every case, and problems go to stderr.
std::string DeviceIdentifier::loadOrCreate(const fs::path& pFolder, SettingsStore* pStore) {
    const fs::path file = pFolder / kFileName;
    bool exists = false;
    std::optional<std::string> fromFile;
    if (!pFolder.empty()) {
        fromFile = readIdentifier(file, exists);
    }
    std::optional<std::string> fromStore = pStore != nullptr ? pStore->getMeta(kStoreKey) : std::nullopt;
    // A damaged copy is treated like none, so it is neither returned nor written to the file.
    if (fromStore && !isValid(*fromStore)) {
        fromStore.reset();
    }
    int error = 0;
    if (fromFile) {
        // The file is what binds the settings to this device: a database copied from another one
        // keeps its copy, but this device's identifier is used and stored over it.
        if (pStore != nullptr && fromStore != fromFile) {
            // A store without a valid copy is filled silently; only a different identifier is
            // worth a message.
            if (fromStore) {
                errorLine("the settings database holds another device identifier than " + file.native() +
                          " (settings copied from another device?); the file's is used");
            }
            pStore->setMeta(kStoreKey, *fromFile);
        }
        return *fromFile;
    }
    if (fromStore) {
        if (!pFolder.empty()) {
            // Not exclusive: the file is known to be missing or unusable, so whatever is there is
            // replaced.
            const bool restored = storeIdentifier(pFolder, *fromStore, false, error).has_value();
            const std::string was = exists ? "unreadable" : "missing";
            errorLine(restored ? "the file " + file.native() + " was " + was +
                                     "; restored it from the settings database"
                               : "the file " + file.native() + " is " + was + " and cannot be restored (" +
                                     std::strerror(error) + "); the settings database's copy is used");
        }
        return *fromStore;
    }
    const std::string made = generate();
    if (pFolder.empty()) {
        errorLine("no data folder; the device identifier holds for this run only");
        return made;
    }
    // Exclusive: another program may have stored its identifier since the file was read above, and
    // then that one is kept.
    const std::optional<std::string> kept = storeIdentifier(pFolder, made, true, error);
    if (!kept) {
        errorLine("cannot store the device identifier in " + file.native() + " (" + std::strerror(error) +
                  "); it holds for this run only");
    }
    // May differ from made when another process won, so the store must get this one to agree with
    // the file.
    const std::string id = kept.value_or(made);
    if (pStore != nullptr) {
        pStore->setMeta(kStoreKey, id);
    }
    // kept equals made only when the new identifier went into the file. One adopted from another
    // process is not lost, and a failed store was reported above.
    if (kept == made && pStore != nullptr && pStore->initialSize() > 0) {
        errorLine(
            "the device identifier is lost: its file " + file.native() + " is " +
            (exists ? "unreadable" : "missing") +
            " and the settings database holds no copy; a new one is made, so the settings kept with the "
            "old one (its scrambled records) cannot be read");
    } else if (kept == made && exists) {
        errorLine("replaced the unreadable file " + file.native());
    }
    return id;
}

}  // namespace engine
