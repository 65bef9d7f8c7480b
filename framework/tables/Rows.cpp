/*
 * Lists the reflected columns of the row types and holds the checks that some of them run on
 * loaded numbers. Audio and window rows are repaired and kept, while a shop row with a senseless
 * price is refused.
 */
#include "engine/core/Sensible.h"
#include "engine/reflect/Reflect.h"
#include "framework/tables/AudioTable.h"
#include "framework/tables/ImgTable.h"
#include "framework/tables/LanguageTable.h"
#include "framework/tables/PaymentTable.h"
#include "framework/tables/PrefabTable.h"
#include "framework/tables/ShopTable.h"
#include "framework/tables/WindowTable.h"

namespace cfg {

// The order in these lists is the column order that Assign and ToString use. Where columnCount is
// smaller than the list, as for PrefabTable and WindowTable, the columns must stay in front.
REFLECT(ImgTable, BeanBase, id, path, imagePlist, des)
REFLECT(AudioTable, BeanBase, id, des, type, path, volume, interval)
REFLECT(LanguageTable, BeanBase, id, des, CN, TW, US, KR, JP, IT, FR, DE, ES, TR, BR, VN)
REFLECT(PrefabTable, BeanBase, id, path, customClassName, des, bDestroy, bPosScaleDefault)
REFLECT(WindowTable, BeanBase, id, type, more, des, customClassName, order, path, bDestroy, PauseOtherUI, Path)
REFLECT(PaymentTable, BeanBase, id, type, name, productId, des, order, prize, img, orgPrize, title)
REFLECT(ShopTable, BeanBase, id, gold, ad, isAD)

namespace {

constexpr int kMostVideos = 100;
constexpr int kMostOrder = 9999; // Within the span of a window group.

} // namespace

bool AudioTable::Check(std::string_view where) {
    // The freshly built row supplies the defaults, so a volume of 1.5 goes back to 0, not to the
    // nearest bound.
    KeepSensible(where, *this, AudioTable(),
                 Bound<AudioTable, int>{"type", &AudioTable::type, 0, int(AudioType::NormalMusic)},
                 Bound<AudioTable, float>{"volume", &AudioTable::volume, 0, 1});
    return true;
}

bool WindowTable::Check(std::string_view where) {
    KeepSensible(where, *this, WindowTable(),
                 Bound<WindowTable, int>{"order", &WindowTable::order, -kMostOrder, kMostOrder});
    return true;
}

/// A price that makes no sense would give gold or the skin away, so such a skin is not for sale.
bool ShopTable::Check(std::string_view where) {
    // Only the price in use is checked. With isAD 1 and ad 0 the row is refused, whatever its
    // gold; with isAD 0 and gold 0 it passes.
    const bool isByVideo = isAD == 1;
    const int price = isByVideo ? ad : gold;
    if (isByVideo ? MakesSense(ad, 1, kMostVideos) : gold >= 0) {
        return true;
    }
    RefuseNumber(where, isByVideo ? "ad" : "gold", std::to_string(price), "the row is refused");
    return false;
}

} // namespace cfg
