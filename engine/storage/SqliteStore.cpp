#include "engine/storage/SqliteStore.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveLock.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>

namespace Engine {

namespace {

namespace fs = std::filesystem;

/// How long a commit waits for another program's write to end, when the last one succeeded.
constexpr int kBusyWaitMilliseconds = 250;

/// How long the start waits for another program that holds the save for a moment, such as a backup.
constexpr int kStartWaitMilliseconds = 5000;

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
/// Named, so that a store whose columns stand in another order is written as it is read.
constexpr const char* kUpsert =
    "INSERT INTO store (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2";

struct DatabaseError : Error {
    DatabaseError(const char* message, int resultCode) : Error(message), code(resultCode) {}

    /// The file is at fault, not the disk. A table of another shape gives plain errors, constraints and mismatches.
    bool meansDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CONSTRAINT ||
               code == SQLITE_MISMATCH;
    }

    /// The file, or one beside it, may not be written.
    bool meansReadOnly() const { return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM; }

    int code;
};

} // namespace

class SqliteStore::Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open(path.c_str(), &handle);
        _handle.reset(handle);
        Check(result);
    }

    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {}) const {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &prepared, nullptr));
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);
        for (int index = 1; const std::string_view text : arguments) {
            Check(sqlite3_bind_text(prepared, index++, text.data(), int(text.size()), SQLITE_STATIC));
        }
        std::vector<Row> rows;
        while (Check(sqlite3_step(prepared)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, column));
                row.emplace_back(bytes, bytes + sqlite3_column_bytes(prepared, column));
            }
        }
        return rows;
    }

    /// How long a statement waits while another connection writes.
    void WaitWhenBusy(int milliseconds) const { sqlite3_busy_timeout(_handle.get(), milliseconds); }

    /// Harmless outside a transaction.
    void RollBack() const { sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    /// Closing would otherwise fold the write-ahead log into the file and delete it.
    void LeaveFilesAlone() const { sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

    /// The file at the path is no longer the one open, or there is none: it was deleted, moved or replaced.
    bool HasMoved() const {
        int hasMoved = 0;
        Check(sqlite3_file_control(_handle.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved));
        return hasMoved != 0;
    }

private:
    int Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
            throw DatabaseError(sqlite3_errmsg(_handle.get()), result);
        }
        return result;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _handle{nullptr, &sqlite3_close};
};

std::string DefaultDataFolder(std::string_view name) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return fs::path(dataHome) / name;
    }
    const char* home = std::getenv("HOME");
    if (!home || *home == '\0') {
        throw Error("There is no folder for the save: neither XDG_DATA_HOME nor HOME is set.");
    }
    return fs::path(home) / ".local/share" / name;
}

SqliteStore::SqliteStore(std::string path) : _path(std::move(path)) {
    std::error_code problem;
    if (fs::create_directories(fs::absolute(_path).parent_path(), problem); problem) {
        throw Error(fmt::format("The save {} cannot be written: {}.", _path, problem.message()));
    }
    RequireShortEnoughPath();
    _lock = std::make_unique<SaveLock>(_path);
    for (bool isFresh = false; !_database; isFresh = true) {
        try {
            Open();
        } catch (const DatabaseError& error) {
            if (isFresh || !error.meansDamage()) {
                const char* failure = error.meansReadOnly() ? "written" : "opened";
                throw Error(fmt::format("The save {} cannot be {}: {}.", _path, failure, error.what()));
            }
            if (_database) {
                _database->LeaveFilesAlone();
                _database.reset();
            }
            MoveAside();
        }
    }
}

SqliteStore::~SqliteStore() = default;

