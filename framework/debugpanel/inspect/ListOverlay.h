#pragma once

#include "framework/debugpanel/list/ScrollView.h"
#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// An overlay that covers the panel's canvas with a title, a close button and a recycling list.
class ListOverlay : public DebugSubPageBase {
public:
    int iOrder() const final { return 0; }

    void OnBtnClose() { sceneObject().Destroy(); }

protected:
    EleNode TitleNode(float height);
    /// A scroll rect with a vertical scrollbar, and a horizontal one when it `isWide`.
    static EleNode ScrollerNode(std::string name, EleNode content, bool isWide);
    /// The styles of the root, of the lines and of both kinds of node above.
    static Styles FrameStyles(const std::string& root, float lineHeight, float opacity);

    void CreateList(std::string_view scrollerPath, RectTransform& rowTemplate, const List::ScrollViewConfig& config,
                    const Type& module);
    /// Fills a row's node from its record.
    virtual void OnUpdateNodeDataAndIndexCallBack(List::ScrollViewNodeBase& node,
                                                  const List::ScrollView::Record& record) = 0;

    List::ScrollView::DataList& scrollDataHandle() const { return *scrollHandle->dataList; }

private:
    Ref<List::ScrollView> scrollHandle;

    REFLECTED
};

} // namespace QV::DebugPanel
