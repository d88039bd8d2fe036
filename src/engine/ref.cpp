#include "engine/ref.h"

#include <vector>

#include "runtime/singleton.h"

namespace engine {
namespace {

struct Pool {
    std::vector<RefPtr<const Ref>> objects;
};

}  // namespace

void Ref::release() const {
    if (_references > 1) {
        --_references;
        return;
    }
    // The last reference stays counted, so a handle that a destructor takes for a moment cannot delete it again.
    _lifetime.reset();
    delete this;
}

std::weak_ptr<void> Ref::lifetime() const {
    if (!_lifetime) _lifetime = std::make_shared<char>();
    return _lifetime;
}

void keepUntilFrameEnds(const Ref* object) {
    if (object) runtime::Singleton<Pool>::get().objects.emplace_back(object);
}

void drainPool() {
    Pool* pool = runtime::Singleton<Pool>::peek();
    // One at a time, because a destructor may add to the pool.
    while (pool && !pool->objects.empty()) {
        const RefPtr<const Ref> last = std::move(pool->objects.back());
        pool->objects.pop_back();
    }
}

}  // namespace engine
