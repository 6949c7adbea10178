/*
 * Takes size and time in two queries; if either fails the result is the default stamp, so two
 * failed reads compare equal.
 */
#include "engine/store/FileStamp.h"

namespace engine {

FileStamp FileStamp::Of(const std::filesystem::path& path) {
    std::error_code ec;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(path, ec);
    if (ec) return {};
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return {};
    stamp.modified = time.time_since_epoch().count();
    stamp.exists = true;
    return stamp;
}

}  // namespace engine
