#include "engine/data/JsonLines.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using json = SceneJson;

// One step of a path from the root: a member name or a list position.
struct PathStep {
    bool index = false;
    size_t position = 0;
    std::string key;
};

bool FindPath(const json& at, const json* node, std::vector<PathStep>& path) {
    if (&at == node) return true;
    if (at.is_object()) {
        for (auto it = at.begin(); it != at.end(); ++it) {
            path.push_back({false, 0, it.key()});
            if (FindPath(*it, node, path)) return true;
            path.pop_back();
        }
    } else if (at.is_array()) {
        for (size_t i = 0; i < at.size(); ++i) {
            path.push_back({true, i, {}});
            if (FindPath(at[i], node, path)) return true;
            path.pop_back();
        }
    }
    return false;
}

// Walks the text with the parser's own reader and remembers how far it has read.
struct Cursor {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    const char** furthest = nullptr;

    reference operator*() const { return *at; }
    Cursor& operator++() {
        *furthest = ++at;
        return *this;
    }
    Cursor operator++(int) {
        Cursor before = *this;
        ++*this;
        return before;
    }
    bool operator==(const Cursor& other) const { return at == other.at; }
};

// Follows the parse and stops at the value the path names.
class PathFinder : public nlohmann::json_sax<SceneJson> {
public:
    PathFinder(const std::vector<PathStep>& target, const char* const* furthest) : target_(target), furthest_(furthest) {}
    std::optional<const char*> found;

    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool string(string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        stack_.back().key = name;
        return !Here();  // a member is reported on its name's line
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame {
        bool array;
        size_t position = 0;
        std::string key;
    };

    bool Here() {
        if (stack_.size() != target_.size()) return false;
        for (size_t i = 0; i < stack_.size(); ++i) {
            const Frame& f = stack_[i];
            if (f.array != target_[i].index) return false;
            if (f.array ? f.position != target_[i].position : f.key != target_[i].key) return false;
        }
        found = *furthest_;
        return true;
    }
    bool Scalar() {
        if (!stack_.empty() && stack_.back().array && Here()) return false;
        Advance();
        return true;
    }
    bool Open(bool array) {
        if ((stack_.empty() ? target_.empty() : stack_.back().array) && Here()) return false;
        stack_.push_back(Frame{array, 0, {}});
        return true;
    }
    bool Close() {
        stack_.pop_back();
        Advance();
        return true;
    }
    void Advance() {
        if (!stack_.empty() && stack_.back().array) stack_.back().position++;
    }

    const std::vector<PathStep>& target_;
    const char* const* furthest_;
    std::vector<Frame> stack_;
};

}  // namespace

int JsonLines::LineAtByte(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

int JsonLines::LineOf(const std::string& text, const json& root, const json* node) {
    std::vector<PathStep> path;
    if (!node || !FindPath(root, node, path)) return 0;
    const char* begin = text.data();
    const char* furthest = begin;
    PathFinder finder(path, &furthest);
    json::sax_parse(Cursor{begin, &furthest}, Cursor{begin + text.size(), &furthest}, &finder,
                    nlohmann::detail::input_format_t::json, false);
    if (!finder.found) return 0;
    // The reader may have looked one character past the value; step back onto it.
    size_t end = static_cast<size_t>(*finder.found - begin);
    while (end > 1 && std::string_view(" \t\r\n,]}").find(text[end - 1]) != std::string_view::npos) end--;
    return LineAtByte(text, end - 1);
}

}  // namespace engine
