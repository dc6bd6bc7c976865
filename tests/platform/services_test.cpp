/*
 * Tests the platform services against real counterparts where it can: a socket on the loopback
 * interface, the system's maths library, files in the config folder and SDL's own event queue. The
 * window cases push SDL events and then compare the whole list that one `PollEvents` call makes of
 * them, so an event too many fails them as surely as one too few. Several cases change state that
 * belongs to the process, such as environment variables, the current settings, the virtual clock
 * and the data folder, and do not put it back; each is written to start from a fresh process.
 */
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/shared_library.h"
#include "platform/time_source.h"
#include "platform/window.h"

#include <arpa/inet.h>

#include <fstream>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using Status = TimeAnswer::Status;

// Midnight UTC on 1 January 2024. The Date header used below is seven seconds later, so it must
// read as 1704067207.
constexpr std::int64_t newYear2024 = 1704067200;

/// Asks a site on the loopback interface that sends `response` and hangs up.
TimeAnswer AskSiteThatSends(const std::string& response) {
    // One thread plays both sides. The socket listens before the request is made, so a connection
    // that comes early waits in the queue until `accept` takes it.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The address was bound with port 0, which lets the kernel choose a free one; only this call
    // tells which.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener, 1);
    // Keeps HTTP clients that honour the variable from sending a loopback request through a proxy
    // set in the environment.
    setenv("no_proxy", "*", 1);
    // The two sites differ so that the choice of `TimeSite::Second` is tested too: a request that
    // went to the first would leave `accept` below waiting.
    CurrentSettings().timeSites = {"http://127.0.0.1:1/", fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port))};

    // The request has to get on by itself from here, as this thread goes on to block in `accept`
    // and `recv`.
    TimeRequest request(TimeSite::Second);
    const int connection = accept(listener, nullptr, nullptr);
    char question[1024];
    recv(connection, question, sizeof question, 0);
    // The question has arrived but nothing has been sent back, so an answer at this point could
    // not have come from the site.
    EXPECT_FALSE(request.IsDone());
    send(connection, response.data(), response.size(), 0);
    // The responses carry no Content-Length, so in HTTP/1.0 it is the hang-up that marks their
    // end. With an empty response it is all that the client gets.
    close(connection);
    close(listener);
    while (!request.IsDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.Answer();
}

TEST(TimeSource, ReadsTheDateHeaderOfASite) {
    const auto answer = AskSiteThatSends("HTTP/1.0 200 OK\r\nDate: Mon, 01 Jan 2024 00:00:07 GMT\r\n\r\nHello");
    EXPECT_EQ(answer.status, Status::Success);
    EXPECT_EQ(answer.unixSeconds, newYear2024 + 7);

    // Each reply is wrong in one way. The 404 has a good date, which shows that the status line is
    // judged first; the two last dates are well formed but for a day that February lacks and a
    // zone other than GMT.
    const std::pair<const char*, Status> failures[] = {
        {"", Status::ConnectionError},
        {"HTTP/1.0 404 Not Found\r\nDate: Mon, 01 Jan 2024 00:00:07 GMT\r\n\r\n", Status::HttpError},
        {"HTTP/1.0 200 OK\r\n\r\n", Status::BadDate},
        {"HTTP/1.0 200 OK\r\nDate: Fri, 30 Feb 2024 00:00:07 GMT\r\n\r\n", Status::BadDate},
        {"HTTP/1.0 200 OK\r\nDate: Mon, 01 Jan 2024 00:00:07 CET\r\n\r\n", Status::BadDate},
    };
    for (const auto& [response, status] : failures)
        EXPECT_EQ(AskSiteThatSends(response).status, status) << response;
}

TEST(TimeSource, IsTheDevicesClockWithoutSites) {
    Clock::UseVirtual(newYear2024);
    // 7200 steps of 1/120 second make 60 seconds. A clock that dropped the fraction of each step
    // would still stand at the start.
    for (int frame = 0; frame < 120 * 60; ++frame)
        Clock::Advance(1.0 / 120);
    const TimeRequest request(TimeSite::First);
    // With no site to ask there is nothing to wait for, so the request is done as soon as it is
    // made.
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Answer().unixSeconds, newYear2024 + 60);
}