/// SQLite takes a path only when its whole length, with links followed, leaves room below its limit for the longest
/// name of a file beside the save. A longer one is told as what is wrong, and nothing at it is touched.
void SqliteStore::RequireShortEnoughPath() const {
    constexpr std::size_t kRoomBesideTheSave = 8;
    const std::size_t limit = std::size_t(sqlite3_vfs_find(nullptr)->mxPathname) - kRoomBesideTheSave;
    if (const std::size_t length = fs::weakly_canonical(fs::absolute(_path)).string().size(); length > limit) {
        throw Error(fmt::format("The save {} cannot be opened: its path is {} bytes long, and SQLite takes {} at most.",
                                _path, length, limit));
    }
}

void SqliteStore::Open() {
    // A path that is not absolute could be read as an address with options of its own.
    _database = std::make_unique<Database>(fs::absolute(_path));
    _database->WaitWhenBusy(kStartWaitMilliseconds);
    // Nothing here writes to a damaged save or one of another shape before it is known to be sound, so that it is
    // moved aside as it was found.
    if (_database->Run("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}}) {
        throw DatabaseError("the file is damaged", SQLITE_CORRUPT);
    }
    _database->Run(kCreateTable);
    // A store of another shape, or a file that may only be read, would fail every commit of the session.
    Write({{"", ""}});
    _database->RollBack();
    _database->Run("PRAGMA journal_mode = WAL");
    _database->Run("PRAGMA synchronous = FULL");
    for (Database::Row& row : _database->Run("SELECT key, value FROM store ORDER BY rowid")) {
        Restore(row[0], std::move(row[1]));
    }
}

void SqliteStore::Write(const Changes& changes) const {
    _database->Run("BEGIN IMMEDIATE");
    for (const auto& [key, text] : changes) {
        if (text) {
            _database->Run(kUpsert, {key, *text});
        } else {
            _database->Run("DELETE FROM store WHERE key = ?1", {key});
        }
    }
}

/// Commits to a file that is gone would reach nothing that lasts, so all that is stored goes to a new save at the path,
/// in one transaction. The old file stays open until the new one holds everything.
void SqliteStore::WriteAnew() {
    auto fresh = std::make_unique<Database>(fs::absolute(_path));
    try {
        fresh->WaitWhenBusy(isFailing() ? 0 : kBusyWaitMilliseconds);
        fresh->Run("PRAGMA journal_mode = WAL");
        fresh->Run("PRAGMA synchronous = FULL");
        fresh->Run(kCreateTable);
        fresh->Run("BEGIN IMMEDIATE");
        fresh->Run("DELETE FROM store");
        for (const auto& [key, text] : values()) {
            fresh->Run(kUpsert, {key, text});
        }
        fresh->Run("COMMIT");
    } catch (const DatabaseError&) {
        // Whatever is at the path is left as it was found, as the next commit tries again.
        fresh->RollBack();
        fresh->LeaveFilesAlone();
        throw;
    }
    _database->LeaveFilesAlone();
    _database = std::move(fresh);
    Log::Warning(fmt::format("The save {} was taken away while the game ran. It has been written anew, whole.", _path));
}

void SqliteStore::MoveAside() {
    std::string aside = _path + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", _path, number);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code problem;
        if (fs::exists(_path + suffix)) {
            fs::rename(_path + suffix, aside + suffix, problem);
        }
        if (problem) {
            throw Error(fmt::format("The save {} is damaged and cannot be moved aside: {}.", _path, problem.message()));
        }
    }
    _damagedCopy = aside;
    Log::Warning(fmt::format("The save is damaged. It has been moved to {}, and the game starts fresh.", aside));
}

bool SqliteStore::Persist(const Changes& changes) {
    try {
        // Once a commit has failed, the next ones try every frame and should not hold the frame up.
        _database->WaitWhenBusy(isFailing() ? 0 : kBusyWaitMilliseconds);
        if (_database->HasMoved()) {
            WriteAnew();
            return true;
        }
        Write(changes);
        _database->Run("COMMIT");
        return true;
    } catch (const DatabaseError& error) {
        _database->RollBack();
        if (!isFailing()) {
            Log::Error(fmt::format("Progress cannot be saved to {}: {}. The last save is kept.", _path, error.what()));
        }
        return false;
    }
}

} // namespace Engine
