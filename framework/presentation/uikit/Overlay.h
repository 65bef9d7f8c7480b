#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "framework/kernel/Prelude.h"

namespace QV {

/// What the canvases of windows, window groups and masks have in common.
namespace Overlay {

/// Gives the object a canvas that sorts on its own and takes input, keeping the order of one that it has.
Ref<Canvas> AddCanvas(SceneObject& object);
void ScaleToDesign(SceneObject& object);
void CoverParent(SceneObject& object);

} // namespace Overlay

} // namespace QV
