// The commands of play scripts. A new one is a function and a row of the table at the end.
#include "app/start_up.h"
#include "battle/core/statistic_service.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/story/story_config.h"
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/player_money.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "core/text/localization.h"
#include "driver/adventure_bot.h"
#include "driver/battlefield.h"
#include "driver/bot.h"
#include "driver/follower.h"
#include "driver/game.h"
#include "driver/layout_check.h"
#include "driver/monkey_reach.h"
#include "driver/player.h"
#include "driver/saves.h"
#include "driver/script.h"
#include "driver/webdav_server.h"
#include "engine/anim/rig_view.h"
#include "engine/application.h"
#include "engine/data/assets.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"
#include "engine/ui/views.h"
#include "meta/adventure/adventure_mode.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cards/card_config.h"
#include "meta/cards/card_service.h"
#include "meta/gacha/gacha_service.h"
#include "meta/items/item_service.h"
#include "meta/mail/mail_service.h"
#include "meta/mail/views/screen_mail.h"
#include "meta/shop/shop_service.h"
#include "online/cloud_file.h"
#include "online/cloud_save.h"
#include "online/cloud_utility.h"
#include "online/player_save_load.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/theme/theme.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <fmt/format.h>

#include <fstream>

namespace test {
namespace {

// Throws PlayError with the complaint when the condition is false, so the lines after a Require
// may rely on what it checked. The complaint is worked out before the call even when the condition
// holds, so it must not dereference what that same call is checking; commands that quote a value
// check it for null in an earlier Require.
void Require(bool condition, std::string_view complaint) {
    if (!condition)
        throw PlayError(std::string(complaint));
}

// The optional number of seconds at that place of a command, or the driver's usual patience where
// the script left it out.
float Patience(const Arguments& arguments, size_t index) {
    return arguments.Has(index) ? static_cast<float>(arguments.Number(index)) : Game::Patience;
}

void Wait(const Arguments& arguments) {
    Game::Wait(static_cast<float>(arguments.Number(0)));
}

void Until(const Arguments& arguments) {
    Game::Until(arguments[0], Patience(arguments, 1));
}

void Gone(const Arguments& arguments) {
    // StepUntil answers false when the seconds run out first, and Require turns that into the
    // complaint.
    Require(Game::StepUntil([&] { return !Game::IsPresent(arguments[0]); }, Patience(arguments, 1)), "it stays");
}

// Looks once and lets no frame pass, so a thing that appears a frame later fails here; Until is
// the command that waits. Absent is its counterpart and looks once as well.
void Expect(const Arguments& arguments) {
    Require(Game::IsPresent(arguments[0]), "it is not there");
}

void Absent(const Arguments& arguments) {
    Require(!Game::IsPresent(arguments[0]), "it is there");
}

void Ready(const Arguments& arguments) {
    Player::WaitUntilReady(Patience(arguments, 0));
}

void Text(const Arguments& arguments) {
    // The words get one second to show up, since a text may follow the tap before it by some
    // frames. The words of the line count together as one phrase.
    Require(Game::StepUntil([&] { return Player::Sees(arguments.Rest()); }, 1), "no visible text says so");
}

void Tap(const Arguments& arguments) {
    // The first number goes along the width and the height stays at the middle: `tap bar 0.25`
    // presses at {0.25, 0.5} of the bar, and `tap bar` at {0.5, 0.5}.
    Player::Tap(arguments[0], {arguments.Has(1) ? static_cast<float>(arguments.Number(1)) : 0.5f, 0.5f});
}

/// Where the finger of `press` stays down until `let-go`.
std::optional<engine::Vec2> heldFinger;

void Press(const Arguments& arguments) {
    // There is room for one held point, so a second press without a let-go between them is refused
    // rather than losing the first.
    Require(!heldFinger, "a finger is down already");
    // Stored before the touch is sent. If Reach throws, the assignment does not happen and the
    // finger still counts as up.
    heldFinger = Player::Reach(arguments[0]);
    Player::Touch(platform::PointerEvent::Phase::Down, *heldFinger);
    Game::Step();
}

void LetGo(const Arguments&) {
    Require(heldFinger.has_value(), "no finger is down");
    // The exchange empties heldFinger and hands back the old point, so the finger lifts where it
    // went down even if the object has moved since, and the next press is allowed again.
    Player::Touch(platform::PointerEvent::Phase::Up, *std::exchange(heldFinger, std::nullopt));
    Game::Step();
}

/// A finger's press and release on a thing of the world, where the screen shows it: a unit, say.
void Touch(const Arguments& arguments) {
    // Several things may share the name; the first one found is touched.
    const auto found = Game::FindAll(arguments[0]);
    Require(!found.empty(), "there is nothing of that name");
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    Require(static_cast<bool>(camera), "there is no camera");
    // Worked out once and used for both phases. A unit that walks on during the step between them
    // is still released at the point where it was pressed, so the touch does not turn into a drag.
    const engine::Vec2 point = camera->WorldToScreen(found.front()->Position());
    Player::Touch(platform::PointerEvent::Phase::Down, point);
    // Puts the press and the release into different frames; without it both would reach the game
    // in the same one.
    Game::Step();
    Player::Touch(platform::PointerEvent::Phase::Up, point);
    Game::Step();
}

void Type(const Arguments& arguments) {
    Player::Type(arguments[0], arguments.Rest(1));
}

void Write(const Arguments& arguments) {
    Player::Write(arguments.Rest());
}

void Keys(const Arguments& arguments) {
    // Each word is a chord of its own, pressed in the order written: `keys home shift+end delete`
    // makes three presses.
    for (const std::string& chord : arguments.words)
        Player::PressEditKey(chord);
}

void FieldHolds(const Arguments& arguments) {
    const auto found = Game::FindAll(arguments[0]);
    // Must come before found.front(), which has no meaning on an empty list. In the same way the
    // next check must come before field is used.
    Require(!found.empty(), "there is nothing of that name");
    const auto field = found.front()->Get<engine::TextField>();
    Require(static_cast<bool>(field), "it is no text field");
    const std::string wanted = arguments.Rest(1);
    // The whole text has to match, not a part of it. The complaint quotes what the field really
    // holds.
    Require(field->GetText() == wanted, fmt::format("it holds \"{}\"", field->GetText()));
}

/// Signs in through the settings to a WebDAV server of this run's own, on an empty folder, and answers the question
/// about a cloud copy, if one comes, as told. Signed in already, it does nothing.
void CloudSignIn(const Arguments& arguments) {
    // On this way out the yes or no of the script goes unused, as no question is asked.
    if (duskhold::CloudUtility::GetBackendUser())
        return;
    WebDavServer& server = RunServer();
    // The settings may be open from an earlier command; tapping the button beneath them would then
    // fail or hit something else.
    if (!Game::IsPresent(duskhold::ModalKey::Setting)) {
        Player::Tap("setting_btn");
        Game::Until(duskhold::ModalKey::Setting);
    }
    // The buttons are tapped only once the window has stopped moving. The sign-in window gets the
    // same wait below, before its fields are typed into.
    Player::WaitUntilReady();
    Player::Tap("login_btn");
    Game::Until(duskhold::CloudUtility::SignInKey);
    Player::WaitUntilReady();
    Player::Type("server_field", server.Url());
    Player::Type("user_field", WebDavServer::User);
    Player::Type("password_field", WebDavServer::Password);
    Player::Tap("sign_in_btn");
    // The wait ends on either an account or a sign-in button on the screen. The last check of the
    // function tells the two apart, as only an account passes it.
    Require(Game::StepUntil([] { return duskhold::CloudUtility::GetBackendUser() || Game::IsPresent("sign_in_btn"); }),
            "the sign-in did not end");
    // The question about a cloud copy may come a moment after the account does. Without this
    // second the presence check below could look too early and leave the question open.
    Game::Wait(1);
    // Only the word no keeps the local progress. With yes, with another word or with none, the
    // cloud's copy is kept.
    if (Game::IsPresent(duskhold::CloudUtility::ChoiceKey))
        Player::Tap(arguments.Has(0) && arguments[0] == "no" ? "keep_local_btn" : "keep_cloud_btn");
    Require(duskhold::CloudUtility::GetBackendUser().has_value(), "the server did not take the account");
}

/// The real storage, but every request fails in one way, as the transport tells them apart.
class FailingStorage final : public platform::CloudStorage {
public:
    // The status is fixed for the life of the object, so another kind of failure takes another
    // storage, which is how CloudFault changes it.
    explicit FailingStorage(platform::CloudReply::Status status) : status(status) {}

