#include "engine/base/bus.h"

#include "engine/base/log.h"

namespace engine {
namespace {

std::uint64_t lastSubscription = 0;

} // namespace

struct Bus::Channel {
    /// Shared with the emissions under way, so a change during one works on a copy.
    std::shared_ptr<std::vector<Listener>> listeners = std::make_shared<std::vector<Listener>>();
    std::vector<std::any> payloads;

    /// Also drops the listeners whose owner is gone.
    template <class Test>
    void RemoveIf(Test test) {
        if (listeners.use_count() > 1)
            listeners = std::make_shared<std::vector<Listener>>(*listeners);
        std::erase_if(*listeners, [&](const Listener& each) { return !each.owner.Alive() || test(each); });
    }

    static bool Same(const Listener& a, const Listener& b) {
        return a.owner == b.owner && a.object == b.object && a.key[0] == b.key[0] && a.key[1] == b.key[1];
    }
};

Bus::Bus() = default;
Bus::Bus(Rules rules) : rules(rules) {}
Bus::~Bus() = default;

void Bus::Listen(Name event, void (*function)()) {
    Add(event, FunctionListener<void>(function));
}

Subscription Bus::Listen(Name event, const Tracked* owner, std::function<void()> callback) {
    return Subscribe(event, owner, [callback = std::move(callback)](const void*) { callback(); });
}

Subscription Bus::Subscribe(Name event, const Tracked* owner, std::function<void(const void*)> callback) {
    Listener listener;
    listener.owner = owner->GetLife();
    listener.key[0] = ++lastSubscription;
    listener.callback = std::make_shared<std::function<void(const void*)>>(std::move(callback));
    listener.call = [](const Listener& self, const void* payload) { (*self.callback)(payload); };
    Add(event, std::move(listener));
    return {event, lastSubscription};
}

void Bus::Stop(Name event, void (*function)()) {
    Remove(event, FunctionListener<void>(function));
}

void Bus::Stop(Subscription subscription) {
    if (Channel* channel = FindChannel(subscription.event))
        channel->RemoveIf([&](const Listener& each) { return each.callback && each.key[0] == subscription.id; });
}

void Bus::StopAll(const Tracked* owner) {
    for (const auto& channel : channels)
        channel->RemoveIf([life = owner->GetLife()](const Listener& each) { return each.owner == life; });
}

void Bus::StopAll() {
    for (const auto& channel : channels)
        channel->RemoveIf([](const Listener&) { return true; });
}

void Bus::Emit(Name event) {
    Send(event, nullptr);
}

void Bus::Send(Name event, const void* payload) {
    const Channel* channel = FindChannel(event);
    if (!channel)
        return;
    const auto listeners = channel->listeners;
    for (const Listener& listener : *listeners)
        if (listener.owner.Alive())
            Log::Guarded(event.Text(), [&] { listener.call(listener, payload); });
}

void Bus::ForgetAll() {
    for (const auto& channel : channels)
        channel->payloads.clear();
}

void Bus::Add(Name event, Listener listener) {
    Channel& channel = OpenChannel(event);
    channel.RemoveIf([&](const Listener& each) { return !rules.repeatListeners && Channel::Same(each, listener); });
    channel.listeners->push_back(std::move(listener));
}

void Bus::Remove(Name event, const Listener& listener) {
    if (Channel* channel = FindChannel(event))
        channel->RemoveIf([&](const Listener& each) { return Channel::Same(each, listener); });
}

std::any& Bus::Store(Name event, std::any payload) {
    std::vector<std::any>& payloads = OpenChannel(event).payloads;
    if (!rules.payloadPerType)
        payloads.clear();
    return payloads.emplace_back(std::move(payload));
}

const std::vector<std::any>* Bus::Payloads(Name event) const {
    const Channel* channel = FindChannel(event);
    return channel ? &channel->payloads : nullptr;
}

Bus::Channel* Bus::FindChannel(Name event) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == event.Hash())
            return channels[i].get();
    return nullptr;
}

Bus::Channel& Bus::OpenChannel(Name event) {
    if (Channel* channel = FindChannel(event))
        return *channel;
    names.push_back(event.Hash());
    return *channels.emplace_back(std::make_unique<Channel>());
}

} // namespace engine
