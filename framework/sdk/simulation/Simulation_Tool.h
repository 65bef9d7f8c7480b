#pragma once

#include "engine/core/Color.h"
#include "framework/kernel/Prelude.h"

#include <string>

namespace Engine {
class Image;
class Text;
class Transform;
} // namespace Engine

namespace QV {

/// What the simulation's overlays share.
class Simulation_Tool {
public:
    Simulation_Tool() = delete;

    /// Whether overlays and delays are shown: in simulation mode or on a debug build, unless the debug panel hid them.
    /// With `bEnableAd`, the ads switch must be on as well.
    static bool IsShowSimulation(bool bEnableAd = true);

    /// Makes `obj` a canvas of that sorting order which fills the topmost window canvas.
    static void AddToTopPersistCanvas(Ref<Transform>& obj, int iOrder);

    static Ref<Image> CreateImage(float width, float height, Color color);
    static Ref<Text> CreateText(float width, float height, std::string_view text, int iFontSize, Color color);
    static Ref<Transform> CreatePanel();
    static void Clear() {}
};

} // namespace QV
