/*
 * Ties each GL name to the session in which it was made. Once that session is over, the object
 * tests false and its destructor leaves the name alone.
 */
#include "engine/render/gl_object.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <utility>

namespace engine {

namespace {

std::atomic<unsigned> currentSession = 0;
std::atomic<int> largestSide = 0;
unsigned sessionsOpened = 0;

}  // namespace

GlObject::GlObject(Kind kind, unsigned name) : _kind(kind), _name(name), _session(GlSession::current()) {}

GlObject::GlObject(GlObject&& other) noexcept {
    *this = std::move(other);
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    // The old name moves to `other`, whose destructor then deletes it.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_session, other._session);
    return *this;
}

GlObject::~GlObject() {
    // A later session may have given the same number to another object, which a deletion would
    // destroy.
    if (!*this) return;
    switch (_kind) {
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Shader: glDeleteShader(_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

GlObject::operator bool() const {
    return _name != 0 && _session == GlSession::current();
}

GlSession::GlSession() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    largestSide = side;
    // Counting up from 1 keeps 0 free to mean no session.
    currentSession = ++sessionsOpened;
}

GlSession::~GlSession() {
    currentSession = 0;
    largestSide = 0;
}

unsigned GlSession::current() {
    return currentSession;
}

int GlSession::largestTextureSide() {
    return largestSide;
}

}  // namespace engine
