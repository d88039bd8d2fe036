// Reads MessagePack into every class of the factory.
#include "record_fuzzing.h"

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    // The choice goes in front of the record because readChosenRecord() takes the first byte to
    // pick the class and reads only what follows it.
    const auto encode = [](char choice, const game::MetaBaseStruct& record) {
        return choice + support::toMsgpack(record);
    };
    return support::mutateOrRestart(data, size, maxSize, seed, encode);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    support::readChosenRecord(data, size, support::readMsgpack<game::MetaBaseStruct>);
    return 0;
}
