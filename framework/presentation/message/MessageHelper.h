#pragma once

#include "framework/kernel/events/TEventArgs.h"

namespace QV {

class MessageCommon;

/// A group of message handlers that is subscribed while it is registered with the message module. Helpers are told
/// apart by class, so each ends in `REFLECTED`.
class MessageHelper : public IReference {
public:
    virtual void AddMessage() = 0;
    virtual void RemoveMessage() = 0;
    void Clear() override { message = nullptr; }

protected:
    MessageCommon* message = nullptr; ///< Set while it is registered.

private:
    friend class MessageCommon;
};

class IMessageWindow {
public:
    virtual ~IMessageWindow() = default;

    /// The first payload is the id of the window's row.
    virtual void onWindow_OnShow(TEventArgs& e) = 0;
    virtual void onWindow_OnHide(TEventArgs& e) = 0;
};

class IMessageSdk {
public:
    virtual ~IMessageSdk() = default;

    virtual void onSDK_InitEnd(TEventArgs& e) = 0;
    virtual void onSDK_EnterGame(int iEnterCount) = 0;
};

} // namespace QV
