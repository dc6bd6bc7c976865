/// Makes a group of objects appear one after another: `row.With<ShowingObjectController>(engine::TimeBase::Real)`
/// pops its children in, its pauses and moves on the clock it is given.
#pragma once

#include "ui/widgets/fades.h"

namespace duskhold {

enum class AnimTypes { Scale, MovePos, Fade, MoveToHorizontal, MoveToVertical };

struct ShowingSettings {
    ApperTypes apperType = ApperTypes::AtEnable;
    AnimTypes animType = AnimTypes::Scale;
    /// The objects to show, in order; for a fade, widgets. With `initChildObjectLater`, the children to leave out.
    std::vector<engine::Ref<engine::Object>> gameObjectList;

    /// Shows the object's children. They are listed once: at its creation or first enabling, or real seconds later.
    bool initChildObjectLater = true;
    bool initChildObjectWithOnEnable = false;
    float delayTimeInitChildObject = 0;

    /// Seconds.
    float delayTimeStart = 0;
    float delayTimeBetween = 0.05f;
    float duration = 0.3f;
    engine::Ease tweenType = engine::Ease::OutBack;

    engine::Vec2 fromScale{0, 0};
    engine::Vec2 toScale{1, 1};
    float fadeMin = 0;
    float fadeMax = 1;
    /// For the moves, one entry to an object: its local goal, or how far it slides.
    std::vector<engine::Vec2> toPos;
    std::vector<float> movePixel;
    /// Whether a move starts from where the objects are now, and not from where they first were.
    bool isRefreshChildBeforeActive = false;
};

class ShowingObjectController final : public engine::Component {
public:
    explicit ShowingObjectController(engine::TimeBase clock, ShowingSettings settings = {})
        : clock(clock), settings(std::move(settings)) {}

    /// Starts a show, in place of one that is under way.
    void Active();
    /// In reverse, a fade goes out.
    engine::Task<> StartAction(bool isRevese);
    /// Gives the objects of a scale show their first scale.
    void SetupDefaultValue();
    void RefreshChildObject();

private:
    void OnCreate() override;
    void OnEnable() override;
    engine::Task<> InitCustomListObject();
    void Begin();
    engine::Tween Animate(std::size_t index, bool isRevese);

    engine::TimeBase clock;
    ShowingSettings settings;
    std::vector<engine::Ref<engine::Object>> objects;
    std::vector<engine::Vec2> fromPosCached;
    std::vector<engine::Tween> tweens;
    engine::Routine show;
    bool isCacheObjects = false;
};

} // namespace duskhold
