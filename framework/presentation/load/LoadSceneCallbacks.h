#pragma once

#include "framework/presentation/load/LoadCallbacks.h"

namespace QV {

using LoadSceneSuccessCallback =
    Delegate<void(const std::string& sceneAssetName, float duration, const Value& userData)>;
using LoadSceneFailureCallback = LoadFailureCallback;
using LoadSceneUpdateCallback = LoadUpdateCallback;
using UnloadSceneSuccessCallback = Delegate<void(const std::string& sceneAssetName, const Value& userData)>;
using UnloadSceneFailureCallback = UnloadSceneSuccessCallback;

/// Whom a scene's load reports to. Only the success callback is required.
class LoadSceneCallbacks {
public:
    explicit LoadSceneCallbacks(QV::LoadSceneSuccessCallback success, QV::LoadSceneFailureCallback failure = nullptr,
                                QV::LoadSceneUpdateCallback update = nullptr)
        : _success(std::move(success)), _failure(std::move(failure)), _update(std::move(update)) {
        if (!_success) {
            throw Error("Load scene success callback is invalid.");
        }
    }
    template <std::same_as<QV::LoadSceneUpdateCallback> Update>
    LoadSceneCallbacks(QV::LoadSceneSuccessCallback success, Update update)
        : LoadSceneCallbacks(std::move(success), nullptr, std::move(update)) {}

    const QV::LoadSceneSuccessCallback& LoadSceneSuccessCallback() const { return _success; }
    const QV::LoadSceneFailureCallback& LoadSceneFailureCallback() const { return _failure; }
    const QV::LoadSceneUpdateCallback& LoadSceneUpdateCallback() const { return _update; }

private:
    QV::LoadSceneSuccessCallback _success;
    QV::LoadSceneFailureCallback _failure;
    QV::LoadSceneUpdateCallback _update;
};

/// Whom a scene's unload reports to. Only the success callback is required.
class UnloadSceneCallbacks {
public:
    explicit UnloadSceneCallbacks(QV::UnloadSceneSuccessCallback success,
                                  QV::UnloadSceneFailureCallback failure = nullptr)
        : _success(std::move(success)), _failure(std::move(failure)) {
        if (!_success) {
            throw Error("Unload scene success callback is invalid.");
        }
    }

    const QV::UnloadSceneSuccessCallback& UnloadSceneSuccessCallback() const { return _success; }
    const QV::UnloadSceneFailureCallback& UnloadSceneFailureCallback() const { return _failure; }

private:
    QV::UnloadSceneSuccessCallback _success;
    QV::UnloadSceneFailureCallback _failure;
};

} // namespace QV
