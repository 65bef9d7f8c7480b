#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Routine.h"

#include <string_view>

namespace Engine {

class SceneObject;
class Transform;

/// A piece of behaviour or data that a scene object owns. A constructor only sets defaults: the component gets its
/// object afterwards, and a template's values before `OnCreate`.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& sceneObject() const { return *_sceneObject; }
    Transform& transform() const { return **_transform; }
    const std::string& name() const; ///< The scene object's.

    bool enabled() const { return _enabled; }
    void enabled(bool value);
    /// Whether the component is between `OnEnable` and `OnDisable`.
    bool isActiveAndEnabled() const { return _isLive; }

    /// Destroys the component at the end of the frame; harmless twice.
    void Destroy();
    /// Whether the component or its object waits for its destruction.
    bool isDestroyed() const;

    /// Shorthands for the scene object's; defined in SceneObject.h.
    template <class T> Ref<T> GetComponent() const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInParent() const;

    /// Runs the routine's first step now. It ends when stopped or when the object is deactivated or destroyed.
    /// On an inactive object this logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle) { handle.Stop(); }
    void StopAllRoutines();

    /// Calls `action` after `delay` game seconds, and then every `period` if that is positive. Delayed calls go on
    /// while the object is inactive; only `CancelInvoke` and destruction end them.
    void Invoke(Action action, float delay, float period = 0);
    void CancelInvoke(const Action& action);
    void CancelInvoke();

    /// As in "Door (Game.DoorView)".
    std::string ToString() const override;

    /// Once a template has set its values: puts the numbers that make no sense back to their defaults, naming each
    /// under `where` (see `KeepSensible`).
    virtual void CheckValues(std::string_view /*where*/) {}

protected:
    /// Once, when the object is first active, whether the component is enabled or not. Parents come before their
    /// children, so a component can be used by others before this has run.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything destroyed in the same frame is still there.
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    /// While enabled: the object, or one of its ancestors, has got another parent.
    virtual void OnParentChanged() {}
    /// While enabled: a child has come, gone or changed its place among its siblings.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Scheduler;

    // The per-frame hooks. Their defaults take the component off that hook's list, so that only overrides cost time.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the current state calls for.
    void Synchronize();
    void RunDestruction();

    enum class Life : std::uint8_t { New, Creating, Created, Ended };

    SceneObject* _sceneObject = nullptr;
    Transform* const* _transform = nullptr; // The object's own pointer, which changes when its transform is replaced.
    Life _life = Life::New;
    bool _enabled = true;
    bool _isLive = false;
    bool _hasStarted = false;
    bool _isDestroyed = false;
    std::uint8_t _unusedHooks = 0; // Bit sets over `Scheduler::Hook`.
    std::uint8_t _listedHooks = 0;
    int _routineCount = 0;

    REFLECTED
};

} // namespace Engine
