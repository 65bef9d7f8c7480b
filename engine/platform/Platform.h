#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class AudioDevice;
class Clock;
class Display;
class KeyValueStore;
class NativeSide;

/// All that the engine takes from the world around it. Whoever starts the engine owns these and keeps them alive.
struct Platform {
    Clock* clock = nullptr;           ///< Required.
    KeyValueStore* store = nullptr;   ///< Required.
    Display* display = nullptr;       ///< None: nothing is drawn and no input arrives.
    AudioDevice* audio = nullptr;     ///< None: sounds run their course silently.
    NativeSide* nativeSide = nullptr; ///< None: there is no host application to call.

    std::uint64_t seed = 0;
    std::vector<std::string> assetFolders; ///< Earlier ones hide files of later ones.
    std::string productName;
    std::string version;
};

/// The folders that ship with the running program, found from where its file lies.
std::vector<std::string> ShippedAssetFolders();

} // namespace Engine
