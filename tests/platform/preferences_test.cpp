/*
 * Stores values, then harms the process, the file, the disk or the folder's rights, and checks
 * what a later open finds. The store belongs to the whole process and opens itself again on the
 * first use after Close, so Close followed by a read stands for a new run. Forked children play
 * the runs that must die, lose their rights or hold the file. Save alone does not outlive a crash;
 * Commit, CommitInBackground or Close brings the values to disk.
 */
#include "platform/paths.h"
#include "platform/preferences.h"
#include "support/full_disk.h"

#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Preferences::Opened;

fs::path File(const char* name) {
    return Paths::DataFolder() / name;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ContentOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Plays in another process, which is killed at the end without a chance to tidy up.
void RunAndCrash(void (*play)()) {
    // The child starts with a copy of this process's memory, the state of the store included, but
    // with none of its other threads.
    const pid_t child = fork();
    if (child == 0) {
        play();
        // SIGKILL cannot be caught, so no destructor, exit handler or flush runs. The parent waits
        // for the death before it looks at the file.
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
}

// Leaves gold at 100 both in progress.db and in the backup, which the cases about damage rely on.
void StoreGoldAndClose() {
    Preferences::SetInt("gold", 100);
    ASSERT_TRUE(Preferences::Close());
}

TEST(Preferences, KeepValuesAndTheirTypesAcrossRuns) {
    // The length keeps the string from ending at its zero byte: 29 bytes up to the last space and
    // 3 for the Thai letter make 32. The quote would end a text literal if the value were pasted
    // into SQL.
    const std::string awkward("a\0'; DROP TABLE preferences; ป", 32);
    Preferences::SetString("text", awkward);
    Preferences::SetString("digits", "12");
    Preferences::SetString("empty", "");
    Preferences::SetInt("number", -7);
    Preferences::SetInt("gone", 1);
    // Writes "gone" out first, so that the deletion has to remove a stored value and not merely
    // one still waiting.
    Preferences::Close();
    Preferences::DeleteKey("gone");
    Preferences::Close();

    EXPECT_EQ(Preferences::GetString("text"), awkward);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    // Types are kept and not converted: "12" was stored as text, so asking for a number gives the
    // default 5. The empty text below counts as present, so its default is not used.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
    EXPECT_EQ(Preferences::GetInt("number"), -7);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("number"));
}

TEST(Preferences, ACrashKeepsWholeFramesOnly) {
    RunAndCrash([] {
        Preferences::SetInt("gold", 90);
        Preferences::Save();
        // Set after Save but before Commit, and still kept: Commit takes all that was set up to
        // then. The second round has a Save and no Commit, so 80 and 2 are both lost.
        Preferences::SetInt("swords", 1);
        Preferences::Commit();

        Preferences::SetInt("gold", 80);
        Preferences::Save();
        Preferences::SetInt("swords", 2);
    });
    EXPECT_EQ(Preferences::GetInt("gold"), 90);
    EXPECT_EQ(Preferences::GetInt("swords"), 1);
}

/// Three hundred frames, each of which commits a gold and a sword in the background.
void CommitFramesBehind() {
    for (int frame = 1; frame <= 300; ++frame) {
        // Both keys get the same number in every frame, so a pair that differs after the crash
        // betrays a frame written in part.
        Preferences::SetInt("gold", frame);
        Preferences::SetInt("swords", frame);
        Preferences::Save();
        Preferences::CommitInBackground();
    }
}

/// The frames' commits are written behind the game, in order: a crash keeps the first few whole, and none of a frame
/// that came later. This process writes first, so the crashing child has to start a writer of its own.
TEST(Preferences, ACrashDuringBackgroundWritesKeepsAWholeFirstPart) {
    Preferences::SetInt("gold", 0);
    Preferences::SetInt("swords", 0);
    Preferences::Save();
    ASSERT_TRUE(Preferences::Commit());
    for (const bool waited : {false, true}) {
        SCOPED_TRACE(waited);
        // The plus turns the lambda into a plain function pointer, which gives both branches of
        // the choice one type.
        RunAndCrash(waited ? +[] {
            CommitFramesBehind();
            Preferences::WaitForDisk();
        }
                           : &CommitFramesBehind);
        // Closes the store that this process had open since before the fork, so that the reads
        // below come from the file the child left. Without the wait the kill may strike after any
        // frame, and gold may be anything up to 300; with it, all 300 must be there.
        ASSERT_TRUE(Preferences::Close());
        const int gold = Preferences::GetInt("gold");
        EXPECT_EQ(Preferences::GetInt("swords"), gold);
        if (waited)
            EXPECT_EQ(gold, 300);
        else
            EXPECT_LE(gold, 300);
    }
}

/// The child of a fork made while the writer waits for work writes on: the parent's thread, which the child has not,
/// was waiting on the writer's signals.
TEST(Preferences, AChildOfAForkWritesOnAfterTheParentsWriterWaited) {
    Preferences::SetInt("gold", 0);
    Preferences::Save();
    ASSERT_TRUE(Preferences::Commit());
    usleep(50000); // the writer is in its wait
    const pid_t child = fork();
    if (child == 0) {
        for (int frame = 1; frame <= 4; ++frame) {
            Preferences::SetInt("gold", frame);
            Preferences::Save();
            Preferences::CommitInBackground();
            // Gives the child's writer time to finish and wait again, so each later frame has to
            // wake it.
            usleep(50000);
        }
        // The result travels as the exit code. _exit leaves out the exit handlers that the child
        // inherited from the test program.
        _exit(Preferences::WaitForDisk() && Preferences::Close() ? 0 : 1);
    }
    int status = -1;
    // Polls for at most 100 times 50 ms, five seconds, where the child sleeps for about 0.2.
    // `status` is written only once the child has ended, so -1 afterwards means that it hangs; it
    // is then killed, and -1 fails the check below.
    for (int wait = 0; wait < 100 && waitpid(child, &status, WNOHANG) == 0; ++wait)
        usleep(50000);
    if (status == -1) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child hung or failed";
    ASSERT_TRUE(Preferences::Close());
    EXPECT_EQ(Preferences::GetInt("gold"), 4);
}

TEST(Preferences, ADamagedFileIsMovedAsideAndTheBackupRestored) {
    StoreGoldAndClose();
    const std::string good = ContentOf(File("progress.db"));
    // No database at all, an empty file, one cut short, and one whose first 4096 bytes are right
    // and the rest overwritten. The last needs a good file longer than 4096 bytes.
    const std::string damages[] = {"not a database at all", "", good.substr(0, 5000),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, '\x7f')};
    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        std::ofstream(File("progress.db")) << damaged;
        EXPECT_EQ(Preferences::Open(), Opened::RestoredFromBackup);
        EXPECT_EQ(Preferences::GetInt("gold"), 100);
        // The damaged files are numbered from 1 to 4 and none replaces another. `+=` joins the
        // number to the name, where `/` would start a new folder level.
        EXPECT_EQ(ContentOf(File("progress.db.damaged-") += std::to_string(number)), damaged);
        Preferences::Close();
    }
    EXPECT_EQ(Preferences::Open(), Opened::Intact);
}

