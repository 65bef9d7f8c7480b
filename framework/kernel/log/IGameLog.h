/*
 * Turns every kind of log call into one finished text and hands it to the virtual `Write`. Texts
 * and formats arrive as `LogText`, while other values are first made into text by `TextOf` and
 * then take the same path. Exceptions given to `Fatal` go past `Write`, straight to the engine's
 * log.
 */
#pragma once

#include "engine/core/Log.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/util/TString.h"

namespace QV {

/// A log line's text, or its format when arguments follow, with the place that wrote it.
struct LogText {
    // The default `place` is evaluated where the conversion happens, which is the log call itself.
    // It sits here because a defaulted parameter can't usefully follow the argument pack of the
    // log methods.
    template <std::convertible_to<std::string_view> T>
    LogText(const T& content, Log::Where place = Log::Where::current()) : text(content), where(place) {}

    // Only a view: the text must live until the log call returns, as a temporary in the call's own
    // expression does.
    std::string_view text;
    Log::Where where;
};

enum class LevelType { Debug, Info, Warning, Error, Fatal, Dev };

/// The framework's log. Each level takes a text, a format with arguments (see `TString::format`), or any one value.
class IGameLog {
public:
    virtual ~IGameLog() = default;

    template <class... A> void Debug(LogText text, const A&... args) { Format(LevelType::Debug, text, args...); }
    template <class... A> void Info(LogText text, const A&... args) { Format(LevelType::Info, text, args...); }
    template <class... A> void Warning(LogText text, const A&... args) { Format(LevelType::Warning, text, args...); }
    template <class... A> void Error(LogText text, const A&... args) { Format(LevelType::Error, text, args...); }
    template <class... A> void Fatal(LogText text, const A&... args) { Format(LevelType::Fatal, text, args...); }
    /// Written, and formatted, only while developer logging is on.
    template <class... A> void Dev(LogText text, const A&... args) {
        // Asked before `Format`, so no formatting is done while logging is off. The caller still
        // evaluates the arguments.
        if (isDevLogOn()) {
            Format(LevelType::Dev, text, args...);
        }
    }

    // Keeps the value overloads away from texts and exceptions. Otherwise a `std::runtime_error`
    // given to `Fatal` would match the template exactly and beat the overload for
    // `std::exception`.
    template <class T>
    static constexpr bool kIsValue = !std::convertible_to<T, std::string_view> && !std::derived_from<T, std::exception>;

    template <class T>
        requires kIsValue<T>
    void Debug(const T& message, Log::Where where = Log::Where::current()) {
        // The braces pick the `LogText` overload, as no `T` can be deduced from them. The string
        // from `TextOf` lives until this statement ends, so the view of it stays good throughout.
        Debug({TextOf(message), where});
    }
    template <class T>
        requires kIsValue<T>
    void Info(const T& message, Log::Where where = Log::Where::current()) {
        Info({TextOf(message), where});
    }
    template <class T>
        requires kIsValue<T>
    void Warning(const T& message, Log::Where where = Log::Where::current()) {
        Warning({TextOf(message), where});
    }
    template <class T>
        requires kIsValue<T>
    void Error(const T& message, Log::Where where = Log::Where::current()) {
        Error({TextOf(message), where});
    }
    template <class T>
        requires kIsValue<T>
    void Fatal(const T& message, Log::Where where = Log::Where::current()) {
        Fatal({TextOf(message), where});
    }
    template <class T>
        requires kIsValue<T>
    void Dev(const T& message, Log::Where where = Log::Where::current()) {
        Dev({TextOf(message), where});
    }

    /// Hands the exception itself to the engine's log.
    void Fatal(const std::exception& exception, Log::Where where = Log::Where::current()) {
        Log::Exception(exception, where);
    }

private:
    virtual bool isDevLogOn() const = 0;
    virtual void Write(LevelType level, LogText text) = 0;

    template <class T> static std::string TextOf(const T& message) { return TString::format("{0}", message); }

    template <class... A> void Format(LevelType level, LogText text, const A&... args) {
        // A text without arguments is written as it stands, so braces in it are not read as
        // placeholders: "a {0}" alone stays "a {0}", but with the argument 5 it becomes "a 5".
        if constexpr (sizeof...(A) == 0) {
            Write(level, text);
        } else {
            Write(level, {TString::format(text.text, args...), text.where});
        }
    }
};

} // namespace QV
