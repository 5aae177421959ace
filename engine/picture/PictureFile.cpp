/*
 * Stores a picture as a fixed header followed by its raw pixels, and gives it back only while the
 * key, size and checksum still agree. The function returned by keeping ties the two directions
 * together: it asks for the key, tries read, and on refusal runs the generator and passes the
 * result to write. Failures come back as text in error rather than as exceptions from these
 * checks, and an empty error after a failed read means that there was no file.
 */
#include "engine/picture/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr std::array<char, 8> kMagic = {'R', 'L', 'R', 'P', 'I', 'C', '1', '\n'};
constexpr int kMaxSide = 8192;

// Written and read as raw memory, so the order and types of the fields are the file format, in the
// machine's own byte order.
struct Header {
    std::array<char, 8> magic;
    std::uint64_t key;
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t checksum;
};
// 8 + 8 + 4 + 4 + 8 = 32: the fields fill the struct without padding, so no stray bytes reach the
// file.
static_assert(sizeof(Header) == 32);

constexpr std::uint64_t kBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;

std::uint64_t digest(std::string_view text) {
    std::uint64_t h = kBasis;
    for (const char c : text) {
        // The cast keeps characters above 127 from being sign-extended into the upper bits of h.
        h = (h ^ static_cast<unsigned char>(c)) * kPrime;
    }
    return h;
}

// FNV-1a taken eight bytes at a time (the pixels are a whole number of 4-byte pixels; an odd one
// at the end is taken alone).
std::uint64_t checksum(const std::vector<std::uint8_t>& pixels) {
    std::uint64_t h = kBasis;
    std::size_t i = 0;
    // Three pixels are 12 bytes: one word here, then four single bytes in the loop below.
    for (; i + 8 <= pixels.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, pixels.data() + i, 8);
        h = (h ^ word) * kPrime;
    }
    for (; i < pixels.size(); ++i) {
        h = (h ^ pixels[i]) * kPrime;
    }
    return h;
}

// Reads errno, so it must run before another call can change it.
std::string systemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Reads exactly size bytes; false at the end of the file or on an error.
bool readAll(int fd, void* out, std::size_t size) {
    auto* to = static_cast<char*>(out);
    while (size > 0) {
        // One read may deliver less than asked, so the loop moves on by n until size reaches zero.
        // A result of 0 is the end of the file.
        const ssize_t n = ::read(fd, to, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        to += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* from = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, from, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        from += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Owns a descriptor and closes it on every return path; a negative one stands for a failed open
// and is left alone.
class File {
public:
    explicit File(int fd) : mFd(fd) {}
    ~File() {
        if (mFd >= 0) {
            ::close(mFd);
        }
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    int fd() const { return mFd; }
    bool close() {
        const int fd = mFd;
        // Cleared before closing, so the destructor cannot close the same number again after it
        // may have been reused.
        mFd = -1;
        return ::close(fd) == 0;
    }

private:
    int mFd;
};

}  // namespace

std::optional<Picture> PictureFile::read(const std::filesystem::path& file, std::string_view key,
                                         std::string& error) {
    error.clear();
    // Not blocking: a named pipe put in its place must not hold up the start.
    File in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.fd() < 0) {
        // A missing file or folder is the normal first run, so error stays empty and keeping logs
        // nothing.
        if (errno != ENOENT && errno != ENOTDIR) {
            error = systemError("cannot open it");
        }
        return std::nullopt;
    }
    struct stat info {};
    Header header{};
    // Asks about the open descriptor, not the path, so the answer holds for the very file read
    // below. A pipe or device is refused here.
    if (::fstat(in.fd(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a readable file";
        return std::nullopt;
    }
    if (!readAll(in.fd(), &header, sizeof header) || header.magic != kMagic) {
        error = "not a stored picture";
        return std::nullopt;
    }
    if (header.key != digest(key)) {
        error = "made by another version or from other files";
        return std::nullopt;
    }
    // Capped at 8193 before the cast: a header value such as 4294967295 would otherwise turn
    // negative. The cap is still above kMaxSide, so the check below refuses it.
    const auto width = static_cast<int>(std::min<std::uint32_t>(header.width, kMaxSide + 1));
    const auto height = static_cast<int>(std::min<std::uint32_t>(header.height, kMaxSide + 1));
    const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Done before the pixels are allocated, so a false header cannot claim memory the file does
    // not back. A 2 by 3 picture needs exactly 32 + 24 = 56 bytes.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
        static_cast<std::uint64_t>(info.st_size) != sizeof header + bytes) {
        error = "its size does not match its header";
        return std::nullopt;
    }
    Picture picture(width, height);
    if (!readAll(in.fd(), picture.pixels().data(), bytes) || checksum(picture.pixels()) != header.checksum) {
        error = "its pixels are damaged";
        return std::nullopt;
    }
    return picture;
}

bool PictureFile::write(const std::filesystem::path& file, std::string_view key, const Picture& picture,
                        std::string& error) {
    error.clear();
    if (picture.empty() || picture.width() > kMaxSide || picture.height() > kMaxSide) {
        error = "the picture is empty or too large";
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            error = "cannot make its folder: " + ec.message();
            return false;
        }
    }
    const Header header{kMagic, digest(key), static_cast<std::uint32_t>(picture.width()),
                        static_cast<std::uint32_t>(picture.height()), checksum(picture.pixels())};
    // Kept in the target's own folder because rename cannot cross file systems; the process id
    // keeps two programs from sharing a temporary name.
    std::filesystem::path temporary = file;
    temporary += ".new-" + std::to_string(::getpid());
    // Made afresh, never through whatever a leftover name points to.
    std::filesystem::remove(temporary, ec);
    File out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.fd() < 0) {
        error = systemError("cannot create it");
        return false;
    }
    const bool written = writeAll(out.fd(), &header, sizeof header) &&
                         writeAll(out.fd(), picture.pixels().data(), picture.pixels().size());
    // The order matters: close can report a delayed write error, and rename must not replace the
    // old file until it has succeeded.
    if (!written || !out.close() || ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = systemError("cannot write it");
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::function<Picture()> PictureFile::keeping(std::filesystem::path file, std::function<std::string()> key,
                                              std::function<Picture()> generator) {
    return [file = std::move(file), key = std::move(key), generator = std::move(generator)] {
        // Asked at each run, not when keeping is called, so changes to what the key names are
        // noticed.
        const std::string now = key();
        if (now.empty()) {
            return generator();
        }
        std::string error;
        if (std::optional<Picture> stored = read(file, now, error)) {
            return std::move(*stored);
        }
        if (!error.empty()) {
            Debug::log("Stored picture " + file.string() + " made again: " + error);
        }
        Picture made = generator();
        // An empty picture is handed back without being stored or logged. A failed write costs
        // only the log line, as the caller still gets the picture.
        if (!made.empty() && !write(file, now, made, error)) {
            Debug::log("Cannot store the picture " + file.string() + ": " + error +
                       "; it is drawn again next time");
        }
        return made;
    };
}

}  // namespace engine
