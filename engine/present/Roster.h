#pragma once
// The components one engine system drives, in the order they joined. A pass visits a snapshot,
// so members that join during it act from the next pass; destroyed members drop out.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Roster {
public:
    void Add(T& member) { members_.emplace_back(&member); }

    template <class F>
    void ForEachRunnable(F&& visit) {
        std::erase_if(members_, [](const Ref<T>& r) { return !r; });
        auto snapshot = members_;
        for (const Ref<T>& r : snapshot)
            if (T* member = r.Get(); member && member->isActiveAndEnabled()) visit(*member);
    }

private:
    std::vector<Ref<T>> members_;
};

}  // namespace engine
