/*
 * Checks what a save on disk keeps through unfinished frames, full disks, damage, deletion, locks
 * held by others and unusual paths. A test makes changes through one store, closes it, then reads
 * the file back through a second, so what it compares comes from disk and not from memory. The
 * first store must be closed by then, since a save in use is refused. Other connections, a tiny
 * limit on file size and a child process without root's rights bring about the failures.
 */
#include "engine/storage/SqliteStore.h"

#include "tests/support/EngineTest.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

namespace fs = std::filesystem;

/// Runs SQL on a file as another program would, through a connection of its own.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &_handle); }
    ~OtherProgram() {
        // The thread uses this object's connection, so it must have ended before the connection is
        // closed.
        if (_release.joinable()) {
            _release.join();
        }
        sqlite3_close(_handle);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void Run(const char* sql) const {
        ASSERT_EQ(sqlite3_exec(_handle, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    /// Ends the write that `Run("BEGIN IMMEDIATE")` began, after a while, on a thread of its own.
    void CommitAfter(std::chrono::milliseconds delay) {
        _release = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            Run("COMMIT");
        });
    }

private:
    sqlite3* _handle = nullptr;
    std::thread _release;
};

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A database whose header and schema are sound and whose table's page is not.
std::string WithADamagedPage(const std::string& scratch) {
    constexpr std::size_t kPage = 4096;
    // The connection is a temporary and closes with this statement, so the file is complete before
    // it is read.
    OtherProgram(scratch).Run("PRAGMA page_size = 4096; CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                              "INSERT INTO store VALUES ('gold', '5')");
    std::string bytes = Bytes(scratch);
    // The first page, bytes 0 to 4095, holds the header and schema and is left alone; bytes 4096
    // to 8191, the table's own page, are overwritten.
    bytes.replace(kPage, kPage, kPage, '?');
    return bytes;
}

/// What `open` throws when run by a user to whom the permissions of files apply, as they don't to root: its message,
/// marked when it is no `Error` of ours.
std::string ThrownAsAnotherUser(const std::string& folder, const std::function<void()>& open) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
        // The other user must be able to pass through the folder above to reach this one.
        fs::permissions(fs::path(folder).parent_path(), fs::perms::others_exec, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            chown(entry.path().c_str(), kNobody, kNobody);
        }
        chown(folder.c_str(), kNobody, kNobody);
    }
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe(ends.data()), 0);
    // Pending output would otherwise be copied into the child and might be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        std::string message = "nothing";
        // The group is changed first, since a process that has given up root may no longer change
        // it. If either call fails, open isn't run and "nothing" is reported.
        if (geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0)) {
            try {
                open();
            } catch (const Error& error) {
                message = error.what();
            } catch (const std::exception& error) {
                message = std::string("foreign: ") + error.what();
            }
        }
        write(ends[1], message.data(), message.size());
        // Ends the child at once, without destructors, exit handlers or the tests still to come.
        _exit(0);
    }
    // While this end stays open here, the loop below would wait for ever for the end of the
    // message.
    close(ends[1]);
    std::string message;
    std::array<char, 512> buffer{};
    for (ssize_t count = 0; (count = read(ends[0], buffer.data(), buffer.size())) > 0;) {
        message.append(buffer.data(), std::size_t(count));
    }
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return message;
}

class SqliteStoreTest : public testing::Test {
protected:
    // Opens the save anew and copies its values out before that store closes. An error while
    // opening reaches the caller, which is how tests check refusals.
    std::vector<std::pair<std::string, std::string>> Saved() const {
        const SqliteStore store(path);
        return {store.values().begin(), store.values().end()};
    }

    LogCapture log;
    TempFolder folder;
    std::string path = folder.path() + "/new/save.db";
};

