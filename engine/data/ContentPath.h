#pragma once
// A path that a build list or a scene gives, kept inside the content folder: no absolute path, no
// `..` step, and no symbolic link that leads out of the folder.
#include <filesystem>
#include <string>

namespace engine {

class ContentPath {
public:
    // `relative` under `folder`, in `resolved`; false, with the reason in `why`, if it would lead
    // outside the folder.
    static bool Inside(const std::filesystem::path& folder, const std::string& relative, std::filesystem::path& resolved,
                       std::string& why);
};

}  // namespace engine
