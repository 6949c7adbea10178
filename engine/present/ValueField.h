#pragma once
// A public field that reads like its value but sends every assignment from code through its
// owner, which may clamp it or raise a change event (a slider's value, a toggle's isOn).
// Reflection sees the plain value, so scene data and copies set it quietly, as a toolkit does.
#include <type_traits>

namespace engine {

template <class T, class Owner>
class ValueField {
public:
    using ReflectedAs = T;
    using Assign = void (Owner::*)(T);

    ValueField(Owner* owner, Assign assign, T initial = T{}) : value_(initial), owner_(owner), assign_(assign) {}
    ValueField(const ValueField&) = delete;

    ValueField& operator=(T v) {
        (owner_->*assign_)(v);
        return *this;
    }
    ValueField& operator=(const ValueField& other) { return *this = other.value_; }
    operator T() const { return value_; }
    T get() const { return value_; }
    // Stores without asking the owner: for the owner itself and for setting up a control quietly.
    void SetWithoutNotify(T v) { value_ = v; }

private:
    T value_;  // first member: reflection reads and writes it in place
    Owner* owner_;
    Assign assign_;
};

}  // namespace engine
