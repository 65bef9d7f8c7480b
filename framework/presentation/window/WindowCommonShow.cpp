/*
 * Opens windows by name: it finds the table row, reuses a loading or open window where the row
 * asks for a single one, and otherwise takes a pooled instance or loads the template. A pooled
 * instance is opened within the call, while a load parks its request in `_loads` until a load
 * callback finds it again by serial id. Both ways meet in `InternalShowWindow`, which turns a
 * failed opening into an event when someone listens. A request holds a pointer to its table row,
 * so the row must outlive the load.
 */
#include "engine/scene/Template.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/presentation/load/ILoadCommon.h"
#include "framework/presentation/message/MessageCommon.h"
#include "framework/presentation/window/WindowCommon.h"
#include "framework/presentation/window/WindowLogic.h"

#include <fmt/format.h>

namespace QV {

// Returns the serial id at once; when a load was needed, the window does not exist yet and may
// still fail.
int WindowCommon::ShowWindow(std::string_view sWinName, const Value& userData, const Value& otherData) {
    qv::log().Dev("ShowWindow {0}", sWinName);
    const cfg::WindowTable* row = GetWindowConfig(sWinName);
    if (!row) {
        throw Error(fmt::format("QV.WindowCommonShowWindow sWinName:{} No Tableinfo", sWinName));
    }
    GroupOf(*row); // Refuses a row that names no group.
    // With `more` at 0 a row has one window at a time; with another value each call goes on to a
    // further window.
    if (const std::optional<int> shown = row->more == 0 ? ShowAgain(*row, userData) : std::nullopt) {
        return *shown;
    }
    const ShowWindowInfo request{++_lastSerialId, row, userData, otherData};
    if (const Ref<SceneObject> instance = InstanceObject::Spawn(_instancePool, row->path)) {
        InternalShowWindow(request, instance, false, 0);
        return request.serialId;
    }
    const LoadCallbacks callbacks({this, &WindowCommon::OnLoadSuccess}, {this, &WindowCommon::OnLoadFailure},
                                  {this, &WindowCommon::OnLoadUpdate});
    // The serial id travels through the load as user data, and the callbacks look the request up
    // by it. The request is listed after this call, so an answer given from within it would find
    // nothing and throw.
    qv::load().LoadAssetAsync<Template>(row->path, callbacks, request.serialId);
    // The load module logs an empty path and never answers.
    if (!row->path.empty()) {
        _loads.AddLast(request);
    }
    return request.serialId;
}

// Gives the serial id of the row's loading or open window, or nothing when there is neither. A
// loading window keeps the data of its first request. An open one gets `OnOpen` again with the new
// data, without a close in between, and keeps its serial id and its place in the group.
std::optional<int> WindowCommon::ShowAgain(const cfg::WindowTable& row, const Value& userData) {
    if (const ShowWindowInfo* loading = FindLoading(std::string_view(row.path))) {
        qv::log().Dev("two ShowWindow0:QV.WindowCommon");
        return loading->serialId;
    }
    const Ref<IWindowForm> form = GetWindowForm(row.path);
    if (!form) {
        return std::nullopt;
    }
    const int serialId = form->SerialId();
    form->OnOpen(userData);
    GroupOf(row).Refresh();
    return serialId;
}

// Throws when no request carries the id, so a load may be taken out just once, by its success or
// by its failure.
LinkedListNode<WindowCommon::ShowWindowInfo>* WindowCommon::FindLoad(const Value& serialId) const {
    for (auto* node = _loads.First(); node; node = node->Next()) {
        if (node->Value().serialId == serialId.As<int>()) {
            return node;
        }
    }
    throw Error("Show Window info is invalid.");
}

void WindowCommon::OnLoadSuccess(const std::string& path, const std::shared_ptr<Asset>& asset, float duration,
                                 const Value& serialId) {
    // Taken out before the opening can throw, so that a failure leaves no stale request in the
    // list.
    ShowWindowInfo request = _loads.Take(FindLoad(serialId));
    request.isCancelled = request.isCancelled || qv::bExiting(); // Its view would never be bound.
    Ref<SceneObject> instance;
    // An asset of another type leaves `instance` null. Unless cancelled, the request still goes on
    // to `CreateWindow`, which throws and so has the failure reported.
    if (const auto* prefab = dynamic_cast<const Template*>(asset.get()); prefab && !request.isCancelled) {
        instance = prefab->Instantiate(GroupOf(*request.row).GroupCanvas().transform());
        // The pool must know the instance before it opens, because `Open` hands it back with
        // `UnspawnStrong` when it got no logic.
        _instancePool.Register(InstanceObject::Create(path, asset, instance), true);
    } else {
        qv::load().UnloadAsset(asset);
    }
    if (!request.isCancelled) {
        InternalShowWindow(request, instance, true, duration);
    }
}

void WindowCommon::OnLoadFailure(const std::string& path, Enums::LoadStatus status, const std::string& error,
                                 const Value& serialId) {
    const ShowWindowInfo request = _loads.Take(FindLoad(serialId));
    if (request.isCancelled) {
        return;
    }
    const std::string text = fmt::format("Load Window form failure, asset name '{}', status '{}', error message '{}'.",
                                         path, EnumName(status), error);
    // Without a listener the failure is thrown, so that it does not pass unnoticed.
    if (OpenUIFormFailure.empty()) {
        throw Error(text);
    }
    OpenUIFormFailure.Invoke(*ShowWindowFailureEventArgs::Create(request.serialId, path, text, request.userData));
}

void WindowCommon::OnLoadUpdate(const std::string& path, float progress, const Value& serialId) {
    if (!OpenUIFormUpdate.empty()) {
        const ShowWindowInfo& request = FindLoad(serialId)->Value();
        OpenUIFormUpdate.Invoke(*ShowWindowUpdateEventArgs::Create(request.serialId, path, progress, request.userData));
    }
}

void WindowCommon::InternalShowWindow(const ShowWindowInfo& request, const Ref<SceneObject>& instance,
                                      bool isNewInstance, float duration) {
    // Without a listener the error goes on to the caller: that of `ShowWindow` for a pooled
    // instance, that of the load callback for a new one.
    try {
        Open(request, instance, isNewInstance, duration);
    } catch (const std::exception& error) {
        if (OpenUIFormFailure.empty()) {
            throw;
        }
        OpenUIFormFailure.Invoke(
            *ShowWindowFailureEventArgs::Create(request.serialId, request.row->path, error.what(), request.userData));
    }
}

void WindowCommon::Open(const ShowWindowInfo& request, const Ref<SceneObject>& instance, bool isNewInstance,
                        float duration) {
    WindowGroup& group = GroupOf(*request.row);
    const Ref<WindowForm> form = CreateWindow(instance, group);
    // Set before `OnInit`, which hands it on to a newly attached logic.
    form->OtherData(request.otherData);
    form->OnInit(request.serialId, *request.row, isNewInstance, request.userData);
    if (!form->Logic()) {
        _instancePool->UnspawnStrong(instance);
        throw Error(fmt::format("Window form'{}' can not get Window formlogic.", request.row->path));
    }
    // Listed before `OnOpen`, since the window may ask to be closed while it opens and
    // `RemoveWindowForm` throws for a form that the group does not hold.
    group.AddWindowForm(*form);
    form->OnOpen(request.userData);
    group.Refresh();
    qv::message().EventNow(MessageEventType::Window_OnShow, request.row->id);
    if (!OpenUIFormSuccess.empty()) {
        OpenUIFormSuccess.Invoke(*ShowWindowSuccessEventArgs::Create(form, duration, request.userData));
    }
}

Ref<WindowForm> WindowCommon::CreateWindow(const Ref<SceneObject>& instance, WindowGroup& windowGroup) {
    if (!instance) {
        qv::log().Error("Window form instance is invalid.");
        throw Error("Can not create Window in WindowCommon.CreateWindow");
    }
    instance->transform().SetParent(windowGroup.GroupCanvas().transform(), false);
    // Windows of equal sorting order lie in the order they were opened, pooled or not.
    instance->transform().SetAsLastSibling();
    // A pooled instance may come back scaled or moved by its last use.
    instance->transform().localScale(Vec3(1));
    instance->transform().localPosition(Vec3(0));
    return EngineExtension::GetOrAddComponent<WindowForm>(*instance);
}

} // namespace QV
