// What a window stack knows of a window: the asset symbol that it shows.
#pragma once

#include "display/nodes/entity_node.h"

namespace game {

class WindowBase : public EntityNode {
public:
    /// A window is drawn in one piece, so that no global z inside it shows through a window stacked above.
    WindowBase() { setDrawGroup(true); }

    virtual const char* getLib() const { return ""; }
    virtual const char* getLinkid() const { return ""; }

    /// The buttons inside a window that is on its way out still take touches, but do nothing.
    virtual bool isClosing() const { return false; }
};

}  // namespace game
