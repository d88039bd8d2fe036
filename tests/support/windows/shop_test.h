// A fixture for the shop and reward windows: a player with two lives of five and a thousand gold.
#pragma once

#include "display/nodes/entity_node.h"
#include "engine/widgets/list_view.h"
#include "meta/purchase_results.h"
#include "records/base/proto_stock.h"
#include "support/resources/packed_boosters.h"
#include "support/windows/window_test.h"

namespace support {

inline constexpr game::ConfigId kUnknownStock = game::configId("@resource/unknown");
inline constexpr const char* kBuySound = "sound/sfx/buy.ogg";

class ShopTest : public WindowTest {
protected:
    ShopTest() {
        game::billing_init();
        hold(game::kGold, 1000);
        hold(game::kLifeMax, 5);
        hold(game::kLife, 2);
        state().getWorld().player.energy_regen_time = kStartTime;
        state().save();
    }

    static uint32_t& payer() { return state().getWorld().player.payer; }

    /// The list in a window's content.
    static engine::ListView& listOf(game::WindowCore& window) {
        for (engine::Node* child : window.getContent()->getChildren()) {
            if (auto* list = dynamic_cast<engine::ListView*>(child)) return *list;
        }
        throw std::runtime_error("The window has no list");
    }

    /// A part of a row of the window's list.
    template <class N = engine::Node>
    static N& rowPart(game::WindowCore& window, size_t row, std::string_view path) {
        N* part = window.findChildByPath<N>(path, listOf(window).getItems().at(row)->getChildren().front());
        if (!part) throw std::runtime_error("The row has no node " + std::string(path));
        return *part;
    }

    static std::string rowText(game::WindowCore& window, size_t row, std::string_view path) {
        return rowPart<engine::Label>(window, row, path).getString();
    }

    /// Whether the holder shows that stock's picture.
    static bool pictures(engine::Node& holder, game::ConfigId stock) {
        const auto& image = game::ConfigManager::getInstance().require<game::ProtoStock>(stock).image;
        return holder.isVisibleInTree() && dynamic_cast<game::EntityNode&>(holder).getFitHash() == image.hash;
    }
};

}  // namespace support
