#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/containers/LinkedListed.h"
#include "framework/presentation/window/WindowCanvasGroup.h"
#include "framework/presentation/window/WindowForm.h"

namespace QV {

enum class WindowGroupEnum : std::uint8_t { Scene, Persist, TopPersist };

/// A window as the module lists it. The instance stays good as the pool's key when the window has been destroyed.
struct WindowFormInfo {
    Ref<WindowForm> window;
    Ref<SceneObject> instance;
};

/// The open windows of one canvas, newest first. A window may close itself or others while the group updates it.
class WindowGroup {
public:
    using Forms = std::vector<Ref<WindowForm>>;

    explicit WindowGroup(WindowGroupEnum groupEnum) : _groupEnum(groupEnum) {}

    WindowGroupEnum GroupEnum() const { return _groupEnum; }
    /// Made when first needed; that of the scene group again whenever it has gone with its scene.
    WindowCanvasGroup& GroupCanvas();
    void onResolutionChange() const;

    bool Pause() const { return _isPaused; }
    void Pause(bool value);

    int Count() const { return _infos.Count(); }
    Ref<WindowForm> CurrentWindowForm() const;

    bool HasWindowForm(int serialId) const { return bool(GetWindowForm(serialId)); }
    bool HasWindowForm(std::string_view path) const { return bool(GetWindowForm(path)); }
    Ref<WindowForm> GetWindowForm(int serialId) const;
    Ref<WindowForm> GetWindowForm(std::string_view path) const;
    /// The newest of that row that is on screen.
    Ref<WindowForm> GetWindowShowByName(std::string_view windowName) const;
    Forms GetWindowForms(std::string_view path) const;
    Forms GetAllWindowForms() const;
    /// These two refill `results`, and the next two append to it.
    void GetWindowForms(std::string_view path, Forms& results) const;
    void GetAllWindowForms(Forms& results) const { results = GetAllWindowForms(); }
    void InternalGetWindowForms(std::string_view path, Forms& results) const;
    void InternalGetAllWindowForms(Forms& results) const;
    /// Null when the group does not hold the form.
    const WindowFormInfo* GetWindowFormInfo(const WindowForm& windowForm) const;

    void AddWindowForm(WindowForm& windowForm);
    WindowFormInfo RemoveWindowForm(const WindowForm& windowForm);
    /// Moves the windows that were destroyed without a close to `removed`.
    void RemoveDestroyed(LinkedListed<WindowFormInfo>& removed);

    /// Tells each window its place: `Count` for the newest, 1 for the oldest.
    void Refresh() const;
    void Update(float elapseSeconds, float realElapseSeconds);

private:
    using Node = LinkedListNode<WindowFormInfo>;

    int depth() const { return int(_groupEnum) + 1; }
    Node* FindNode(const WindowForm& windowForm) const;
    template <class F> Ref<WindowForm> FindIf(F matches) const;

    WindowGroupEnum _groupEnum;
    bool _isPaused = false;
    LinkedListed<WindowFormInfo> _infos;
    Node* _nextToUpdate = nullptr;
    Ref<WindowCanvasGroup> _canvas;
};

} // namespace QV
