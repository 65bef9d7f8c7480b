#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/view/BaseNode.h"

namespace QV {

/// Binds a view's nodes to its fields and methods by name. A node whose name begins with "$" is left out with all
/// below it; one that begins with "_" is left out alone.
namespace NodeClassExtension {

void BindClassInstance(BaseNode& instance, bool isCheckNodeName, BaseNode::NodeCache& lCacheNode);
/// Fills the field named `sChildName`, or named as the node, unless it holds a component already.
void BindNode(Transform& node, const Type& type, BaseNode& instance, std::string_view sChildName = "");
/// The path of the view's node below `nodePar`.
std::string GetNodePath(const BaseNode& instance, const Ref<Transform>& nodePar);

} // namespace NodeClassExtension

} // namespace QV
