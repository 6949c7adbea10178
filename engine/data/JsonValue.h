#pragma once
// One value of a parsed JSON text. Values live in their document's arena and stay as read: a list
// holds its elements side by side, an object its members sorted by name, so every reader meets
// them in one order whatever the file's layout (a name is never given twice).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

struct JsonMember;

class JsonValue {
public:
    enum class Kind : uint8_t { Null, Bool, Int, Unsigned, Float, Text, List, Object };

    JsonValue() = default;
    // A text value that refers to `text` (which must outlive it), for values made outside a document.
    static JsonValue MakeText(std::string_view text);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    // Int is a negative whole number, Unsigned one from 0; Float has a fraction or an exponent.
    bool IsWhole() const { return kind_ == Kind::Int || kind_ == Kind::Unsigned; }
    bool IsNumber() const { return IsWhole() || kind_ == Kind::Float; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsObject() const { return kind_ == Kind::Object; }

    bool Bool() const { return v_.b; }
    // A number converts as a cast from what was read would: an Unsigned past the int64 range wraps.
    int64_t Whole() const { return Number<int64_t>(); }
    uint64_t Unsigned() const { return Number<uint64_t>(); }
    int Int() const { return static_cast<int>(Whole()); }
    double Double() const { return Number<double>(); }
    float Float() const { return Number<float>(); }
    std::string_view Text() const { return {v_.text, size_}; }

    // A list's elements or an object's members.
    size_t size() const { return kind_ == Kind::List || kind_ == Kind::Object ? size_ : 0; }
    const JsonValue& operator[](size_t i) const { return v_.elements[i]; }
    std::span<const JsonValue> Elements() const { return {v_.elements, size()}; }
    std::span<const JsonMember> Members() const;
    // The object's member `key`, or null.
    const JsonValue* Find(std::string_view key) const;

    // The byte where this value (for a member, its name) was written: see JsonLines.
    uint32_t place() const { return place_; }

private:
    friend class JsonBuilder;
    const JsonValue* FindSorted(std::string_view key) const;
    template <class T>
    T Number() const {
        if (kind_ == Kind::Float) return static_cast<T>(v_.d);
        return kind_ == Kind::Unsigned ? static_cast<T>(v_.u) : static_cast<T>(v_.i);
    }

    Kind kind_ = Kind::Null;
    uint32_t place_ = 0;
    uint32_t size_ = 0;  // text length, element or member count
    union {
        bool b;
        int64_t i;
        uint64_t u;
        double d;
        const char* text;
        const JsonValue* elements;
        const JsonMember* members;
    } v_{};
};

struct JsonMember {
    std::string_view key;
    JsonValue value;

    // The order of names in an object, byte by byte. Most names differ in their first letter,
    // which settles it without a call to compare the rest.
    static bool Before(std::string_view a, std::string_view b) {
        if (!a.empty() && !b.empty() && a[0] != b[0]) return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
        return a < b;
    }
    // Names are short: a plain loop beats a call to the library's compare.
    static bool Same(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
};

inline std::span<const JsonMember> JsonValue::Members() const {
    return kind_ == Kind::Object ? std::span<const JsonMember>(v_.members, size_) : std::span<const JsonMember>();
}

inline const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    if (size_ > 8) return FindSorted(key);
    // Most objects have a handful of members: a scan that mostly compares lengths is quickest.
    for (const JsonMember* m = v_.members; m != v_.members + size_; ++m)
        if (JsonMember::Same(m->key, key)) return &m->value;
    return nullptr;
}

}  // namespace engine
