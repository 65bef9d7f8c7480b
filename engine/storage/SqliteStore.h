#pragma once

#include "engine/storage/KeyValueStore.h"

#include <memory>

namespace Engine {

/// Where a program of that name keeps its saves: below $XDG_DATA_HOME, or else ~/.local/share.
std::string DefaultDataFolder(std::string_view name);

/// A store in one SQLite file. A commit that returns is on the disk; one that fails leaves the last good save whole.
class SqliteStore final : public KeyValueStore {
public:
    /// Opens or creates the save, with its folder. A damaged one is moved aside, with a warning, and a fresh one begun.
    /// Throws when the folder cannot be written or another process has the save open.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;

private:
    class Database;
    class FileLock;

    void Open();
    void MoveAside() const;
    bool Persist(const Changes& changes) override;

    std::string _path;
    std::unique_ptr<FileLock> _lock;
    std::unique_ptr<Database> _database;
    bool _isFailing = false;
};

} // namespace Engine