/// Makes every write beyond a file's first bytes fail, as on a full disk.
class FullDisk {
public:
    // A write past the limit raises this signal, which by default ends the process; ignored, it
    // lets the write fail with an error instead.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // The hard limit is kept, as a process without root's rights could not raise it again;
        // only the soft one drops to a single byte. It holds for the whole process, so the object
        // should live briefly.
        const rlimit tiny{1, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

TEST_F(SqliteStoreTest, OnlyWholeFramesAreSaved) {
    // The length is given because the text has a zero byte inside: 24 characters, the zero byte
    // and 0xff make 26.
    const std::string awkward("'); DROP TABLE store; --\0\xff", 26);
    {
        SqliteStore store(path);
        ManualClock clock;
        // Declared after the clock and store it uses, the runtime is destroyed before them, and in
        // doing so commits the changes made after the frame.
        Runtime runtime({.clock = &clock, .store = &store});
        store.Set("gold", "500");
        store.Set(awkward, awkward);
        store.Set("empty", "");
        store.Set("removed", "1");
        runtime.RunFrame();
        store.Set("gold", "0");
        store.Remove("removed");
    }
    // A store that goes away without Commit drops its pending changes.
    SqliteStore(path).Set("gold", "never committed");
    EXPECT_THAT(Saved(), ElementsAre(Pair("gold", "0"), Pair(awkward, awkward), Pair("empty", "")));
}

TEST_F(SqliteStoreTest, AFullDiskIsReportedOnceAndLosesNothing) {
    for (const bool recovers : {false, true}) {
        {
            SqliteStore store(path);
            store.Set("gold", "500");
            store.Commit();
            store.Set("gold", "0");
            store.Set("skin", "1");
            {
                const FullDisk full;
                store.Commit();
                // The second failure in a row adds no second error to the log.
                store.Commit();
            }
            if (recovers) {
                store.Commit();
            }
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
        // Pending changes are saved together or not at all: without a later commit the file still
        // holds gold as 500 and no skin; with one it holds gold as 0 and skin as 1.
        EXPECT_EQ(Saved().size(), recovers ? 2U : 1U);
        EXPECT_EQ(Saved().front().second, recovers ? "0" : "500");
    }
}

TEST_F(SqliteStoreTest, ADamagedOrReshapedSaveIsMovedAsideNeverOverwritten) {
    // Texts that begin with CREATE are run as SQL to make a file; the others are its bytes. The
    // last three are sound databases whose store is not the table expected: one lacks the primary
    // key and NOT NULL, one is a view, and one demands an owner that a row of key and value would
    // not supply.
    const std::vector<std::string> saves{
        std::string(5000, '?'),
        WithADamagedPage(folder.path() + "/scratch.db"),
        "CREATE TABLE store (key TEXT, value TEXT); INSERT INTO store VALUES ('gold', '5')",
        "CREATE VIEW store AS SELECT 'gold' AS key, '5' AS value",
        "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT NOT NULL, owner TEXT NOT NULL)",
    };
    for (std::size_t number = 1; const std::string& save : saves) {
        if (save.starts_with("CREATE")) {
            fs::create_directories(fs::path(path).parent_path());
            OtherProgram(path).Run(save.c_str());
        } else {
            folder.Write("new/save.db", save);
        }
        const std::string before = Bytes(path);
        // Copies from earlier rounds stay, so each new one needs a free name. The first ends in
        // ".damaged"; in the second round number++ compares 2 and leaves 3, so the name ends in
        // ".damaged2".
        const std::string aside = path + ".damaged" + (number++ == 1 ? "" : std::to_string(number - 1));
        {
            SqliteStore store(path);
            EXPECT_EQ(store.values().size(), 0U) << save;
            EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(aside))) << save;
            EXPECT_EQ(store.damagedCopy(), aside);
            store.Set("gold", "7");
            store.Commit();
        }
        EXPECT_THAT(Saved(), ElementsAre(Pair("gold", "7"))) << save;
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << save;
        EXPECT_TRUE(Bytes(aside) == before) << save; // Not a byte of it was changed before it was moved.
        fs::remove(path);
    }
}

TEST_F(SqliteStoreTest, AStoreWhoseColumnsStandInAnotherOrderKeepsEachInItsPlace) {
    fs::create_directories(fs::path(path).parent_path());
    // The value column comes first, so statements that relied on position would store keys as
    // values.
    OtherProgram(path).Run("CREATE TABLE store (value TEXT NOT NULL, key TEXT PRIMARY KEY);"
                           "INSERT INTO store (key, value) VALUES ('gold', '5'), ('skin', '2')");
    {
        SqliteStore store(path);
        EXPECT_THAT(store.values(), ElementsAre(Pair("gold", "5"), Pair("skin", "2")));
        store.Set("gold", "7");
        store.Set("level", "3");
        store.Remove("skin");
        store.Commit();
    }
    EXPECT_THAT(Saved(), ElementsAre(Pair("gold", "7"), Pair("level", "3")));
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

/// Deleted with the files beside it, or replaced by another save; whatever is in memory is what lasts, told once.
TEST_F(SqliteStoreTest, ASaveTakenAwayWhileInUseIsWrittenAnewWhole) {
    for (const bool isReplaced : {false, true}) {
        {
            SqliteStore store(path);
            store.Set("gold", "500");
            store.Set("level", "3");
            store.Commit();
            for (const char* suffix : {"", "-wal", "-shm"}) {
                ASSERT_TRUE(fs::remove(path + suffix)) << suffix;
            }
            if (isReplaced) {
                const std::string other = folder.path() + "/other.db";
                OtherProgram(other).Run("CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                                        "INSERT INTO store VALUES ('stale', '1'), ('gold', '9')");
                fs::rename(other, path);
            }
            store.Set("skin", "1");
            store.Remove("level");
            // Only skin and level have changed since the last commit, yet gold must be written
            // too, from memory, and the other file's stale row must not survive.
            store.Commit();
            EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("written anew"))) << isReplaced;
            // By now the new file is in use, so this commit is an ordinary one without a further
            // warning.
            store.Set("gold", "400");
            store.Commit();
        }
        EXPECT_THAT(Saved(), ElementsAre(Pair("gold", "400"), Pair("skin", "1"))) << isReplaced;
        EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty()) << isReplaced;
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << isReplaced;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(path + suffix);
        }
    }
}

