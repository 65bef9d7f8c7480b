#pragma once

#include "engine/ui/layout/LayoutGroup.h"
#include "framework/debugpanel/components/DebugComp_Base.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// Nodes and styles that the pages have in common.
namespace Parts {

inline constexpr int kFontSize = 18;
inline constexpr float kSideBarWidth = 20;

EleNode Line(std::vector<EleNode> children = {});
EleNode Label(std::string text, int fontSize = kFontSize);
/// In the panel's colours.
EleNode Push(std::string text, Action onClick, std::string name = "ButtonLayout");
/// A toggle whose face reads `off` or `on`.
EleNode Switch(std::string off, std::string on, bool state, Delegate<void(bool)> onChange = nullptr);
/// The title "Title_CurLang" on a grey band.
EleNode Subtitle(std::string text);
/// An overlay's title and its "btn_close".
EleNode TitleBar(std::string name, std::string title, Action onClose);

/// Lines its children up side by side.
EleStyle Row(float height);
/// Stacks its children from the top; they keep their own heights unless `controlsHeights`.
EleStyle Column(bool controlsHeights);
/// A column that covers most of the screen.
EleStyle Overlay(Color background, bool controlsHeights);
/// A box in its parent's top right corner, outside that parent's layout.
EleStyle Corner(float width, float height);
/// A vertical scrollbar along its parent's right edge.
EleStyle SideBar();

/// A grey scrollbar, named "Scrollbar Vertical" or "Scrollbar Horizontal", and the styles that both need.
EleNode ScrollbarNode(const std::string& name);
void AddScrollbarStyles(Styles& styles);
/// The styles of a page that is a column of lines.
Styles LinesPage(const std::string& root);

void ClearLayoutNodes(const Component& container);

} // namespace Parts

} // namespace QV::DebugPanel
