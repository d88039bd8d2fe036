#include "kavrel/data/data_error.h"

namespace game {

const char* data_error_str(int code) {
    switch (code) {
        case kDataOk: return "OK";
        case kDataMissing: return "data missing";
        case kDataWrongType: return "not valid type";
        case kDataNoRoom: return "not enough memory";
        case kDataBadAlloc: return "bad memory alloc";
        case kDataInvalidStructure: return "invalid structure";
        case kDataNotExpected: return "not expected";
        case kDataInvalid: return "invalid data";
        default: return "???";
    }
}

}  // namespace game
