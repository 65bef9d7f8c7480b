#pragma once

#include "engine/reflect/Value.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/Prelude.h"

namespace Engine {
class Text;
class Toggle;
class ToggleGroup;
} // namespace Engine

namespace QV {

/// Small operations on the engine's objects.
namespace EngineExtension {

// A label is set from a language key and up to five format arguments; with more it keeps its text.

/// The target's label, or else its input field.
void SetLabelValue(const Ref<Component>& target, std::string_view sLanguageKey,
                   std::initializer_list<Value> lParams = {});
void setLabelValue(const Ref<Text>& label, std::string_view sLanguageKey, std::initializer_list<Value> lParams = {});
/// Tells whether the target has an input field.
bool SetPlaceHolder(const Ref<Component>& target, std::string_view sLanguageKey,
                    std::initializer_list<Value> lParams = {});
void SetLabelGoldValue(const Ref<Component>& target, std::int64_t iCount);

Ref<Component> GetOrAddComponent(SceneObject& object, const Type& type);
template <class T> Ref<T> GetOrAddComponent(SceneObject& object) {
    const Ref<T> present = object.GetComponent<T>();
    return present ? present : object.AddComponent<T>();
}

void SetLayerRecursively(SceneObject& object, int layer);
/// Hides and settles the entities in the object first.
void DestroyAllChildren(SceneObject& object);
/// False for a template's objects.
bool InScene(const SceneObject& object);
/// The first toggle that is on.
Ref<Toggle> GetActiveTogglesByZero(const ToggleGroup& group);

// Between space and the ground plane.
inline Vec2 ToVector2(Vec3 v) { return {v.x, v.z}; }
inline Vec3 ToVector3(Vec2 v, float y = 0) { return {v.x, y, v.y}; }
/// Turns about the vertical to face a point of the ground.
void LookAt2D(Transform& transform, Vec2 lookAtPoint2D);

/// Sets one coordinate of a transform's vector, or adds to it.
template <Vec3 (Transform::*kGet)() const, void (Transform::*kSet)(Vec3), int kAxis, bool kAdds>
void Adjust(Transform& transform, float amount) {
    Vec3 value = (transform.*kGet)();
    value[kAxis] = amount + (kAdds ? value[kAxis] : 0);
    (transform.*kSet)(value);
}

template <int kAxis, bool kAdds>
inline constexpr auto kPosition = &Adjust<&Transform::position, &Transform::position, kAxis, kAdds>;
template <int kAxis, bool kAdds>
inline constexpr auto kLocalPosition = &Adjust<&Transform::localPosition, &Transform::localPosition, kAxis, kAdds>;
template <int kAxis, bool kAdds>
inline constexpr auto kLocalScale = &Adjust<&Transform::localScale, &Transform::localScale, kAxis, kAdds>;

inline constexpr auto SetPositionX = kPosition<0, false>;
inline constexpr auto SetPositionY = kPosition<1, false>;
inline constexpr auto SetPositionZ = kPosition<2, false>;
inline constexpr auto AddPositionX = kPosition<0, true>;
inline constexpr auto AddPositionY = kPosition<1, true>;
inline constexpr auto AddPositionZ = kPosition<2, true>;
inline constexpr auto SetLocalPositionX = kLocalPosition<0, false>;
inline constexpr auto SetLocalPositionY = kLocalPosition<1, false>;
inline constexpr auto SetLocalPositionZ = kLocalPosition<2, false>;
inline constexpr auto AddLocalPositionX = kLocalPosition<0, true>;
inline constexpr auto AddLocalPositionY = kLocalPosition<1, true>;
inline constexpr auto AddLocalPositionZ = kLocalPosition<2, true>;
inline constexpr auto SetLocalScaleX = kLocalScale<0, false>;
inline constexpr auto SetLocalScaleY = kLocalScale<1, false>;
inline constexpr auto SetLocalScaleZ = kLocalScale<2, false>;
inline constexpr auto AddLocalScaleX = kLocalScale<0, true>;
inline constexpr auto AddLocalScaleY = kLocalScale<1, true>;
inline constexpr auto AddLocalScaleZ = kLocalScale<2, true>;

} // namespace EngineExtension

} // namespace QV