    // The four requests ignore what they are given and share one answer, so neither the account
    // nor the path makes a difference to the outcome.
    std::shared_ptr<const platform::CloudReply> CheckAccount(const platform::CloudAccount&) override {
        return Failure();
    }
    std::shared_ptr<const platform::CloudReply> Download(const platform::CloudAccount&, Path, std::size_t) override {
        return Failure();
    }
    // The bytes and the optional string passed in are dropped, so what the server held before the
    // upload stays there.
    std::shared_ptr<const platform::CloudReply> Upload(const platform::CloudAccount&, Path, std::vector<std::uint8_t>,
                                                       std::optional<std::string>) override {
        return Failure();
    }
    std::shared_ptr<const platform::CloudReply> Move(const platform::CloudAccount&, Path, Path) override {
        return Failure();
    }

private:
    // Makes a reply that is finished before the caller gets it, so a failure arrives at once and
    // not after some frames, as it might from a network. Each call makes a new reply, so two
    // requests do not share one.
    std::shared_ptr<const platform::CloudReply> Failure() const {
        auto reply = std::make_shared<platform::CloudReply>();
        // Filled in before Finish, so that whoever sees the reply finished finds the reason in it
        // too.
        reply->detail = "failed as the script asked";
        reply->Finish(status);
        return reply;
    }

