/// The coins that fly from a paying building to the hero. They only picture a payment; the purse is not their business.
#pragma once

#include "engine/scene/component.h"

namespace duskhold {

/// One coin: it hops up, then homes in faster and faster, and hides on arrival.
class CoinFlyView final : public engine::Component {
public:
    void Launch(engine::Vec2 start, engine::Ref<engine::Object> goal);

private:
    void OnAttach() override;
    void OnUpdate() override;

    engine::Ref<engine::Object> target;
    bool isRun = false;
    /// Units added to each frame's step.
    float deltaSpeed = 0;
};

class CoinFlyController final : public engine::Component {
private:
    void OnFirstFrame() override;
    engine::Task<> Deliver(std::vector<engine::Vec2> positions);
    /// One that has landed, or a new one.
    CoinFlyView& TakeCoin();

    std::vector<engine::Ref<CoinFlyView>> coinList;
};

} // namespace duskhold
