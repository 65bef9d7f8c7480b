#include "engine/reflect/Reflect.h"
#include "framework/tables/AudioTable.h"
#include "framework/tables/ImgTable.h"
#include "framework/tables/LanguageTable.h"
#include "framework/tables/PaymentTable.h"
#include "framework/tables/PrefabTable.h"
#include "framework/tables/ShopTable.h"
#include "framework/tables/WindowTable.h"

namespace cfg {

REFLECT(ImgTable, BeanBase, id, path, imagePlist, des)
REFLECT(AudioTable, BeanBase, id, des, type, path, volume, interval)
REFLECT(LanguageTable, BeanBase, id, des, CN, TW, US, KR, JP, IT, FR, DE, ES, TR, BR, VN)
REFLECT(PrefabTable, BeanBase, id, path, customClassName, des, bDestroy, bPosScaleDefault)
REFLECT(WindowTable, BeanBase, id, type, more, des, customClassName, order, path, bDestroy, PauseOtherUI, Path)
REFLECT(PaymentTable, BeanBase, id, type, name, productId, des, order, prize, img, orgPrize, title)
REFLECT(ShopTable, BeanBase, id, gold, ad, isAD)

} // namespace cfg
