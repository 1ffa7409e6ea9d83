#pragma once
// The groups open at a point of a rich-text file, innermost last, in bounded memory at any depth.
#include <QtGlobal>
#include <optional>
#include <vector>

namespace rtf {

// A group that has changed nothing yet shares its parent's entry, counted, so braces alone cost
// no memory however deep they go. Up to MaxEntries groups get an entry of their own when they
// change something; deeper ones share the innermost entry, so what they change lasts until that
// one closes, and their text is read all the same. State must give fresh() for a group's own
// copy of its parent's state (what belongs to one group only left out).
template <class State> class GroupStack {
public:
    static constexpr qsizetype MaxEntries = 1000;

    bool empty() const { return depth_ == 0; }
    qsizetype depth() const { return depth_; }

    void push() {
        if (entries_.empty()) entries_.push_back({State{}, 0});
        ++entries_.back().count;
        ++depth_;
    }

    // Closes the innermost group; its state when it had an entry of its own.
    std::optional<State> pop() {
        if (entries_.empty()) return std::nullopt;
        --depth_;
        if (--entries_.back().count > 0) return std::nullopt;
        State state = std::move(entries_.back().state);
        entries_.pop_back();
        return state;
    }

    // The innermost group's state to read and change: its own entry from here on when there is
    // room for one.
    State& top() {
        Entry& e = entries_.back();
        if (e.count > 1 && entries_.size() < size_t(MaxEntries)) {
            --e.count;
            State fresh = e.state.fresh();
            entries_.push_back({std::move(fresh), 1});
        }
        return entries_.back().state;
    }

    // Whether the innermost group has an entry of its own (after top()): only such a group may
    // take what belongs to one group, as a destination.
    bool ownsTop() const { return !entries_.empty() && entries_.back().count == 1; }

private:
    struct Entry {
        State state;
        qsizetype count = 0;
    };
    std::vector<Entry> entries_;
    qsizetype depth_ = 0;
};

} // namespace rtf
