#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/pools/IObjectPool.h"
#include "framework/presentation/load/InstanceObject.h"
#include "framework/presentation/load/LoadCallbacks.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "framework/presentation/window/WindowGroup.h"

namespace QV {

/// The window module. A closed window is recycled at the start of the next update, never during its close.
class WindowCommon final : public ModuleAbstract, public IWindowCommon {
public:
    WindowCommon();

    WindowCanvasGroup& SceneGroupCanvas() override { return GroupOf(WindowGroupEnum::Scene).GroupCanvas(); }
    WindowCanvasGroup& PersistCanvas() { return GroupOf(WindowGroupEnum::Persist).GroupCanvas(); }
    WindowCanvasGroup& TopPersistCanvas() { return GroupOf(WindowGroupEnum::TopPersist).GroupCanvas(); }

    /// Whether two rows share a group and an order, so that the order of opening has to sort windows too.
    bool orderRepeat() const { return _orderRepeat; }

    int winPool_Capacity() const override { return _instancePool->Capacity(); }
    void winPool_Capacity(int value) override { _instancePool->Capacity(value); }
    float winPool_AutoReleaseInterval() const override { return _instancePool->AutoReleaseInterval(); }
    void winPool_AutoReleaseInterval(float value) override { _instancePool->AutoReleaseInterval(value); }

    const cfg::WindowTable* GetWindowConfig(std::string_view sWinName) const override;
    Ref<IWindowForm> GetWindowForm(int serialId) const override;
    Ref<IWindowForm> GetWindowForm(std::string_view path) const override;
    Ref<IWindowForm> GetShowWindow(std::string_view windowName) const override;
    /// Top group first, or else the scene group's alone; each group newest first.
    std::vector<Ref<IWindowForm>> GetAllLoadedWindowForms(bool bAll) const;
    bool HasWindow(int serialId) const { return bool(GetWindowForm(serialId)); }
    bool IsLoadingWindow(int serialId) const;
    bool IsLoadingWindow(std::string_view sPath) const;

    int ShowWindow(std::string_view sWinName, const Value& userData = {}, const Value& otherData = {}) override;

    void HideWindow(int iSerialId, const Value& userData = {}) override;
    void HideWindow(std::string_view sWinName, const Value& userData = {}, bool bDestroy = false) override;
    void HideWindow(const Ref<IWindowForm>& windowForm, const Value& userData = {}, bool bDestroy = false) override;
    void CloseAllLoadingWindowForms() override;
    void CloseAllLoadedWindowForms(const Value& userData, bool bAll);
    /// Puts an instance on the group's canvas and gives its form.
    static Ref<WindowForm> CreateWindow(const Ref<SceneObject>& instance, WindowGroup& windowGroup);

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    /// One request to open a window, kept while its template loads; a cancelled one until its answer has come.
    struct ShowWindowInfo {
        int serialId = 0;
        const cfg::WindowTable* row = nullptr;
        Value userData;
        Value otherData;
        bool isCancelled = false;
    };

    WindowGroup& GroupOf(WindowGroupEnum group) { return _groups.at(std::size_t(group)); }
    WindowGroup& GroupOf(const cfg::WindowTable& row);
    template <class F> Ref<IWindowForm> FindInGroups(F find) const;
    template <class F> ShowWindowInfo* FindLoading(F matches) const;
    ShowWindowInfo* FindLoading(int serialId) const;
    ShowWindowInfo* FindLoading(std::string_view path) const;
    void CheckOrders();
    void Recycle(const WindowFormInfo& info);
    void FlushRecycleQueue();
    void onSceneActiveChanged(const TEventArgs& e);
    void onResolutionChange(const TEventArgs& e);

    // WindowCommonShow.cpp
    /// The serial id of the one instance, if it is loading or open; an open one is shown again.
    std::optional<int> ShowAgain(const cfg::WindowTable& row, const Value& userData);
    LinkedListNode<ShowWindowInfo>* FindLoad(const Value& serialId) const;
    void OnLoadSuccess(const std::string& path, const std::shared_ptr<Asset>& asset, float duration,
                       const Value& serialId);
    void OnLoadFailure(const std::string& path, Enums::LoadStatus status, const std::string& error,
                       const Value& serialId);
    void OnLoadUpdate(const std::string& path, float progress, const Value& serialId);
    void InternalShowWindow(const ShowWindowInfo& request, const Ref<SceneObject>& instance, bool isNewInstance,
                            float duration);
    void Open(const ShowWindowInfo& request, const Ref<SceneObject>& instance, bool isNewInstance, float duration);

    std::array<cfg::WindowTable, 2> _builtInRows;
    std::array<WindowGroup, 3> _groups{WindowGroup(WindowGroupEnum::Scene), WindowGroup(WindowGroupEnum::Persist),
                                       WindowGroup(WindowGroupEnum::TopPersist)};
    LinkedListed<ShowWindowInfo> _loads;
    LinkedListed<WindowFormInfo> _recycleQueue;
    IObjectPool<InstanceObject> _instancePool;
    int _lastSerialId = 0;
    bool _orderRepeat = false;

    REFLECTED
};

} // namespace QV
