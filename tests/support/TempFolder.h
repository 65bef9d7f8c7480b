#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A fresh folder that is removed with all in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return _path; }

    /// Writes a file below the folder, making the folders on the way.
    void Write(std::string_view fileName, std::string_view content) const;

private:
    std::string _path;
};

} // namespace Testing
