#pragma once

#include "framework/presentation/window/WindowNotify.h"
#include "game/Prelude.h"
#include "game/windows/lists/ListView.h"

/// The skin shop.
class MyLayerShop final : public QV::WindowNotify {
    void onClick_btn_done();

    REFLECTED
};

/// The list of skins; it opens on the one in use.
class ShopListView final : public ListView {
    std::string dataCountText() const override;
    int homeIndex() const override;

    REFLECTED
};

/// Tells the `prefab_shopItem` on its object which skin to show.
class ShopCell final : public ItemCell {
public:
    void UpdateContent(const ItemData& item) override;

    REFLECTED
};
