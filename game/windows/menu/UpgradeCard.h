#pragma once

#include "engine/core/Delegate.h"
#include "game/Prelude.h"

namespace Engine {
class Text;
class Transform;
} // namespace Engine

/// Shows and sells one of the menu's two upgrades: for gold while that covers the price, else for a video.
struct UpgradeCard {
    static constexpr int kMaxLevel = 100;
    static constexpr int kPricePerLevel = 50;

    std::string_view titleKey;
    Delegate<int()> level;
    Delegate<void(int)> setLevel;
    Ref<Text> title;
    Ref<Text> price;
    Ref<Transform> goldButton;
    Ref<Transform> videoButton;
    Ref<Transform> maxMark;

    /// What the labels were last written for, so that a frame in which nothing changed builds no text.
    std::pair<int, std::string> drawnFor;

    void Draw();
    void BuyWithGold() const;
    void BuyWithVideo() const;
};
