/*
 * Runs a staggered show over a list of objects, one tween to each. `OnCreate` and `OnEnable`
 * choose when the list is filled, which happens once, and lead through `Begin` to `Active`, which
 * replaces the running show with a new `StartAction`. `objects` and `fromPosCached` share their
 * indexes, so `RefreshChildObject` has to run after the list is filled and before a move is
 * animated.
 */
#include "ui/widgets/showing_object_controller.h"

#include "core/time/delay_service.h"

namespace duskhold {

using namespace engine;

void ShowingObjectController::OnCreate() {
    if (!settings.initChildObjectLater) {
        objects = settings.gameObjectList;
        isCacheObjects = true;
        RefreshChildObject();
        // With `AtEnable` the start is left to `OnEnable`, which repeats it at each enabling.
        if (settings.apperType != ApperTypes::AtEnable)
            Begin();
    } else if (!settings.initChildObjectWithOnEnable) {
        Run(InitCustomListObject());
    }
}

void ShowingObjectController::OnEnable() {
    if (!isCacheObjects && settings.initChildObjectWithOnEnable)
        Run(InitCustomListObject());
    else if (settings.apperType == ApperTypes::AtEnable)
        Begin();
}

Task<> ShowingObjectController::InitCustomListObject() {
    if (settings.delayTimeInitChildObject > 0)
        co_await WaitRealSeconds(settings.delayTimeInitChildObject);
    // If a second enabling during the delay started this routine twice, the later one leaves here,
    // so no child is listed twice.
    if (std::exchange(isCacheObjects, true))
        co_return;
    for (const Ref<Object> child : Owner().Children())
        if (std::ranges::find(settings.gameObjectList, child) == settings.gameObjectList.end())
            objects.push_back(child);
    RefreshChildObject();
    Begin();
}

void ShowingObjectController::Begin() {
    SetupDefaultValue();
    if (settings.apperType != ApperTypes::Calling)
        Active();
}

void ShowingObjectController::Active() {
    // The old routine stops first, or it could still add tweens after the list is emptied.
    show.Stop();
    for (const Tween& tween : std::exchange(tweens, {}))
        tween.Kill();
    show = Run(StartAction(false));
}

void ShowingObjectController::SetupDefaultValue() {
    for (const Ref<Object>& object : objects)
        if (object && settings.animType == AnimTypes::Scale)
            object->SetLocalScale(settings.fromScale);
}

void ShowingObjectController::RefreshChildObject() {
    fromPosCached.clear();
    // A null object takes an entry too, which keeps the indexes in step.
    for (const Ref<Object>& object : objects)
        fromPosCached.push_back(object ? object->LocalPosition() : Vec2{});
}

Task<> ShowingObjectController::StartAction(bool isRevese) {
    // The settings' seconds count to the nearest millisecond.
    const auto pause = [clock = clock](float seconds) {
        return WaitFor(TimeSpan(U::Seconds(U::ToMiliseconds(seconds)), clock));
    };
    co_await pause(settings.delayTimeStart);
    if (settings.isRefreshChildBeforeActive)
        RefreshChildObject();
    for (std::size_t index = 0; index < objects.size() && objects[index]; ++index) {
        tweens.emplace_back(Animate(index, isRevese).SetEase(settings.tweenType));
        // Counted from the start of a tween, not its end: by default the third object starts at
        // 0.1 s, while the first runs until 0.3 s.
        co_await pause(settings.delayTimeBetween);
    }
}

Tween ShowingObjectController::Animate(std::size_t index, bool isRevese) {
    Object& object = *objects[index];
    const TimeSpan duration(settings.duration, clock);
    const auto moveTo = [&](Vec2 goal) {
        object.SetLocalPosition(fromPosCached[index]);
        return Tweens::MoveLocal(object, goal, duration);
    };
    // `toPos` and `movePixel` need an entry for every object they move, since `at` throws past the
    // end. A slide adds to the cached place: from x 10, a `movePixel` of 50 gives the goal 60.
    switch (settings.animType) {
    case AnimTypes::Scale: return Tweens::Scale(object, settings.toScale, duration);
    case AnimTypes::MovePos: return moveTo(settings.toPos.at(index));
    case AnimTypes::MoveToHorizontal: return moveTo(fromPosCached[index] + Vec2{settings.movePixel.at(index), 0});
    case AnimTypes::MoveToVertical: return moveTo(fromPosCached[index] + Vec2{0, settings.movePixel.at(index)});
    case AnimTypes::Fade: break;
    }
    Widget* widget = &*object.Get<Widget>();
    widget->SetOpacity(isRevese ? settings.fadeMax : settings.fadeMin);
    return Tweens::Value(widget, widget->Opacity(), isRevese ? settings.fadeMin : settings.fadeMax, duration,
                         [widget](float opacity) { widget->SetOpacity(opacity); });
}

} // namespace duskhold
