/*
 * Compiles and links one pair of shader bodies for any of three GLSL dialects. Build puts the
 * dialect's prefix before each body, passes both through Compile, then links them with fixed
 * attribute locations. The Gl table is kept by pointer, so it must outlive the program, and the
 * context must be current for each call that reaches OpenGL, the destructor included.
 */
#include "apps/play/GlProgram.h"

namespace play {

namespace {
// The version line has to come before any other code, so these strings go in front of the body.
const char* kCoreVertex =
    "#version 330 core\n#define ATTRIBUTE in\n#define VARYING out\n";
const char* kCoreFragment =
    "#version 330 core\n#define VARYING in\n#define TEXTURE texture\nout vec4 fragColor;\n#define FRAG_COLOR fragColor\n";
const char* kEsVertex = "#version 300 es\nprecision highp float;\n#define ATTRIBUTE in\n#define VARYING out\n";
// GLSL ES has no default float precision in fragment shaders, so one is declared.
const char* kEsFragment =
    "#version 300 es\nprecision highp float;\n#define VARYING in\n#define TEXTURE texture\nout vec4 fragColor;\n#define FRAG_COLOR fragColor\n";
const char* kLegacyVertex = "#version 120\n#define ATTRIBUTE attribute\n#define VARYING varying\n";
const char* kLegacyFragment =
    "#version 120\n#define VARYING varying\n#define TEXTURE texture2D\n#define FRAG_COLOR gl_FragColor\n";
}  // namespace

GlProgram::~GlProgram() {
    if (id_) gl_->DeleteProgram(id_);
}

GLuint GlProgram::Compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = gl_->CreateShader(stage);
    const char* text = source.c_str();
    gl_->ShaderSource(shader, 1, &text, nullptr);
    gl_->CompileShader(shader);
    GLint ok = 0;
    gl_->GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // A longer log is cut to 2047 characters and a closing zero.
        char log[2048] = {};
        gl_->GetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        gl_->DeleteShader(shader);
        // OpenGL never uses 0 as a shader name, so it can mean failure.
        return 0;
    }
    return shader;
}

bool GlProgram::Build(const Gl& gl, GlslDialect dialect, const char* vertexBody, const char* fragmentBody,
                      std::initializer_list<const char*> attributes, std::string& error) {
    gl_ = &gl;
    const char* vertexPrefix = dialect == GlslDialect::Core330 ? kCoreVertex : dialect == GlslDialect::Es300 ? kEsVertex : kLegacyVertex;
    const char* fragmentPrefix =
        dialect == GlslDialect::Core330 ? kCoreFragment : dialect == GlslDialect::Es300 ? kEsFragment : kLegacyFragment;
    GLuint vs = Compile(GL_VERTEX_SHADER, std::string(vertexPrefix) + vertexBody, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, std::string(fragmentPrefix) + fragmentBody, error);
    if (!fs) {
        gl.DeleteShader(vs);
        return false;
    }
    id_ = gl.CreateProgram();
    gl.AttachShader(id_, vs);
    gl.AttachShader(id_, fs);
    GLuint location = 0;
    // Bindings take effect only at the next link, so they come before it. The order of the list
    // must match the vertex pointers: the first name gets 0, the second 1.
    for (const char* a : attributes) gl.BindAttribLocation(id_, location++, a);
    gl.LinkProgram(id_);
    // Attached shaders are only marked here; OpenGL frees them once the program is deleted.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl.GetProgramInfoLog(id_, sizeof log, nullptr, log);
        error = std::string("shader link: ") + log;
        return false;
    }
    return true;
}

}  // namespace play
