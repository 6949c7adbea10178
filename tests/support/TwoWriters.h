#pragma once
// Two processes replace one file over and over at the same time while this one keeps reading
// it, as two copies of the game saving into one folder would.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/FileBytes.h"

struct TwoWritersResult {
    int failedWrites = 0;  // writes that reported a failure, in both writers
    int reads = 0;         // reads of the file that found it
    int partialReads = 0;  // reads that found something other than a whole file
    std::string firstPartial;
};

// `write(writer, round)` makes one write and says whether it succeeded; `whole(bytes)` says
// whether a read found a complete file. Each writer makes `rounds` writes.
inline TwoWritersResult WriteFromTwoProcesses(const std::filesystem::path& file, int rounds,
                                              const std::function<bool(int writer, int round)>& write,
                                              const std::function<bool(const std::vector<uint8_t>&)>& whole) {
    TwoWritersResult result;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        if (writers[w] == 0) {
            int failed = 0;
            for (int round = 0; round < rounds; ++round) failed += write(w, round) ? 0 : 1;
            ::_exit(failed > 250 ? 250 : failed);
        }
    }
    int running = 2;
    while (running > 0) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            std::vector<uint8_t> bytes;
            std::string why;
            result.reads++;
            if (!engine::ReadFileBytes(file, 1 << 20, bytes, &why) || !whole(bytes)) {
                if (result.partialReads++ == 0) result.firstPartial = why.empty() ? std::to_string(bytes.size()) + " bytes" : why;
            }
        }
        for (pid_t& pid : writers) {
            int status = 0;
            if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
                result.failedWrites += WIFEXITED(status) ? WEXITSTATUS(status) : rounds;
                pid = 0;
                running--;
            }
        }
    }
    return result;
}
