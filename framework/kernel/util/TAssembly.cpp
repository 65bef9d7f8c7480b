/*
 * Looks up reflected classes by name and remembers the ones found, so that a repeated lookup skips
 * the search.
 */
#include "framework/kernel/util/TAssembly.h"

#include "engine/core/OrderedMap.h"
#include "engine/runtime/Runtime.h"

namespace QV {

namespace {

// Keyed by the name as asked for, so a short and a full name may both lead to one class. Misses
// are not stored and are searched again.
TextMap<const Type*> s_CachedTypes;

} // namespace

const Type* TAssembly::GetType(std::string_view typeName) {
    if (typeName.empty()) {
        throw Error("Type name is invalid.");
    }
    if (const auto cached = s_CachedTypes.find(typeName); cached != s_CachedTypes.end()) {
        return cached->second;
    }
    const Type* type = Type::Find(typeName);
    // The name as given wins; the prefix is tried only after it fails.
    type = type ? type : Type::Find(std::string("QV.").append(typeName));
    if (type) {
        s_CachedTypes.emplace(typeName, type);
    }
    return type;
}

std::vector<std::string> TAssembly::GetAssemblies() { return {Runtime::Get().platform().productName}; }

std::span<const Type* const> TAssembly::GetTypes() { return Type::classes(); }

void TAssembly::GetTypes(std::vector<const Type*>* results) {
    if (!results) {
        throw Error("Results is invalid.");
    }
    // Replaces what the vector held instead of appending.
    results->assign(GetTypes().begin(), GetTypes().end());
}

void TAssembly::Clear() { s_CachedTypes.clear(); }

} // namespace QV
