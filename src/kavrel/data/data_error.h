// The result of every step of reading or writing a record.
#pragma once

namespace game {

/// 0 is success and every failure is negative, so `if (DataError error = ...)` catches them all.
enum DataError : int {
    kDataOk = 0,
    kDataMissing = -1,           ///< The array has no further element.
    kDataWrongType = -2,         ///< The element is of another type, or a record of another class.
    kDataNoRoom = -3,            ///< A text or a list exceeds its fixed capacity.
    kDataBadAlloc = -4,          ///< Memory ran out.
    kDataInvalidStructure = -5,  ///< No array is open.
    kDataNotExpected = -6,       ///< More or fewer elements than were announced.
    kDataInvalid = -8,           ///< Undecodable input, or a value outside its enumeration.
};

/// The code's text for the log; "???" for a number that is no code.
const char* data_error_str(int code);

}  // namespace game
