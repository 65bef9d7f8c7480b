#pragma once

#include "framework/presentation/message/MessageHelper.h"

namespace QV {

/// Reports each opening and closing of a window to analytics, and the first of each once more under an id of its own.
class MobClickHelper final : public MessageHelper, public IMessageWindow {
public:
    void AddMessage() override;
    void RemoveMessage() override;
    void onWindow_OnShow(TEventArgs& e) override;
    void onWindow_OnHide(TEventArgs& e) override;

    REFLECTED
};

} // namespace QV
