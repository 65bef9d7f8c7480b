#pragma once

#include <string>

namespace Engine {

/// Keeps other copies of the game off a save while it lives. It is held on the save's folder, which deleting the save
/// and the files beside it leaves in place, and which SQLite never locks. Where a folder cannot be locked so, as on
/// network folders that lock only what is open for writing, it is held on a file of the save's own instead. The system
/// lifts it however this process ends.
class SaveLock {
public:
    /// Locks an open folder or file as `flock` does, which it is unless a test stands in for it.
    using LockCall = int (*)(int descriptor, int operation);

    /// Throws when another copy of the game holds the save, or it cannot be locked.
    explicit SaveLock(const std::string& savePath, LockCall lockFolder = nullptr);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace Engine
