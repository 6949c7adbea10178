#pragma once
// A public field that reads like its value and tells its component when code changes it, so the
// engine keeps caches (world matrices, collider shapes) instead of comparing every field each
// step. Assign whole values: writing one coordinate (`p.x = 1`) is not seen. Writing the bits it
// already holds tells no one: every cache built from them still holds. Reflection writes the
// value in place and then calls the component's OnFieldsWritten itself.
#include <cstring>
#include <type_traits>

#include "engine/core/Component.h"

namespace engine {

template <class T, bool = std::is_class_v<T>>
class Watched;

// Vectors and quaternions: the value is the base, so every read and glm call takes it as is.
template <class T>
class Watched<T, true> : public T {
public:
    using ReflectedAs = T;

    Watched(Component* owner, const T& initial) : T(initial), owner_(owner) {}
    // A copy is a plain value that belongs to no component.
    Watched(const Watched& other) : T(other), owner_(nullptr) {}
    Watched& operator=(const Watched& other) { return *this = static_cast<const T&>(other); }
    Watched& operator=(const T& v) {
        if (std::memcmp(static_cast<const T*>(this), &v, sizeof(T)) == 0) return *this;
        T::operator=(v);
        Touch();
        return *this;
    }
    template <class U>
    Watched& operator+=(const U& v) { return *this = static_cast<const T&>(*this) + v; }
    template <class U>
    Watched& operator-=(const U& v) { return *this = static_cast<const T&>(*this) - v; }
    template <class U>
    Watched& operator*=(const U& v) { return *this = static_cast<const T&>(*this) * v; }
    template <class U>
    Watched& operator/=(const U& v) { return *this = static_cast<const T&>(*this) / v; }
    const T& value() const { return *this; }

private:
    void Touch() {
        if (owner_) owner_->OnFieldsWritten();
    }
    Component* owner_;
};

// Numbers: the value is the first member, which reflection reads and writes in place.
template <class T>
class Watched<T, false> {
public:
    using ReflectedAs = T;

    Watched(Component* owner, T initial) : value_(initial), owner_(owner) {}
    Watched(const Watched& other) : value_(other.value_), owner_(nullptr) {}
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(T v) {
        if (std::memcmp(&value_, &v, sizeof(T)) == 0) return *this;
        value_ = v;
        if (owner_) owner_->OnFieldsWritten();
        return *this;
    }
    Watched& operator+=(T v) { return *this = value_ + v; }
    Watched& operator-=(T v) { return *this = value_ - v; }
    Watched& operator*=(T v) { return *this = value_ * v; }
    Watched& operator/=(T v) { return *this = value_ / v; }
    operator T() const { return value_; }
    T value() const { return value_; }

private:
    T value_;
    Component* owner_;
};

}  // namespace engine
