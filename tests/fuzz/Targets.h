#pragma once

#include <string_view>

/// Each target feeds one input to the code that reads such things. Refusing an input with an `Error`, thrown or logged,
/// is sound; a crash, a hang, a sanitizer's report or a broken `Require` is a finding.
namespace Testing {

/// Lines of "callback JSON", "event JSON" and "FunctionName REPLY".
void FuzzNative(std::string_view input);
/// Lines of "key TEXT".
void FuzzStored(std::string_view input);
/// A table's file name, a space and its text.
void FuzzTables(std::string_view input);
void FuzzTemplates(std::string_view input);
void FuzzText(std::string_view input);

/// A whole file, loaded as an asset of its kind.
void FuzzModel(std::string_view input);
void FuzzPng(std::string_view input);
void FuzzSvg(std::string_view input);
void FuzzWave(std::string_view input);
/// A whole save database, opened, written and opened again.
void FuzzSave(std::string_view input);
/// The game's arguments, one a line.
void FuzzCommandLine(std::string_view input);

} // namespace Testing
