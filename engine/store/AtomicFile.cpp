#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

bool Fail(std::string* error, const std::string& what, const std::filesystem::path& path, int code) {
    if (error) *error = what + " " + path.string() + ": " + std::strerror(code);
    return false;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a crash; a folder that cannot be synced still holds the file.
void SyncFolder(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A name of its own for every write, created exclusively: two writers into one folder (two
// processes, or two saves at once) never write into each other's temporary file.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    static std::atomic<unsigned> writes{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(writes++) + ".tmp";
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A writer killed between creating its temporary and the rename leaves the temporary behind; the
// next write clears those whose process is gone (a live one may still be writing).
void ClearLeftovers(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + ".";
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".tmp") != 0)
            continue;
        char* after = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &after, 10);
        if (pid <= 0 || *after != '-' || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink(it->path().c_str());
    }
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& target, std::span<const uint8_t> bytes, std::string* error) {
    std::filesystem::path temporary;
    int fd = CreateTemporary(target, temporary);
    if (fd < 0) return Fail(error, "cannot create", temporary, errno);

    const char* failed = nullptr;
    if (!WriteAll(fd, bytes)) failed = "cannot write";
    else if (::fsync(fd) != 0) failed = "cannot flush";
    int code = errno;
    if (::close(fd) != 0 && !failed) {
        failed = "cannot close";
        code = errno;
    }
    if (failed) {
        ::unlink(temporary.c_str());
        return Fail(error, failed, temporary, code);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        code = errno;
        ::unlink(temporary.c_str());
        return Fail(error, "cannot replace", target, code);
    }
    SyncFolder(target);
    ClearLeftovers(target);
    return true;
}

}  // namespace engine
