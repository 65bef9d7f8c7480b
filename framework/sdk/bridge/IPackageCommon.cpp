/*
 * Converts the text of a reply for the `Post` template, which keeps `TString` out of the header.
 */
#include "framework/sdk/bridge/IPackageCommon.h"

#include "framework/kernel/util/TString.h"

namespace QV {

Value IPackageCommon::ReadResult(const std::string& text, const Type& type) { return TString::ToType(text, type); }

} // namespace QV
