// What the game's own node classes have in common, whichever engine node they are built on.
#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Node;
}

namespace game {

class EntityProtocol {
public:
    virtual ~EntityProtocol() = default;

    virtual void update(float seconds) = 0;
    virtual void setImage(engine::Node* image) = 0;
    /// The copy lives until the frame ends, unless something holds it by then.
    virtual EntityProtocol* clone() = 0;

    virtual engine::Node* findChildByTag(int tag) = 0;
    virtual engine::Node* findChildByName(std::string_view name) = 0;

    /// The functions are only kept; a subclass decides when to run them.
    virtual void setShowFunc(std::function<void()> function) { _showFunc = std::move(function); }
    virtual void setCloseFunc(std::function<void()> function) { _closeFunc = std::move(function); }

    /// The factor by which the node's own time runs faster than the game's.
    virtual void setTimeCompression(float factor) = 0;
    virtual float getTimeCompression() const = 0;

    virtual void onShow() {}
    virtual void onClose() {}

protected:
    std::function<void()> _showFunc;
    std::function<void()> _closeFunc;
};

}  // namespace game
