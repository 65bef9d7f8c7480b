#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/NativeSide.h"

namespace Desktop {

class VideoCard;

/// Stands where a phone's activity would, and speaks its protocol. A rewarded video is always ready and is a short
/// card; there are no other ads and no products. Nothing leaves the machine.
class DesktopNativeSide final : public Engine::NativeSide {
public:
    DesktopNativeSide(std::string language, bool isDebug);

    std::string CallFunction_String(const std::string& request) override;
    bool IsExitPostFuc(std::string_view helper, std::string_view function) override;
    void ExitApp() override;
    void ExitGame() override;

private:
    struct Function;

    static const Function* Find(std::string_view helper, std::string_view name);
    void ShowVideo();

    std::string _language;
    bool _isDebug;
    Engine::Ref<VideoCard> _card;
};

} // namespace Desktop
