// How a failure is logged on its way out of a record: one line for each step that it passes, innermost first.
#pragma once

#include <string>

#include "kavrel/record.h"

namespace game {

/// Logs that `step` failed with `error`, and returns the error.
DataError failedStep(DataError error, const std::string& step);

/// The name of a whole record's step: "Begin struct" for a reflected record, "Begin StockAmount" for a plain one.
std::string recordStep(const char* step, const RTTI& rtti);

/// The name of the step that reads or writes a reflected record's inherited fields.
std::string parentStep(const char* direction, const RTTI& parent);

}  // namespace game
