#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/presentation/load/LoadEventArgs.h"

namespace QV {

/// Runs one engine request at a time for a load agent, and reports on it through its events.
class ILoadCommonHelper : public Component {
public:
    Signal<const LoadUpdateEventArgs&> LoadResourceAgentHelperUpdate;
    Signal<const LoadCompleteEventArgs&> LoadResourceAgentHelperLoadComplete;
    Signal<const LoadErrorEventArgs&> LoadResourceAgentHelperError;

    virtual void LoadAssetAsync(const std::string& assetName, const Type& assetType) = 0;
    virtual void LoadSceneAsync(const std::string& sceneName) = 0;
    /// Completes inside the call.
    virtual void LoadAssetAllAsync(const std::string& path, const Type& assetType) = 0;
    /// Forgets the running request.
    virtual void Reset() = 0;
};

} // namespace QV
