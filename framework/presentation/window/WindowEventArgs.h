/*
 * Defines what the window events carry. Each class merely gives names to the positions of its
 * record, so the template arguments, the `field` indexes and the arguments of `Create` must keep
 * the same order.
 */
#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/events/RecordEventArgs.h"
#include "framework/presentation/window/WindowForm.h"

namespace QV {

class ShowWindowSuccessEventArgs final
    : public RecordEventArgs<ShowWindowSuccessEventArgs, Ref<WindowForm>, float, Value> {
public:
    const Ref<WindowForm>& Form() const { return field<0>(); }
    float Duration() const { return field<1>(); } ///< Of the load; 0 for a pooled instance.
    const Value& UserData() const { return field<2>(); }
};

// Covers a failed load as well as an error during the opening. The message is a full sentence with
// path and status in the first case, and the bare text of the exception in the second.
class ShowWindowFailureEventArgs final
    : public RecordEventArgs<ShowWindowFailureEventArgs, int, std::string, std::string, Value> {
public:
    int SerialId() const { return field<0>(); }
    const std::string& Path() const { return field<1>(); }
    const std::string& ErrorMessage() const { return field<2>(); }
    const Value& UserData() const { return field<3>(); }
};

// Created only while someone listens for progress; the serial id is the one `ShowWindow` returned.
class ShowWindowUpdateEventArgs final
    : public RecordEventArgs<ShowWindowUpdateEventArgs, int, std::string, float, Value> {
public:
    int SerialId() const { return field<0>(); }
    const std::string& Path() const { return field<1>(); }
    float Progress() const { return field<2>(); }
    const Value& UserData() const { return field<3>(); }
};

class HideWindowCompleteEventArgs final : public RecordEventArgs<HideWindowCompleteEventArgs, int, std::string, Value> {
public:
    int SerialId() const { return field<0>(); }
    const std::string& Path() const { return field<1>(); }
    const Value& UserData() const { return field<2>(); }
};

} // namespace QV
