#pragma once

#include "framework/kernel/view/BaseNode.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

/// One skin in the shop. A tap selects it, buys it, or watches one more video toward it.
class prefab_shopItem final : public QV::BaseNode {
public:
    int ID = 0;

    void UpdateView();
    void HideView() const;
    bool IsPlayerHave();

private:
    /// The numbers of the faces' images.
    enum class State { Owned, InUse, VideoLock, GoldLock };

    void QVStart() override;
    void QVOnDestroy() override;
    void onUpdateShopItemView(QV::TEventArgs&) { UpdateView(); }
    void onClick_btn_shopitem();

    void Show(State state, const Ref<Transform>& mark);
    void BuyWithGold();
    // A video may end when the cell shows another skin, so these take the skin's id.
    static void CountVideo(int skin);
    static void Select(int skin);

    Ref<Image> btn_shopitem;
    Ref<Image> image_player;
    Ref<Transform> nowuse;
    Ref<Transform> have;
    Ref<Transform> ad;
    Ref<Transform> gold;
    Ref<Transform> locked; ///< A skin that the shop table does not sell.
    Ref<Text> text_gold;
    Ref<Text> text_ad;
    bool isHave = false;
    double money = 0;
    bool isAD = false;

    REFLECTED
};