TEST_F(SqliteStoreTest, RefusesASaveInUseAndAFolderThatCannotBeWritten) {
    SqliteStore first(path);
    first.Set("gold", "5");
    first.Commit();
    for (const char* suffix : {"", "-wal", "-shm"}) {
        ASSERT_TRUE(fs::remove(path + suffix)) << suffix; // Even with its files deleted, the save stays in use.
    }
    EXPECT_THAT([&] { Saved(); }, ThrowsMessage<Error>(HasSubstr("another copy")));
    EXPECT_FALSE(fs::exists(path));
    folder.Write("file", "");
    // A path that leads through a plain file can't be made into folders, not even by root.
    path = folder.path() + "/file/below/save.db";
    EXPECT_THAT([&] { Saved(); }, ThrowsMessage<Error>(HasSubstr("cannot be written")));
}

TEST_F(SqliteStoreTest, RefusesASaveThatCannotBeWrittenOrMovedAside) {
    const std::string saves = folder.path() + "/new";
    {
        SqliteStore store(path);
        store.Set("gold", "500");
        store.Commit();
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_THAT(ThrownAsAnotherUser(saves, [&] { Saved(); }),
                testing::AllOf(HasSubstr(path), HasSubstr("cannot be written")));

    fs::remove(path);
    folder.Write("new/save.db", "not a save");
    // Moving a file needs write permission on its folder, not on the file, so this is what blocks
    // the move.
    fs::permissions(saves, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_THAT(ThrownAsAnotherUser(saves, [&] { Saved(); }),
                testing::AllOf(testing::StartsWith("The save " + path + " is damaged"),
                               HasSubstr("cannot be moved aside"), testing::Not(HasSubstr("\n"))));
    EXPECT_EQ(fs::file_size(path), 10U);
}

/// A path of folders below `folder` that ends in "/save.db" and is `length` bytes long in all.
std::string PathOfLength(const std::string& folder, std::size_t length) {
    std::string path = fs::canonical(folder);
    // The length must have room for the folder and "/save.db", since the subtraction is unsigned.
    // Each folder uses up its name and one slash.
    for (std::size_t rest = length - path.size() - std::strlen("/save.db"); rest > 0;) {
        std::size_t name = std::min<std::size_t>(rest - 1, 200);
        // With 202 bytes left, a name of 200 and its slash would leave 1, enough for a slash
        // alone; 199 leaves 2, a slash and one letter.
        name -= rest - name == 2 ? 1 : 0; // The last folder's name must not be empty.
        path += "/" + std::string(name, 'f');
        rest -= name + 1;
    }
    return path + "/save.db";
}

/// SQLite takes paths of up to 504 bytes here. At that length a damaged save is moved aside as anywhere; beyond it,
/// the length is named as the fault, and the file is left as it was.
TEST_F(SqliteStoreTest, ASavePathLongerThanSQLiteTakesIsNamedAsThat) {
    for (const std::size_t length : {504, 505}) {
        path = PathOfLength(folder.path(), length);
        ASSERT_EQ(path.size(), length);
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << "not a save";
        if (length == 504) {
            EXPECT_THAT(Saved(), testing::IsEmpty());
            // The copy's path has 504 + 8 = 512 bytes, more than SQLite takes, yet the move
            // succeeds.
            EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(path + ".damaged")));
            EXPECT_EQ(Bytes(path + ".damaged"), "not a save");
        } else {
            EXPECT_THAT([&] { Saved(); },
                        ThrowsMessage<Error>(testing::AllOf(HasSubstr(path), HasSubstr("505 bytes long"),
                                                            testing::Not(HasSubstr("cannot be written")))));
            EXPECT_EQ(Bytes(path), "not a save");
        }
    }
}

