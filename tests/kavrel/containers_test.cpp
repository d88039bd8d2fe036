/*
 * Pins down the checksums, the ordering of fixed strings, and what the fixed-size containers do
 * when they shrink, grow again or are asked to hold more than their capacity.
 */
#include <gmock/gmock.h>

#include "kavrel/array.h"
#include "kavrel/crc.h"
#include "kavrel/fixed_string.h"

namespace game {
namespace {

TEST(Crc, IsTheStandardChecksum) {
    EXPECT_EQ(crc32(""), 0u);
    EXPECT_EQ(crc32("abc"), 0x352441C2u);
    // The pieces are hashed as one text, "abc", and the top four bits are cleared: 0x352441C2
    // becomes 0x052441C2.
    EXPECT_EQ(crc28("a", "bc"), 0x052441C2u);
    EXPECT_EQ(crc16("abc"), 0x41C2u);
    const unsigned char high[] = {0xFF};
    EXPECT_EQ(crc32(high, 1), 0xFF000000u);
}

TEST(FixedString, OrdersByLengthAndThenBySignedBytes) {
    const CFixedString<8> text = "bb";
    EXPECT_EQ(text.compare("z"), 1);
    EXPECT_EQ(text.compare("bc"), -1);
    // As a signed char 0xD0 is -48, which sorts before 'b'.
    EXPECT_EQ(text.compare("b\xD0"), 1);
    EXPECT_EQ(text.compare("bb"), 0);
}

TEST(Containers, WhatWasDroppedDoesNotComeBack) {
    CFixedString<4> text;
    EXPECT_STREQ(text.assignCut("abcdef").c_str(), "abcd");
    EXPECT_STREQ(text.assign("x").append("y").c_str(), "xy");

    Array<int, 3> list = {1, 2, 3};
    list.resize(1);
    // Growing again must yield a fresh 0, not the 2 left over from before.
    list.resize(2);
    EXPECT_THAT(list, testing::ElementsAre(1, 0));
}

TEST(ContainersDeathTest, AreNeverOverrun) {
    CFixedString<2> text = "a";
    EXPECT_DEATH(text = "abc", "len <= Capacity");
    EXPECT_DEATH(text.append("bc"), "size_\\+len <= Capacity");
    Array<int, 1> list;
    EXPECT_DEATH(list[0], "index < size_");
    list.push_back(1);
    EXPECT_DEATH(list.push_back(2), "size_ < Capacity");
}

}  // namespace
}  // namespace game
