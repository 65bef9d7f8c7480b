#include "engine/storage/SaveLock.h"

#include "tests/support/EngineTest.h"

#include <cerrno>
#include <filesystem>

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// As a network folder answers an exclusive lock on a folder, which it can lock only for a file open for writing.
int RefuseReadOnly(int /*descriptor*/, int /*operation*/) {
    errno = EBADF;
    return -1;
}

int RunOutOfLocks(int /*descriptor*/, int /*operation*/) {
    errno = ENOLCK;
    return -1;
}

TEST(SaveLockTest, WhereTheFolderCannotBeLockedAFileOfTheSavesOwnKeepsASecondCopyOff) {
    const TempFolder folder;
    const std::string path = folder.path() + "/save.db";
    {
        const SaveLock held(path, &RefuseReadOnly);
        EXPECT_THAT([&] { SaveLock(path, &RefuseReadOnly); }, ThrowsMessage<Error>(HasSubstr("another copy")));
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(path + suffix);
        }
        // Deleting the save and the files beside it leaves the lock in place.
        EXPECT_THAT([&] { SaveLock(path, &RefuseReadOnly); }, ThrowsMessage<Error>(HasSubstr("another copy")));
    }
    EXPECT_NO_THROW(SaveLock(path, &RefuseReadOnly));
    EXPECT_THAT([&] { SaveLock(path, &RunOutOfLocks); },
                ThrowsMessage<Error>(testing::AllOf(HasSubstr(path), HasSubstr("cannot be locked"))));
}

} // namespace
} // namespace Testing
