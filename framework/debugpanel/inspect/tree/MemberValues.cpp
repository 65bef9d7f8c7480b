/*
 * Lists a class's reflected members and turns their values into text, by way of JSON where there
 * is some. A `std::exception` thrown while reading or writing a value ends here as an empty
 * result, so one bad member does not stop a walk over the others.
 */
#include "framework/debugpanel/inspect/tree/MemberValues.h"

#include "engine/reflect/Value.h"
#include "framework/debugpanel/inspect/ServiceKeys.h"

#include <algorithm>

namespace QV::DebugPanel {

namespace {

std::optional<Json> TryWrite(const Value& value) {
    try {
        return WithoutServiceKeys(value.ToJson());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A value whose JSON is an object with no members left after the service keys are gone says
// nothing as JSON, so its `ToString` text stands in and `json` stays null.
ShownValue Show(const Value& value) {
    std::optional<Json> json = TryWrite(value);
    if (!json || (json->isObject() && json->members().empty())) {
        return {.text = value.ToString()};
    }
    // Braces evaluate from left to right, so the text is dumped before the JSON is moved from.
    return {json->Dump(), std::move(*json)};
}

} // namespace

std::vector<const Member*> ListMembers(const Type& type, bool includeNonPublic) {
    std::vector<const Member*> members;
    for (const Type* owner = &type; owner; owner = owner->base()) {
        for (const Member& member : owner->members()) {
            // Keeps a member only if a lookup of its name from `type` ends at this very one, which
            // drops a base's member that a derived class declares again.
            if ((member.isPublic || includeNonPublic) && type.FindMember(member.name) == &member) {
                members.push_back(&member);
            }
        }
    }
    // Both passes keep the order of the walk, so each half runs from `type` up to its furthest
    // base.
    decltype(members) propertiesFirst;
    std::ranges::copy_if(members, std::back_inserter(propertiesFirst), &Member::isProperty);
    std::ranges::remove_copy_if(members, std::back_inserter(propertiesFirst), &Member::isProperty);
    return propertiesFirst;
}

std::optional<ShownValue> ReadShownValue(const Member& member, const Object& instance) {
    try {
        ShownValue shown = Show(member.Get(&instance));
        return shown.text.empty() ? std::nullopt : std::optional(std::move(shown));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace QV::DebugPanel
