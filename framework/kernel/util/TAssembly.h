#pragma once

#include "engine/reflect/Type.h"
#include "framework/kernel/Prelude.h"

namespace QV {

/// Finds the program's classes by name.
namespace TAssembly {

/// By its full name, or its name in the framework's namespace; null when there is none. Throws for an empty name.
const Type* GetType(std::string_view typeName);

/// The names of the code modules: all classes are linked into one program.
std::vector<std::string> GetAssemblies();

std::span<const Type* const> GetTypes();
void GetTypes(std::vector<const Type*>* results);

/// Empties the cache of names found.
void Clear();

} // namespace TAssembly

} // namespace QV
