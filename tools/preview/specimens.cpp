/*
 * Builds the nodes to be shown for a library or for one of its symbols. makeSpecimens works out
 * which of the two a path names, loads the library, and has showSymbol create, dress and play each
 * symbol. Loading is asynchronous inside but complete when load returns, so symbols can be created
 * right after it.
 */
#include "preview/specimens.h"

#include <algorithm>
#include <stdexcept>

#include "display/assets/asset_factory.h"
#include "display/assets/asset_library.h"
#include "display/assets/asset_manager.h"
#include "display/node_utils.h"
#include "runtime/files.h"
#include "runtime/main_thread.h"

namespace preview {
namespace {

bool isLibrary(const std::string& name) {
    return runtime::fileExists(game::AssetFlaLib(name).pathOf("data.js.lib"));
}

void load(const std::string& library) {
    bool done = false;
    game::AssetManager::getInstance().asyncLoadAssetLibs({library}, [&done] { done = true; });
    // The callback writes to a local variable, so load must not return before it has run. Nothing
    // else runs the main thread's tasks in the meantime, so the loop does it.
    while (!done) {
        runtime::waitForMainThreadTask(std::chrono::seconds(1));
        runtime::runMainThreadTasks();
    }
}

std::vector<std::string> symbolsOf(const std::string& name) {
    game::AssetFlaLib library(name);
    library.readData();
    std::vector<std::string> symbols;
    for (const game::DataSymbol& symbol : library.data.library) {
        // Symbols without a link id are left out of the listing.
        if (!symbol.linkid.empty()) {
            symbols.push_back(symbol.linkid);
        }
    }
    return symbols;
}

/// Does what the game's code would: fills the labels, and shows buttons at rest.
void dress(engine::Node& node, const Presentation& presentation) {
    if (auto* label = dynamic_cast<engine::Label*>(&node)) {
        // A text from the command line replaces every label's; otherwise a label shows its node's
        // name, which tells the labels apart in the picture.
        label->setString(presentation.text.value_or(node.getName().empty() ? "Text" : node.getName()));
    }
    if (node.getName() == "pressed") {
        node.setVisible(false);
    }
    for (engine::Node* child : node.getChildren()) {
        dress(*child, presentation);
    }
}

/// False if there is no clip in the tree. A clip steps those within it by itself.
bool play(engine::Node& node, unsigned milliseconds) {
    if (auto* clip = dynamic_cast<game::MovieClipNode*>(&node)) {
        // Half a millisecond more, since a clip drops the fraction of every step.
        constexpr unsigned kStep = 10;
        clip->setTime(0);
        // The last step is cut to what remains: 25 ms are played as 10, 10 and 5, each with its
        // extra half. For 0 the clip just stays at its start.
        for (unsigned played = 0; played < milliseconds; played += kStep) {
            clip->update((static_cast<float>(std::min(kStep, milliseconds - played)) + 0.5f) / 1000);
        }
        return true;
    }
    bool moves = false;
    for (engine::Node* child : node.getChildren()) {
        // Not a short-circuiting ||, which would leave the later children unplayed once one had a
        // clip.
        moves |= play(*child, milliseconds);
    }
    return moves;
}

/// One for each time, all with the same bounds; just one for a symbol that stands still.
std::vector<Specimen> showSymbol(const std::string& library, const std::string& symbol,
                                 const Presentation& presentation) {
    std::vector<Specimen> specimens;
    runtime::Rect bounds;
    // With no times given, one pass at 0 shows the symbol at its start. Every time gets a new
    // node, since all of them stand on the sheet together.
    for (const unsigned time : presentation.times.empty() ? std::vector{0u} : presentation.times) {
        engine::RefPtr<engine::Node> node = game::AssetFactory::create(library, symbol);
        if (!node) {
            throw std::runtime_error("the library " + library + " has no symbol " + symbol);
        }
        dress(*node, presentation);
        // play must come first in the condition: it also puts clips at their start when no times
        // were given.
        const bool timed = play(*node, time) && !presentation.times.empty();
        bounds = bounds.united(game::NodeUtils::getBoundingBoxWithChilds(node.get()));
        specimens.push_back({timed ? symbol + " " + std::to_string(time) : symbol, node});
        if (!timed) {
            break;
        }
    }
    for (Specimen& specimen : specimens) {
        // Set only now, when the union over all times is known. Equal bounds keep the pictures of
        // a moving symbol aligned with one another.
        specimen.bounds = bounds;
    }
    return specimens;
}

}  // namespace

std::vector<Specimen> makeSpecimens(const std::string& path, const Presentation& presentation) {
    const bool whole = isLibrary(path);
    // "hud/hud/AskWindow" is split at its last slash into library "hud/hud" and symbol
    // "AskWindow". A name without a slash stays whole and fails the check below.
    const std::string library = whole ? path : path.substr(0, path.rfind('/'));
    if (!isLibrary(library)) {
        throw std::runtime_error("no packed library or symbol is named " + path);
    }
    load(library);
    std::vector<Specimen> specimens;
    for (const std::string& symbol : whole ? symbolsOf(library) : std::vector{path.substr(library.size() + 1)}) {
        std::ranges::move(showSymbol(library, symbol, presentation), std::back_inserter(specimens));
    }
    return specimens;
}

}  // namespace preview
