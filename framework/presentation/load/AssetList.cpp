/*
 * Registers the list type and its assets with reflection.
 */
#include "framework/presentation/load/AssetList.h"

#include "engine/reflect/Reflect.h"

namespace QV {

REFLECT(AssetList, Asset, assets)

} // namespace QV
