/*
 * Gives a state machine's named data one untyped face, through `Engine::Value`, and a typed one
 * for each `T`. `VariableOf` objects come from the reference pool, so `Create` fills a recycled
 * one and `Clear` blanks it.
 */
#pragma once

#include "engine/reflect/Value.h"
#include "framework/kernel/pools/ReferencePool.h"

namespace QV {

/// A pooled value that a state machine keeps under a name.
class Variable : public IReference {
public:
    virtual const Engine::Type& Type() const = 0;
    virtual Engine::Value GetValue() const = 0;
    /// Throws for a value of another type.
    virtual void SetValue(const Engine::Value& value) = 0;
};

template <class T> class VariableOf : public Variable {
public:
    static Pooled<VariableOf> Create(T value) {
        auto variable = ReferencePool::Acquire<VariableOf>();
        variable->Value(std::move(value));
        return variable;
    }

    const T& Value() const { return _value; }
    void Value(T value) { _value = std::move(value); }

    const Engine::Type& Type() const override { return TypeOf<T>(); }
    Engine::Value GetValue() const override { return _value; }
    void SetValue(const Engine::Value& value) override { _value = value.As<T>(); }
    // Assigning a fresh `T` also drops what the old value held, so an idle variable in the pool
    // keeps nothing alive.
    void Clear() override { _value = T(); }

    std::string ToString() const override {
        const Engine::Value value = GetValue();
        // Both an empty value and an object reference that points to nothing print as "<Null>".
        return value.empty() || (value.isObject() && !value.object()) ? "<Null>" : value.ToString();
    }

private:
    T _value{};
};

} // namespace QV
