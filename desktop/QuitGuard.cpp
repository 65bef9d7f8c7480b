/*
 * Decides before each frame whether the game may stop while its save may be failing. A quit during
 * a failure is cancelled and starts a wait; when the patience runs out, the guard either stops or
 * asks in a dialog, whose buttons start a new wait or give up. A store that works again lets the
 * quit through at the next check. The deadline is looked at only in MayStop, so it has to be
 * called on every frame.
 */
#include "desktop/QuitGuard.h"

#include "desktop/Options.h"
#include "engine/platform/Clock.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/dialog/DialogNotifyInfo.h"
#include "framework/presentation/uikit/Ui.h"

#include <fmt/format.h>

namespace Desktop {

using QV::qv;

bool QuitGuard::MayStop(int quitSignal) {
    const std::optional<int> status = _runtime.exitStatus();
    if (status && *status != 0) {
        return true; // The game failed: nothing it would say could help.
    }
    if (_stage == Stage::Playing) {
        // With a working store a quit is granted at once; without a quit the game plays on.
        if (!status || !_store.isFailing()) {
            return status.has_value();
        }
        _isBySignal = quitSignal != 0;
        Wait();
        return false;
    }
    if (!_store.isFailing() || _stage == Stage::Giving) {
        return Stop();
    }
    if (status) {
        // Asked to quit again: while the player is asked, that is the answer.
        _runtime.CancelQuit();
        // Once a signal has asked, the quit keeps counting as one by signal, even if the window
        // asks later.
        _isBySignal = _isBySignal || quitSignal != 0;
        if (_stage == Stage::Asking) {
            return Stop();
        }
    }
    if (_stage == Stage::Waiting && now() >= _giveUpAt) {
        // Nobody may be there to answer a signal, and without the framework there is no dialog.
        if (_isBySignal || !qv::bInitComplete || qv::bExiting()) {
            return Stop();
        }
        Ask();
    }
    return false;
}

std::optional<std::string> QuitGuard::Loss() const {
    if (!_store.isFailing()) {
        return std::nullopt;
    }
    const std::string prefix = fmt::format("{}_", kAppName);
    std::string keys;
    for (const auto& [key, text] : _store.pending()) {
        // The prefix is cut for reading: "Tiptoe_Level" is listed as "Level".
        keys +=
            fmt::format("{}{}", keys.empty() ? "" : ", ", key.starts_with(prefix) ? key.substr(prefix.size()) : key);
    }
    return fmt::format("The latest progress was not saved and is lost: {}.", keys);
}

double QuitGuard::now() const { return _runtime.platform().clock->MonotonicSeconds(); }

void QuitGuard::Wait() {
    // The request has to be withdrawn, or the next check would take it for a second quit.
    _runtime.CancelQuit();
    _stage = Stage::Waiting;
    _giveUpAt = now() + kPatienceSeconds;
}

void QuitGuard::Ask() {
    _stage = Stage::Asking;
    cfg::DialogNotifyInfo info;
    info.SContent = "Latest progress not saved";
    info.SConfirmTxt = "ClickRetry";
    info.FunConfirm = [this] { Wait(); };
    info.SCancelTxt = "ClickQuitAnyway";
    info.FunCancel = [this] { _stage = Stage::Giving; };
    qv::ui::ShowDialogNotify(info);
}

bool QuitGuard::Stop() {
    // The request was withdrawn when the wait began, so it is made again before the loop ends.
    _runtime.Quit();
    return true;
}

} // namespace Desktop