    platform::CloudReply::Status status;
};

// Swaps the storage behind the cloud code for one that fails as told, and it stays in place for
// the commands that follow. With `cloud-fault full`, for instance, the search finds Status::Full,
// and an upload made later is answered with that status.
void CloudFault(const Arguments& arguments) {
    using Status = platform::CloudReply::Status;
    const std::pair<const char*, Status> kinds[] = {
        {"refused", Status::Refused},    {"untrusted", Status::Untrusted},      {"unreachable", Status::Unreachable},
        {"timed-out", Status::TimedOut}, {"server-error", Status::ServerError}, {"full", Status::Full},
        {"failed", Status::Failed},
    };
    // Handled ahead of the table, because none is no status of a reply: it puts a plain
    // CloudStorage back in place of the failing one.
    if (arguments[0] == "none")
        return platform::ReplaceCloudStorage(std::make_unique<platform::CloudStorage>());
    // The projection makes a string of each name, so the search compares the letters and not the
    // pointers.
    const auto kind = std::ranges::find(kinds, arguments[0], [](const auto& pair) { return std::string(pair.first); });
    // A misspelled kind leaves the search at the end of the table, where kind->second below must
    // not be read.
    Require(kind != std::end(kinds), "that is no kind of failure");
    platform::ReplaceCloudStorage(std::make_unique<FailingStorage>(kind->second));
}

/// Writes the signed-in account's file on the run's own server: bytes that are no copy, or the present progress as
/// another computer would have left it, with other gold.
void CloudCopy(const Arguments& arguments) {
    // The path comes as a list of names and is empty until somebody has signed in, so the script
    // needs cloud-sign-in before this.
    const auto path = duskhold::CloudStorageManager::CloudPath();
    Require(path.has_value(), "nobody is signed in");
    // Joined name by name below the server's own folder, so the file is written to the disk
    // directly and no request is made. A failure set by cloud-fault therefore does not get in the
    // way.
    std::filesystem::path file = RunServer().Folder();
    for (const std::string& name : *path)
        file /= name;
    // The account may have uploaded nothing yet, and opening a stream creates a file but not the
    // folders above it.
    std::filesystem::create_directories(file.parent_path());
    // An earlier copy is cut to nothing first, so a shorter new one leaves no tail of the old.
    // Binary keeps the bytes of the cloud file as they are.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (arguments[0] == "unreadable") {
        stream << "half a copy";
        return;
    }
    Require(arguments[0] == "other", "the copy is unreadable or other");
    // All saved data is one JSON document in which each module's record is a string that holds
    // JSON again. Records are therefore parsed a second time to be changed, and put back as text.
    engine::Json document = engine::Json::Parse(duskhold::DataPlayer::GetAllData());
    // Reads one module's record under the name of its enumerator. The record has to be there as a
    // string, since both answers are dereferenced at once.
    const auto record = [&](duskhold::DataPlayerType type) {
        return engine::Json::Parse(*document.Find(engine::EnumName(type))->If<std::string>());
    };
    auto saveLoad = engine::FromJson<duskhold::PlayerSaveLoadData>(record(duskhold::DataPlayerType::PlayerSaveLoad),
                                                                   engine::Strictness::Lenient, "copy");
    // These two fields are what makes the copy another computer's; the rest of the record stays as
    // this computer saved it.
    saveLoad.lastDeviceId = "another-device";
    saveLoad.lastDeviceName = arguments.Has(2) ? arguments[2] : "attic-pc";
    // Starts from the present balances, so the copy differs from the local progress in its gold
    // alone: `cloud-copy other 500 laptop` leaves 500 gold, under the computer name laptop, and
    // the other money as it is.
    auto money = engine::FromJson<duskhold::MoneyData>(record(duskhold::DataPlayerType::PlayerMoney),
                                                       engine::Strictness::Lenient, "copy");
    // An id names a currency only together with the resource type, since an item or a card may
    // carry the same number, so both are compared.
    for (duskhold::Resource& balance : money.dataList)
        if (balance.type == duskhold::ResourceType::MoneyType &&
            balance.id == static_cast<int>(duskhold::MoneyType::Gold))
            balance.number = arguments.Number(1);
    // Set under the same names that record reads by, so the changed records replace the old ones
    // in the document.
    document.Set("PlayerSaveLoad", engine::Json(engine::ToJsonText(saveLoad)));
    document.Set("PlayerMoney", engine::Json(engine::ToJsonText(money)));
    // The text goes through the game's own writer of cloud files, so the copy has the form that
    // the game expects when it downloads one.
    const auto bytes = duskhold::CloudFile::Write(document.Dump());
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Takes the flag by value: the coroutine's frame then owns a share of it, and a pull that ends
// after CloudPull has given up still writes to live memory.
engine::Task<> PullThen(std::shared_ptr<bool> done) {
    co_await duskhold::CloudUtility::GetDatas();
    *done = true;
}

/// The pull of a start, here and now.
void CloudPull(const Arguments&) {
    // Zeroed before the pull begins, so that the pull finds no earlier load on record.
    duskhold::DataPlayer::GetModule<duskhold::PlayerSaveLoad>().dataBase.lastLoadTime = 0;
    auto done = std::make_shared<bool>(false);
    engine::RunInApp(PullThen(done));
    // The pull runs over the frames that this wait steps through; the flag turns true only after
    // GetDatas has come to its end.
    Require(Game::StepUntil([done] { return *done; }), "the pull did not end");
}

/// Where the question which progress to keep is waiting, answers it as told, and says what was kept. The question
/// whether to keep this computer's progress over an unreadable cloud copy is answered no: everything stays as it is.
void CloudChoose(const Arguments& arguments) {
    // Checked ahead of the early returns, so a misspelled side fails even in a run where no
    // question is waiting.
    Require(arguments[0] == "cloud" || arguments[0] == "local", "the cloud's or this computer's is kept");
    const auto manager = duskhold::CloudStorageManager::Existing();
    // The wait for the confirm window happens only when the copy is unreadable, and for five
    // seconds at most. If no window comes, the other question below still gets its turn.
    if (manager && manager->Problem() == duskhold::CloudProblem::Unreadable &&
        Game::StepUntil([] { return Game::IsPresent(duskhold::ModalKey::Confirm); }, 5)) {
        Player::WaitUntilReady();
        Player::Tap("no_btn");
        Player::WaitUntilReady();
        return;
    }
    // Leaves without printing, so a line "kept ..." in the output means that the question was
    // really asked and answered.
    if (!manager || !manager->PendingChoice())
        return;
    Game::Until(duskhold::CloudUtility::ChoiceKey);
    Player::WaitUntilReady();
    Player::Tap(arguments[0] == "cloud" ? "keep_cloud_btn" : "keep_local_btn");
    // The tap alone proves little; the answer counts once the manager has no choice pending any
    // more.
    Require(Game::StepUntil([manager] { return !manager->PendingChoice(); }), "the answer was not taken");
    // Without this pause, Until could be content with a main menu that was on the screen before
    // the answer took effect.
    Game::Wait(5);
    Game::Until("screen_main_menu");
    Player::WaitUntilReady();
    fmt::print("kept {}\n", arguments[0]);
}

void Focus(const Arguments& arguments) {
    Require(arguments[0] == "off" || arguments[0] == "on", "the focus goes off or comes back on");
    // The script speaks of the focus and the engine of the pause, so off becomes true and on
    // becomes false. The step after it gives the game a frame in the new state.
    engine::Application::SetPaused(arguments[0] == "off");
    Game::Step();
}

void Drag(const Arguments& arguments) {
    Player::Drag(arguments[0], {static_cast<float>(arguments.Number(1)), static_cast<float>(arguments.Number(2))});
}

void Back(const Arguments& arguments) {
    // Another word is refused, so that a misspelled now is not quietly taken for the plain,
    // waiting kind.
    Require(!arguments.Has(0) || arguments[0] == "now", "back waits until the game is ready, or with now does not");
    // PressBack sends the key whatever is moving, which lets a script test a press at a bad
    // moment; Back first waits for the game to be ready.
    if (arguments.Has(0))
        Player::PressBack();
    else
        Player::Back();
}

/// A balance or a count below nought, or no number at all, is a spend that the game let through.
void CheckBalances() {
    Saves::CheckCounts();
    const float silver = duskhold::EconomyInGameService::GetCoin();
    // The comparison alone turns away a balance that is not a number, but positive infinity would
    // pass it, so isfinite is asked as well.
    Require(std::isfinite(silver) && silver >= 0, fmt::format("the battle's silver is {}", silver));
}

/// Prints what it did, which tools/monkey.py adds up.
void Monkey(const Arguments& arguments) {
    // Counts by feature. The callback given to Player::Monkey adds one to the feature of that
    // moment, and the second line printed below comes from this tally.
    Reach::Tally reached;
    const Player::MonkeyCount count =
        Player::Monkey(engine::Truncate(arguments.Number(0)), [&] { ++reached[std::string(Reach::Feature())]; });
    // Ahead of the printing, so a run that broke a balance ends with the complaint and gives
    // tools/monkey.py no result to add up.
    CheckBalances();
    // The menus get what is left of the inputs: 200 inputs with 150 in battle print 50 in menus.
    // The longest busy time is counted in frames and printed in seconds.
    fmt::print("monkey: {} inputs, {} in battle, {} in menus, {} while busy, {} quits, {} frames, busy for {:.1f} s "
               "at most\n",
               count.inputs, count.inBattle, count.inputs - count.inBattle, count.whileBusy, count.quits, count.frames,
               static_cast<double>(count.longestBusy) / engine::Time::FramesPerSecond);
    fmt::print("{}\n", Reach::Line(reached));
}

/// Leaves whatever the monkey left open, as a player would: a home button where there is one, and otherwise in turn
/// the close, confirm and yes buttons and the back key, for a window whose one way out is a button that may also
/// refuse. At home a yes would quit the game. Only after half its presses does it skip a lesson: a logout wipes the
/// progress, and the new player's first battle has no way home until its lesson ends.
void GoHome(const Arguments& arguments) {
    constexpr std::string_view ways[] = {"close_btn", "confirm_btn", "yes_btn"};
    // The main menu alone is not enough, as it is also present beneath an open window. A home
    // button or one of the three ways out means that something still has to be left.
    const auto atHome = [&] {
        return Game::IsPresent("screen_main_menu") && !Game::IsPresent("home_btn") &&
               std::ranges::none_of(ways, [](std::string_view way) { return Game::IsPresent(way); });
    };
    // Turns the PlayError of a failed tap into false, so that one button out of reach does not end
    // the command.
    const auto press = [](std::string_view way) {
        try {
            Player::Tap(way);
            return true;
        } catch (const PlayError&) {
            return false; // Covered or moving: another way is tried.
        }
    };
    int attempt = 0;
    for (; attempt < 80 && !atHome(); ++attempt) {
        // Goes round in fours: attempts 0, 1, 2 and 3 stand for close, confirm, yes and the back
        // key, and attempt 4 is close again.
        const std::size_t turn = static_cast<std::size_t>(attempt) % (std::size(ways) + 1);
        // True at the yes button's turn while the main menu is present, where yes may be the
        // answer to whether to quit. The back key is used in its stead.
        const bool quits = turn < std::size(ways) && ways[turn] == "yes_btn" && Game::IsPresent("screen_main_menu");
        // The home button is tried first on each attempt, whatever the turn. The skip button joins
        // from attempt 40 of the 80 on.
        const bool wentHome = (Game::IsPresent("home_btn") && press("home_btn")) ||
                              (attempt >= 40 && Game::IsPresent("skip_all") && press("skip_all"));
        // The order of these tests matters: at the back key's turn the index is 3, one past the
        // end of ways, so the test for it must come before ways[turn] is read. The back key also
        // stands in when the turn's button is not there or cannot be pressed.
        if (!wentHome && (turn == std::size(ways) || quits || !Game::IsPresent(ways[turn]) || !press(ways[turn])))
            Player::Back();
        // Gives windows a second to move and scenes a second to change before the next look, so a
        // press is not spent on what is already leaving.
        Game::Wait(1);
    }
    // Asked ahead of atHome, so that a game that has quit is reported as such and not as a player
    // who is stuck.
    Require(!engine::Application::IsQuitting(), "the game has quit");
    Require(atHome(), "the player is stuck away from home");
    Player::WaitUntilReady(Patience(arguments, 0));
    // Counts the rounds of the loop, so a player who was at home from the start gets 0.
    fmt::print("go-home: home after {} presses\n", attempt);
}

/// What the player has, as the services hold it: the balances, the items and how far the campaign has come. Left out
/// are what fills with the wall clock and what a new day or week resets, since a start-up counts the time away anew.
std::string Progress() {
    using duskhold::MoneyType;
    // A money type that refills or resets with time has to be added here, or same-progress will
    // fail after a restart for no fault of the save.
    constexpr MoneyType timely[] = {MoneyType::Stamina, MoneyType::AdventureTicket, MoneyType::DailyChestPoint,
                                    MoneyType::WeekChestPoint};
    std::string summary;
    // Goes over the enumerators themselves, so a new money type is compared without a change here.
    for (const auto& [type, name] : engine::Enumerators<MoneyType>)
        if (std::ranges::find(timely, type) == std::end(timely))
            summary += fmt::format("{} {}, ", name, duskhold::MoneyService::Balance(type));
    // The inventory id tells copies of the same item apart. The level is as the service counts it,
    // from 0, which is one less than the windows show.
    for (const duskhold::ItemResource& item : duskhold::ItemService::GetAllItem())
        summary += fmt::format("item {} is {} {} at {}{}, ", item.inventoryId, engine::EnumName(item.rarity), item.id,
                               duskhold::ItemService::Level(item), item.isEquipInventory ? " and worn" : "");
    // A card for which the service has no record is left out, so gaining or losing one also shows
    // as a difference.
    for (const int id : duskhold::DataManager::Cards().GetListId())
        if (const std::optional<duskhold::CardResource> card = duskhold::CardService::GetCard(id))
            summary +=
                fmt::format("card {} has {} of {} fragments at star {}, ", id, card->number, card->count, card->star);
    // The summary is compared as one text, so the order in which the services list things counts
    // too: the same items in another order are a difference.
    return summary + fmt::format("stage {} reached, {} next", duskhold::WorldMapService::GetStageMaxReached(),
                                 duskhold::WorldMapService::GetNextStageMaxReached());
}

// The name under which KeepProgress leaves the summary and SameProgress finds it again, possibly
// in another process.
constexpr char keptProgress[] = "DUSKHOLD_KEPT_PROGRESS";

/// Kept in the environment, which a restart passes on to the new process.
void KeepProgress(const Arguments&) {
    // The 1 overwrites what an earlier keep-progress left. setenv copies the text, so the
    // temporary string may go at the end of the line.
    setenv(keptProgress, Progress().c_str(), 1);
}

void SameProgress(const Arguments&) {
    const char* kept = std::getenv(keptProgress);
    // getenv answers null when nothing was kept, and a null pointer must not reach the comparison
    // below.
    Require(kept, "no progress was kept");
    const std::string now = Progress();
    // Both summaries are in the complaint, one under the other, so that the place where they
    // differ can be found by eye.
    Require(now == kept, fmt::format("it was\n  {}\nand is\n  {}", kept, now));
}

void Look(const Arguments&) {
    fmt::print("{}", Player::Look());
}

void Where(const Arguments& arguments) {
    // Reach works out the point as for a press, but no touch is sent, so the game does not notice.
    // The output is rounded to whole pixels.
    const engine::Vec2 point = Player::Reach(arguments[0]);
    fmt::print("{} is at {:.0f} {:.0f}\n", arguments[0], point.x, point.y);
}

void Give(const Arguments& arguments) {
    const auto type = engine::ParseEnum<duskhold::MoneyType>(arguments[0]);
    Require(type.has_value(), "that is no money type, such as Gold or Gem");
    // The type is checked first because it is dereferenced here. AddOne's own answer is checked
    // too, so a script cannot go on in the belief that it was paid.
    Require(duskhold::MoneyService::AddOne(*type, static_cast<float>(arguments.Number(1))), "it was refused");
}

void Spend(const Arguments& arguments) {
    const auto type = engine::ParseEnum<duskhold::MoneyType>(arguments[0]);
    Require(type.has_value(), "that is no money type, such as Gold or Gem");
    // Without an amount the present balance is the amount: with 120 gold, `spend Gold` takes 120
    // and leaves 0.
    const float amount =
        arguments.Has(1) ? static_cast<float>(arguments.Number(1)) : duskhold::MoneyService::Balance(*type);
    // A price above the balance fails the script, so a command after this one may count on the
    // money being gone.
    Require(duskhold::MoneyService::SubOne(*type, amount, "play_test", "play_test"), "there is not that much");
}

/// Pairs of a money type and an amount.
std::vector<duskhold::Reward> MoneyRewards(const Arguments& arguments) {
    std::vector<duskhold::Reward> rewards;
    // Steps by two, a type and then its amount. `Gold 50 Gem` makes one reward and fails at index
    // 2, since there is no argument 3. With no arguments the list is empty, which LeaveMail
    // accepts as a mail without rewards.
    for (size_t index = 0; arguments.Has(index); index += 2) {
        const auto type = engine::ParseEnum<duskhold::MoneyType>(arguments[index]);
        Require(type.has_value() && arguments.Has(index + 1), "give pairs of a money type and an amount");
        rewards.push_back(duskhold::Reward::Money(*type, static_cast<float>(arguments.Number(index + 1))));
    }
    return rewards;
}

void PayReward(const Arguments& arguments) {
    // Read before the wait, so that a misspelled type fails at once and nothing has been paid by
    // then.
    const std::vector<duskhold::Reward> rewards = MoneyRewards(arguments);
    // The popup is a window, and it should not open while another one is still moving.
    Player::WaitUntilReady();
    duskhold::RewardsService::RecieveManyRewards(rewards, {.source = "play_test", .showPopup = true});
}

void ShowToast(const Arguments& arguments) {
    Require(arguments[0] == "plain" || arguments[0] == "icon", "a toast is plain or icon");
    // The second word is the group and the third the key within it, so the toast shows the text in
    // the language the game is set to.
    std::string text = duskhold::Localization::Get(arguments[1], arguments[2]);
    if (arguments[0] == "icon")
        duskhold::UILoader::ShowNotificationWithIcon(std::move(text), duskhold::Theme::Glyph("star"));
    else
        duskhold::UILoader::ShowNotification(std::move(text));
}

void LeaveMail(const Arguments& arguments) {
    const std::vector<duskhold::Reward> rewards = MoneyRewards(arguments);
    duskhold::MailService::AddMail("A gift from the keep", "For your defence of the realm.",
                                   duskhold::MailStatus::CanOpen, rewards);
    // Sent after the mail has been added, so that a listener that reads the mails again finds the
    // new one. The event is named for a claim, but nothing is claimed here: the mail is left ready
    // to open.
    duskhold::AppBus().Emit(duskhold::Mail::ClaimRewardMail);
}

void GiveItem(const Arguments& arguments) {
    // A rarity left out is Common, while a word that is none gives an empty optional, which the
    // next line refuses. The two cases must not be mixed up, or a misspelling would hand out
    // common items.
    const auto rarity = arguments.Has(1) ? engine::ParseEnum<duskhold::Rarity>(arguments[1]) : duskhold::Rarity::Common;
    Require(rarity.has_value(), "that is no rarity, such as Common or Epic");
    const int count = arguments.Has(2) ? static_cast<int>(arguments.Number(2)) : 1;
    // One call a copy, with the same id and rarity. A count of 0 adds nothing.
    for (int copy = 0; copy < count; ++copy)
        duskhold::ItemService::AddNewItem(static_cast<int>(arguments.Number(0)), 0, *rarity);
}

/// A new copy, worn in its slot in place of what was there, as the equip button leaves it.
void EquipItem(const Arguments& arguments) {
    using namespace duskhold;
    const int itemId = static_cast<int>(arguments.Number(0));
    const auto rarity = arguments.Has(1) ? engine::ParseEnum<Rarity>(arguments[1]) : Rarity::Common;
    Require(rarity.has_value(), "that is no rarity, such as Common or Divine");
    // Ahead of the slot's lookup and of AddNewItem, so an unknown id neither empties a slot nor
    // leaves a piece in the inventory.
    Require(ItemService::GetItemConfig(itemId) != nullptr, "there is no such item");
    const ItemType type = ItemService::ItemTypeEnum(itemId);
    const int slot = static_cast<int>(type);
    // The slot is emptied first, by the inventory id of the piece that is in it. With nothing worn
    // there this step is passed over.
    if (const auto worn = ItemService::GetEquipped(type))
        ItemService::UnEquip(slot, worn->inventoryId);
    // Equip takes the inventory id of the new copy and not the item's id, since the player may
    // hold several copies of one item.
    Require(ItemService::Equip(slot, ItemService::AddNewItem(itemId, 0, *rarity).inventoryId), "it cannot be worn");
}

/// What the bot's outfitting promises, whatever the draws gave: a piece in each slot, raised at least so far, and
/// nothing left that buys one more level.
void Worn(const Arguments& arguments) {
    using namespace duskhold;
    // Counted as the windows show it: a piece that the service has at level 4 is at 5 here, and so
    // passes `worn 5` but not `worn 6`.
    const int least = static_cast<int>(arguments.Number(0));
    for (const ItemType kind : {ItemType::Weapon, ItemType::Artifact, ItemType::Mount, ItemType::Hero}) {
        const std::optional<ItemResource> piece = ItemService::GetEquipped(kind);
        // Must come before the level is read, as piece is dereferenced from there on.
        Require(piece.has_value(), fmt::format("no {} is worn", engine::EnumName(kind)));
        // The windows count levels from 1.
        const int level = ItemService::Level(*piece) + 1;
        Require(level >= least, fmt::format("the {} is at level {}", engine::EnumName(kind), level));
        // Asks whether what the player holds now pays for one more level. A single piece that
        // could still go up fails the command, however high its level.
        Require(!ItemService::CanBuyUpgrade(piece->inventoryId),
                fmt::format("what is held raises the {} above level {}", engine::EnumName(kind), level));
    }
}

/// The battle's statistics, as the pause shows them: the row has dealt damage.
void DealtDamage(const Arguments& arguments) {
    const std::string key = arguments[0];
    // The first row with that id decides. A row without damage and a missing row give different
    // complaints, so a perk that never struck can be told from one that the battle does not know.
    for (const duskhold::DealDamageStatistic& row : duskhold::StatisticInGameService::GetDealDamageStatisticList())
        if (row.id == key) {
            // Printed ahead of the check, so that the figure is in the output when the check fails
            // too.
            fmt::print("{} {}\n", key, row.dealDamage);
            Require(row.dealDamage > 0, "it has dealt no damage");
            return;
        }
    throw PlayError("the battle has no such row");
}

/// As a reward pays it, so that it goes the whole way a card from a chest or a first clear goes.
void GiveCard(const Arguments& arguments) {
    // The two numbers are the card's id and how many fragments of it are paid. The popup is not
    // asked for here, unlike in PayReward.
    const duskhold::Reward fragments{duskhold::ResourceType::Card, static_cast<int>(arguments.Number(0)),
                                     static_cast<float>(arguments.Number(1))};
    duskhold::RewardsService::RecieveManyRewards({fragments}, {.source = "play_test"});
}

// Goes the same way as GiveCard, with a relic as the kind of resource and a count in place of
// fragments.
void GiveRelic(const Arguments& arguments) {
    const duskhold::Reward relics{duskhold::ResourceType::Relic, static_cast<int>(arguments.Number(0)),
                                  static_cast<float>(arguments.Number(1))};
    duskhold::RewardsService::RecieveManyRewards({relics}, {.source = "play_test"});
}

/// Opens the reveal of a draw with one result of that rarity: an item, or a card of the rarity.
void Reveal(const Arguments& arguments) {
    using namespace duskhold;
    const bool card = arguments[0] == "card";
    // Settled before the rarity is read, as the rest of the function takes whatever is not a card
    // to be an item.
    Require(card || arguments[0] == "item", "say item or card");
    const auto rarity = engine::ParseEnum<Rarity>(arguments[1]);
    Require(rarity.has_value(), "that is no rarity, such as Common or Epic");
    // Stands for the result of a draw, and nothing is drawn or paid here. An item is shown as one
    // piece of 1001 in the asked rarity.
    Reward shown{ResourceType::Item, 1001, 1, *rarity};
    if (card)
        for (const CardInfoConfig& row : DataManager::Cards().dataGroups)
            if (row.rarity == *rarity) {
                // The first card of that rarity in the table is shown, with 3 fragments; the break
                // keeps later ones from replacing it.
                shown = {ResourceType::Card, row.id, 3, *rarity};
                break;
            }
    Player::WaitUntilReady();
    UILoader::ShowModal(ModalKey::Gacha,
                        GachaProperty{{shown}, card ? GachaMode::Card : GachaMode::Item, GachaType::Premium});
}

/// As `cheatPassword` of the settings file would, for the rest of the process.
void DesignerPassword(const Arguments& arguments) {
    platform::CurrentSettings().cheatPassword = arguments[0];
}

void Silver(const Arguments& arguments) {
    duskhold::EconomyInGameService::AddCoin(static_cast<float>(arguments.Number(0)));
}

/// From the next time the shop reads it, the collection offers no packs and no milestones, as a family whose offers
/// are all off.
void NoPacks(const Arguments& arguments) {
    using namespace duskhold;
    // A copy of the shop's data. The change below touches this copy alone, until Replace puts it
    // in the place of the loaded one.
    ShopAllDataCollection all = ResLoader::Load<ShopAllDataCollection>();
    engine::Json* entry = all.shopDict.Find(arguments[0]);
    // The entry points into the copy and is written through on the next line, so it has to be
    // found, and used before the copy is moved away.
    Require(entry != nullptr, "the shop has no such collection");
    *entry = engine::ToJson(ShopOfferCollection{});
    ResLoader::Replace(std::move(all));
}

void Open(const Arguments& arguments) {
    // Waits on both sides: beforehand so as not to open a modal over a window still moving, and
    // afterwards so that the next command finds this one at rest.
    Player::WaitUntilReady();
    Require(!duskhold::UILoader::ShowModal(arguments[0]).WasRefused(), "it was refused");
    Player::WaitUntilReady();
}

void Load(const Arguments& arguments) {
    // Checked before the windows are closed, so a misspelled scene leaves the screen as it was.
    Require(engine::Scene::Exists(arguments[0]), "there is no such scene");
    Player::WaitUntilReady();
    duskhold::UILoader::RemoveAll();
    // Starts the loading and returns without waiting for its end; a script that needs the new
    // scene goes on with `ready` or `until`.
    engine::RunInApp(duskhold::SceneLoadAsync::LoadAndShowLoading(arguments[0]));
}

void Editor(const Arguments& arguments) {
    // Answers with a text of what is wrong, empty when the editor can open. Without an argument it
    // gets an empty name. The check comes before the windows are closed and the scene is left.
    const std::string problem = duskhold::OpenEditorOn(arguments.Has(0) ? arguments[0] : std::string());
    Require(problem.empty(), problem);
    Player::WaitUntilReady();
    duskhold::UILoader::RemoveAll();
    engine::RunInApp(duskhold::SceneLoadAsync::LoadAndShowLoading(duskhold::SceneConstant::MapEditor));
}

// Unlike Load, it does not wait for the game to be ready, closes no windows and shows no loading
// screen, so that a script can change the scene in the middle of things.
void Cut(const Arguments& arguments) {
    Require(engine::Scene::Exists(arguments[0]), "there is no such scene");
    engine::RunInApp(duskhold::SceneLoadAsync::Load(arguments[0]));
    duskhold::UILoader::HideLoading(false);
    Game::Step();
}

/// Wins every level of the table up to this one, in its order, of its difficulty and the easier ones, as their victory
/// screens record them.
void WinUpTo(const Arguments& arguments) {
    const int target = engine::Truncate(arguments.Number(0));
    const duskhold::Difficulty difficulty = duskhold::WorldMapService::GetDifficulty(target);
    bool found = false;
    // Goes through the table in its order up to and including the target. Rows of a harder
    // difficulty that lie on the way are passed over, which relies on the enumerators of
    // Difficulty going from easy to hard.
    for (const duskhold::WorldMapConfig& level : duskhold::DataManager::WorldMaps().dataGroups) {
        if (duskhold::WorldMapService::GetDifficulty(level.stageId) <= difficulty)
            duskhold::WorldMapService::SetStagePlayingAfterWinning(level.stageId);
        if (level.stageId == target) {
            found = true;
            break;
        }
    }
    // Fails a script whose stage the loop never came upon, since the campaign would then not stand
    // where the script believes.
    Require(found, "the level table has no such stage");
}

void StartBattle(const Arguments& arguments) {
    Battlefield::Start(engine::Truncate(arguments.Number(0)));
}

/// As the battle node screen's play button would, once the slot has been clicked on the map.
void StartAdventureBattle(const Arguments& arguments) {
    Player::WaitUntilReady();
    // Comes first because StartBattle takes no arguments: it starts whatever slot is selected at
    // that moment.
    duskhold::AdventureService::SelectSlot(engine::Truncate(arguments.Number(0)),
                                           engine::Truncate(arguments.Number(1)));
    Require(duskhold::AdventureModeService::StartBattle(), "that battle cannot be started, or cannot be paid for");
    // Both have to hold: the scene may be the active one while the loading screen still lies over
    // it and would catch the taps.
    if (!Game::StepUntil([] {
            return engine::Scene::ActiveName() == duskhold::SceneConstant::Adventure &&
                   !Game::IsPresent("screen_loading");
        }))
        throw PlayError("the adventure's battle does not load");
    Player::WaitUntilReady();
}

void StandOnAdventureRow(const Arguments& arguments) {
    const int row = engine::Truncate(arguments.Number(0));
    // Rows go from 2 to one past the number of nodes: with 10 nodes, 2 to 11 are allowed and 1 and
    // 12 are refused.
    Require(row >= 2 && row <= duskhold::AdventureService::GetNodeCount() + 1, "the map has no such row");
    // The slot is worked out from the highest node as it is before the move, since the arguments
    // are evaluated before SetPassNode runs.
    duskhold::DataPlayer::GetModule<duskhold::PlayerAdventureMode>().SetPassNode(
        row, duskhold::AdventureService::GetFirstSlot(duskhold::AdventureService::GetHighestNode()));
    // Sent once the module holds the new row, so that a screen that listens draws the map from the
    // new state.
    duskhold::AppBus().Emit(duskhold::AdventureService::PassNode);
}

/// Rounds of random presses in a battle, each from its start and each ending with the way home. A monkey soon finds
/// its way out of a battle, and would spend the rest of a long run in the menus. Each round may first build the
/// castle and send the night, which a monkey seldom gets as far as, or have the bot play the stage to its result
/// screen, or only build the castle and stand there until the result, which is then most often a defeat.
void MonkeyRounds(const Arguments& arguments) {
    const std::string start = arguments.Has(3) ? arguments[3] : "day";
    constexpr std::string_view starts[] = {"day", "night", "bot", "idle"};
    // Checked before the first round, so a misspelled start does not cost a battle.
    Require(std::ranges::find(starts, start) != std::end(starts),
            "a round starts by day, at night, or at the result after the bot or the idle bot has played");
    // Argument lists made by hand, so the rounds can call the functions of other commands just as
    // a script's lines would. The number of inputs is the third argument, and the second is the
    // number of rounds.
    const Arguments stage{{arguments[0]}}, inputs{{arguments[2]}}, none;
    for (int round = 0; round < engine::Truncate(arguments.Number(1)); ++round) {
        StartBattle(stage);
        if (start == "night") {
            Battlefield::Walk("slot_31001_0");
            Player::Tap("build_btn");
            // The button for the night gets five seconds to appear once something has been built.
            Game::Until("button_go_night", 5);
            Player::Tap("button_go_night");
        } else if (start != "day") {
            // Read before the bot plays, so that the printed row names the stage that was played,
            // whatever the result changes.
            const int played = duskhold::ModeService::CurrentStage();
            const Bot::Outcome outcome = Bot::Play(start == "bot" ? Bot::Style::Playing : Bot::Style::Idle);
            fmt::print("{}\n", Bot::Row(played, outcome));
        }
        Monkey(inputs);
        // Each round must end at home, as the next one starts its battle from there. If GoHome
        // cannot manage it, its PlayError ends the rounds.
        GoHome(none);
    }
}

/// Rounds of random presses in one window, each from its opening and each ending with the way home, since the monkey
/// soon leaves it.
void MonkeyAt(const Arguments& arguments) {
    // The same order as for the rounds in battle: the window, the number of rounds, the number of
    // inputs. The monkey's inputs are not held to that window, hence the way home after each
    // round.
    const Arguments window{{arguments[0]}}, inputs{{arguments[2]}}, none;
    for (int round = 0; round < engine::Truncate(arguments.Number(1)); ++round) {
        Open(window);
        Monkey(inputs);
        GoHome(none);
    }
}

void KeepSaves(const Arguments&) {
    // A broken balance is reported here and does not become the state that same-saves later
    // compares with.
    CheckBalances();
    Saves::Keep();
}

void SameSaves(const Arguments&) {
    Saves::ExpectKept();
}

void SettingsFile(const Arguments& arguments) {
    Saves::WriteSetting(arguments[0], arguments.Rest(1));
}

void SeasonMap(const Arguments& arguments) {
    // Converted straight to 64 bits and not by way of float, as most numbers here are: near 1.7
    // billion seconds a float moves in steps of 128, which would blur the moment asked for.
    Saves::WriteSeasonMap(static_cast<std::int64_t>(arguments.Number(0)));
}

void Walk(const Arguments& arguments) {
    Battlefield::Walk(arguments[0]);
}

void RideInto(const Arguments& arguments) {
    Battlefield::RideInto(arguments[0], Patience(arguments, 1));
}

/// Every land offers these kinds, each at its first version with a row of the pick it is offered as: two free
/// options, then an ads option.
void StoryOffer(const Arguments& arguments) {
    using namespace duskhold;
    // Filled with just the chosen versions, to take the place of the shipped table at the end.
    StoryVersionCollection versions;
    // One class that holds the three stories, which is then given to each land.
    StorySubContainer only{.classId = 1};
    for (std::size_t each = 0; each < 3; ++each) {
        const auto kind = static_cast<StoryType>(engine::Truncate(arguments.Number(each)));
        // Places 0 and 1 are free, place 2 is for an ad. A kind that exists but has no row of that
        // pick is refused below.
        const PickStoryType pick = each < 2 ? PickStoryType::Free : PickStoryType::Ads;
        const auto offered = [&](const StorySubSubConfig& row) { return row.storyPick == pick; };
        std::optional<StorySubVersionConfig> version;
        for (const StoryVersionConfig& row : DataManager::StoryVersions().dataGroups)
            for (const StorySubVersionConfig& shipped : row.storyConfigs)
                if (row.storyType == kind && !version && std::ranges::any_of(shipped.storyConfigs, offered))
                    version = shipped;
        Require(version.has_value(), "that kind has no version with a row of that pick");
        // Rows of the other picks are taken out of the copy, so this story can be offered in no
        // other way than the one asked for. The shipped table still has them.
        std::erase_if(version->storyConfigs, [&](const StorySubSubConfig& row) { return !offered(row); });
        versions.dataGroups.push_back({kind, {*version}});
        // Refers to the story by its kind and version, so these must be the same as in the row
        // just added to versions.
        only.storySubConfigs.push_back({kind, static_cast<int>(each), 1, version->version});
    }
    // Keeps the theme of each land and gives it a single group with the one class, so there is
    // nothing else to choose from.
    StoryCollection table;
    for (const StoryConfig& land : DataManager::Stories().dataGroups)
        table.dataGroups.push_back({land.theme, {{.group = 1, .classList = {only}}}});
    // Both tables are replaced last, when the shipped ones have been read to the end. A kind that
    // was refused above has thrown before this, and leaves both as they were.
    ResLoader::Replace(std::move(versions));
    ResLoader::Replace(std::move(table));
}

void StoryChance(const Arguments& arguments) {
    // Looked for before the argument is read as a number, which this word is not.
    if (arguments[0] == "shipped")
        return Bot::UseTheShippedStoryChance();
    const float chance = static_cast<float>(arguments.Number(0));
    Require(chance >= 0 && chance <= 1, "a chance lies from 0 to 1");
    Game::SetStoryChance(chance);
}

void TakeStory(const Arguments& arguments) {
    const auto kind = static_cast<duskhold::StoryType>(engine::Truncate(arguments.Number(0)));
    // The second word may be ads or be left out; another one is refused, so that a misspelling
    // does not take the free story.
    Require(!arguments.Has(1) || arguments[1] == "ads", "a story is free, or for a video with ads");
    const auto pick = arguments.Has(1) ? duskhold::PickStoryType::Ads : duskhold::PickStoryType::Free;
    // A null answer means that the land offers no story of that kind and pick, and fails the
    // script.
    Require(Battlefield::TakeStory(kind, pick) != nullptr, "this land's storyteller offers no such story");
}

void Defend(const Arguments& arguments) {
    // With a time given it fights that long at most, and without one for up to 300 seconds.
    const bool over = Battlefield::Defend(arguments.Has(0) ? Patience(arguments, 0) : 300);
    // After `defend 20` a night that still goes on is as it should be, since the script asked for
    // 20 seconds. After a plain `defend` the same night is a failure.
    Require(over || arguments.Has(0), "the night goes on");
}

void BringEnemies(const Arguments& arguments) {
    std::vector<int> enemyIds;
    // Takes as many ids as the script gives, none included, in which case the list goes on empty.
    for (std::size_t i = 0; arguments.Has(i); ++i)
        enemyIds.push_back(engine::Truncate(arguments.Number(i)));
    Battlefield::BringEnemies(enemyIds);
}

void PlayBot(const Arguments& arguments) {
    const std::string how = arguments.Has(0) ? arguments[0] : "";
    // One word at most is understood, so idle and no-stories cannot be had together.
    Require(how.empty() || how == "idle" || how == "no-stories",
            "the bot plays, with no-stories leaves the story character alone, or with idle only builds the castle");
    // Read before the game is played, for the same reason as in MonkeyRounds.
    const int stage = duskhold::ModeService::CurrentStage();
    const Bot::Outcome outcome = Bot::Play(how == "idle" ? Bot::Style::Idle : Bot::Style::Playing, {},
                                           how == "no-stories" ? Bot::Stories::Refused : Bot::Stories::Taken);
    fmt::print("{}\n", Bot::Row(stage, outcome));
}

void Outfit(const Arguments& arguments) {
    // The last name is wrapped in an optional because its other branch is nullopt, and the two
    // need a common type; the gears before it then convert to that optional by themselves. An
    // unknown word ends at nullopt, which the next line refuses.
    const auto gear = arguments[0] == "starter"  ? Bot::Gear::Starter
                      : arguments[0] == "earned" ? Bot::Gear::Earned
                      : arguments[0] == "maxed"  ? std::optional(Bot::Gear::Maxed)
                                                 : std::nullopt;
    Require(gear.has_value(), "the gear is starter, earned or maxed");
    Bot::Outfit(*gear, engine::Truncate(arguments.Number(1)));
}

/// Objects that every shot's look over the layout counts as parts, as `tidy` counts those it names.
std::vector<std::string>& ShotParts() {
    // Made at the first call and kept for the rest of the process, so that one `parts` holds for
    // the later shots. The reference lets Parts write the same list that Shot and WholeShot read.
    static std::vector<std::string> parts;
    return parts;
}

void Shot(const Arguments& arguments) {
    // The picture is taken before the layout is looked over, so it is there to look at when the
    // check complains.
    Player::Shot(arguments[0]);
    Layout::CheckShot(arguments[0], {.parts = ShotParts()});
}

void Parts(const Arguments& arguments) {
    // Replaces the list and does not add to it: `parts a` and then `parts b` leaves b alone, and
    // `parts` without words empties it.
    ShotParts() = arguments.words;
}

void Tolerate(const Arguments& arguments) {
    // A misspelled name fails here; otherwise the tolerance would match nothing and the fault
    // would come up later without a hint why.
    Require(Game::IsPresent(arguments[0]), "there is nothing of that name to tolerate");
    Layout::Tolerate(arguments[0], arguments.Rest(1));
}

/// Frames the camera's whole bounds, the battlefield from edge to edge, for one screenshot, then zooms back in.
void WholeShot(const Arguments& arguments) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    Require(camera && camera->bounds, "no camera has bounds to frame");
    // Kept so that the camera can be put back to the player's own zoom after the shot, whatever it
    // was.
    const float zoom = camera->zoom;
    camera->zoom = engine::Camera::ZoomToShow(*camera->bounds);
    // The new zoom needs a frame before it can be seen in a picture. The step at the end does the
    // same for the old zoom, ahead of the next command.
    Game::Step(1);
    Player::Shot(arguments[0]);
    // Zoomed out further than a player can, the texts over the map are smaller than they ever are in play.
    Layout::CheckShot(arguments[0], {.parts = ShotParts(), .worldTexts = false});
    camera->zoom = zoom;
    Game::Step(1);
}

/// A rig as the line-up shows it, with what rides on it and what it holds.
struct Figure {
    // Paths of rigs. For a rider the body is the mount and the saddle carries the hero; an empty
    // saddle or hand means that nothing is attached there.
    std::string body;
    std::string saddle;
    std::string hand;
    std::string caption;
};

// Compares the prefix with the name behind the folder, but returns whole paths, which the views
// load by: `hero_4` matches Graphics/Rigs/hero_4 and whatever follows it. An empty prefix matches
// all rigs.
std::vector<std::string> RigsNamed(std::string_view prefix) {
    std::vector<std::string> rigs;
    for (const std::string& path : engine::Assets::List("Graphics/Rigs"))
        if (path.starts_with(fmt::format("Graphics/Rigs/{}", prefix)))
            rigs.push_back(path);
    return rigs;
}

std::string Short(const std::string& path) {
    // The part behind the last slash. Without a slash rfind gives npos, which wraps round to 0
    // when 1 is added, so the whole text comes back.
    return path.substr(path.rfind('/') + 1);
}

/// The rigs whose names start with PREFIX, or with "riders" every mount, body and weapon mounted together, in a grid
/// over the screen with their names beneath. They last until the next scene or the next line-up.
void LineUp(const Arguments& arguments) {
    using namespace engine;
    std::vector<Figure> figures;
    if (arguments[0] == "riders") {
        const auto mounts = RigsNamed("mount_"), heroes = RigsNamed("hero_4"), weapons = RigsNamed("weapon_");
        // Also keeps the remainders below from dividing by the size of an empty list.
        Require(!mounts.empty() && !heroes.empty() && !weapons.empty(), "a rider lacks a part");
        // As many riders as the longest list has parts; the shorter lists start over, so that each
        // part is shown at least once. With 3 mounts, 5 heroes and 4 weapons there are 5 riders,
        // and the last (i = 4) has mount 1, hero 4 and weapon 0.
        const std::size_t count = std::max({mounts.size(), heroes.size(), weapons.size()});
        for (std::size_t i = 0; i < count; ++i) {
            const std::string &mount = mounts[i % mounts.size()], &hero = heroes[i % heroes.size()],
                              &weapon = weapons[i % weapons.size()];
            // The 7 cuts off "weapon_", which each of these names starts with, as RigsNamed has
            // picked them by it.
            figures.push_back({mount, hero, weapon, Short(hero) + " " + Short(weapon).substr(7)});
        }
    } else {
        for (const std::string& path : RigsNamed(arguments[0]))
            figures.push_back({path, "", "", Short(path)});
    }
    // Comes before the old line-up is destroyed, so a misspelled prefix leaves that one standing.
    Require(!figures.empty(), "no rig has that name");
    if (const Ref<Object> old = Scene::Find("lineup"))
        old->Destroy();

    const Name motion = Name::Intern(arguments[1]);
    const auto seconds = static_cast<float>(arguments.Has(2) ? arguments.Number(2) : 1.2);
    // The builder captures copies of the figures, the motion and the seconds, so it does not lean
    // on the locals of this function.
    Scene::Create("lineup", [=](Object& root) {
        auto& canvas = root.Add<Canvas>(1000);
        canvas.AddChild<Image>("backdrop", "Graphics/Theme/white").SetColor(duskhold::Theme::Colors::Cream).Cover();
        const Vec2 screen = Screen::Size();
        const auto count = static_cast<float>(figures.size());
        // Picks the columns so that cells come out near to square. For 12 figures on 1920 by 1080
        // the root of 12 * 1920 / 1080 is 4.6, which gives 5 columns.
        const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * screen.x / screen.y))));
        // Division rounded up, so that a last row that is not full still counts: 12 figures in 5
        // columns make (12 + 4) / 5 = 3 rows, and cells of 384 by 360.
        const int rows = (static_cast<int>(figures.size()) + columns - 1) / columns;
        const Vec2 cell{screen.x / static_cast<float>(columns), screen.y / static_cast<float>(rows)};
        constexpr float captionHeight = 22, magnification = 1.5f, mostScale = 2.5f;
        // The height left for a figure in the units of the world: the cell less its caption and 8
        // pixels, divided by the magnification too, since the view enlarges what stands on its
        // stage.
        const float roomUnits = (cell.y - captionHeight - 8) / PixelsPerUnit / magnification;
        std::vector<Vec2> corners;
        // Top left corners, filled row by row: with 5 columns, figure 7 stands in column 2 of row
        // 1, both counted from 0. The figures and later the captions are placed by them.
        for (std::size_t i = 0; i < figures.size(); ++i)
            corners.push_back({cell.x * static_cast<float>(i % columns), cell.y * static_cast<float>(i / columns)});
        for (std::size_t i = 0; i < figures.size(); ++i) {
            auto& view = canvas.AddChild<DioramaView>("cell", magnification)
                             .Size(cell.x, cell.y - captionHeight)
                             .At(Anchor::TopLeft, corners[i]);
            Object& figure = view.Stage().AddChild("figure");
            auto& rig = figure.Add<RigView>(figures[i].body);
            if (!figures[i].saddle.empty())
                rig.Attach("saddle", figures[i].saddle);
            if (!figures[i].hand.empty())
                rig.Attach("hand", figures[i].hand);
            rig.Loop(motion, seconds);
            // A rider is taken to be a quarter taller than the height of the rig, to leave room
            // for the one in the saddle.
            const float height = rig.Height() * (figures[i].saddle.empty() ? 1 : 1.25f);
            // Fills 0.7 of the room but enlarges no further than 2.5. In a room of 4 units a
            // figure 2 high gets 0.7 * 4 / 2 = 1.4, while one of 0.5 would get 5.6 and is held at
            // 2.5. The 0.1 keeps a rig without height from a division by zero.
            figure.SetLocalScale(std::min(mostScale, 0.7f * roomUnits / std::max(height, 0.1f)));
            // The origin goes below the middle of the cell, so that a figure that stands on it has
            // its height spread around the middle.
            figure.SetLocalPosition({0, -0.4f * roomUnits});
        }
        // Over the figures, so that a long spear or a wide wing hides no name.
        for (std::size_t i = 0; i < figures.size(); ++i)
            duskhold::Theme::Caption(canvas, figures[i].caption)
                .At(Anchor::TopLeft, corners[i] + Vec2{4, cell.y - captionHeight});
    });
    Game::Step(2);
}

