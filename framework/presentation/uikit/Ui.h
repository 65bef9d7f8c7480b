#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/qv.h"

namespace QV {

/// The facade's UI kit.
class qv::ui {
public:
    class TAdapter;
    class TButton;
    class TClass;
    class TClickMask;
    class TNode;
};

} // namespace QV
