#pragma once
// A record of entries that sinks watch as they are written and tests read back afterwards.
// The diagnostic log and the audio event log are both journals.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class Entry>
class Journal {
public:
    using Sink = std::function<void(const Entry&)>;

    void Write(const Entry& entry) {
        history_.push_back(entry);
        auto sinks = sinks_;  // a sink may remove itself
        for (auto& [id, sink] : sinks) sink(entry);
    }
    int AddSink(Sink sink) {
        sinks_.emplace_back(nextId_, std::move(sink));
        return nextId_++;
    }
    void RemoveSink(int id) {
        std::erase_if(sinks_, [id](const auto& p) { return p.first == id; });
    }
    const std::vector<Entry>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

private:
    std::vector<std::pair<int, Sink>> sinks_;
    std::vector<Entry> history_;
    int nextId_ = 1;
};

}  // namespace engine
