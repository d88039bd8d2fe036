// How a failure is logged on its way out of a record: one line for each step that it passes, innermost first.
#pragma once

#include <string>

#include "kavrel/record.h"

namespace game {

/// Logs that `step` failed with `error`, at the place of the step, and returns the error. The defaults give the
/// caller's place: the sanitizer builds' compiler has no std::source_location.
DataError failedStep(DataError error, const std::string& step, const char* file = __builtin_FILE(),
                     int line = __builtin_LINE());

/// The name of a whole record's step: "Begin struct" for a reflected record, "Begin StockAmount" for a plain one.
std::string recordStep(const char* step, const RTTI& rtti);

/// The name of the step that reads or writes a reflected record's inherited fields.
std::string parentStep(const char* direction, const RTTI& parent);

}  // namespace game