TEST(Preferences, StartAfreshWhenTheBackupIsDamagedToo) {
    StoreGoldAndClose();
    std::ofstream(File("progress.db")) << "rubbish";
    std::ofstream(File("backup.db")) << "more rubbish";
    EXPECT_EQ(Preferences::Open(), Opened::StartedAfresh);
    EXPECT_FALSE(Preferences::HasKey("gold"));
    // The backup is put aside like the main file, so starting afresh still destroys nothing.
    EXPECT_EQ(ContentOf(File("backup.db.damaged-1")), "more rubbish");
}

TEST(Preferences, SurviveTheLossOfTheFileDuringPlay) {
    for (const auto lose :
         {+[] { fs::remove(File("progress.db")); }, +[] { std::ofstream(File("progress.db")) << "x"; }}) {
        StoreGoldAndClose();
        // Reading opens the store again, so the file is lost while in use. The number grows in
        // each round, so the gems of the round before cannot pass for this one's.
        const int gems = Preferences::GetInt("gems") + 1;
        lose();
        Preferences::SetInt("gems", gems);
        EXPECT_TRUE(Preferences::Close());
        EXPECT_EQ(Preferences::Open(), Opened::Intact);
        // Gold was not set again after the loss, so it has to be written back along with the new
        // gems.
        EXPECT_EQ(Preferences::GetInt("gold"), 100);
        EXPECT_EQ(Preferences::GetInt("gems"), gems);
    }
}

