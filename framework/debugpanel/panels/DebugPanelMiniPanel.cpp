/*
 * Shows three problem counts and the frame rate in a small box that can be dragged or tapped.
 * kRows drives both the node tree and the styles, while ExOperation finds each number's text by a
 * path written out by hand, so a row's name must change in both places. OnCreate fetches the
 * module and the drag component; Update then reads the module's counters and writes the texts.
 */
#include "framework/debugpanel/panels/DebugPanelMiniPanel.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/kernel/ModuleEntry.h"

namespace QV::DebugPanel {

REFLECT(DebugPanelMiniPanel, DebugComp_Base)

namespace {

struct Row {
    const char* name;
    const char* label;
    Color color;
};

constexpr Color kRed = Color::FromBytes(255, 93, 93);
constexpr std::array kRows{Row{"Text_Except", "异常", kRed}, Row{"Text_Err", "错误", kRed},
                           Row{"Text_Warn", "警告", Color::FromBytes(255, 221, 107)}, Row{"Text_FPS", "帧数", kWhite}};

} // namespace

EleNode DebugPanelMiniPanel::GetNode() {
    EleNode content{"ContentLayout"};
    // The order of kRows becomes the order of the rows in the layout.
    for (const Row& row : kRows) {
        content.lChild.push_back({row.name, {EleNode("text_label"), EleNode("text_num")}});
    }
    return {"MiniPanel", {EleNode("img_bg"), content}};
}

Styles DebugPanelMiniPanel::GetStyles() {
    constexpr int kFontSize = 18;
    Styles styles;
    styles["MiniPanel"].Pivot(0, 0).Anchors({1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 130});
    styles["MiniPanel/img_bg"] = EleStyle::Fill().Tinted(kBlack.WithAlpha(0.45f));
    styles["MiniPanel/ContentLayout"] = EleStyle::Fill().With<VerticalLayoutGroup>([](LayoutGroup& group) {
        group.childAlignment(TextAnchor::UpperCenter);
        group.padding({10, 10, 0, 0});
    });
    for (const Row& row : kRows) {
        const std::string path = std::string("MiniPanel/ContentLayout/") + row.name;
        styles[path + "/text_label"] =
            EleStyle::Fill().Labelled(row.label, row.color, TextAnchor::MiddleLeft, kFontSize);
        styles[path + "/text_num"] = EleStyle::Fill().Labelled("0", row.color, TextAnchor::MiddleRight, kFontSize);
    }
    return styles;
}

void DebugPanelMiniPanel::ExOperation() {
    textErr = Find<Text>("ContentLayout/Text_Err/text_num");
    textExcept = Find<Text>("ContentLayout/Text_Except/text_num");
    textWarn = Find<Text>("ContentLayout/Text_Warn/text_num");
    textFPS = Find<Text>("ContentLayout/Text_FPS/text_num");
}

void DebugPanelMiniPanel::OnPointerClick(const PointerEvent& /*event*/) {
    // A click that arrives while a drag is on belongs to the drag and must not toggle the panel.
    if (!dragableUI->bOnDrag) {
        debug->onTogglePanel();
    }
}

void DebugPanelMiniPanel::OnCreate() {
    dragableUI = sceneObject().AddComponent<DragableUI>();
    dragableUI->bScreenRangeLimit = true;
    debug = ModuleEntry::GetModuleInternal<DebugModule>();
}

void DebugPanelMiniPanel::Update() {
    if (!debug) {
        return;
    }
    m_frameTime += Time::deltaTime();
    // The counts are refreshed a little over once a second, as the overshoot is dropped: with
    // frames of 0.3 seconds that is after 1.2 seconds, then after 2.4.
    if (m_frameTime > 1) {
        m_frameTime = 0;
        textErr->text(std::to_string(debug->iErrorCount));
        textExcept->text(std::to_string(debug->iExceptCount));
        textWarn->text(std::to_string(debug->iWarningCount));
    }
    // Unlike the counts, the frame rate is fed and shown in every frame.
    m_FpsCounter.Update(Time::deltaTime(), Time::unscaledDeltaTime());
    textFPS->text(fmt::format("{:.1f}", m_FpsCounter.CurrentFps()));
}

} // namespace QV::DebugPanel
