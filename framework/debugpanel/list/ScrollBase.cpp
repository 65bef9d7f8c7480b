/*
 * Links a module to the `ScrollView` on its own object.
 */
#include "framework/debugpanel/list/ScrollBase.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "framework/debugpanel/list/ScrollView.h"

namespace QV::List {

REFLECT(ScrollBase, Component, scrollView)

void ScrollBase::Init() {
    scrollView = GetComponent<ScrollView>();
    bInited = true;
}

void ScrollBase::OnCreate() {
    // `Init` may already have been called by hand before creation; the flag keeps it from running
    // twice.
    if (!bInited) {
        Init();
    }
}

} // namespace QV::List
