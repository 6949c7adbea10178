#pragma once
// Runs a shell command and keeps what it printed and how it exited (-1 if it could not start or
// did not exit by itself).
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testing_support {

struct Shelled {
    int code = -1;
    std::string output;
};

inline Shelled Shell(const std::string& command) {
    Shelled r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace testing_support