void Pref(const Arguments& arguments) {
    namespace Preferences = platform::Preferences;
    const std::string& key = arguments[0];
    // The number read by GetInt is the fallback of GetString, so an entry that yields no text is
    // shown as a number. A missing key reads as "(absent)", which a script can also check for:
    // `pref KEY (absent)`.
    const std::string value =
        Preferences::HasKey(key) ? Preferences::GetString(key, std::to_string(Preferences::GetInt(key))) : "(absent)";
    if (arguments.Has(1))
        Require(value.find(arguments.Rest(1)) != std::string::npos, "it is " + value);
    else
        fmt::print("{} = {}\n", key, value);
}

void SkipTutorials(const Arguments&) {
    Game::SkipTutorials();
}

void Follow(const Arguments& arguments) {
    // A first letter makes the argument the name of a tutorial step, and anything else is read as
    // seconds. The cast is needed because isalpha is undefined for a negative char, which a letter
    // outside ASCII may be.
    if (arguments.Has(0) && std::isalpha(static_cast<unsigned char>(arguments[0].front())))
        return Follower::FollowUntil(arguments[0]);
    // The seconds are how long to wait for a step to start, 3 if the script does not say.
    Follower::Follow(arguments.Has(0) ? static_cast<float>(arguments.Number(0)) : 3);
}

