#pragma once

#include "engine/storage/KeyValueStore.h"

#include <memory>

namespace Engine {

class SaveLock;

/// Where a program of that name keeps its saves: below $XDG_DATA_HOME, or else ~/.local/share.
std::string DefaultDataFolder(std::string_view name);

/// A store in one SQLite file. A commit that returns is on the disk; one that fails leaves the last good save whole.
/// A save taken away while in use is written anew, whole, at the next commit.
class SqliteStore final : public KeyValueStore {
public:
    /// Opens or creates the save, with its folder. A damaged one, or one whose table has another shape, is moved aside,
    /// with a warning, and a fresh one begun. Waits a few seconds for another program that holds the save. Throws when
    /// the save's path is longer than SQLite takes, the save or its folder cannot be written, a damaged save cannot be
    /// moved, the save stays held, or another copy of the game uses the save.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;

    std::string damagedCopy() const override { return _damagedCopy; }

private:
    class Database;

    void RequireShortEnoughPath() const;
    void Open();
    /// Begins a transaction with the changes; the caller commits or rolls back.
    void Write(const Changes& changes) const;
    void WriteAnew();
    void MoveAside();
    bool Persist(const Changes& changes) override;

    std::string _path;
    std::string _damagedCopy;
    std::unique_ptr<SaveLock> _lock;
    std::unique_ptr<Database> _database;
};

} // namespace Engine
