/*
 * Decides whether a relative path stays under a folder, first by its text alone and then by where
 * links on disk really lead. The textual checks refuse early; the second stage compares both paths
 * in canonical form.
 */
#include "engine/data/ContentPath.h"

#include <algorithm>

namespace engine {

bool ContentPath::Inside(const std::filesystem::path& folder, const std::string& relative, std::filesystem::path& resolved,
                         std::string& why) {
    const std::filesystem::path given(relative);
    // Joining an absolute path with / would discard the folder altogether.
    if (given.is_absolute()) {
        why = "\"" + relative + "\" is not a path inside the content folder: it is absolute";
        return false;
    }
    // Every \"..\" is refused, even in a path like a/../b that would end up inside.
    for (const auto& part : given)
        if (part == "..") {
            why = "\"" + relative + "\" is not a path inside the content folder: it steps out with \"..\"";
            return false;
        }
    // This joined path, not the canonical one, is the result; it counts only when true is
    // returned.
    resolved = folder / given;
    // Links are followed as far as the path exists; what lies beyond cannot lead anywhere yet.
    std::error_code ec;
    std::filesystem::path root = std::filesystem::weakly_canonical(folder, ec);
    if (root.has_parent_path() && !root.has_filename()) root = root.parent_path();  // "content/" ends in an empty part
    const std::filesystem::path real = ec ? std::filesystem::path() : std::filesystem::weakly_canonical(resolved, ec);
    if (ec) {
        why = "\"" + relative + "\" cannot be resolved: " + ec.message();
        return false;
    }
    // Comparing part by part keeps a sibling out: /g/content2/x differs from /g/content at the
    // second part, though its characters begin alike.
    auto mismatch = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (mismatch.first != root.end()) {
        why = "\"" + relative + "\" leads outside the content folder through a link (to " + real.generic_string() + ")";
        return false;
    }
    return true;
}

}  // namespace engine
