// A map of one chapter with three levels, in place of the packed one, so that the windows' tests do not depend on how
// the game's levels are tuned.
#pragma once

#include "meta/game_helpers.h"
#include "records/board/object.h"
#include "support/resources/configs.h"
#include "support/windows/window_test.h"

namespace support {

struct SmallChapter {
    SmallChapter() { goals.star_1 = 1000; }

    static game::ConfLevel& level(int number) {
        return editConfig<game::ConfLevel>("@small/" + std::to_string(number));
    }

    /// A goal to destroy objects that look like that picture of the library "chips".
    void addGoal(const std::string& picture) {
        auto& kind = addConfig<game::ConfObject>("@small/" + picture);
        kind.view = game::ResourceRef::to("chips", picture);
        goals.destroy_objects.emplace_back().objects = {kind.id};
    }

    game::ConfChapters& map = addConfig<game::ConfChapters>("@config/chapters");
    game::ConfChapter& chapter = addChapter("@small", 3);
    game::ConfEndCondition goals;
};

class LevelWindowTest : public WindowTest, public SmallChapter {
protected:
    /// How many analytics events of that name were sent.
    long events(const std::string& name) const { return std::ssize(host.events(name + ",")); }

    /// The symbol that was fitted into the holder.
    uint32_t pictureIn(std::string_view path) { return dynamic_cast<game::EntityNode&>(node(path)).getFitHash(); }
};

class LevelWindowLooksTest : public WindowLooksTest, public SmallChapter {};

}  // namespace support
