#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/pools/IReference.h"

namespace cfg {

/// Base of the records of scroll lists.
class DataBase : public QV::IReference {
public:
    void Clear() override {}
};

} // namespace cfg