TEST(Preferences, AFailedWriteIsReportedAndRetried) {
    StoreGoldAndClose();
    Preferences::SetInt("gold", 50);
    Preferences::Save();

    std::optional<test::FullDisk> fullDisk(std::in_place);
    const bool written = Preferences::Commit();
    // Ends the full disk before the checks and the second try.
    fullDisk.reset();
    EXPECT_FALSE(written);
    EXPECT_NE(Preferences::WriteError(), "");

    const std::string before = ContentOf(File("progress.db"));
    // Nothing was set since the failure: the values that could not be written must still be
    // waiting, and success clears the error.
    EXPECT_TRUE(Preferences::Commit());
    EXPECT_EQ(Preferences::WriteError(), "");
    EXPECT_NE(ContentOf(File("progress.db")), before);
}

/// A folder that this process may read but not change, as a read-only disk would be; root can write anywhere, so the
/// child gives up its rights first.
std::string OpenReadOnly() {
    int reply[2];
    if (pipe(reply) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        std::string said = "opened";
        // The group goes first, because after setuid the process may no longer change it.
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            said = "kept its rights";
        } else {
            try {
                Preferences::Open();
                Preferences::SetInt("gold", 1);
                Preferences::Save();
                if (!Preferences::Commit())
                    said = "write: " + Preferences::WriteError();
                else if (Preferences::GetInt("gold") != 1)
                    said = "forgot";
            } catch (const std::exception& error) {
                said = std::string("open: ") + error.what();
            }
        }
        [[maybe_unused]] const auto written = write(reply[1], said.data(), said.size());
        _exit(0);
    }
    // With the parent's own writing end closed, a child that dies silently ends the read with 0
    // bytes instead of leaving it waiting.
    close(reply[1]);
    std::string said(512, '\0');
    // A failed read gives -1, which becomes 0 and so an empty answer; otherwise the text is cut to
    // the bytes that came.
    said.resize(static_cast<std::size_t>(std::max<ssize_t>(read(reply[0], said.data(), said.size()), 0)));
    close(reply[0]);
    waitpid(child, nullptr, 0);
    return said;
}

TEST(Preferences, AReadOnlyFolderIsSaidAndLosesNothing) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        StoreGoldAndClose();
        if (damaged)
            std::ofstream(File("progress.db")) << "rubbish";
        const std::string before = ContentOf(File("progress.db"));
        const auto everyone = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
        const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        fs::permissions(Paths::DataFolder(),
                        readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
        for (const auto& file : fs::directory_iterator(Paths::DataFolder()))
            fs::permissions(file.path(), readable);

        // The child needs the right to pass through every folder above, or it would fail before it
        // reached the one under test.
        for (fs::path folder = Paths::DataFolder().parent_path(); folder != folder.root_path();
             folder = folder.parent_path())
            fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
        const std::string said = OpenReadOnly();
        // Gives the rights back before any check, so that this process can open, restore and clean
        // up whatever the child said.
        fs::permissions(Paths::DataFolder(), everyone);
        // Opened, it plays on from memory under the banner of a failed save; a damaged file cannot be put aside.
        if (damaged)
            EXPECT_THAT(said, testing::AllOf(testing::StartsWith("open: Cannot open the progress in " +
                                                                 File("progress.db").string()),
                                             testing::HasSubstr("Permission denied")));
        else
            EXPECT_EQ(said, "write: attempt to write a readonly database");
        EXPECT_EQ(ContentOf(File("progress.db")), before);
        EXPECT_EQ(Preferences::Open(), damaged ? Opened::RestoredFromBackup : Opened::Intact);
        EXPECT_EQ(Preferences::GetInt("gold"), 100);
        Preferences::Close();
    }
}

TEST(Preferences, ASecondCopyIsTurnedAway) {
    int opened[2];
    ASSERT_EQ(pipe(opened), 0);
    const pid_t firstCopy = fork();
    if (firstCopy == 0) {
        Preferences::Open();
        // Closing is the signal: nothing is ever written, and the parent's read returns 0 once
        // both copies of this end are closed. The parent therefore closes its own first, and knows
        // then that the child has the store open.
        close(opened[1]);
        pause();
    }
    close(opened[1]);
    char nothing;
    ASSERT_EQ(read(opened[0], &nothing, 1), 0);

    EXPECT_THAT([] { Preferences::Open(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    kill(firstCopy, SIGKILL);
    waitpid(firstCopy, nullptr, 0);
    // The first copy never closed the store, yet its death is enough to let the next one in.
    EXPECT_EQ(Preferences::Open(), Opened::Intact);
}

} // namespace
} // namespace platform
