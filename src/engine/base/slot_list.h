/// A list that its members join and leave in constant time, because each remembers its place in a field of its own.
/// The last member takes the place of one that leaves, so the order depends only on the history of the list.
#pragma once

#include <utility>
#include <vector>

namespace engine {

/// `slot` is -1 while `member` is not listed. Both do nothing when there is nothing to do.
template <class T>
void Enlist(std::vector<T*>& list, T& member, int T::* slot) {
    if (member.*slot >= 0)
        return;
    member.*slot = static_cast<int>(list.size());
    list.push_back(&member);
}

template <class T>
void Delist(std::vector<T*>& list, T& member, int T::* slot) {
    if (member.*slot < 0)
        return;
    list.back()->*slot = member.*slot;
    list[std::exchange(member.*slot, -1)] = list.back();
    list.pop_back();
}

} // namespace engine
