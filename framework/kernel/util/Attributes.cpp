/*
 * Builds the list of allowed texts from a reflected class, either out of its fields' values or by
 * calling a method on it.
 */
#include "framework/kernel/util/Attributes.h"

#include "engine/core/Log.h"
#include "framework/kernel/util/TString.h"

namespace QV {

CustomStringListAttribute::CustomStringListAttribute(const Type& type) : List(std::in_place) {
    const auto instance = type.Create();
    for (const bool isStatic : {false, true}) {
        for (const Member& field : type.members()) {
            if (field.isPublic && !field.isProperty && field.isStatic == isStatic &&
                field.type().kind() == TypeKind::Text) {
                // Takes the field's value, not its name; an instance field therefore offers
                // whatever a newly created object holds.
                List->push_back(field.Get(instance.get()).ToString());
            }
        }
    }
}

CustomStringListAttribute::CustomStringListAttribute(const Type& type, std::string_view methodName) {
    if (const Method* method = type.FindMethod(methodName); method && method->isPublic && method->isStatic) {
        List = method->Invoke(nullptr).As<std::vector<std::string>>();
    } else {
        // List stays without a value here, which differs from a method that returned an empty
        // list.
        Log::Error(TString::format("NO SUCH METHOD {0} FOR {1}", methodName, type.fullName()));
    }
}

} // namespace QV
