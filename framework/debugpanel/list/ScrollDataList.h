#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Error.h"
#include "framework/kernel/Prelude.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <numeric>
#include <span>
#include <vector>

namespace QV::List {

/// The records of a scroll list, with an optional cap and filter. It tells its view when to draw again.
template <class T> class ScrollDataList {
public:
    using Record = std::shared_ptr<T>;
    using Records = std::deque<Record>;
    static constexpr int kLargestCap = 5000;

    /// A cap of 0 or less is none.
    explicit ScrollDataList(int maxCount = kLargestCap) : iMaxDataCount(std::min(maxCount, kLargestCap)) {}

    int iMaxDataCount;
    /// True keeps a record in the current list.
    Delegate<bool(const ScrollDataList&, const T&)> FilterFunc;
    /// Gets the source indices of the records that were changed in place.
    Delegate<void(bool bNeedRedraw, std::span<const int> lChangedIndex)> UpdateDataCallBack;

    const Records& lAllItemData() const { return _all; }
    /// What the view lays out: the source list itself, or what passed the filter when that was last applied.
    const Records& lCurUsingData() const { return _isFiltered ? _filtered : _all; }
    int iCurDataListCount() const { return int(lCurUsingData().size()); }

    void AddItemDataToSourceEnd(const std::vector<Record>& itemDatas) {
        _all.insert(_all.end(), itemDatas.begin(), itemDatas.end());
        UpdateCurUsingData(itemDatas.empty() ||
                           std::ranges::any_of(itemDatas, [&](const Record& record) { return Passes(record); }));
    }

    /// Redraws when other records pass than before.
    void ApplyFilterFunc() {
        if (Filter()) {
            UpdateCurUsingData(true);
        }
    }

    void ClearData(bool bNeedRedraw = true) {
        for (const Record& record : std::exchange(_all, {})) {
            record->Clear();
        }
        _filtered.clear();
        UpdateCurUsingData(bNeedRedraw);
    }

    /// Redraws only when the record leaves a filtered list.
    void RemoveData(Record data) { // NOLINT(performance-unnecessary-value-param): it may be an element of the list.
        EraseFirst(_all, data);
        const bool wasShown = EraseFirst(_filtered, data);
        data->Clear();
        UpdateCurUsingData(wasShown);
    }

    /// The records are not cleared.
    void RemoveSourceRange(int index, int count, bool bNeedRedraw = true) {
        CheckRange(_all, index, count);
        _all.erase(_all.begin() + index, _all.begin() + index + count);
        UpdateCurUsingData(bNeedRedraw);
    }

    void RemoveDataAtSourceIndex(int index, bool bNeedRedraw = true) {
        if (index >= 0 && index < std::ssize(_all)) {
            RemoveData(_all[index]);
        }
        UpdateCurUsingData(bNeedRedraw);
    }

    /// Replaces every record by what `setFunc` returns for it. In all setters a record that is no `TData` is null.
    template <class TData, class F> void SetAllItemDataBy(F setFunc, bool bNeedRedraw = true) {
        for (Record& record : _all) {
            record = setFunc(std::dynamic_pointer_cast<TData>(record));
        }
        std::vector<int> changed(_all.size());
        std::iota(changed.begin(), changed.end(), 0);
        UpdateCurUsingData(bNeedRedraw, changed);
    }

    template <class TData, class F> void SetItemDataAtSourceIndex(int i, F setFunc, bool bNeedRedraw = false) {
        CheckRange(_all, i, 1);
        setFunc(std::dynamic_pointer_cast<TData>(_all[i]));
        UpdateCurUsingData(bNeedRedraw, {&i, 1});
    }

    template <class TData, class F> void SetItemDataAtFilterIndex(int i, F setFunc, bool bNeedRedraw = false) {
        CheckRange(lCurUsingData(), i, 1);
        const Record record = lCurUsingData()[i];
        setFunc(std::dynamic_pointer_cast<TData>(record));
        const auto found = std::ranges::find(_all, record);
        const int changed = found == _all.end() ? -1 : int(found - _all.begin());
        UpdateCurUsingData(bNeedRedraw, {&changed, 1});
    }

private:
    static void CheckRange(const Records& records, int index, int count) {
        if (index < 0 || count < 0 || count > std::ssize(records) - index) {
            throw Error("Index was out of range.");
        }
    }

    static bool EraseFirst(Records& records, const Record& record) {
        const auto found = std::ranges::find(records, record);
        if (found == records.end()) {
            return false;
        }
        records.erase(found);
        return true;
    }

    bool Passes(const Record& record) const { return !FilterFunc || FilterFunc(*this, *record); }

    /// Tells whether the current list has changed.
    bool Filter() {
        Records passed;
        if (FilterFunc) {
            std::ranges::copy_if(_all, std::back_inserter(passed),
                                 [&](const Record& record) { return Passes(record); });
        }
        const bool hasChanged = FilterFunc ? passed != lCurUsingData() : _isFiltered && _filtered != _all;
        _filtered = std::move(passed);
        _isFiltered = bool(FilterFunc);
        return hasChanged;
    }

    void dataCountLimit() {
        while (iMaxDataCount > 0 && std::ssize(_all) > iMaxDataCount) {
            _all.pop_front();
        }
    }

    void UpdateCurUsingData(bool bNeedRedraw, std::span<const int> lChangedIndex = {}) {
        dataCountLimit();
        if (!bNeedRedraw || !UpdateDataCallBack) {
            return;
        }
        const int formerCount = iCurDataListCount();
        Filter();
        if (_isFiltered && iCurDataListCount() != formerCount) {
            UpdateDataCallBack(true, {});
        }
        UpdateDataCallBack(true, lChangedIndex);
    }

    Records _all;
    Records _filtered;
    bool _isFiltered = false;
};

} // namespace QV::List
