/*
 * Shows a random line over a unit's head, chosen from the config by unit id and kind of chat.
 * ShowDialog finds the matching group and starts a routine that waits, builds the bubble under the
 * speaker and, if given a lifetime, destroys it again.
 */
#include "battle/flow/chatting.h"

#include "core/data/res_loader.h"
#include "core/text/localization.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/ui/canvas.h"
#include "ui/theme/theme.h"
#include "ui/windows/ui_loader.h"

#include <algorithm>

namespace duskhold::ChattingService {

using namespace engine;

namespace {

struct ChattingConfig {
    static constexpr std::string_view file = "Collection/gameplay/chatting/chatting_config";

    std::vector<ChattingData> dataGroups;
};
BOOST_DESCRIBE_STRUCT(ChattingConfig, (), (dataGroups))

constexpr float LineWidth = 280;
/// How far the tail reaches below the bubble.
constexpr float TailLength = 18;

Object& MakeBubble(Object& speaker, std::string line) {
    return speaker.AddChild("chatting_dialog", [&](Object& root) {
        Widget& spot = root.Add<Canvas>(CanvasOrder::Scene - 1).AddChild("spot").PinTo(speaker).IgnorePresses();
        Image& bubble = Theme::Bubble(spot).At(Anchor::Bottom, {0, -TailLength});
        bubble.AddChild<Image>("tail", Theme::PartPath("bubble_tail")).At(Anchor::Bottom, {0, TailLength});
        Theme::Caption(bubble, std::move(line)).MaxWidth(LineWidth);
        bubble.Owner().SetLocalScale(0);
        Tweens::Scale(bubble.Owner(), 1, RealSeconds(0.25f)).SetEase(Ease::OutBack);
    });
}

// The delay runs in real seconds and the lifetime in game seconds: with a delay of 0.5 and a timer
// of 3, the bubble appears after half a real second and goes 3 game seconds later. A timer of 0 or
// less leaves it standing.
Task<> Say(const ChattingData* data, Ref<Object> speaker, float timer, float delayToShow) {
    if (delayToShow > 0)
        co_await WaitRealSeconds(delayToShow);
    // Needs at least one line to pick from, which ShowDialog checks before it starts the routine.
    const int pick = CosmeticRandom().Range(0, static_cast<int>(data->contents.size()));
    const Ref<Object> dialog = MakeBubble(*speaker, Localization::Get("chatting", data->contents[pick]));
    if (timer <= 0)
        co_return;
    co_await WaitGameSeconds(timer);
    dialog->Destroy();
}

} // namespace

// The first group that matches wins, so a unit listed in two groups of one type gets lines from
// the earlier one only. The result points into the loaded config.
const ChattingData* GetChattingData(int unitId, ChattingType type) {
    for (const ChattingData& data : ResLoader::Load<ChattingConfig>().dataGroups)
        if (data.chattingType == type && std::ranges::count(data.id, unitId) > 0)
            return &data;
    return nullptr;
}

void ShowDialog(ChattingType type, int unitId, Ref<Object> parent, float timer, float delayToShow) {
    const ChattingData* data = GetChattingData(unitId, type);
    if (data && parent && !data->contents.empty())
        Run(parent.Get(), Say(data, parent, timer, delayToShow));
}

} // namespace duskhold::ChattingService
