// Small records that between them use every feature of the record model. They carry no game data.
#pragma once

#include "kavrel/record.h"

namespace game {

struct MetaTestStructSub : MetaBaseStruct {
    int32_t int_field_sub = 0;
    std::string str_field_sub;

    KAVREL_RECORD(MetaTestStructSub, MetaBaseStruct, int_field_sub, str_field_sub)
};

/// Each basic kind, alone and in a list.
struct MetaTestStruct : MetaBaseStruct {
    int32_t int_field = 0;
    uint32_t uint_field = 0;
    std::string str_field;
    MetaTestStructSub sub_field;
    std::vector<int32_t> int_arr;
    std::vector<uint32_t> uint_arr;
    std::vector<std::string> str_arr;
    std::vector<MetaTestStructSub> sub_arr;

    KAVREL_RECORD(MetaTestStruct, MetaBaseStruct, int_field, uint_field, str_field, sub_field, int_arr, uint_arr,
                  str_arr, sub_arr)
};

struct MetaTestStructParent : MetaBaseStruct {
    int32_t int_parent = 0;

    KAVREL_RECORD(MetaTestStructParent, MetaBaseStruct, int_parent)
};

struct MetaTestStructChild : MetaTestStructParent {
    int32_t int_child = 0;

    KAVREL_RECORD(MetaTestStructChild, MetaTestStructParent, int_child)
};

/// Polymorphic values, which are compared by identity.
struct MetaTestStructVirtual : MetaBaseStruct {
    std::vector<std::unique_ptr<MetaTestStructParent>> all;

    KAVREL_RECORD(MetaTestStructVirtual, MetaBaseStruct, all)
};

struct MetaTestPODSub {
    int32_t int_field = 0;

    KAVREL_PLAIN_RECORD(MetaTestPODSub, int_field)
};

/// Each kind of fixed capacity.
struct MetaTestPOD {
    int32_t int_field = 0;
    Array<int32_t, 16> int_arr;
    CFixedString<8> str_field;
    Array<CFixedString<32>, 10> str_arr;
    MetaTestPODSub sub;
    Array<MetaTestPODSub, 16> sub_arr;

    KAVREL_PLAIN_RECORD(MetaTestPOD, int_field, int_arr, str_field, str_arr, sub, sub_arr)
};

struct MetaTestPODChild : MetaTestPOD {
    int32_t int_field_sub = 0;

    KAVREL_PLAIN_CHILD(MetaTestPODChild, MetaTestPOD, int_field_sub)
};

}  // namespace game
