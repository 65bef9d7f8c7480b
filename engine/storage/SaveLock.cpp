/*
 * Takes an exclusive lock on the save's folder, or on a lock file beside the save when the
 * folder's descriptor is refused, and holds it by keeping that descriptor open.
 */
#include "engine/storage/SaveLock.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine {

namespace {

/// Takes the lock on `descriptor`, or closes it and gives the cause.
int Lock(int descriptor, SaveLock::LockCall lock) {
    if (lock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        return 0;
    }
    // Read before close, which may set errno itself.
    const int cause = errno;
    close(descriptor);
    return cause;
}

} // namespace

SaveLock::SaveLock(const std::string& savePath, LockCall lockFolder) {
    // Made absolute first, since a bare name such as save.db has an empty parent path.
    const std::string folder = std::filesystem::absolute(savePath).parent_path();
    // Close-on-exec keeps a program started from this process from holding the lock on through an
    // inherited descriptor.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        throw Error(fmt::format("The save {} cannot be opened: {}.", savePath, std::strerror(errno)));
    }
    int cause = Lock(_descriptor, lockFolder ? lockFolder : &flock);
    // There an exclusive lock needs a file open for writing, which a folder cannot be.
    if (cause == EBADF) {
        const std::string file = savePath + ".lock";
        _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (_descriptor < 0) {
            throw Error(fmt::format("The save {} cannot be locked: {}: {}.", savePath, file, std::strerror(errno)));
        }
        cause = Lock(_descriptor, &flock);
    }
    // After a failure Lock has closed the descriptor, and a constructor that throws runs no
    // destructor, so it is not closed twice.
    if (cause == EWOULDBLOCK) {
        throw Error(fmt::format("The save {} is in use by another copy of the game.", savePath));
    }
    if (cause != 0) {
        throw Error(fmt::format("The save {} cannot be locked: {}.", savePath, std::strerror(cause)));
    }
}

SaveLock::~SaveLock() { close(_descriptor); }

} // namespace Engine
