#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/PointerEvent.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/view/BaseNode.h"
#include "framework/tables/DataBase.h"

#include <memory>

namespace QV::List {

/// The component on every item of a `ScrollView`.
class ScrollViewNodeBase : public BaseNode, public IPointerDownHandler, public IPointerClickHandler {
public:
    Ref<RectTransform> rect;
    int iCurListIndex = 0;
    std::string sNodeName; ///< Of the template it was cloned from, which is the key of its pool.

    const std::shared_ptr<cfg::DataBase>& itemData() const { return _itemData; }
    void itemData(const std::shared_ptr<cfg::DataBase>& value); ///< Shows a record, unless it is shown already.

    void Init();
    void Recycle();

    void OnPointerDown(const PointerEvent& /*event*/) override {}
    void OnPointerClick(const PointerEvent& /*event*/) override {}

protected:
    virtual void OnShow(const Value& /*userData*/) {} ///< With the record.
    virtual void OnHide(const Value& /*userData*/) {}
    virtual void OnInit() {} ///< Once, after cloning and before the node wakes.

private:
    friend class ScrollNodePool;

    std::shared_ptr<cfg::DataBase> _itemData;
    bool _isIdle = false;

    REFLECTED
};

} // namespace QV::List
