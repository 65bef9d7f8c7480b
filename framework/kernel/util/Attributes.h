#pragma once

#include "engine/reflect/Value.h"
#include "framework/kernel/Prelude.h"

namespace QV {

// Notes on configuration fields for an inspector to show. The running program never reads them.

struct CustomLabelAttribute {
    std::string SName;
};

struct CustomDisableAttribute {
    std::optional<std::string> SName;
};

/// A label, and the field and value on which showing this one depends.
struct CustomMoreAttribute {
    std::string SLabelName;
    std::string SAttributeName;
    Value OAttributeVal;
};

struct CustomRangeAttribute {
    float min = 0;
    float max = 0;
    std::string SLabelName;
    std::string SAttributeName;
    Value OAttributeVal;
};

/// The texts that a field may take.
struct CustomStringListAttribute {
    using GetStringList = std::vector<std::string> (*)();

    explicit CustomStringListAttribute(std::vector<std::string> list) : List(std::move(list)) {}
    /// The class's public text fields: those of a new instance, then the static ones.
    explicit CustomStringListAttribute(const Type& type);
    /// What a public static `GetStringList` of the class gives.
    CustomStringListAttribute(const Type& type, std::string_view methodName);

    std::optional<std::vector<std::string>> List;
};

struct CustomTableAttribute {
    std::string sTableName;
    std::string sProCustomName;
    std::string sAttributeName;
    Value oAttributeVal;
};

/// Marks a function that native code calls back.
struct NativeCallbackAttribute {};

} // namespace QV
