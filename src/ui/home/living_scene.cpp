#include "ui/home/living_scene.h"

#include "engine/anim/rig_view.h"
#include "engine/anim/tween.h"
#include "engine/data/assets.h"
#include "engine/draw/sprites.h"

namespace duskhold {

using namespace engine;

namespace {

/// The design pixels of the picture in a world unit, as a diorama counts them at a magnification of 1.
constexpr float PixelsPerUnit = 40;

/// A point of the picture, y down, as a place on the stage, y up.
Vec2 OnStage(Vec2 place) {
    return {place.x / PixelsPerUnit, -place.y / PixelsPerUnit};
}

void Face(Object& figure, float scale, bool left) {
    figure.SetLocalScale({left ? -scale : scale, scale});
}

} // namespace

std::string LivingScene::LifePath(std::string_view backdropPath) {
    return std::string(backdropPath) + "_life";
}

void LivingScene::OnCreate() {
    view = Owner().Get<Widget>()->AddChild<DioramaView>("life").Cover();
    const std::string path = LifePath(backdropPath);
    if (!Assets::Exists(path))
        return;
    const auto life = Assets::Load<HomeLife>(path);
    Object& stage = view->Stage();
    for (const HomeSpinner& spinner : life.spinners) {
        Object& sails = stage.AddChild("spinner");
        sails.Add<Sprite>(spinner.picture, DrawLayer::Standing);
        sails.SetLocalPosition(OnStage(spinner.place));
        sails.SetLocalScale(spinner.scale);
        // Clockwise, as the sails of the battle's windmills turn.
        Tweens::Rotate(sails, -360, RealSeconds(spinner.secondsPerTurn)).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    }
    for (const HomeFigure& figure : life.figures) {
        Object& placed = stage.AddChild("figure");
        placed.SetLocalPosition(OnStage(figure.place));
        Face(placed, figure.scale, figure.flip);
        placed.Add<RigView>(figure.rig).Loop(Name::Intern(figure.motion), figure.seconds);
        if (figure.walkSeconds > 0)
            Run(Stroll(placed, figure));
    }
}

void LivingScene::OnLateUpdate() {
    // The backdrop covers its area, so the larger of the two ratios is its scale.
    const Picture picture = Picture::Find(backdropPath);
    const Vec2 size = picture.Size();
    const Rect area = backdrop->ScreenRect();
    if (size.x > 0 && size.y > 0)
        view->magnification = std::max(area.width / size.x, area.height / size.y);
}

Task<> LivingScene::Stroll(Ref<Object> walker, HomeFigure figure) {
    const Vec2 home = OnStage(figure.place), away = OnStage(figure.place + figure.walk);
    const bool outLeft = figure.walk.x < 0;
    for (;;) {
        Face(*walker, figure.scale, outLeft);
        co_await Tweens::MoveLocal(walker, away, RealSeconds(figure.walkSeconds)).SetEase(Ease::Linear).Finished();
        Face(*walker, figure.scale, !outLeft);
        co_await Tweens::MoveLocal(walker, home, RealSeconds(figure.walkSeconds)).SetEase(Ease::Linear).Finished();
    }
}

} // namespace duskhold
