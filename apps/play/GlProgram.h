#pragma once
// A shader program written once for both contexts: the bodies use ATTRIBUTE, VARYING, TEXTURE
// and FRAG_COLOR, and a prefix maps them to GLSL 3.30 core or GLSL 1.20.
#include <initializer_list>
#include <string>

#include "apps/play/Gl.h"

namespace play {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Attributes get locations 0, 1, ... in the order given. False with the compiler's log.
    bool Build(const Gl& gl, bool core, const char* vertexBody, const char* fragmentBody,
               std::initializer_list<const char*> attributes, std::string& error);
    void Use() const { gl_->UseProgram(id_); }
    bool built() const { return id_ != 0; }
    GLint Uniform(const char* name) const { return gl_->GetUniformLocation(id_, name); }

private:
    GLuint Compile(GLenum stage, const std::string& source, std::string& error);

    const Gl* gl_ = nullptr;
    GLuint id_ = 0;
};

}  // namespace play
