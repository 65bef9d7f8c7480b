/*
 * Builds rows for a scene, an object or a member. What a constructor does not set keeps the
 * default of the class: a scene row stands at depth 0 and counts as active, and a member row has
 * neither `go` nor `scene`.
 */
#include "framework/debugpanel/inspect/tree/NodeTreeViewItemData.h"

namespace QV::DebugPanel {

// A scene named "Main" gets the title "Main(Scene)".
NodeTreeViewItemData::NodeTreeViewItemData(Scene& shown, Parent above, int siblingIndex, int childCount)
    : scene(shown), parent(above), iSiblingIndex(siblingIndex), insHashCode(int(shown.objectId().index)),
      sTitle(shown.name() + "(Scene)"), iChildCount(childCount) {}

// Title and active state are copied now, so a row does not follow later changes of its object
// until a new row is built.
NodeTreeViewItemData::NodeTreeViewItemData(SceneObject& shown, Parent above, int siblingIndex, int depth,
                                           std::string path, int childCount)
    : go(shown), parent(above), iDepth(depth), iSiblingIndex(siblingIndex), sPath(std::move(path)),
      insHashCode(int(shown.objectId().index)), bIsActive(shown.activeInHierarchy()),
      sTitle(shown.name().empty() ? "Null" : shown.name()), iChildCount(childCount) {}

NodeTreeViewItemData::NodeTreeViewItemData(Parent above, int siblingIndex, int depth, int childCount, std::string title,
                                           bool isActive, bool isNonPublic)
    : parent(above), iDepth(depth), iSiblingIndex(siblingIndex), bIsActive(isActive), sTitle(std::move(title)),
      iChildCount(childCount), bIsNonPublic(isNonPublic) {}

} // namespace QV::DebugPanel
