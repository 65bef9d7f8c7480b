#pragma once

#include "engine/reflect/Reflect.h"
#include "framework/kernel/Prelude.h"

#include <string>
#include <vector>

namespace QV {

/// One request to the native side.
struct PostStruct {
    std::string helper; ///< The native module that serves it.
    std::string func;
    std::vector<Value> arg;

    REFLECT_RECORD(PostStruct, helper, func, arg)
};

} // namespace QV
