/*
 * Holds the record that a pooled item shows and calls the subclass hooks when it is shown or
 * recycled.
 */
#include "framework/debugpanel/list/ScrollViewNodeBase.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace QV::List {

REFLECT(ScrollViewNodeBase, BaseNode, iCurListIndex, sNodeName)

void ScrollViewNodeBase::itemData(const std::shared_ptr<cfg::DataBase>& value) {
    if (value != _itemData) {
        _itemData = value;
        OnShow(value);
    }
}

void ScrollViewNodeBase::Init() {
    rect = RectTransform::Of(sceneObject());
    OnInit();
}

void ScrollViewNodeBase::Recycle() {
    // Cleared so that the same record counts as new after reuse and OnShow runs again.
    _itemData = nullptr;
    OnHide({});
}

} // namespace QV::List
