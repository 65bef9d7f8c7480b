#pragma once

#include "engine/core/Error.h"
#include "engine/core/Ref.h"

/// The framework uses the engine's names as its own.
namespace QV {
using namespace Engine;
} // namespace QV
