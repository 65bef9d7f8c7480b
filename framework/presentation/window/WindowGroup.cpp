/*
 * Keeps the open windows of one canvas in a linked list with the newest in front, and searches,
 * numbers and updates them in that order. A window destroyed from elsewhere stays listed with a
 * null `window` until `RemoveDestroyed` takes it out, so searches and `Refresh` skip such entries.
 * `Update` and `RemoveWindowForm` share `_nextToUpdate`, which lets windows close during an
 * update.
 */
#include "framework/presentation/window/WindowGroup.h"

#include "engine/scene/SceneObject.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/qv.h"

#include <fmt/format.h>

namespace QV {

namespace {

// Indexed by `WindowGroupEnum`, so the order must match: `Persist` is 1 and gets "PersistCanvas".
// A group without a name here makes `at` throw.
constexpr std::array kCanvasNames{"UICanvas", "PersistCanvas", "SimulationCanvas"};

void CheckName(std::string_view name) {
    if (name.empty()) {
        throw Error("Window form asset name is invalid.");
    }
}

} // namespace

// The search starts at the front, so of several matches the newest wins.
template <class F> Ref<WindowForm> WindowGroup::FindIf(F matches) const {
    const auto found =
        std::ranges::find_if(_infos, [&](const WindowFormInfo& info) { return info.window && matches(*info.window); });
    return found == _infos.end() ? nullptr : (*found).window;
}

WindowCanvasGroup& WindowGroup::GroupCanvas() {
    if (!_canvas || _canvas->isDestroyed()) {
        // The scene canvas gets no parent and goes with its scene; the others hang below the
        // framework's own object.
        const Ref<Transform> parent = _groupEnum == WindowGroupEnum::Scene ? nullptr : &qv::instance()->transform();
        _canvas = WindowCanvasGroup::Create(kCanvasNames.at(std::size_t(_groupEnum)), depth(), parent);
    }
    return *_canvas;
}

void WindowGroup::onResolutionChange() const {
    if (_canvas) {
        _canvas->onResolutionChange();
    }
}

void WindowGroup::Pause(bool value) {
    // `exchange` yields the old value, so setting the same state twice refreshes once.
    if (std::exchange(_isPaused, value) != value) {
        Refresh();
    }
}

Ref<WindowForm> WindowGroup::CurrentWindowForm() const {
    return FindIf([](const WindowForm&) { return true; });
}

Ref<WindowForm> WindowGroup::GetWindowForm(int serialId) const {
    return FindIf([&](const WindowForm& form) { return form.SerialId() == serialId; });
}

Ref<WindowForm> WindowGroup::GetWindowForm(std::string_view path) const {
    CheckName(path);
    return FindIf([&](const WindowForm& form) { return form.Path() == path; });
}

Ref<WindowForm> WindowGroup::GetWindowShowByName(std::string_view windowName) const {
    CheckName(windowName);
    return FindIf(
        [&](const WindowForm& form) { return form.TableData().id == windowName && form.Handle().activeInHierarchy(); });
}

WindowGroup::Forms WindowGroup::GetWindowForms(std::string_view path) const {
    Forms forms;
    GetWindowForms(path, forms);
    return forms;
}

WindowGroup::Forms WindowGroup::GetAllWindowForms() const {
    Forms forms;
    InternalGetAllWindowForms(forms);
    return forms;
}

void WindowGroup::GetWindowForms(std::string_view path, Forms& results) const {
    // Checked before the clearing, so a refused empty path leaves `results` as it was.
    CheckName(path);
    results.clear();
    InternalGetWindowForms(path, results);
}

void WindowGroup::InternalGetWindowForms(std::string_view path, Forms& results) const {
    std::ranges::copy_if(GetAllWindowForms(), std::back_inserter(results),
                         [&](const Ref<WindowForm>& form) { return form->Path() == path; });
}

void WindowGroup::InternalGetAllWindowForms(Forms& results) const {
    for (const WindowFormInfo& info : _infos) {
        if (info.window) {
            results.push_back(info.window);
        }
    }
}

// The pointer leads into the list and is good only until the entry is removed.
const WindowFormInfo* WindowGroup::GetWindowFormInfo(const WindowForm& windowForm) const {
    const Node* node = FindNode(windowForm);
    return node ? &node->Value() : nullptr;
}

void WindowGroup::AddWindowForm(WindowForm& windowForm) { _infos.AddFirst({windowForm, windowForm.Handle()}); }

WindowFormInfo WindowGroup::RemoveWindowForm(const WindowForm& windowForm) {
    Node* node = FindNode(windowForm);
    if (!node) {
        throw Error(fmt::format("Can not find Window form info for serial id '{}', Window form asset name is '{}'.",
                                windowForm.SerialId(), windowForm.Path()));
    }
    // Keeps a running update off the removed node. With A, B and C listed, A closing B in its
    // `OnUpdate` moves the mark from B to C, which is updated next.
    if (node == _nextToUpdate) {
        _nextToUpdate = node->Next();
    }
    return _infos.Take(node);
}

WindowGroup::Node* WindowGroup::FindNode(const WindowForm& windowForm) const {
    Node* node = _infos.First();
    while (node && node->Value().window != &windowForm) {
        node = node->Next();
    }
    return node;
}

// Does not move `_nextToUpdate`, so it must not run from within `Update`.
void WindowGroup::RemoveDestroyed(LinkedListed<WindowFormInfo>& removed) {
    for (Node* next = _infos.First(); Node* node = next;) {
        // Read before `Take` removes the node from the list.
        next = node->Next();
        if (!node->Value().window) {
            removed.AddLast(_infos.Take(node));
        }
    }
}

// A destroyed window still uses up its place: with three entries and the middle one destroyed, the
// others are told 3 and 1.
void WindowGroup::Refresh() const {
    int depthInGroup = Count();
    for (const WindowFormInfo& info : _infos) {
        if (info.window) {
            info.window->OnDepthChanged(depth(), depthInGroup);
        }
        --depthInGroup;
    }
}

// Expects the listed windows to be alive, so `RemoveDestroyed` has to come first. The mark is set
// before the call, so a window may remove its own node, which is not touched afterwards. A window
// opened meanwhile goes to the front and waits for the next round.
void WindowGroup::Update(float elapseSeconds, float realElapseSeconds) {
    for (Node* node = _infos.First(); node; node = std::exchange(_nextToUpdate, nullptr)) {
        _nextToUpdate = node->Next();
        node->Value().window->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

} // namespace QV
