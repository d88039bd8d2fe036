// How the meta-game reaches what lies above it: through an interface whose one implementation is installed at launch.
#pragma once

#include <memory>
#include <utility>

#include "runtime/singleton.h"

namespace game {

/// Base of such an interface. Until an implementation is installed, the interface's `makeStandIn()` provides one that
/// lets the meta-game run on its own.
template <class Interface>
class Supplied {
public:
    virtual ~Supplied() = default;

    static Interface& getInstance() {
        std::unique_ptr<Interface>& current = runtime::Singleton<Slot>::get().current;
        if (!current) {
            current = Interface::makeStandIn();
        }
        return *current;
    }

    /// Makes the implementation, which lives until the next one is installed or everything is reset.
    template <class Implementation, class... Arguments>
    static Implementation& install(Arguments&&... arguments) {
        auto made = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
        Implementation& installed = *made;
        runtime::Singleton<Slot>::get().current = std::move(made);
        return installed;
    }

private:
    struct Slot {
        std::unique_ptr<Interface> current;
    };
};

}  // namespace game
