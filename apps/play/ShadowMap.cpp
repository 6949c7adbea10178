/*
 * Draws depth as seen from the main light into two textures, one for shapes at rest and one that
 * adds those in motion. Sort splits the casters each frame and returns a signature; Render redraws
 * the still map only when that differs from drawn_, then copies it to the live map and draws the
 * movers over it. Rendering needs an Init that left available() true, and every Begin is paired
 * with an End.
 */
#include "apps/play/ShadowMap.h"

#include <cmath>

namespace play {

using namespace engine;

namespace {
const char* kVertex = R"(
ATTRIBUTE vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLight;
void main() { gl_Position = uLight * uModel * vec4(aPosition, 1.0); }
)";
const char* kFragment = R"(
void main() { FRAG_COLOR = vec4(1.0); }
)";
}  // namespace

bool ShadowMap::Init(const Gl& gl, GlslDialect glsl, std::string& error) {
    gl_ = &gl;
    // Leaves framebuffers_ at zero, so available() stays false although Init reports success.
    if (glsl == GlslDialect::Legacy120 || !gl.GenFramebuffers || !gl.DrawBuffers || !gl.BlitFramebuffer)
        return true;  // no shadows, and no fault
    if (!program_.Build(gl, glsl, kVertex, kFragment, {"aPosition"}, error)) return false;
    model_ = program_.Uniform("uModel");
    gl.GenFramebuffers(2, framebuffers_);
    gl.GenTextures(2, textures_);
    return true;
}

ShadowMap::~ShadowMap() {
    if (framebuffers_[0]) gl_->DeleteFramebuffers(2, framebuffers_);
    if (textures_[0]) gl_->DeleteTextures(2, textures_);
}

// Rounds each axis to a multiple of kStep: an eye at x = 9 gives 9 / 4 = 2.25, rounded to 2, so
// the centre is at x = 8.
Vector3 ShadowMap::Centre(const Vector3& eye) { return glm::round(eye / kStep) * kStep; }

namespace {
// FNV-1a over bytes.
struct Hash {
    uint64_t h = 14695981039346656037ull;
    void Mix(const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
};
}  // namespace

uint64_t ShadowMap::Pose(const ShadowCaster& c) {
    // Whole millimetres (and thousandths of the axes): a shape that settles by a rounding error
    // each frame does not move its shadow by any texel.
    Hash h;
    h.Mix(&c.mesh, sizeof c.mesh);
    for (int i = 0; i < 16; ++i) {
        long q = std::lround(static_cast<double>((&c.model[0][0])[i]) * 1000);
        h.Mix(&q, sizeof q);
    }
    return h.h;
}

uint64_t ShadowMap::Sort(const WorldView& world, const Matrix4& lightMatrix, int size) {
    ++frame_;
    still_.clear();
    moving_.clear();
    Hash signature;
    signature.Mix(&lightMatrix[0][0], sizeof(Matrix4));
    signature.Mix(&size, sizeof size);
    for (const ShadowCaster& c : world.casters) {
        Track& t = tracks_[c.id];  // a shape first seen counts as still
        uint64_t pose = Pose(c);
        if (t.seen > 0 && pose != t.pose) t.moved = frame_;
        t.pose = pose;
        t.seen = frame_;
        // A shape that last moved in frame 100 is still drawn as moving in frame 129 and joins the
        // still set in frame 130. The wait keeps a shape that stops and starts from forcing a
        // redraw of the still map each time.
        if (frame_ - t.moved < kSettleFrames) {
            moving_.push_back(&c);
        } else {
            still_.push_back(&c);
            signature.Mix(&c.id, sizeof c.id);
            signature.Mix(&pose, sizeof pose);
        }
    }
    // Forgetting absent shapes keeps the table from growing, and one that comes back counts as
    // first seen, hence still.
    std::erase_if(tracks_, [&](const auto& entry) { return entry.second.seen != frame_; });
    return signature.h | 1;  // never the "nothing drawn" mark
}

Matrix4 ShadowMap::LightMatrix(const WorldView& world, const WorldLight& light) {
    Vector3 centre = world.shadowCentre;
    Vector3 dir = math::Normalized(light.direction);
    // A light within about 18 degrees of vertical takes Z as up, because lookAt breaks down when
    // up and the view direction are parallel.
    Vector3 up = std::abs(dir.y) > 0.95f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // Texel-sized steps keep the shadows' edges still while the camera moves.
    const float texel = 2 * kReach / 1024;
    Matrix4 look = glm::lookAt(centre - dir * 80.0f, centre, up);
    Vector4 c = look * Vector4(centre, 1);
    look = glm::translate(Matrix4(1), Vector3(std::round(c.x / texel) * texel - c.x, std::round(c.y / texel) * texel - c.y, 0)) * look;
    // The eye stands 80 m back from the centre, so depths 1 to 160 cover 79 m towards the light
    // and 80 m beyond.
    return glm::ortho(-kReach, kReach, -kReach, kReach, 1.0f, 160.0f) * look;
}

void ShadowMap::Begin(int map, const Matrix4& lightMatrix, int size, bool clear) {
    const Gl& gl = *gl_;
    // Sort mixes the size into the signature, so a new size comes here first through the still
    // map's pass, before anything is copied or drawn live.
    if (size != size_) {
        for (int i : {kStill, kLive}) {
            gl.BindTexture(GL_TEXTURE_2D, textures_[i]);
            gl.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffers_[i]);
            gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, textures_[i], 0);
            const GLenum none = GL_NONE;
            gl.DrawBuffers(1, &none);
        }
        size_ = size;
        drawn_ = 0;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffers_[map]);
    gl.Viewport(0, 0, size, size);
    // Depth writes must be on before the clear, since glClear leaves the depth buffer alone while
    // the mask is off.
    gl.DepthMask(GL_TRUE);
    if (clear) gl.Clear(GL_DEPTH_BUFFER_BIT);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LESS);
    gl.Disable(GL_CULL_FACE);  // open shapes (planes, fronds) cast from both sides
    program_.Use();
    gl.UniformMatrix4fv(program_.Uniform("uLight"), 1, GL_FALSE, &lightMatrix[0][0]);
    gl.EnableVertexAttribArray(0);
}

void ShadowMap::CopyStillToLive() {
    const Gl& gl = *gl_;
    // The same size and format both sides: a plain copy of the depth.
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers_[kStill]);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers_[kLive]);
    gl.BlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::End() {
    gl_->DisableVertexAttribArray(0);
    gl_->BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace play
