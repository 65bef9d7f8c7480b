#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/platform/NativeSide.h"

namespace Desktop {

class VideoCard;

/// Stands where a phone's activity would, and speaks its protocol. A rewarded video is always ready and is a short
/// card; there are no other ads and no products. Whatever else is asked, such as analytics and vibration, is accepted
/// and dropped: nothing leaves the machine.
class DesktopNativeSide final : public Engine::NativeSide {
public:
    DesktopNativeSide(std::string language, bool isDebug);
    DesktopNativeSide(const DesktopNativeSide&) = delete;
    DesktopNativeSide& operator=(const DesktopNativeSide&) = delete;

    std::string CallFunction_String(const std::string& request) override;
    bool IsExitPostFuc(std::string_view helper, std::string_view function) override;
    void ExitApp() override;
    void ExitGame() override;

private:
    /// Gives the items of the reply.
    using Function = Engine::Delegate<Engine::Json::Items()>;

    Engine::Json::Items ShowVideo();

    Engine::OrderedMap<std::string, Function> _functions;
    Engine::Ref<VideoCard> _card;
};

} // namespace Desktop
