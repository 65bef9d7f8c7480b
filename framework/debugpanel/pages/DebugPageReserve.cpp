/*
 * Offers buttons for audio and vibration, with two labels that follow the audio service. Update
 * asks the service for both states, and Show rewrites a label when its state has changed. The
 * toggle methods decide by the last polled state, so after a click the label follows at the next
 * Update. ExOperation must have bound the labels before Update uses them. LoadAssetsFile stands
 * apart as a coroutine that shares no state with the page.
 */
#include "framework/debugpanel/pages/DebugPageReserve.h"

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "engine/reflect/Reflect.h"
#include "framework/debugpanel/pages/PageParts.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "framework/sdk/bridge/IPackageCommon.h"

namespace QV::DebugPanel {

using namespace Parts;

REFLECT(DebugPageReserve, DebugSubPageBase, m_bMusic, m_bSound, text_bMusic, text_bSound)

namespace {

constexpr int kStrongVibration = 150;
constexpr int kWeakVibration = 10;

const char* TextOf(bool state) { return state ? "True" : "False"; }

void Show(bool state, bool& shown, Text& label) {
    // exchange stores the new state and returns the old one. Going from false to true writes
    // "True" once, and the next call finds true on both sides and leaves the text alone.
    if (std::exchange(shown, state) != state) {
        label.text(TextOf(state));
    }
}

} // namespace

// The labels start from the same fields that Show compares with. A different starting text would
// stay until the state next changed.
EleNode DebugPageReserve::GetNode() {
    return {"SubPage_Reserve",
            {
                Line({EleStyle::LabelPairLayout("背景音乐:", TextOf(m_bMusic), "LabelMusic", kFontSize),
                      EleStyle::LabelPairLayout("音效:", TextOf(m_bSound), "LabelSound", kFontSize)}),
                Line({Push("背景开关", {this, &DebugPageReserve::ToggleMusic}),
                      Push("音效开关", {this, &DebugPageReserve::ToggleSound})}),
                Line({Push("关闭声音", [] { qv::audio().CloseSoundAndMusic(); }),
                      Push("打开声音", [] { qv::audio().OpenSoundAndMusicOpen(); })}),
                Line({Label("接口:")}),
                Line({Push("一次强震", [] { qv::package().PlayVibrator(kStrongVibration); }),
                      Push("一次弱震", [] { qv::package().PlayVibrator(kWeakVibration); })}),
                Line({Push("打开震动", [] { qv::package().SetIsVibrate(true); }),
                      Push("关闭震动", [] { qv::package().SetIsVibrate(false); })}),
            }};
}

Styles DebugPageReserve::GetStyles() { return LinesPage("SubPage_Reserve"); }

void DebugPageReserve::ExOperation() {
    text_bMusic = Find<Text>("LineLayout/LabelMusic/text_content");
    text_bSound = Find<Text>("LineLayout/LabelSound/text_content");
}

// The paths are taken by value, because the coroutine goes on after the caller's strings may be
// gone.
Routine DebugPageReserve::LoadAssetsFile(std::string catalogPath, std::string pluginHotPath) {
    WebRequest request(catalogPath);
    Log::Info("catalogPath6:::" + catalogPath);
    while (!request.Poll()) {
        co_await NextFrame{};
    }
    // On an error catalogPath keeps the requested address, and the last log line shows that
    // instead.
    if (request.error().empty()) {
        catalogPath = pluginHotPath + "/" + request.body();
        Log::Info("catalogPath7:::" + catalogPath);
    }
    Log::Info("catalogPath8:::" + catalogPath);
}

void DebugPageReserve::Update() {
    Show(qv::audio().IsMusicOpen(), m_bMusic, *text_bMusic);
    Show(qv::audio().IsSoundOpen(), m_bSound, *text_bSound);
}

void DebugPageReserve::ToggleMusic() const { m_bMusic ? qv::audio().CloseMusic() : qv::audio().OpenMusic(); }

void DebugPageReserve::ToggleSound() const { m_bSound ? qv::audio().CloseSound() : qv::audio().OpenSound(); }

} // namespace QV::DebugPanel
