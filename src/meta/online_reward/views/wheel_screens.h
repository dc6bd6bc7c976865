/// The lucky wheel's window "screen_lucky_wheel": the painted wheel with a reward on each slot, a spin for a chip and
/// ten for ten chips, and the way to the play-time rewards "screen_play_reward".
#pragma once

#include "engine/base/event.h"
#include "ui/screen.h"

namespace duskhold {

class IconView;
class PriceButton;
class RewardsView;

/// The turning face. A spin eases in, turns six times and eases out onto its slot, ticking as slots pass.
class Wheel final : public engine::Component {
public:
    /// The spin's progress from 0 to 1 over its time: it starts and ends slowly.
    static float AnimationCurve(float t);
    /// Where the face comes to rest for slot `target` among `slots`.
    static float RestingAngle(int target, int slots);

    /// On the application's bus once the face has come to rest, with the slot it stopped on.
    static constexpr engine::Event<int> SpinSuccess{"SpinSuccess"};
    static constexpr engine::Event<int> Spin10Success{"Spin10Success"};

    explicit Wheel(int slotCount) : slotCount(slotCount) {}

    bool IsSpinning() const { return isSpinning; }

    static constexpr float timeDefault = 5;
    static constexpr int roundDefault = 6;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPreSpin() { Start(false); }
    void OnPreSpin10() { Start(true); }
    void Start(bool ten);
    static engine::Task<> Turn(engine::Ref<Wheel> wheel, int target, bool ten);

    int slotCount;
    bool isSpinning = false;
};

class ScreenWheel final : public ModalCommon {
public:
    /// On the application's bus once a spin, or ten, has been paid for: the face is to turn.
    static constexpr engine::Event<> PreSpin{"PreSpin"};
    static constexpr engine::Event<> PreSpin10{"PreSpin10"};

    engine::Task<> OnPressPop() override;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSpinNormal();
    void OnSpin10Normal();
    void OnSpinFree();
    void OnStopped(int target);
    void Lock(bool locked);
    void Refresh();
    void ShowPrices();

    std::vector<engine::Ref<IconView>> iconViews;
    engine::Ref<engine::Object> face;
    engine::Ref<Wheel> wheel;
    engine::Ref<PriceButton> spinBtn;
    engine::Ref<PriceButton> spin10Btn;
    engine::Ref<engine::Widget> freeBtn;
    engine::Ref<engine::Widget> wheelLight;
    engine::Ref<engine::Widget> prevent;
};

/// The play-time rewards, "screen_play_reward": a row for each, in the order fixed when it opens.
class ScreenPlayReward final : public ModalCommon {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshData();

    struct Row {
        int id = 0;
        engine::Ref<engine::Image> card;
        engine::Ref<engine::Slider> progress;
        engine::Ref<engine::Label> progressTxt;
        engine::Ref<engine::Widget> claimBtn;
        engine::Ref<engine::Widget> adsBtn;
        engine::Ref<engine::Widget> hideClaim;
        engine::Ref<engine::Widget> claimed;
        engine::Ref<engine::Widget> x2Tag;
    };
    std::vector<Row> rows;
    engine::Ref<engine::Label> minutesTxt;
    engine::Ref<Theme::TextButton> claimAllBtn;
    engine::Ref<Theme::TextButton> instantClaimBtn;
};

void RegisterWheelScreens();

} // namespace duskhold
