#pragma once

#include "engine/reflect/Type.h"
#include "framework/kernel/Prelude.h"

namespace QV {

/// A class and a name: the key of object pools and state machines.
class TypeNamePair {
public:
    explicit TypeNamePair(const Engine::Type& type, std::string_view name = "") : _type(&type), _name(name) {}

    const Engine::Type& Type() const { return *_type; }
    const std::string& Name() const { return _name; }

    /// The class's full name, then a dot and the name unless that is empty.
    std::string ToString() const { return _name.empty() ? _type->fullName() : _type->fullName() + "." + _name; }

    bool operator==(const TypeNamePair&) const = default;

private:
    const Engine::Type* _type;
    std::string _name;
};

} // namespace QV

template <> struct std::hash<QV::TypeNamePair> {
    std::size_t operator()(const QV::TypeNamePair& pair) const {
        return std::hash<const void*>{}(&pair.Type()) ^ std::hash<std::string>{}(pair.Name());
    }
};
