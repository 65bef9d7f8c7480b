/*
 * Reports the showing and hiding of windows to analytics. The message module's events reach the
 * two handlers, which differ in the pair of ids they hand to Report. Subscribing and unsubscribing
 * go through `message`, so both need the helper to be registered.
 */
#include "framework/presentation/message/MobClickHelper.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/message/MessageCommon.h"
#include "framework/sdk/analytics/IMobClickCpp.h"

namespace QV {

REFLECT(MobClickHelper, MessageHelper)

namespace {

using Ids = Events::EnumMobClickType;

/// Windows that the teardown closes are not reported: the analytics module may have gone before them.
void Report(TEventArgs& e, const char* everyTimeId, const char* firstTimeId) {
    if (const auto manager = qv::manager(); manager && manager->bInitialized) {
        const auto windowId = e.OneData<std::string>();
        qv::mobClick().Event(everyTimeId, windowId, false, true);
        // The flag that differs asks for the first report of this window id; the call above goes
        // out for each event.
        qv::mobClick().Event(firstTimeId, windowId, true, true);
    }
}

} // namespace

void MobClickHelper::AddMessage() {
    message->On(message->EventType().Window_OnShow, {this, &MobClickHelper::onWindow_OnShow});
    message->On(message->EventType().Window_OnHide, {this, &MobClickHelper::onWindow_OnHide});
}

void MobClickHelper::RemoveMessage() {
    // Event, object and method have to match those in AddMessage, or a handler stays subscribed.
    message->Off(message->EventType().Window_OnShow, {this, &MobClickHelper::onWindow_OnShow});
    message->Off(message->EventType().Window_OnHide, {this, &MobClickHelper::onWindow_OnHide});
}

void MobClickHelper::onWindow_OnShow(TEventArgs& e) { Report(e, Ids::WindowShow, Ids::WindowShowDedup); }

void MobClickHelper::onWindow_OnHide(TEventArgs& e) { Report(e, Ids::WindowClose, Ids::WindowCloseDedup); }

} // namespace QV
