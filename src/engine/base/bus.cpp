#include "engine/base/bus.h"

#include "engine/base/log.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

std::uint64_t lastSubscription = 0;

/// The type that each name carries, on every bus alike: a name given a second type is a fault of its declarations,
/// found on the first use of the second.
std::unordered_map<std::uint64_t, const void*>& Carried() {
    static auto* carried = new std::unordered_map<std::uint64_t, const void*>;
    return *carried;
}

/// The type's name, out of the signature that `Bus::TypeOf` points at.
std::string_view TypeName(const void* type) {
    const std::string_view signature = *static_cast<const char* const*>(type);
    const std::size_t from = signature.find("T = ");
    if (from == std::string_view::npos)
        return signature;
    const std::string_view name = signature.substr(from + 4);
    return name.substr(0, name.find_first_of(";]"));
}

} // namespace

void Bus::Claim(Name event, const void* type) {
    const auto [found, added] = Carried().try_emplace(event.Hash(), type);
    if (!added && found->second != type)
        throw std::logic_error("the event \"" + std::string(event.Text()) + "\" carries " +
                               std::string(TypeName(found->second)) + " and is also declared to carry " +
                               std::string(TypeName(type)));
}

struct alignas(64) Bus::Channel {
    Channel() = default;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { EndPayload(); }

    /// What an emission reads comes first: the listeners, and the latest payload, which for a shared pointer or
    /// anything smaller lies in the same cache line.
    ///
    /// Shared with the emissions under way, so a change during one works on a copy.
    std::shared_ptr<std::vector<Listener>> listeners = std::make_shared<std::vector<Listener>>();
    /// Where the listeners are, for an emission to ask for them while it stores its payload.
    const Listener* firstListener = nullptr;
    /// The latest payload's type, null before the first; and where it is, in `inlined` or in `boxed`.
    const void* payloadType = nullptr;
    void* payload = nullptr;
    static constexpr std::size_t InlinedAlign = 16;
    alignas(InlinedAlign) unsigned char inlined[32];
    void (*destroyInlined)(void*) = nullptr;
    std::unique_ptr<Stored> boxed;
    /// A subscription is added without a search, since its id is its own; the listeners whose owner is gone are
    /// dropped once the list has doubled since they last were.
    std::size_t pruneAt = 16;
    std::uint64_t hash = 0;
    /// What its event carries, once it has been sent, heard or read as a declared event.
    const void* type = nullptr;

    void EndPayload() {
        if (destroyInlined)
            std::exchange(destroyInlined, nullptr)(inlined);
        boxed.reset();
        payloadType = payload = nullptr;
    }

    /// Also drops the listeners whose owner is gone.
    template <class Test>
    void RemoveIf(Test test) {
        if (listeners.use_count() > 1)
            listeners = std::make_shared<std::vector<Listener>>(*listeners);
        std::erase_if(*listeners, [&](const Listener& each) { return !each.owner.Alive() || test(each); });
        Moved();
    }

    /// After the list has changed, or been replaced by a copy.
    void Moved() { firstListener = listeners->data(); }

    /// The listeners' list and its first listeners start on their way to the cache.
    void Prefetch() const {
        __builtin_prefetch(listeners.get());
        if (firstListener) {
            __builtin_prefetch(firstListener);
            __builtin_prefetch(reinterpret_cast<const char*>(firstListener) + 64);
        }
    }

    static bool Same(const Listener& a, const Listener& b) {
        return a.owner == b.owner && a.object == b.object && a.key[0] == b.key[0] && a.key[1] == b.key[1];
    }
};

struct Bus::Owners {
    struct Entry {
        Life life;
        std::vector<Channel*> channels;
    };
    std::unordered_map<std::uint64_t, Entry> entries;
    /// Those whose owner is gone are dropped once the map has doubled since they last were.
    std::size_t pruneAt = 64;

    static std::uint64_t Key(Life life) {
        static_assert(sizeof life == sizeof(std::uint64_t) && std::is_trivially_copyable_v<Life>);
        std::uint64_t key;
        std::memcpy(&key, &life, sizeof key);
        return key;
    }
};

Bus::Bus() : Bus(Rules{}) {}
Bus::Bus(Rules rules) : rules(rules), owners(std::make_unique<Owners>()) {}
Bus::~Bus() = default;

void Bus::Note(Life owner, Channel& channel) {
    if (owner == Life::Forever())
        return;
    if (owners->entries.size() >= owners->pruneAt) {
        std::erase_if(owners->entries, [](const auto& each) { return !each.second.life.Alive(); });
        owners->pruneAt = std::max<std::size_t>(64, 2 * owners->entries.size());
    }
    Owners::Entry& entry = owners->entries[Owners::Key(owner)];
    entry.life = owner;
    if (entry.channels.empty() || entry.channels.back() != &channel)
        entry.channels.push_back(&channel);
}

Subscription Bus::Subscribe(Name event, const void* type, const Tracked* owner,
                            std::function<void(const void*)> callback) {
    Listener listener;
    listener.callback = std::make_shared<std::function<void(const void*)>>(std::move(callback));
    listener.call = [](const Listener& self, const void* payload) { (*self.callback)(payload); };
    return Subscribe(event, type, owner, std::move(listener));
}

