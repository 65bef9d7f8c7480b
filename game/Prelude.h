#pragma once

#include "framework/kernel/Prelude.h"

// The game is the end of the line: nothing builds on it, so it takes the engine's names and the facade as its own.
namespace QV {
class qv;
} // namespace QV

using namespace Engine;
using QV::qv;
