/*
 * Carries the outcome and progress of scene loading and unloading from SceneCommon to the
 * listeners of its signals. Accessors read the fields by position, so a record's template
 * arguments, its accessors and the arguments given to Create have to keep the same order.
 */
#pragma once

#include "framework/kernel/events/RecordEventArgs.h"

namespace QV {

class LoadSceneSuccessEventArgs final : public RecordEventArgs<LoadSceneSuccessEventArgs, std::string, float, Value> {
public:
    // The address under which the scene module keeps the scene.
    const std::string& SceneAssetName() const { return field<0>(); }
    float Duration() const { return field<1>(); }
    const Value& UserData() const { return field<2>(); }
};

class LoadSceneFailureEventArgs final
    : public RecordEventArgs<LoadSceneFailureEventArgs, std::string, std::string, Value> {
public:
    const std::string& SceneAssetName() const { return field<0>(); }
    // The full text put together by the scene module, with address and status, not the loader's
    // bare message.
    const std::string& ErrorMessage() const { return field<1>(); }
    const Value& UserData() const { return field<2>(); }
};

class LoadSceneUpdateEventArgs final : public RecordEventArgs<LoadSceneUpdateEventArgs, std::string, float, Value> {
public:
    const std::string& SceneAssetName() const { return field<0>(); }
    float Progress() const { return field<1>(); }
    const Value& UserData() const { return field<2>(); }
};

class UnloadSceneSuccessEventArgs final : public RecordEventArgs<UnloadSceneSuccessEventArgs, std::string, Value> {
public:
    const std::string& SceneAssetName() const { return field<0>(); }
    const Value& UserData() const { return field<1>(); }
};

class UnloadSceneFailureEventArgs final : public RecordEventArgs<UnloadSceneFailureEventArgs, std::string, Value> {
public:
    const std::string& SceneAssetName() const { return field<0>(); }
    const Value& UserData() const { return field<1>(); }
};

} // namespace QV
