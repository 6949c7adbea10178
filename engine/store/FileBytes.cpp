#include "engine/store/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

template <class Buffer>
bool ReadWhole(const std::filesystem::path& path, size_t maxBytes, Buffer& bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path.string() + ": " + why;
        return false;
    };
    // Non-blocking, so a named pipe with no writer cannot hold the open; the kind is then read
    // from the opened file itself, so nothing can be swapped in between the check and the read.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        const int code = errno;
        struct stat info {};  // a socket cannot be opened at all, yet it is there
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return fail(std::string("is ") + KindOf(info.st_mode) + ", not a file");
        return fail(std::string("cannot open: ") + std::strerror(code));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return fail(std::string("cannot read: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail(std::string("is ") + KindOf(info.st_mode) + ", not a file");
    if (static_cast<uint64_t>(info.st_size) > maxBytes)
        return fail("larger than " + std::to_string(maxBytes) + " bytes");

    // Read up to one byte past the limit, in case the file grew after fstat.
    Buffer buffer(static_cast<size_t>(info.st_size) + 1, 0);
    size_t done = 0;
    while (true) {
        if (done == buffer.size()) {
            if (buffer.size() > maxBytes) break;
            buffer.resize(std::min(maxBytes + 1, buffer.size() * 2 + 64));
        }
        ssize_t n = ::read(file.fd, buffer.data() + done, buffer.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::string("cannot read: ") + std::strerror(errno));
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    if (done > maxBytes) return fail("larger than " + std::to_string(maxBytes) + " bytes");
    buffer.resize(done);
    bytes = std::move(buffer);
    return true;
}

}  // namespace

bool ReadFileBytes(const std::filesystem::path& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string* error) {
    return ReadWhole(path, maxBytes, bytes, error);
}

bool ReadFileText(const std::filesystem::path& path, size_t maxBytes, std::string& text, std::string* error) {
    return ReadWhole(path, maxBytes, text, error);
}

}  // namespace engine
