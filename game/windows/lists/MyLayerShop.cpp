/*
 * Sizes the skin list by the configured number of skins, opens it on the saved skin and hands each
 * cell's index on as a skin id, so the ids run from 0 without a gap.
 */
#include "game/windows/lists/MyLayerShop.h"

#include "framework/kernel/qv.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "game/state/GameConfig.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"
#include "game/windows/lists/prefab_shopItem.h"

REFLECT(MyLayerShop, QV::WindowNotify, onClick_btn_done)
REFLECT(ShopListView, ListView)
REFLECT(ShopCell, ItemCell)

void MyLayerShop::onClick_btn_done() { qv::window().HideWindow(LocalKey::Window::LayerShop); }

std::string ShopListView::dataCountText() const { return std::to_string(GameConfig::instance().player_skin_num); }

int ShopListView::homeIndex() const { return SaveManager::instance().playerID(); }

void ShopCell::UpdateContent(const ItemData& item) {
    const auto view = GetComponent<prefab_shopItem>();
    // Set before UpdateView, which looks up the row, the picture and the ownership by this id.
    view->ID = item.Index;
    view->UpdateView();
}
