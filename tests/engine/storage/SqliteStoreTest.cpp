#include "engine/storage/SqliteStore.h"

#include "tests/support/EngineTest.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

class SqliteStoreTest : public testing::Test {
protected:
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
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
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
    const std::string awkward("'); DROP TABLE store; --\0\xff", 26);
    {
        SqliteStore store(path);
        ManualClock clock;
        Runtime runtime({.clock = &clock, .store = &store});
        store.Set("gold", "500");
        store.Set(awkward, awkward);
        store.Set("empty", "");
        store.Set("removed", "1");
        runtime.RunFrame();
        store.Set("gold", "0");
        store.Remove("removed");
    }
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
                store.Commit();
            }
            if (recovers) {
                store.Commit();
            }
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
        EXPECT_EQ(Saved().size(), recovers ? 2U : 1U);
        EXPECT_EQ(Saved().front().second, recovers ? "0" : "500");
    }
}

TEST_F(SqliteStoreTest, ADamagedSaveIsMovedAsideNeverOverwritten) {
    for (const char* suffix : {".damaged", ".damaged2"}) {
        folder.Write("new/save.db", std::string(5000, '?'));
        EXPECT_THAT(Saved(), testing::IsEmpty());
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(path + suffix)));
        EXPECT_EQ(std::filesystem::file_size(path + suffix), 5000U);
    }
}

TEST_F(SqliteStoreTest, RefusesASaveInUseAndAFolderThatCannotBeWritten) {
    const SqliteStore first(path);
    EXPECT_THAT([&] { Saved(); }, ThrowsMessage<Error>(HasSubstr("another copy")));
    path += "/below/a/file";
    EXPECT_THAT([&] { Saved(); }, ThrowsMessage<Error>(HasSubstr("cannot be written")));
}

} // namespace
} // namespace Testing
