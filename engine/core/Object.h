#pragma once
// Base of everything the engine owns, and the weak handle `Ref<T>` that reads as null once its
// target is destroyed. Handles index a process-wide slot table with generation counts, so they
// are plain values: copying one costs nothing and no handle ever dangles.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t InstanceSlot() const { return slot_; }
    uint32_t InstanceGeneration() const { return generation_; }
    // Destroyed objects read as null through every handle; their memory goes at the frame's end.
    bool IsDestroyed() const { return destroyed_; }

protected:
    friend class Engine;
    // Clears the slot so every handle reads null from now on.
    void MarkDestroyed();

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyed_ = false;
};

namespace detail {
struct HandleTable {
    struct Entry {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Entry> entries{Entry{}};  // slot 0 is the null handle
    std::vector<uint32_t> free;
    static HandleTable& Get();
    Object* Resolve(uint32_t slot, uint32_t generation) const {
        const Entry& e = entries[slot];
        return e.generation == generation ? e.object : nullptr;
    }
};
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target && !target->IsDestroyed()) {
            slot_ = target->InstanceSlot();
            generation_ = target->InstanceGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        return slot_ ? static_cast<T*>(detail::HandleTable::Get().Resolve(slot_, generation_)) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
