/// The running components of one kind, for a pass that visits them all. Joining and leaving take constant time.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// A `T` has an `int rosterSlot = -1` and befriends its roster.
template <class T>
class Roster {
public:
    /// Never destroyed, so that a member may leave at any time.
    static Roster& Get() {
        static auto& roster = *new Roster;
        return roster;
    }

    void Join(T& member) {
        if (!walking && gaps > members.size() / 2)
            CloseGaps();
        member.rosterSlot = static_cast<int>(members.size());
        members.push_back(&member);
    }
    void Leave(T& member) {
        members[std::exchange(member.rosterSlot, -1)] = nullptr;
        ++gaps;
    }

    /// In the order they joined. One that joins meanwhile waits for the next pass. `visit` must not throw.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const bool wasWalking = std::exchange(walking, true);
        for (std::size_t i = 0, count = members.size(); i < count; ++i)
            if (T* member = members[i])
                visit(*member);
        walking = wasWalking;
    }

    std::size_t Count() const { return members.size() - gaps; }
    /// Writes the `Count` members to `out`, in the order they joined, for a pass that must look ahead of the one it
    /// visits.
    void CopyTo(T** out) const {
        for (T* member : members)
            if (member)
                *out++ = member;
    }

private:
    void CloseGaps() {
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i)
            members[i]->rosterSlot = static_cast<int>(i);
        gaps = 0;
    }

    std::vector<T*> members;
    std::size_t gaps = 0;
    bool walking = false;
};

} // namespace engine