Subscription Bus::Subscribe(Name event, const void* type, const Tracked* owner, Listener listener) {
    Channel& channel = OpenChannel(event, type);
    listener.owner = owner->GetLife();
    listener.key[0] = ++lastSubscription;
    listener.subscribed = true;
    if (channel.listeners->size() >= channel.pruneAt) {
        channel.RemoveIf([](const Listener&) { return false; });
        channel.pruneAt = std::max<std::size_t>(16, 2 * channel.listeners->size());
    }
    if (channel.listeners.use_count() > 1)
        channel.listeners = std::make_shared<std::vector<Listener>>(*channel.listeners);
    Note(listener.owner, channel);
    channel.listeners->push_back(std::move(listener));
    channel.Moved();
    return {event, lastSubscription};
}

void Bus::Stop(Subscription subscription) {
    if (Channel* channel = FindChannel(subscription.event))
        channel->RemoveIf([&](const Listener& each) { return each.subscribed && each.key[0] == subscription.id; });
}

void Bus::StopAll(const Tracked* owner) {
    const Life life = owner->GetLife();
    const auto found = owners->entries.find(Owners::Key(life));
    if (found == owners->entries.end())
        return;
    for (Channel* channel : found->second.channels)
        channel->RemoveIf([life](const Listener& each) { return each.owner == life; });
    owners->entries.erase(found);
}

void Bus::StopAll() {
    for (const auto& channel : channels)
        channel->RemoveIf([](const Listener&) { return true; });
    owners->entries.clear();
}

void Bus::Send(Name event, const void* type) {
    Channel* channel = FindChannel(event);
    if (!channel) {
        Claim(event, type);
        return;
    }
    channel->Prefetch();
    if (channel->type != type)
        HoldTo(*channel, event, type);
    SendOn(*channel, event, nullptr);
}

void Bus::HoldTo(Channel& channel, Name event, const void* type) {
    if (!type || channel.type == type)
        return;
    // A channel's type is known to every bus, so another one is refused there.
    Claim(event, type);
    channel.type = type;
}

void Bus::SendOn(const Channel& channel, Name event, const void* payload) {
    const auto listeners = channel.listeners;
    for (const Listener& listener : *listeners) {
        if (!listener.owner.Alive())
            continue;
        // The event's name is spelled out only for a fault: measuring it for every call would cost more than most
        // listeners do.
        try {
            listener.call(listener, payload);
        } catch (...) {
            Log::CurrentException(event.Text());
        }
    }
}

void Bus::ForgetAll() {
    for (const auto& channel : channels)
        channel->EndPayload();
}

void Bus::Add(Name event, const void* type, Listener listener) {
    Channel& channel = OpenChannel(event, type);
    channel.RemoveIf([&](const Listener& each) { return !rules.repeatListeners && Channel::Same(each, listener); });
    Note(listener.owner, channel);
    channel.listeners->push_back(std::move(listener));
    channel.Moved();
}

void Bus::Remove(Name event, const Listener& listener) {
    if (Channel* channel = FindChannel(event))
        channel->RemoveIf([&](const Listener& each) { return Channel::Same(each, listener); });
}

void* Bus::FindIn(Channel& channel, const void* type) {
    return channel.payloadType == type ? channel.payload : nullptr;
}

void* Bus::RoomIn(Channel& channel, std::size_t size, std::size_t align) {
    channel.EndPayload();
    return size <= sizeof channel.inlined && align <= Channel::InlinedAlign ? channel.inlined : nullptr;
}

void Bus::KeepInPlace(Channel& channel, const void* type, void* value, void (*destroy)(void*)) {
    channel.destroyInlined = destroy;
    channel.payloadType = type;
    channel.payload = value;
}

void Bus::StoreIn(Channel& channel, std::unique_ptr<Stored> box, void* value) {
    channel.boxed = std::move(box);
    channel.payloadType = channel.boxed->type;
    channel.payload = value;
}

const void* Bus::Payload(Name event, const void* type) const {
    Channel* channel = FindChannel(event);
    if (!channel) {
        Claim(event, type);
        return nullptr;
    }
    if (channel->type != type)
        HoldTo(*channel, event, type);
    return channel->payloadType == type ? channel->payload : nullptr;
}

namespace {

/// Where a hash starts its probe in a table of `mask + 1` slots.
std::size_t Home(std::uint64_t hash, std::size_t mask) {
    return static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;
}

} // namespace

Bus::Channel* Bus::FindChannel(Name event) const {
    const std::uint64_t hash = event.Hash();
    // A channel lasts as long as its bus, so what was found stays good.
    Slot& found = recent[Home(hash, recent.size() - 1)];
    if (found.channel && found.hash == hash)
        return found.channel;
    if (table.empty())
        return nullptr;
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = Home(hash, mask);; i = (i + 1) & mask) {
        const Slot& slot = table[i];
        if (!slot.channel)
            return nullptr;
        if (slot.hash == hash) {
            found = slot;
            return slot.channel;
        }
    }
}

Bus::Channel& Bus::OpenChannel(Name event, const void* type) {
    if (Channel* channel = FindChannel(event)) {
        channel->Prefetch();
        if (channel->type != type)
            HoldTo(*channel, event, type);
        return *channel;
    }
    if (type)
        Claim(event, type);
    Channel& opened = *channels.emplace_back(std::make_unique<Channel>());
    opened.hash = event.Hash();
    opened.type = type;
    const auto place = [this](Channel& channel) {
        const std::size_t mask = table.size() - 1;
        std::size_t i = Home(channel.hash, mask);
        while (table[i].channel)
            i = (i + 1) & mask;
        table[i] = {channel.hash, &channel};
    };
    if (2 * channels.size() > table.size()) {
        table.assign(std::max<std::size_t>(16, 2 * table.size()), Slot{});
        for (const auto& channel : channels)
            place(*channel);
    } else {
        place(opened);
    }
    return opened;
}

} // namespace engine
