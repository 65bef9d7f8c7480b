#pragma once

#include "framework/kernel/Prelude.h"

namespace QV {

/// Hands the native side the key record of its ad platform. Start-up does this once.
void PostAdKeys();

} // namespace QV
