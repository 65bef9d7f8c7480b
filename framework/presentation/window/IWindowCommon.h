#pragma once

#include "engine/core/Signal.h"
#include "framework/kernel/Prelude.h"
#include "framework/presentation/window/WindowCanvasGroup.h"
#include "framework/presentation/window/WindowEventArgs.h"

namespace QV {

/// Opens the rows of the window table by name, stacks them by group and order, and pools closed ones.
class IWindowCommon {
public:
    virtual ~IWindowCommon() = default;

    /// A failure that nobody listens to is thrown.
    Signal<const ShowWindowSuccessEventArgs&> OpenUIFormSuccess;
    Signal<const ShowWindowFailureEventArgs&> OpenUIFormFailure;
    Signal<const ShowWindowUpdateEventArgs&> OpenUIFormUpdate;
    Signal<const HideWindowCompleteEventArgs&> CloseUIFormComplete;

    virtual WindowCanvasGroup& SceneGroupCanvas() = 0;

    virtual int winPool_Capacity() const = 0;
    virtual void winPool_Capacity(int value) = 0;
    virtual float winPool_AutoReleaseInterval() const = 0;
    virtual void winPool_AutoReleaseInterval(float value) = 0;

    /// Null when the table has no such row.
    virtual const cfg::WindowTable* GetWindowConfig(std::string_view sWinName) const = 0;

    /// Opens a pooled instance inside the call, or else a new one once its template has loaded. A window that allows
    /// one instance and is open already is shown again. Gives the serial id; throws for an unknown name.
    virtual int ShowWindow(std::string_view sWinName, const Value& userData = {}, const Value& otherData = {}) = 0;

    virtual Ref<IWindowForm> GetWindowForm(int serialId) const = 0;
    virtual Ref<IWindowForm> GetWindowForm(std::string_view path) const = 0;
    /// The newest window of that name that is on screen.
    virtual Ref<IWindowForm> GetShowWindow(std::string_view windowName) const = 0;

    /// These close at once, without a popup's fade. By id or by name, a load in flight is cancelled instead.
    virtual void HideWindow(int iSerialId, const Value& userData = {}) = 0;
    virtual void HideWindow(std::string_view sWinName, const Value& userData = {}, bool bDestroy = false) = 0;
    virtual void HideWindow(const Ref<IWindowForm>& windowForm, const Value& userData = {}, bool bDestroy = false) = 0;

    virtual void CloseAllLoadingWindowForms() = 0;
};

} // namespace QV
