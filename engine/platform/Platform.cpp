/*
 * Follows the link to the running executable, so that /opt/x/bin/game looks under /opt/x/share.
 */
#include "engine/platform/Platform.h"

#include <filesystem>

namespace Engine {

std::vector<std::string> ShippedAssetFolders() {
    const auto share = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/tiptoe";
    return {share / "assets", share / "packaged"};
}

} // namespace Engine
