// Firing powers. What a power hits fires its own within that hit, so chains nest in the event tree.
#include <algorithm>
#include <cmath>

#include "board/board_random.h"
#include "board/traversal.h"
#include "records/board/power.h"

namespace game {
namespace {

using NearestFirst = IteratorAdapter<ChipsSortByDistanceIterator>;

/// One line of a power, on its way.
struct Ray {
    const ConfLine* line;
    CellData* cell;  ///< Null once it has left the board.
    int64_t stepsLeft;
};

// Clamping does not change which cells are reached: on a board 9 wide, an offset of 1000 becomes
// 9, which leaves the board from any column. The starting point itself must lie on the board.
CellData* cellAtOffset(GridData& grid, CellPoint from, int32_t dx, int32_t dy) {
    // Clamped, so that no offset in a record can overflow the sum.
    return grid.getCell(from.x + std::clamp(dx, -grid.getWidth(), grid.getWidth()),
                        from.y + std::clamp(dy, -grid.getHeight(), grid.getHeight()));
}

/// A length of 0 or less never counts down to 0, so a line that would also never reach the edge strikes once.
int64_t stepsOf(const ConfLine& line) {
    // A length of 3 strikes three cells. A length of 0 with a direction goes to -1, -2 and so on,
    // and so runs until the edge stops it.
    return line.x == 0 && line.y == 0 && line.length <= 0 ? 1 : line.length;
}

}  // namespace

void GridData::applyPower(ObjectData& object, EventTree& tree) {
    if (object.isPowerApplied()) {
        return;
    }
    // Set before anything fires. A chain that comes back to this object finds the flag and stops,
    // where it would otherwise recurse without end.
    object.setPowerApplied(true);
    // A copy, since the chain that this starts may transform the object.
    for (const ConfPower* power : PowerList(object.getPowers())) {
        applyAction(object, *power, tree);
        applyRadius(object, *power, tree);
        applyLine(object, *power, tree);
    }
}

void GridData::applyAction(ObjectData& source, const ConfPower& power, EventTree& tree) {
    // No object is spared here, whereas applyRadius and applyLine spare the source. Each
    // successful kill raises the pause, so the strikes follow one another in the order of the
    // cells given.
    const auto strike = [&](const auto& cells) {
        for (const CellData& cell : cells) {
            applyPowerOnCell(cell, nullptr, power, tree, true);
        }
    };
    switch (power.action) {
        case EnumPowerAction::None: break;
        case EnumPowerAction::TransformAlike: transformAlike(source, power, tree); break;
        case EnumPowerAction::HitAlike: strike(NearestFirst(*this, source)); break;
        case EnumPowerAction::HitBoard:
            strike(IteratorAdapter<SpiralIterator>(*this, source.getX(), source.getY()));
            break;
        case EnumPowerAction::HitCommonest:
            if (const ObjectData* chip = findCommonestChip()) {
                // The chip decides what counts as alike, but distances are measured from the
                // source.
                strike(NearestFirst(*this, *chip, source.getX(), source.getY()));
            }
            break;
        case EnumPowerAction::TransformSelf:
            if (const ConfObjectTransform* transformation = pickTransform(power)) {
                transform(source, transformation);
            }
            break;
    }
}

const ConfObjectTransform* GridData::pickTransform(const ConfPower& power) {
    // The fixed list takes precedence and only its first entry is used. The random list matters
    // only when it is empty, and null means that both are.
    if (!power.transform.empty()) {
        return &power.transform.front();
    }
    return power.transform_random.empty() ? nullptr : &random().rules.pick(power.transform_random);
}

void GridData::transformAlike(ObjectData& source, const ConfPower& power, EventTree& tree) {
    // With both lists empty, pickTransform would return null, which the loop below dereferences.
    if (power.transform.empty() && power.transform_random.empty()) {
        return;
    }
    bool transformed = false;
    for (const CellData& cell : NearestFirst(*this, source)) {
        for (ObjectData* object : cell.getLikeThis(source)) {
            if (object != &source && object->isPhysical()) {
                // The transformation is picked anew for each object, so with a random list alike
                // objects can turn into different things. The operator |= does not short-circuit,
                // so the transform runs even after one has succeeded.
                transformed |= applyTransform(tree, *object, *pickTransform(power), &power) != nullptr;
                tree.upPause();
            }
        }
    }
    if (transformed) {
        tree.pushEvent(EventTree::Type::Pause);
    }
}

/// The first chip of the commonest kind; of equally common kinds, the one with the least id.
const ObjectData* GridData::findCommonestChip() {
    const KindCounts counts = countChips(false);
    const auto commonest = std::ranges::max_element(counts, {}, &KindCounts::Entry::count);
    for (const CellData& cell : ReadingOrder(*this)) {
        const ObjectData* chip = cell.getCombinationObject();
        // On a board without chips, commonest points past the end. It is read only after a chip
        // has been found, and then the counts are not empty.
        if (chip && chip->getKindId() == commonest->kind) {
            return chip;
        }
    }
    return nullptr;
}

void GridData::applyRadius(ObjectData& source, const ConfPower& power, EventTree& tree) {
    // Written as a negation so that a radius that is not a number is turned away too.
    if (!(power.radius > 0)) {
        return;
    }
    const CellPoint centre = source.getPosition();
    // No cell is farther off than width plus height, and the cap keeps a huge radius from
    // overflowing the cast. A radius of 1.5 gives a reach of 2; of the 25 offsets, (1, 1) at about
    // 1.41 is inside and (2, 0) is not, which leaves 9.
    const int reach = static_cast<int>(std::ceil(std::min(power.radius, static_cast<float>(_width + _height))));
    for (int dy = reach; dy >= -reach; --dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const CellData* cell = getCell(centre.x + dx, centre.y + dy);
            if (cell && std::sqrt(static_cast<float>(dx * dx + dy * dy)) <= power.radius) {
                applyPowerOnCell(*cell, &source, power, tree, true);
            }
        }
    }
}

void GridData::applyLine(ObjectData& source, const ConfPower& power, EventTree& tree) {
    std::vector<Ray> rays;
    rays.reserve(power.line.size());
    for (const ConfLine& line : power.line) {
        rays.push_back({&line, cellAtOffset(*this, source.getPosition(), line.offset_x, line.offset_y), stepsOf(line)});
    }
    while (!rays.empty()) {
        // All rays take one step per round and share its pause, so the lines advance together.
        // That is why the call below does not stagger its hits.
        tree.upPause();
        for (Ray& ray : rays) {
            if (ray.cell) {
                applyPowerOnCell(*ray.cell, &source, power, tree, false);
                ray.cell = cellAtOffset(*this, ray.cell->getPosition(), ray.line->x, ray.line->y);
                --ray.stepsLeft;
            }
        }
        // Tests for exactly 0, so lengths that began at 0 or below never end a ray here; only
        // leaving the board does.
        std::erase_if(rays, [](const Ray& ray) { return !ray.cell || ray.stepsLeft == 0; });
    }
}

void GridData::applyPowerOnCell(const CellData& cell, const ObjectData* spared, const ConfPower& power, EventTree& tree,
                                bool staggered) {
    for (ObjectData* object : cell.getDestroyableObjects()) {
        // The order of the tests matters: the spared object is never passed to kill, and a refused
        // hit does not lengthen the pause.
        if (object != spared && kill(*object, tree, &power) && staggered) {
            tree.upPause();
        }
    }
}

}  // namespace game
