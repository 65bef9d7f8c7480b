#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/kernel/Prelude.h"

#include <span>
#include <vector>

namespace QV::List {

class ScrollView;

/// A module on the object of a `ScrollView`. Each hook answers true to let the view do its default, and false when
/// the module has done the work itself.
class ScrollBase : public Component {
public:
    Ref<ScrollView> scrollView;
    bool bInited = false;

    virtual void Init();
    virtual bool OnRebuild(int /*newStartIndex*/, int /*newEndIndex*/) { return true; }
    virtual bool OnDataChanged_ResetChangedNodes(std::span<const int> /*lChangedIndex*/) { return true; }
    virtual bool OnScrollValueChanged(Vec2 /*value*/, int /*newStartIndex*/, int /*newEndIndex*/) { return true; }

protected:
    ScrollBase() = default;
    void OnCreate() override;

    REFLECTED
};

/// Asks every module, also after one has refused, and tells whether all of them agreed.
template <class F> bool AskAll(const std::vector<Ref<ScrollBase>>& modules, F ask) {
    bool agreed = true;
    for (const Ref<ScrollBase>& module : modules) {
        agreed = ask(*module) && agreed;
    }
    return agreed;
}

} // namespace QV::List
