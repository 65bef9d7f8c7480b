#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Value.h"
#include "framework/kernel/Prelude.h"
#include "framework/presentation/uikit/Ui.h"

namespace QV {

/// The instance fields and methods of view classes by name, worked out once for each class.
class qv::ui::TClass {
public:
    using Methods = OrderedMap<std::string, const Method*>;
    using Fields = OrderedMap<std::string, const Member*>;

    /// With `bDepth` the bases below `typeEnd` are searched too.
    static const Method* GetMethodInfo(const Type& type, std::string_view sFunName, bool bDepth = true,
                                       const Type* typeEnd = nullptr);
    /// `dMethods` with the class's own methods put in. With `bSDKSealed`, one named as an engine hook is refused.
    static Methods GetMethodInfoDict(const Type& type, Methods dMethods = {}, bool bSDKSealed = false);
    /// Those of the class and its bases below `typeEnd`; a derived class's replace a base's.
    static const Methods& GetMethodInfoDepth(const Type& type, const Type* typeEnd, bool bSDKSealed = false);

    /// `dFields` with the class's own fields put in; one whose name is taken is refused.
    static Fields GetFieldInfoDict(const Type& type, Fields dFields = {});
    static const Fields& GetFieldInfoDepth(const Type& type, const Type* typeEnd);

    /// The names of the engine's hooks, which a view must leave alone.
    static std::span<const std::string_view> GetSDKSealedInfo();

    /// Calls a public method by name, on a new instance unless it is static.
    static Value DOClassMethod(std::string_view sClassName, std::string_view sMethod, std::span<const Value> lParams);

    static void Clear();
};

} // namespace QV