TEST(SharedLibrary, FindsWhatALibraryHasAndSaysWhyWhenItCannot) {
    SharedLibrary maths("libm.so.6");
    auto* cosine = maths.Find<double(double)>("cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0), 1);
    EXPECT_EQ(maths.Error(), "");
    // A failed lookup gives null and leaves a message with the symbol's name, where the successful
    // one before it left the message empty.
    EXPECT_EQ(maths.Find<double(double)>("no_such_function"), nullptr);
    EXPECT_THAT(maths.Error(), testing::HasSubstr("no_such_function"));

    // Constructing it does not throw when the library cannot be loaded; the failure shows in
    // `Find` and `Error`.
    SharedLibrary missing("libno-such-library.so.9");
    EXPECT_EQ(missing.Find<double(double)>("cos"), nullptr);
    EXPECT_THAT(missing.Error(), testing::HasSubstr("libno-such-library.so.9"));
}

TEST(Clock, KnowsTheZoneAtADate) {
    // A POSIX rule written out in full, so no zone database is needed. Its sign runs backwards:
    // `CET-1` is one hour ahead of UTC. Summer time lasts from the last Sunday of March to the
    // last Sunday of October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    EXPECT_EQ(Clock::UtcOffset(newYear2024), 3600);
    // 180 days on is 29 June, in summer time. The offset must follow the date passed in, as the
    // offset of today could not satisfy both checks.
    EXPECT_EQ(Clock::UtcOffset(newYear2024 + 180 * 86400), 7200);
}

TEST(Settings, AMistakeNamesTheFileAndTheField) {
    const auto file = Paths::ConfigFolder() / "settings.json";
    // Each text is paired with a part of the message it must cause. 4294967326 is 2^32 + 30, which
    // cut to 32 bits would pass as 30 seconds, while 2147483647 fits an int and must fall to the
    // range check instead.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"fullscreen": true})", "\"fullscreen\""},
        {R"({"storePage": 3})", "\"storePage\""},
        {"{\n\n,", "line 3"},
        // Numbers that a whole number of seconds cannot hold are refused, not cut down to one.
        {R"({"cloudTimeOut": 2.5})", "\"cloudTimeOut\" cannot be"},
        {R"({"cloudTimeOut": 4294967326})", "\"cloudTimeOut\" cannot be"},
        {R"({"cloudTimeOut": 1e300})", "\"cloudTimeOut\" cannot be"},
        // Closing waits for the last upload, and a hung server must not hold it for ever.
        {R"({"cloudTimeOut": 2147483647})", "\"cloudTimeOut\" must be from 1 to 300 seconds"},
        {R"({"cloudTimeOut": 301})", "\"cloudTimeOut\" must be from 1 to 300 seconds"},
        {R"({"cloudTimeOut": 0})", "\"cloudTimeOut\" must be from 1 to 300 seconds"},
        // The bucket is a folder under the player's own, never above it.
        {R"({"cloudBucket": "../.."})", "\"cloudBucket\" must be a folder path"},
        {R"({"cloudBucket": "games/./duskhold"})", "\"cloudBucket\" must be a folder path"},
        {R"({"cloudBucket": "/duskhold"})", "\"cloudBucket\" must be a folder path"},
        {R"({"cloudBucket": "games//duskhold"})", "\"cloudBucket\" must be a folder path"},
        {R"({"cloudBucket": "games\\duskhold"})", "\"cloudBucket\" must be a folder path"},
        {R"({"cloudBucket": "line\nbreak"})", "\"cloudBucket\" must be a folder path"},
        {R"({"cloudBucket": ""})", "\"cloudBucket\" must be a folder path"},
        {R"({"cloudBucket": "/"})", "\"cloudBucket\" must be a folder path"}};
    for (const auto& [text, clue] : mistakes) {
        // The stream is a temporary, so the file is flushed and closed at the semicolon, before
        // the settings are read.
        std::ofstream(file) << text;
        // A refused file must leave nothing behind: each turn calls `CurrentSettings` again and
        // expects the mistake of the file just written.
        EXPECT_THAT([] { CurrentSettings(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                   testing::HasSubstr(file.string()), testing::HasSubstr(clue))));
    }
    // The edges of the range, 1 and 300, are accepted, and so are dots that are only part of a
    // folder's name. These go through `ReadSettings`, so that `CurrentSettings` has still accepted
    // no file when the last check needs it to read one.
    for (const char* text : {R"({"cloudTimeOut": 1, "cloudBucket": "games/duskhold"})",
                             R"({"cloudTimeOut": 300, "cloudBucket": "..duskhold.."})",
                             // as older builds took it
                             R"({"cloudBucket": "games/duskhold/"})"}) {
        std::ofstream(file) << text;
        EXPECT_NO_THROW(ReadSettings(file)) << text;
    }
    // A setting that the game no longer reads is passed over, so that an older file still opens.
    std::ofstream(file)
        << R"({"communityLink": "https://example.org/hall", "applicationId": "org.duskhold.game.premium"})";
    EXPECT_EQ(CurrentDevice().ApplicationId(), "org.duskhold.game.premium");
}

TEST(Device, KeepsItsIdAndOpensWebLinksOnly) {
    // Each `Device()` is a new object, so equal ids mean that the id is kept outside it. The
    // change of data folder below shows that it goes with that folder.
    const std::string id = Device().UniqueId();
    EXPECT_EQ(Device().UniqueId(), id);
    Paths::UseDataFolder(Paths::DataFolder() / "other");
    EXPECT_NE(Device().UniqueId(), id);
    EXPECT_FALSE(Device().OpenLink("file:///etc/passwd"));
}

TEST(Window, HoldsADirectionUntilItsLastKeyIsUpAndCancelsPressesWithTheFocus) {
    Window::Handle();
    // Empties the queue of what opening the window brought, since the list below must match
    // exactly.
    Window::PollEvents();
    // Only the scancode is filled in, so letters and directions have to be found from the key's
    // position.
    const auto key = [](SDL_Scancode position, bool down) {
        return SDL_Event{.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {position}}};
    };
    for (SDL_Event event : {
             // W and the up arrow both mean `Key::Up`. The second press adds nothing, letting go
             // of W leaves the direction held, and only letting go of the arrow ends it. The mouse
             // moves with no button down and sends nothing. The finger at 0.5 and 0.25 of a 1280
             // by 720 window lands on 640, 180, and as it is still down when the focus goes, its
             // press is cancelled there.
             key(SDL_SCANCODE_W, true),
             key(SDL_SCANCODE_UP, true),
             key(SDL_SCANCODE_W, false),
             SDL_Event{.motion = {.type = SDL_MOUSEMOTION}},
             SDL_Event{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.5f, .y = 0.25f}},
             key(SDL_SCANCODE_UP, false),
             SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
         })
        SDL_PushEvent(&event);

    using Phase = PointerEvent::Phase;
    using testing::FieldsAre, testing::VariantWith;
    const auto events = Window::PollEvents();
    EXPECT_FALSE(events.focused);
    // W is a letter as well as a direction.
    EXPECT_THAT(events.input, testing::ElementsAre(VariantWith<LetterEvent>(FieldsAre('w', true)),
                                                   VariantWith<KeyEvent>(FieldsAre(Key::Up, true)),
                                                   VariantWith<LetterEvent>(FieldsAre('w', false)),
                                                   VariantWith<PointerEvent>(FieldsAre(Phase::Down, 1, 640, 180)),
                                                   VariantWith<KeyEvent>(FieldsAre(Key::Up, false)),
                                                   VariantWith<PointerEvent>(FieldsAre(Phase::Cancel, 1, 640, 180))));
    Window::Close();
}