/// Neither the name of its folder nor anything else in the path is read as an address with options.
TEST_F(SqliteStoreTest, ASaveInAFolderNamedAsAnAddressIsKeptThere) {
    const fs::path start = fs::current_path();
    // The path must be relative, as only then does it begin with "file:".
    fs::current_path(folder.path());
    {
        SqliteStore store("file:saves?mode=none/save.db");
        store.Set("gold", "5");
        store.Commit();
    }
    fs::current_path(start);
    // The same place by its full path, which shows that the folder got the literal name, question
    // mark and all.
    path = folder.path() + "/file:saves?mode=none/save.db";
    EXPECT_THAT(Saved(), ElementsAre(Pair("gold", "5")));
}

TEST_F(SqliteStoreTest, AtStartWaitsSecondsForAnotherProgramThatHoldsTheSave) {
    using std::chrono::milliseconds;
    fs::create_directories(fs::path(path).parent_path());
    for (const bool isOurs : {true, false}) {
        if (isOurs) {
            // A store leaves the file in its own journal mode; the plain connection below leaves
            // it in SQLite's default.
            SqliteStore store(path);
            store.Set("gold", "5");
            store.Commit();
        } else {
            OtherProgram(path).Run("CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                                   "INSERT INTO store VALUES ('gold', '5')");
        }
        {
            OtherProgram backup(path);
            // In the game's own journal, another writer keeps only writes out; in the other, reads too.
            backup.Run(isOurs ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE");
            backup.Run("UPDATE store SET value = '6'");
            // The commit falls within the wait at start, so Saved must return the new value 6
            // instead of throwing or giving 5.
            backup.CommitAfter(milliseconds(800));
            EXPECT_THAT(Saved(), ElementsAre(Pair("gold", "6"))) << isOurs;
        }
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(path + suffix);
        }
    }
}

TEST_F(SqliteStoreTest, WaitsBrieflyForAnotherProgramsWriteAndKeepsWhatIsPendingBeyondThat) {
    using std::chrono::milliseconds;
    {
        SqliteStore store(path);
        int failures = 0;
        store.commitFailed.Add([&] { ++failures; });
        // A second round shows that a failure after a recovery is reported again.
        for (const int spell : {1, 2}) {
            OtherProgram brief(path);
            brief.Run("BEGIN IMMEDIATE");
            brief.CommitAfter(milliseconds(20));
            store.Set("gold", "500");
            store.Commit();
            EXPECT_FALSE(store.isFailing());

            OtherProgram writer(path);
            writer.Run("BEGIN IMMEDIATE");
            store.Set("gold", std::to_string(spell));
            const auto start = std::chrono::steady_clock::now();
            store.Commit();
            EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(200));
            // Still failing, so commitFailed isn't raised again and failures equals spell, not
            // twice that.
            store.Commit();
            EXPECT_TRUE(store.isFailing());
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("database is locked")));
            writer.Run("COMMIT");
            store.Commit();
            EXPECT_FALSE(store.isFailing());
            EXPECT_EQ(failures, spell);
        }
    }
    EXPECT_THAT(Saved(), ElementsAre(Pair("gold", "2")));
}

} // namespace
} // namespace Testing
