/*
 * Makes a uniquely named folder for a test and deletes it at the end.
 */
#include "tests/support/TempFolder.h"

#include "engine/core/Error.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "tiptoe-XXXXXX") {
    // Replaces the six X's within _path itself, so the path is the real one from here on.
    if (!mkdtemp(_path.data())) {
        throw Engine::Error("No temporary folder can be made at " + _path + ".");
    }
}

TempFolder::~TempFolder() {
    // The overload with an error code reports a failed removal there instead of throwing from a
    // destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TempFolder::Write(std::string_view fileName, std::string_view content) const {
    const fs::path file = fs::path(_path) / fileName;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

} // namespace Testing