TEST(Window, SendsLetterKeysButNotWhileTextIsTyped) {
    Window::Handle();
    Window::PollEvents();
    const auto key = [](SDL_Scancode position, bool down) {
        return SDL_Event{.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {position}}};
    };
    using testing::FieldsAre, testing::VariantWith;
    for (SDL_Event event : {key(SDL_SCANCODE_Q, true), key(SDL_SCANCODE_H, true), key(SDL_SCANCODE_Q, false)})
        SDL_PushEvent(&event);
    EXPECT_THAT(Window::PollEvents().input, testing::ElementsAre(VariantWith<LetterEvent>(FieldsAre('q', true)),
                                                                 VariantWith<LetterEvent>(FieldsAre('h', true)),
                                                                 VariantWith<LetterEvent>(FieldsAre('q', false))));
    Window::TakeText(true);
    // H went down before text was taken, so its release must still arrive, or whoever saw the
    // press would think it held.
    for (SDL_Event event : {key(SDL_SCANCODE_Z, true), key(SDL_SCANCODE_H, false)})
        SDL_PushEvent(&event);
    EXPECT_THAT(Window::PollEvents().input, testing::ElementsAre(VariantWith<LetterEvent>(FieldsAre('h', false))))
        << "a letter typed is text; one let go is still sent";
    Window::TakeText(false);
    Window::Close();
}

TEST(Window, EscapeIsTheBackKeyAndAltEnterSwitchesFullScreen) {
    Window::Handle();
    Window::PollEvents();
    const auto key = [](SDL_Scancode position, SDL_Keycode symbol, bool down, Uint16 modifiers = 0) {
        return SDL_Event{.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                                 .state = down,
                                 .keysym = {.scancode = position, .sym = symbol, .mod = modifiers}}};
    };
    for (SDL_Event event : {
             // Escape, then Enter with Alt, then Enter alone.
             key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true),
             key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, false),
             key(SDL_SCANCODE_RETURN, SDLK_RETURN, true, KMOD_LALT),
             key(SDL_SCANCODE_RETURN, SDLK_RETURN, false, KMOD_LALT),
             key(SDL_SCANCODE_RETURN, SDLK_RETURN, true),
         })
        SDL_PushEvent(&event);

    using testing::FieldsAre, testing::VariantWith;
    // Pushing the events only queues them; the switch happens when `PollEvents` handles them.
    EXPECT_FALSE(Window::IsFullScreen());
    EXPECT_THAT(Window::PollEvents().input, testing::ElementsAre(VariantWith<KeyEvent>(FieldsAre(Key::Back, true)),
                                                                 VariantWith<KeyEvent>(FieldsAre(Key::Back, false))));
    // Had plain Enter switched as well, the second switch would have undone the first and this
    // would be false.
    EXPECT_TRUE(Window::IsFullScreen()) << "only the key with Alt switches";
    Window::Close();
}

} // namespace
} // namespace platform
