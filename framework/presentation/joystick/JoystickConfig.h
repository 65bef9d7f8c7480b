#pragma once

#include "engine/reflect/Reflect.h"
#include "framework/kernel/Prelude.h"

namespace QV::Enums {

enum class FollowType {
    Fixed,
    Stick,  ///< The outline appears where the finger lands.
    Follow, ///< The same, and is dragged along; that needs a magnitude ceiling above 1.
};

enum class AxisOption { Vertical, Horizontal, Axis_4, Axis_8, Custom, Unlimited };

enum class State { None, Acting, Down, Idle };

struct JoystickConfig {
    bool bEnableCustomHitTestShapeImage = false; ///< The input area ignores touches on its transparent pixels.
    FollowType followType = FollowType::Fixed;
    AxisOption axisOption = AxisOption::Unlimited;
    std::vector<float> lCustomAxisOptionAngles; ///< Degrees clockwise from up.
    bool bSyncHandleDir = false;                ///< The handle shows the output's direction, not the finger's.
    bool bDragEndBackToOriginPos = false;
    float actingAlpha = 1;
    float idleAlpha = 1;
    float timeToIdle = 0; ///< Game seconds.
    bool bHandleToEdge = false;
    Vec2 fValidMagnitudeRange{0}; ///< The dead zone and the ceiling; 1 is the outline's edge.
    bool bHideCursor = true;
    float fCursorOffset = 0;

    REFLECT_RECORD(JoystickConfig, bEnableCustomHitTestShapeImage, followType, axisOption, lCustomAxisOptionAngles,
                   bSyncHandleDir, bDragEndBackToOriginPos, actingAlpha, idleAlpha, timeToIdle, bHandleToEdge,
                   fValidMagnitudeRange, bHideCursor, fCursorOffset)
};

} // namespace QV::Enums
