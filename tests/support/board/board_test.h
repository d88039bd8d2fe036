// What every test of the board includes.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "support/board/board_driver.h"
#include "support/runtime/log_capture.h"

namespace game {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Found by GoogleTest through the argument's namespace, so it has to stay in game. Failures then
// show (2, 3) instead of raw bytes.
inline void PrintTo(CellPoint point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

// Keeps the order of the cells, which ElementsAre compares. No pointer may be null.
inline std::vector<CellPoint> positionsOf(const std::vector<CellData*>& cells) {
    std::vector<CellPoint> points;
    for (const CellData* cell : cells) {
        points.push_back(cell->getPosition());
    }
    return points;
}

using Points = std::vector<CellPoint>;

}  // namespace game
