/*
 * Finds, closes and recycles windows across three groups, a list of loads in flight and a pool of
 * instances. Closing takes the form out of its group, calls OnClose, tells the listeners and
 * queues the instance, which the next Update hands back to the pool before it updates the groups;
 * with bDestroy it is handed back at once. A load in flight is only marked as cancelled, and
 * lookups pass over it from then on.
 */
#include "framework/presentation/window/WindowCommon.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/pools/IObjectPoolManager.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TFunc.h"
#include "framework/presentation/message/MessageCommon.h"
#include "framework/presentation/message/MobClickHelper.h"
#include "framework/presentation/scene/SceneActiveChangedEventArgs.h"

#include <fmt/format.h>

#include <map>

namespace QV {

REFLECT(WindowCommon, ModuleAbstract, orderRepeat, winPool_Capacity, winPool_AutoReleaseInterval, SceneGroupCanvas,
        PersistCanvas, TopPersistCanvas, GetWindowConfig, GetWindowForm, GetShowWindow, GetAllLoadedWindowForms,
        HasWindow, IsLoadingWindow, ShowWindow, HideWindow, CloseAllLoadingWindowForms, CloseAllLoadedWindowForms)

namespace {

constexpr InstanceObject::PoolLimits kLimits{120, 20};
constexpr InstanceObject::PoolLimits kDeveloperLimits{5, 1};

// The id also serves as class name and as the end of the path, so "QVTip" gives
// "prefab/module/common/QVTip". Fields not set here keep the defaults of the row.
cfg::WindowTable BuiltInRow(const std::string& id, int order) {
    cfg::WindowTable row;
    row.id = id;
    row.more = 1;
    row.customClassName = id;
    row.order = order;
    row.path = "prefab/module/common/" + id;
    return row;
}

// The manager may not exist yet, hence the null test; until it is initialised, the two event
// handlers below do nothing.
bool IsManagerInitialised() {
    const auto manager = qv::manager();
    return manager && manager->bInitialized;
}

} // namespace

IWindowCommon& qv::window() { return ModuleEntry::GetModule<IWindowCommon>(); }

// Goes from the scene group upward and stops at the first hit, so a scene window wins over a
// persistent one with the same path. `find` gives null for a group without a match.
template <class F> Ref<IWindowForm> WindowCommon::FindInGroups(F find) const {
    for (const WindowGroup& group : _groups) {
        if (const Ref<IWindowForm> form = find(group)) {
            return form;
        }
    }
    return nullptr;
}

// A cancelled load counts as absent, so its path can be asked for anew while the old answer is
// still due. The pointer leads into the list and holds only while the entry stays there.
template <class F> WindowCommon::ShowWindowInfo* WindowCommon::FindLoading(F matches) const {
    const auto found =
        std::ranges::find_if(_loads, [&](const ShowWindowInfo& each) { return !each.isCancelled && matches(each); });
    return found == _loads.end() ? nullptr : &*found;
}

WindowCommon::WindowCommon()
    : _builtInRows{BuiltInRow("QVTip", 999), BuiltInRow("DialogNotify", 998)},
      _instancePool(InstanceObject::CreatePool("UI Instance Pool", kLimits, kDeveloperLimits)) {
    if (TFunc::IsEditor()) {
        CheckOrders();
    }
    PersistCanvas();
    TopPersistCanvas();
    // Shutdown must pass the same pairs of object and method to Off.
    qv::events().On(SceneActiveChangedEventArgs::EventId, {this, &WindowCommon::onSceneActiveChanged});
    qv::events().On(EnumEventType::Resolution_Change, {this, &WindowCommon::onResolutionChange});
    qv::message().RegisterEvent(std::make_shared<MobClickHelper>());
    bInitEnd = true;
}

const cfg::WindowTable* WindowCommon::GetWindowConfig(std::string_view sWinName) const {
    // An empty name throws, while an unknown one gives null.
    if (sWinName.empty()) {
        constexpr const char* kText = "QV.window.ShowWindow param sWinName is null";
        qv::log().Error(kText);
        throw Error(kText);
    }
    const cfg::WindowTable* row = qv::config().tables().TbWindow().GetOrDefault(sWinName).get();
    const auto builtIn = std::ranges::find(_builtInRows, sWinName, &cfg::WindowTable::id);
    // A table row takes precedence over a built-in row of the same id.
    return row || builtIn == _builtInRows.end() ? row : &*builtIn;
}

Ref<IWindowForm> WindowCommon::GetWindowForm(int serialId) const {
    return FindInGroups([&](const WindowGroup& group) { return group.GetWindowForm(serialId); });
}

Ref<IWindowForm> WindowCommon::GetWindowForm(std::string_view path) const {
    return FindInGroups([&](const WindowGroup& group) { return group.GetWindowForm(path); });
}

Ref<IWindowForm> WindowCommon::GetShowWindow(std::string_view windowName) const {
    return FindInGroups([&](const WindowGroup& group) { return group.GetWindowShowByName(windowName); });
}

std::vector<Ref<IWindowForm>> WindowCommon::GetAllLoadedWindowForms(bool bAll) const {
    std::vector<Ref<IWindowForm>> forms;
    // Counts down from the top group: indexes 2, 1, 0 with bAll, and otherwise index 0 alone, the
    // scene group.
    for (std::size_t count = bAll ? _groups.size() : 1; count > 0; --count) {
        _groups.at(count - 1).InternalGetAllWindowForms(forms);
    }
    return forms;
}

bool WindowCommon::IsLoadingWindow(int serialId) const { return FindLoading(serialId) != nullptr; }

bool WindowCommon::IsLoadingWindow(std::string_view sPath) const { return FindLoading(sPath) != nullptr; }

void WindowCommon::HideWindow(int iSerialId, const Value& userData) {
    if (ShowWindowInfo* loading = FindLoading(iSerialId)) {
        loading->isCancelled = true;
    } else if (const Ref<IWindowForm> form = GetWindowForm(iSerialId)) {
        HideWindow(form, userData);
    } else {
        throw Error(fmt::format("Can not find Window form '{}'.", iSerialId));
    }
}

// Loads and forms are matched by path, so the name is first turned into its row. A load in flight
// is cancelled ahead of an open window of the same path, and one call closes one window at most.
// Unlike the overload by id, finding nothing is logged and not thrown.
void WindowCommon::HideWindow(std::string_view sWinName, const Value& userData, bool bDestroy) {
    const cfg::WindowTable* row = GetWindowConfig(sWinName);
    if (!row) {
        qv::log().Error(fmt::format("QV.WindowCommonHideWindow sWinName:{} No Tableinfo", sWinName));
    } else if (ShowWindowInfo* loading = FindLoading(std::string_view(row->path))) {
        loading->isCancelled = true;
        qv::log().Dev("HideWindow  IsLoadingWindow sWinName:{0} Path:{1} iSerialId:{2}", sWinName, row->path,
                      loading->serialId);
    } else if (const Ref<IWindowForm> form = GetWindowForm(row->path)) {
        HideWindow(form, userData, bDestroy);
    } else {
        qv::log().Warning("QV.window HideWindow Window form is invalid.");
    }
}

void WindowCommon::HideWindow(const Ref<IWindowForm>& windowForm, const Value& userData, bool bDestroy) {
    if (!windowForm) {
        throw Error("Window form is invalid.");
    }
    WindowForm& form = *windowForm;
    // Throws for a row with a bad group before anything has changed.
    WindowGroup& group = GroupOf(form.TableData());
    // Leaves the group before OnClose, so code called from there on no longer finds the window by
    // lookup. The info keeps the instance for recycling.
    const WindowFormInfo info = group.RemoveWindowForm(form);
    form.OnClose(userData);
    group.Refresh();
    // Whatever a listener throws, the instance goes back to its pool.
    Guard([&] {
        qv::message().EventNow(MessageEventType::Window_OnHide, form.TableData().id, bDestroy);
        if (!CloseUIFormComplete.empty()) {
            CloseUIFormComplete.Invoke(*HideWindowCompleteEventArgs::Create(form.SerialId(), form.Path(), userData));
        }
    });
    if (bDestroy) {
        // Set before Recycle, so that the form's own methods called there can see it.
        form.bDestroy = true;
        Recycle(info);
    } else {
        // Waits for the next flush, so the instance is not handed back while code further up the
        // call may still be using it.
        _recycleQueue.AddLast(info);
    }
}

void WindowCommon::CloseAllLoadingWindowForms() {
    for (ShowWindowInfo& loading : _loads) {
        // The entry stays in the list, because the answer to its load is still to come.
        loading.isCancelled = true;
    }
}

void WindowCommon::CloseAllLoadedWindowForms(const Value& userData, bool bAll) {
    for (const Ref<IWindowForm>& form : GetAllLoadedWindowForms(bAll)) {
        // The list is a copy, and closing one window can close others through OnClose or a
        // listener, so each is looked up again first.
        if (form && HasWindow(form->SerialId())) {
            HideWindow(form, userData);
        }
    }
}

void WindowCommon::Update(float elapseSeconds, float realElapseSeconds) {
    // Runs ahead of the groups, so a window closed during their update waits for the next one.
    FlushRecycleQueue();
    for (WindowGroup& group : _groups) {
        group.Update(elapseSeconds, realElapseSeconds);
    }
}

void WindowCommon::Shutdown() {
    // Windows close while the pool still exists. The queue they fill is then cleared without a
    // flush, as the pool itself is destroyed last.
    CloseAllLoadedWindowForms({}, true);
    CloseAllLoadingWindowForms();
    qv::events().Off(SceneActiveChangedEventArgs::EventId, {this, &WindowCommon::onSceneActiveChanged});
    qv::events().Off(EnumEventType::Resolution_Change, {this, &WindowCommon::onResolutionChange});
    _recycleQueue.Clear();
    ModuleEntry::GetModule<IObjectPoolManager>().DestroyObjectPool(_instancePool);
}

WindowGroup& WindowCommon::GroupOf(const cfg::WindowTable& row) {
    // The type is the index of the group, so 0 to 2 are valid. It is tested before the cast to the
    // enum.
    if (row.type < 0 || row.type >= std::ssize(_groups)) {
        throw Error("UI group is invalid.");
    }
    return GroupOf(WindowGroupEnum(row.type));
}

WindowCommon::ShowWindowInfo* WindowCommon::FindLoading(int serialId) const {
    return FindLoading([&](const ShowWindowInfo& each) { return each.serialId == serialId; });
}

WindowCommon::ShowWindowInfo* WindowCommon::FindLoading(std::string_view path) const {
    if (path.empty()) {
        throw Error("UI form asset name is invalid.");
    }
    return FindLoading([&](const ShowWindowInfo& each) { return each.row->path == path; });
}

void WindowCommon::CheckOrders() {
    std::map<std::pair<int, int>, std::string> firstIds;
    const auto check = [&](const cfg::WindowTable& row) {
        // emplace keeps the first id for a pair of group and order and gives that entry back
        // either way. If A and B both have group 0 and order 5, B gets the id of A and is
        // reported.
        const std::string& firstId = firstIds.emplace(std::pair(row.type, row.order), row.id).first->second;
        // The second test passes over a row that is not in effect, such as a built-in one replaced
        // by the table.
        if (firstId != row.id && GetWindowConfig(row.id) == &row) {
            qv::log().Warning(
                fmt::format("window表中{}的order和{}的order重复 , 可能导致显示顺序问题请修复", row.id, firstId));
            _orderRepeat = true;
        }
    };
    for (const auto& row : qv::config().tables().TbWindow().DataList()) {
        check(*row);
    }
    std::ranges::for_each(_builtInRows, check);
}

void WindowCommon::Recycle(const WindowFormInfo& info) {
    if (info.window) {
        info.window->OnRecycle();
    }
    // OnRecycle has run by now, so the form answers in its recycled state. An entry without a form
    // takes the strong way too.
    if (!info.window || info.window->IsReleaseByRecycle()) {
        _instancePool->UnspawnStrong(info.instance);
    } else {
        _instancePool->Unspawn(info.instance);
    }
}

void WindowCommon::FlushRecycleQueue() {
    // The groups get the queue first, so that whatever they add to it is recycled in this same
    // flush.
    for (WindowGroup& group : _groups) {
        group.RemoveDestroyed(_recycleQueue);
    }
    while (auto* oldest = _recycleQueue.First()) {
        // Taken off the list before it is recycled, so a flush started from OnRecycle cannot meet
        // the same entry twice.
        Recycle(_recycleQueue.Take(oldest));
    }
}

void WindowCommon::onSceneActiveChanged(const TEventArgs&) {
    if (IsManagerInitialised()) {
        // Closes the scene group only; the persistent groups outlive a change of scene.
        CloseAllLoadedWindowForms({}, false);
        // Flushes now and not at the next update, because ReleaseAllUnused can only release
        // instances that have already been handed back.
        FlushRecycleQueue();
        _instancePool->ReleaseAllUnused();
    }
}

void WindowCommon::onResolutionChange(const TEventArgs&) {
    if (IsManagerInitialised()) {
        std::ranges::for_each(_groups, &WindowGroup::onResolutionChange);
    }
}

} // namespace QV