void MoveClock(const Arguments& arguments) {
    // Read once, so that the time of day is looked up and the distance to it measured from the
    // same moment.
    const std::int64_t now = platform::Clock::UnixSeconds();
    // Gives a moment if the argument is a time of day, and nothing otherwise, when it is read as
    // seconds. At 10:00 GMT, `clock 12:30` moves the clock on by 9000 seconds.
    if (const std::optional<std::int64_t> due = NextTimeOfDay(now, arguments[0]))
        return platform::Clock::Advance(static_cast<double>(*due - now));
    platform::Clock::Advance(arguments.Number(0));
}

void RestartGame(const Arguments&) {
    // Does not return: the exception leaves the command and carries the request to whoever runs
    // the script.
    throw Restart();
}

void Tidy(const Arguments& arguments) {
    Layout::ExpectTidy({.parts = arguments.words});
}

void HasQuit(const Arguments&) {
    // Quitting may take some frames after the input that caused it, so it gets five seconds.
    Require(Game::StepUntil(engine::Application::IsQuitting, 5), "the game goes on");
}

// A row holds the word of the script, its arguments, a description and the function. The functions
// read their arguments by position, so the second column must keep the order in which they do; a
// change to one needs the same change to the other.
constexpr Command commands[] = {
    {"wait", "SECONDS", "lets time pass", Wait},
    {"until", "NAME [SECONDS]", "waits for it to appear", Until},
    {"gone", "NAME [SECONDS]", "waits for it to disappear", Gone},
    {"expect", "NAME", "it is there now", Expect},
    {"absent", "NAME", "it is not there now", Absent},
    {"ready", "[SECONDS]", "waits until no scene is loading, no window is moving and input is on", Ready},
    {"text", "WORDS...", "some visible text contains them", Text},
    {"tap", "NAME [ALONG]", "presses and lets go, in the middle or from 0 to 1 along it", Tap},
    {"press", "NAME", "puts a finger down on it and leaves it there while the game goes on", Press},
    {"let-go", "", "lifts the finger of press where it went down", LetGo},
    {"drag", "NAME RIGHT DOWN", "presses it and moves by design pixels", Drag},
    {"touch", "NAME", "presses and lets go where the screen shows a thing of the world, such as unit_11001", Touch},
    {"type", "NAME WORDS...", "taps a text field and types the words in place of its text", Type},
    {"write", "WORDS...", "types the words at the caret of the field that has the keyboard, in place of its selection",
     Write},
    {"keys", "CHORD...",
     "presses keys of editing on the field that has the keyboard, one after another: ctrl+a, backspace, delete, left, "
     "right, home, end (these four also with shift+), enter, tab",
     Keys},
    {"field", "NAME [WORDS...]", "the text field holds exactly these words", FieldHolds},
    {"cloud-sign-in", "[yes|no]",
     "signs in through the settings to a WebDAV server of the run's own, and answers a question about its copy",
     CloudSignIn},
    {"cloud-fault", "refused|untrusted|unreachable|timed-out|server-error|full|failed|none",
     "from now on every request to the cloud fails in that way, or none does", CloudFault},
    {"cloud-copy", "unreadable|other [GOLD [COMPUTER]]",
     "writes the signed-in account's file on the run's own server: bytes that do not read, or the progress as another "
     "computer left it with that gold",
     CloudCopy},
    {"cloud-choose", "cloud|local",
     "where the question which progress to keep is waiting, keeps that side and prints which; the question over an "
     "unreadable cloud copy it answers no",
     CloudChoose},
    {"cloud-pull", "", "pulls the account's cloud copy as a start does, and waits until the pull has ended", CloudPull},
    {"focus", "off|on", "the window loses the focus, which pauses the game, or gets it back", Focus},
    {"back", "[now]", "the back key, once no window is moving, or with now at once", Back},
    {"monkey", "N", "random taps, drags and back keys", Monkey},
    {"go-home", "[SECONDS]", "leaves every window and battle by their own buttons or the back key", GoHome},
    {"monkey-rounds", "STAGE_ID ROUNDS N [day|night|bot|idle]",
     "in turn starts that stage, by day, sending the night or at the result after the bot or the idle bot has played "
     "it, makes N random inputs and goes home",
     MonkeyRounds},
    {"monkey-at", "WINDOW ROUNDS N", "in turn opens that window as `open` does, makes N random inputs and goes home",
     MonkeyAt},
    {"look", "", "prints what can be tapped and the visible texts", Look},
    {"tidy", "[PART]...",
     "no two parts of the interface overlap, none is cut by the screen's edge, no text is drawn under 18 px or runs "
     "past the sides of its box, and none lies over another text or an icon; a text that hangs out of a part, such as "
     "a button's caption, is the part's own, and the named objects count as parts with all that is in them",
     Tidy},
    {"where", "NAME", "prints the point at which it would be tapped", Where},
    {"shot", "FILE.png", "takes a screenshot; run with --tidy, then looks over the layout as `tidy` does", Shot},
    {"whole-shot", "FILE.png",
     "takes a screenshot with the camera zoomed out to its bounds, then zooms back; run with --tidy, looks over the "
     "interface first",
     WholeShot},
    {"parts", "[PART]...", "from here on, the shots that --tidy looks over count these objects as parts, as tidy does",
     Parts},
    {"tolerate", "NAME REASON...",
     "the next tidy, or the next shot that --tidy looks over, passes over the faults that name it, for the reason "
     "given",
     Tolerate},
    {"lineup", "PREFIX MOTION [SECONDS]",
     "shows every rig named so, or all the riders, repeating that motion, over the screen", LineUp},
    {"pref", "KEY [WORDS]...", "prints a stored entry, or checks that it contains the words", Pref},
    {"give", "MONEY_TYPE AMOUNT", "adds to a balance", Give},
    {"spend", "MONEY_TYPE [AMOUNT]", "takes from a balance, or takes all of it", Spend},
    {"reward", "MONEY_TYPE AMOUNT...", "pays as a feature does, and shows what was received", PayReward},
    {"toast", "plain|icon GROUP KEY", "shows a toast with the text of that key, plain or with an icon", ShowToast},
    {"mail", "[MONEY_TYPE] [AMOUNT]...", "leaves a mail with these rewards, titled \"A gift from the keep\"",
     LeaveMail},
    {"item", "ID [RARITY] [COUNT]", "adds copies of an item to the inventory", GiveItem},
    {"equip", "ID [RARITY]", "wears a new copy of an item in its slot", EquipItem},
    {"worn", "LEVEL",
     "a piece is worn in each of the four slots, each at that level or above, and what is held raises none of them",
     Worn},
    {"figure", "ROW", "the battle's statistics count damage dealt under that row, such as hero_perk_1003", DealtDamage},
    {"card", "ID FRAGMENTS", "pays fragments of a card as a reward does", GiveCard},
    {"relic", "ID COUNT", "pays relics of the adventure as a reward does", GiveRelic},
    {"reveal", "item|card RARITY", "opens the reveal of a draw with one result of that rarity", Reveal},
    {"open", "KEY", "opens a modal that needs no property, as its button would", Open},
    {"no-packs", "COLLECTION", "the shop's collection of that name offers nothing from its next reading", NoPacks},
    {"load", "SCENE", "closes all windows and starts to load it behind the loading screen", Load},
    {"editor", "[STAGE_MAP]", "opens the map editor on a shipped map, a map file or a new map, as --editor does",
     Editor},
    {"cut", "SCENE", "loads it in this very frame, whatever is going on", Cut},
    {"battle", "STAGE_ID", "starts that stage free of charge, and waits until the field is the player's", StartBattle},
    {"won", "STAGE_ID", "records every level up to it as won, of its difficulty and the easier ones", WinUpTo},
    {"adventure-battle", "NODE SLOT",
     "starts that battle of the adventure's map as its play button would, paying for it, and waits until the field is "
     "the player's",
     StartAdventureBattle},
    {"adventure-row", "ROW",
     "moves the player up the adventure's map to that row, the rows between left as jumped over", StandOnAdventureRow},
    {"designer-password", "PASSWORD", "configures what opens the designers' panel, as the settings file would",
     DesignerPassword},
    {"silver", "AMOUNT", "adds to the silver of the battle", Silver},
    {"walk", "NAME", "rides there with the stick and lets go", Walk},
    {"ride-into", "NAME [SECONDS]", "rides straight at it until a window opens, as into the story character", RideInto},
    {"story-offer", "FREE FREE ADS",
     "from the next offer on, every land offers these story kinds: two free, then one for a video", StoryOffer},
    {"story-chance", "CHANCE|shipped",
     "from the next battle on, the story character comes at that chance, from 0 to 1, or at the level table's; in "
     "play-tests it is 0 until set",
     StoryChance},
    {"story", "KIND [ads]", "takes that story in this battle, as the land's storyteller offers it", TakeStory},
    {"defend", "[SECONDS]", "fights with the hero until the night is over, or for that long", Defend},
    {"enemies", "[ID]...", "brings these in at night ahead of the hero, or with none strikes down all", BringEnemies},
    {"follow", "[SECONDS|STEP]", "does what the tutorial points at until no step runs; waits so long for one to start",
     Follow},
    {"skip-tutorials", "", "passes every tutorial step, as a player who skipped them all", SkipTutorials},
    {"bot", "[idle|no-stories]",
     "plays the stage to its result through the controls and prints how it went, taking a story when the character "
     "comes; no-stories leaves the character alone, idle only builds the castle",
     PlayBot},
    {"adventure", "left|right|safe|bold [NODES]",
     "the bot plays that many nodes of the adventure's climb through its screens, or without NODES the whole season "
     "over its days, closing the game between them; prints a row a node and the season's summary",
     AdventureBot::Command},
    {"gear", "starter|earned|maxed STAGE_ID",
     "equips the player for that stage at home: as new, with what the first clears before it pay for, drawn with, "
     "worn, raised and spent through the screens, or with everything",
     Outfit},
    {"clock", "SECONDS|HH:MM",
     "moves the wall clock by so many seconds or on to that time of day, GMT, which the game reads when it starts; as "
     "a script's first command, before the game starts",
     MoveClock},
    {"keep-progress", "", "remembers the balances, the items, the cards and the campaign, also across a restart",
     KeepProgress},
    {"same-progress", "", "they are as they were kept", SameProgress},
    {"keep-saves", "",
     "no balance or count is below nought; remembers every saved module's record, also across a restart", KeepSaves},
    {"same-saves", "", "every saved module's record is as it was kept, but for what a start-up changes by design",
     SameSaves},
    {"season-map", "UNIX_SECONDS",
     "from the game's next start on, the adventure's season of the clock has the map of the season around that moment: "
     "its templates, blessings and curses",
     SeasonMap},
    {"settings-file", "FIELD WORDS...", "sets a text field of settings.json, which the game reads at its next start",
     SettingsFile},
    {"restart", "", "closes the game, and starts a new process on the same data", RestartGame},
    {"has-quit", "", "the game has quit by itself", HasQuit},
};

} // namespace

// The way into this file from outside, since the table and the functions lie in an unnamed
// namespace. The span points at a static array, so it stays valid for the whole run.
std::span<const Command> Commands() {
    return commands;
}

} // namespace test
