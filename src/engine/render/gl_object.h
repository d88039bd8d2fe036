// Owns one of GL's names. A name is good only while the renderer under which it was made lives.
#pragma once

#include <cstdint>

namespace engine {

class GlObject {
public:
    enum class Kind : uint8_t { Texture, Shader, Program };

    GlObject() = default;
    GlObject(Kind kind, unsigned name);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    /// False when empty, and once its renderer is gone.
    explicit operator bool() const;
    unsigned name() const { return _name; }

private:
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    unsigned _session = 0;
};

/// The time during which GL may be called. The renderer holds it, and makes it while its context is current.
class GlSession {
public:
    GlSession();
    GlSession(const GlSession&) = delete;
    GlSession& operator=(const GlSession&) = delete;
    ~GlSession();

    /// Different for each session, and 0 while there is none. Safe on any thread.
    static unsigned current();
    /// The most pixels on a side of a texture in this session, and 0 while there is none. Safe on any thread.
    static int largestTextureSide();
};

}  // namespace engine
