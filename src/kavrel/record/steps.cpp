#include "kavrel/record/steps.h"

#include "kavrel/log.h"

namespace game {

DataError failedStep(DataError error, const std::string& step, const char* file, int line) {
    log(LogLevel::Error, file, line, "Error(%d, %s) %s", error, data_error_str(error), step.c_str());
    return error;
}

std::string recordStep(const char* step, const RTTI& rtti) {
    return std::string(step) + ' ' + (rtti.isPlain() ? rtti.name : "struct");
}

std::string parentStep(const char* direction, const RTTI& parent) {
    return std::string("Parent '") + parent.name + "' " + direction + " error";
}

}  // namespace game
