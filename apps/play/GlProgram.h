#pragma once
// A shader program written once for every context: the bodies use ATTRIBUTE, VARYING, TEXTURE
// and FRAG_COLOR, and a prefix maps them to GLSL 3.30 core, GLSL ES 3.00 or GLSL 1.20.
#include <initializer_list>
#include <string>

#include "apps/play/Gl.h"

namespace play {

// The GLSL the program is compiled as: 3.30 core (the desktop), ES 3.00 (phones and browsers,
// which share the bodies with a version line swapped) or 1.20 (the 2.1 fallback).
enum class GlslDialect { Core330, Es300, Legacy120 };

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Attributes get locations 0, 1, ... in the order given. False with the compiler's log.
    bool Build(const Gl& gl, GlslDialect dialect, const char* vertexBody, const char* fragmentBody,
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
