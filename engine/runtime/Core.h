#pragma once

#include "engine/core/RandomSource.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"

#include <mutex>

namespace Engine {

/// What `Time` reports.
struct FrameTimes {
    double lastClockReading = 0;
    double time = 0;
    double unscaledTime = 0;
    double physicsLead = 0; ///< How far the physics steps have run ahead of `time`: less than one step.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    bool isInFixedStep = false;
};

/// The state that every running engine has. Only the engine's own source files include this.
struct Runtime::Core {
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };

    explicit Core(const Platform& platform) : random(platform.seed), resources(platform.assetFolders) {}

    FrameTimes times;
    RandomSource random;
    std::vector<std::string> layerNames{"Default", "Ignore Raycast", "UI"};
    Resources resources;
    SceneManager scenes;
    Scheduler scheduler;
    std::mutex messageMutex;
    std::vector<Message> messages;
};

} // namespace Engine
