// The two arrows that lead from a chapter to its neighbours, on the map and on the carousel.
#pragma once

namespace game {

class EntityNode;
struct ConfChapter;

enum class ArrowSide { Left, Right };
/// What lies in the direction of an arrow.
enum class Neighbour { None, Locked, Open };

/// A chapter without a record is locked.
bool isChapterOpen(const ConfChapter* chapter);
Neighbour neighbourOf(const ConfChapter* chapter);

/// Hides the arrow, greys it, or keeps it wiggling. For every frame; the arrow may be null.
void updateChapterArrow(EntityNode* arrow, ArrowSide side, Neighbour neighbour);

}  // namespace game
