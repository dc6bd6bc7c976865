/// What moves in the home screen's picture: the windmill's sails, the flags, the lookouts on the towers and the folk
/// about the castle. The picture leaves them out, and a document beside it says where they stand, in its pixels.
#pragma once

#include "engine/ui/views.h"

#include <boost/describe/class.hpp>

namespace duskhold {

/// A picture that turns about its pivot, such as the sails.
struct HomeSpinner {
    std::string picture;
    engine::Vec2 place;
    float scale = 1;
    float secondsPerTurn = 10;
};
BOOST_DESCRIBE_STRUCT(HomeSpinner, (), (picture, place, scale, secondsPerTurn))

/// A rig that repeats one motion; with `walk`, it goes that far and comes back again, facing the way it goes.
struct HomeFigure {
    std::string rig;
    std::string motion = "idle";
    float seconds = 1;
    engine::Vec2 place;
    float scale = 1;
    bool flip = false;
    engine::Vec2 walk;
    float walkSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(HomeFigure, (), (rig, motion, seconds, place, scale, flip, walk, walkSeconds))

struct HomeLife {
    std::vector<HomeSpinner> spinners;
    std::vector<HomeFigure> figures;
};
BOOST_DESCRIBE_STRUCT(HomeLife, (), (spinners, figures))

/// Lays the life of "PICTURE_life" over a backdrop that covers its parent, at the scale that the backdrop is drawn.
class LivingScene final : public engine::Component {
public:
    LivingScene(engine::Ref<engine::Image> backdrop, std::string backdropPath)
        : backdrop(backdrop), backdropPath(std::move(backdropPath)) {}

    /// Where the picture has no life beside it, nothing moves.
    static std::string LifePath(std::string_view backdropPath);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    engine::Task<> Stroll(engine::Ref<engine::Object> walker, HomeFigure figure);

    engine::Ref<engine::Image> backdrop;
    std::string backdropPath;
    engine::Ref<engine::DioramaView> view;
};

} // namespace duskhold
