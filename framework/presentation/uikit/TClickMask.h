#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/Prelude.h"
#include "framework/presentation/uikit/Ui.h"

#include <optional>

namespace QV {

/// Overlays that lie above every window and swallow all clicks, with or without a hint.
class qv::ui::TClickMask {
public:
    static TClickMask& Instance();

    /// Shows a new overlay for `duration` real seconds, or without one until it is removed.
    Ref<SceneObject> DisableGlobalClick(float duration, Color color, const std::optional<std::string>& content = {},
                                        int iOrder = 0, const Ref<Transform>& parent = nullptr);
    /// Removes an overlay; harmless when it is gone.
    void EnableGlobalClick(const Ref<SceneObject>& go);
    void EnableGlobalClickAll();
    /// A click on the overlay runs `callBack` and removes it.
    void AddClickHide(const Ref<SceneObject>& go, const Action& callBack = nullptr);

    /// Whether no overlay is shown.
    bool bIsGlobalClickEnable() const;

private:
    Routine CountDown(Ref<SceneObject> go, float duration);

    std::vector<Ref<SceneObject>> _lCanvasNode;
};

} // namespace QV
