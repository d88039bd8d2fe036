// Shared ownership for nodes, textures and the like: a count inside the object, strong and weak handles to it, and a
// pool that keeps an object alive until the frame ends. Main thread only.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() const { ++_references; }
    void release() const;

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    template <class T>
    friend class WeakPtr;

    /// Expires just before the destructors run.
    std::weak_ptr<void> lifetime() const;

    mutable int _references = 1;  ///< The first belongs to whoever adopts the new object.
    mutable std::shared_ptr<void> _lifetime;
};

/// Keeps an object alive. Converts to and from a raw pointer, which only borrows.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) {
        if (_object) _object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) requires std::convertible_to<U*, T*> : RefPtr(other.get()) {}
    ~RefPtr() {
        if (_object) _object->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    /// Takes over the reference that an object fresh from `new` starts with.
    static RefPtr adopt(T* object) {
        RefPtr handle;
        handle._object = object;
        return handle;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }
    void reset() { *this = nullptr; }

private:
    T* _object = nullptr;
};

/// Watches an object without keeping it alive; null once it is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : _object(object) {
        if (object) _lifetime = static_cast<const Ref*>(object)->lifetime();
    }
    WeakPtr(const RefPtr<T>& object) : WeakPtr(object.get()) {}

    T* get() const { return _lifetime.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _lifetime;
};

/// Keeps the object alive until the pool is next drained, which the director does after every frame.
void keepUntilFrameEnds(const Ref* object);
void drainPool();

/// Hands a handle's object to the pool and returns it.
template <class T>
T* autorelease(const RefPtr<T>& object) {
    keepUntilFrameEnds(object.get());
    return object.get();
}

/// A new object that lives as long as the handle.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A new object that lives until the frame ends, unless a parent or a RefPtr holds it by then.
template <class T, class... Args>
T* make(Args&&... args) {
    return autorelease(makeRef<T>(std::forward<Args>(args)...));
}

}  // namespace engine
