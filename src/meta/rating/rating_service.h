/// The rating prompt: after every second stage passed, once stage 103001 is behind the player, the home screen asks for
/// a rating until the player has given one or asked not to be asked again.
///
/// The game is not sold in a store, so the review is the game's own page: five stars open it, and fewer ask the player
/// to tell the community instead.
#pragma once

#include <functional>

#include "core/player/data_player.h"

namespace duskhold {

struct PlayerRatingData {
    /// Rated, or asked not to be asked again.
    bool isRating = false;
    /// Stages passed since the last prompt.
    int countPassStage = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerRatingData, (), (isRating, countPassStage))

class PlayerRating final : public DataPlayerBaseGeneric<PlayerRatingData> {
public:
    PlayerRating() : DataPlayerBaseGeneric(DataPlayerType::PlayerRating) {}

    int CountPassStage() const { return dataBase.countPassStage; }
    void CountPassStage(int count) {
        dataBase.countPassStage = count;
        Save();
    }
    bool IsRating() const { return dataBase.isRating; }
    void IsRating(bool rated) {
        dataBase.isRating = rated;
        Save();
    }
};

namespace RatingService {

/// Passes needed between prompts.
inline constexpr int numberTrigger = 2;
/// The stage after which the game asks.
inline constexpr int stageToPass = 103001;

/// Counts every stage passed from now on, once each.
void Init();
void Destroy();
/// Opens the prompt when it is due, and answers whether it did.
bool ShowRating();
/// A prompt's answer: rated, or asked not to be asked again. Stops every later prompt.
void SetRated(bool rated);

} // namespace RatingService

/// The review: the game's page in the browser. One runs at a time.
namespace ReviewClient {

/// `done` runs a frame after the page opened; never when it could not be opened, or another review is under way.
void StartRequestReview(std::function<void()> done);
bool IsRunning();

} // namespace ReviewClient
} // namespace duskhold
