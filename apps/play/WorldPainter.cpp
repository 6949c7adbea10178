/*
 * Draws a world with OpenGL in passes that share attribute slots, texture units and blend state.
 * Paint renders the shadow map, records the frame's data and common feature bits, then draws
 * opaque shapes, the backdrop, transparent shapes and particles. For each shape, Draw gets a
 * shader variant from Use, which builds it on first need and loads its frame uniforms once per
 * frame; Bind then draws the mesh from buffers that Upload filled on first sight. Init must
 * succeed before Paint, and the context must outlive the painter, whose destructor deletes
 * buffers.
 */
#include "apps/play/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "apps/play/WorldShaders.h"

namespace play {

using namespace engine;

bool WorldPainter::Build(Variant& v, int features, std::string& error) {
    std::string defines = shaders::WorldDefines(features);
    std::string vertex = defines + shaders::kWorldVertex, fragment = defines + shaders::kWorldFragment;
    // The attribute names stand in the order of the slots Bind fills: 0 position, 1 normal, 2
    // colour.
    if (!v.program.Build(*gl_, glsl_, vertex.c_str(), fragment.c_str(), {"aPosition", "aNormal", "aColor"}, error)) return false;
    v.model = v.program.Uniform("uModel");
    v.normalMatrix = v.program.Uniform("uNormalMatrix");
    v.color = v.program.Uniform("uColor");
    v.emission = v.program.Uniform("uEmission");
    v.alpha = v.program.Uniform("uAlpha");
    v.roughness = v.program.Uniform("uRoughness");
    v.wave = v.program.Uniform("uWave");
    v.patternScale = v.program.Uniform("uPatternScale");
    return true;
}

bool WorldPainter::Init(const Gl& gl, GlslDialect glsl, std::string& error) {
    gl_ = &gl;
    glsl_ = glsl;
    // The plainest and the fullest now, so a fault in the shaders shows at start.
    const int fullest = shaders::kVariants - 1;
    if (!Build(variants_[0], 0, error) || !Build(variants_[fullest], fullest, error)) return false;
    if (!particles_.Build(gl, glsl, shaders::kParticleVertex, shaders::kParticleFragment, {"aPosition", "aCorner", "aColor"}, error))
        return false;
    if (!shadow_.Init(gl, glsl, error) || !backdrop_.Init(gl, glsl, error)) return false;
    patterns_.Init(gl);
    film_.Init(gl);
    gl.GenBuffers(1, &particleBuffer_);
    return true;
}

WorldPainter::~WorldPainter() {
    for (auto& [mesh, gpu] : meshes_) {
        gl_->DeleteBuffers(1, &gpu.vertices);
        gl_->DeleteBuffers(1, &gpu.indices);
    }
    if (particleBuffer_) gl_->DeleteBuffers(1, &particleBuffer_);
}

const WorldPainter::GpuMesh& WorldPainter::Upload(const PrimitiveMesh& mesh) {
    // The cache is keyed by the mesh's address and filled once. A mesh must stay at its address,
    // and changes made to it after its first draw do not reach the GPU.
    auto [it, fresh] = meshes_.try_emplace(&mesh);
    if (!fresh) return it->second;
    GpuMesh& g = it->second;
    gl_->GenBuffers(1, &g.vertices);
    gl_->BindBuffer(GL_ARRAY_BUFFER, g.vertices);
    gl_->BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                    mesh.vertices.data(), GL_STATIC_DRAW);
    gl_->GenBuffers(1, &g.indices);
    gl_->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    gl_->BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                    mesh.indices.data(), GL_STATIC_DRAW);
    g.count = static_cast<GLsizei>(mesh.indices.size());
    return g;
}

// Sets up the attributes and also issues the draw. The shadow pass calls it with `all` false, as
// it needs positions alone. The null passed to DrawElements is an offset of zero into the bound
// index buffer.
void WorldPainter::Bind(const PrimitiveMesh& mesh, bool all) {
    const GpuMesh& g = Upload(mesh);
    gl_->BindBuffer(GL_ARRAY_BUFFER, g.vertices);
    gl_->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    gl_->VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    if (all) {
        gl_->VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        gl_->VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
    }
    gl_->DrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
}

void WorldPainter::Draw(const WorldDraw& d) {
    GLuint pattern = patterns_.Texture(d.pattern);
    // A shape adds its own bits to those the frame shares, so a plain shape in the same frame runs
    // a shorter shader than a patterned or waving one.
    const Variant& v = Use(frameFeatures_ | (pattern ? shaders::kPatterns : 0) | (d.wave > 0 ? shaders::kWaves : 0));
    // The inverse transpose keeps normals at right angles to their surface under uneven scale:
    // with a scale of (2, 1, 1), the normal direction (1, 1, 0) becomes (0.5, 1, 0). The vertex
    // shader normalises the result.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
    gl_->UniformMatrix4fv(v.model, 1, GL_FALSE, &d.model[0][0]);
    gl_->UniformMatrix3fv(v.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
    gl_->Uniform4fv(v.color, 1, &d.color.r);
    gl_->Uniform3fv(v.emission, 1, &d.emission.r);
    gl_->Uniform1f(v.alpha, d.color.a);
    gl_->Uniform1f(v.roughness, d.roughness);
    gl_->Uniform1f(v.wave, d.wave);
    if (pattern) {
        // Unit 1 is the one FrameUniforms gives to uPattern. Unit 0 is made active again
        // afterwards, as Paint also does after binding the shadow map.
        gl_->ActiveTexture(GL_TEXTURE1);
        gl_->BindTexture(GL_TEXTURE_2D, pattern);
        gl_->ActiveTexture(GL_TEXTURE0);
        gl_->Uniform1f(v.patternScale, d.patternScale);
    }
    Bind(*d.mesh, true);
    ++draws_;
}

WorldPainter::Variant& WorldPainter::Use(int features) {
    Variant* v = &variants_[features];
    if (!v->program.built()) {
        std::string error;
        if (!Build(*v, features, error)) v = &variants_[0];  // the fullest was built at start, so this is not expected
    }
    // `current_` saves a program switch between shapes of the same variant. It is right only while
    // nobody else binds a program, so Paint clears it at the start of a frame and after the
    // backdrop.
    if (v != current_) {
        v->program.Use();
        current_ = v;
    }
    // A program keeps its uniforms while others are in use, so one load serves both the opaque and
    // the transparent pass. A new variant holds -1 and the first frame is number 1, so it cannot
    // be skipped.
    if (v->frame != frameCount_) {
        FrameUniforms(v->program);
        v->frame = frameCount_;
    }
    return *v;
}

// Uniform calls write to the program in use, so Use must have bound this one first.
void WorldPainter::FrameUniforms(const GlProgram& program) {
    const Gl& gl = *gl_;
    const WorldView& world = *frame_.world;
    Matrix4 viewProjection = world.projection * world.view;
    gl.UniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    gl.UniformMatrix4fv(program.Uniform("uShadowMatrix"), 1, GL_FALSE, &frame_.lightMatrix[0][0]);
    gl.Uniform1i(program.Uniform("uShadowMap"), 2);
    gl.Uniform1i(program.Uniform("uPattern"), 1);
    gl.Uniform3fv(program.Uniform("uCamera"), 1, &world.cameraPosition.x);
    gl.Uniform1f(program.Uniform("uTime"), world.time);
    Lights(program, world);
    gl.Uniform1i(program.Uniform("uFog"), world.fog ? 1 : 0);
    gl.Uniform3fv(program.Uniform("uFogColor"), 1, &world.fogColor.r);
    gl.Uniform1f(program.Uniform("uFogDensity"), world.fogDensity);
    film_.Apply(program, world.vignette, world.grain, frame_.width, frame_.height);
}

void WorldPainter::Lights(const GlProgram& program, const WorldView& world) {
    const Gl& gl = *gl_;
    const WorldLight* sun = world.ShadowLight();
    // Without a shadow-casting light the first in the list acts as the sun. The loop below then
    // keeps the last light that is not the sun as the fill.
    if (!sun && !world.lights.empty()) sun = &world.lights[0];
    const WorldLight* fill = nullptr;
    for (const WorldLight& l : world.lights)
        if (&l != sun) fill = &l;
    // A light that is absent is sent as black, which cancels its terms in the shader whatever its
    // direction.
    const Vector3 none(0, -1, 0), black(0);
    gl.Uniform3fv(program.Uniform("uSunDirection"), 1, sun ? &sun->direction.x : &none.x);
    gl.Uniform3fv(program.Uniform("uSunColor"), 1, sun ? &sun->color.r : &black.x);
    gl.Uniform3fv(program.Uniform("uFillDirection"), 1, fill ? &fill->direction.x : &none.x);
    gl.Uniform3fv(program.Uniform("uFillColor"), 1, fill ? &fill->color.r : &black.x);
    gl.Uniform3fv(program.Uniform("uAmbient"), 1, &world.ambient.r);
    // Zeroed so that slots past the last lamp hold zeros. `world.locals` must hold no more than
    // kMaxLocal lamps, since the loop fills one slot for each.
    float positions[4 * WorldView::kMaxLocal] = {}, directions[4 * WorldView::kMaxLocal] = {}, colors[3 * WorldView::kMaxLocal] = {};
    for (size_t i = 0; i < world.locals.size(); ++i) {
        const WorldLight& l = world.locals[i];
        for (int k = 0; k < 3; ++k) {
            positions[4 * i + k] = l.position[k];
            directions[4 * i + k] = l.direction[k];
        }
        // The shader computes 1 - distance squared * w and squares it. A range of 5 gives w =
        // 0.04: at distance 2.5 that is 0.75, squared 0.5625, and at distance 5 it reaches 0.
        positions[4 * i + 3] = 1 / (l.range * l.range);
        directions[4 * i + 3] = l.cosCone;
        colors[3 * i] = l.color.r;
        colors[3 * i + 1] = l.color.g;
        colors[3 * i + 2] = l.color.b;
    }
    gl.Uniform4fv(program.Uniform("uLocalPosition"), WorldView::kMaxLocal, positions);
    gl.Uniform4fv(program.Uniform("uLocalDirection"), WorldView::kMaxLocal, directions);
    gl.Uniform3fv(program.Uniform("uLocalColor"), WorldView::kMaxLocal, colors);
}

void WorldPainter::Particles(const WorldView& world) {
    if (world.particles.empty()) return;
    const Gl& gl = *gl_;
    particles_.Use();
    Matrix4 viewProjection = world.projection * world.view;
    gl.UniformMatrix4fv(particles_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    gl.BindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // Nine floats a vertex: position at 0, corner at 3, colour at 5. The pointers refer to the
    // buffer bound just above, and refilling it below keeps its name, so they hold for both
    // batches.
    const auto stride = static_cast<GLsizei>(9 * sizeof(float));
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    // Ordinary particles go first and additive ones after them, each kind in a single draw call,
    // because the blend function cannot change within a call.
    for (bool additive : {false, true}) {
        particleVertices_.clear();
        for (const Billboard& b : world.particles) {
            if (b.additive != additive) continue;
            // `size` is half the side: the corners run from -1 to 1, so a size of 0.5 makes a
            // square one unit wide along unit camera axes.
            Vector3 r = world.cameraRight * b.size, u = world.cameraUp * b.size;
            auto corner = [&](float x, float y) {
                Vector3 p = b.position + r * x + u * y;
                particleVertices_.insert(particleVertices_.end(), {p.x, p.y, p.z, x, y, b.color.r, b.color.g, b.color.b, b.color.a});
            };
            // Two triangles, six vertices. The corner coordinates also reach the fragment shader,
            // which fades the particle out towards a distance of 1 from its centre.
            corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, -1), corner(1, 1), corner(-1, 1);
        }
        if (particleVertices_.empty()) continue;
        gl.Uniform1i(particles_.Uniform("uAdditive"), additive ? 1 : 0);
        // The shader has already multiplied an additive colour by its alpha, so it is added
        // unscaled.
        if (additive) gl.BlendFunc(GL_ONE, GL_ONE);
        else gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                      particleVertices_.data(), GL_STREAM_DRAW);
        // One billboard makes 54 floats, hence 6 vertices.
        gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / 9));
        ++draws_;
    }
}

void WorldPainter::Paint(const WorldView& world, int width, int height) {
    const Gl& gl = *gl_;
    film_.NextFrame();
    draws_ = 0;
    const WorldLight* caster = world.ShadowLight();
    bool shadows = world.hasCamera && caster && world.quality.shadows && shadow_.available();
    Matrix4 lightMatrix(1);
    if (shadows) {
        lightMatrix = ShadowMap::LightMatrix(world, *caster);
        shadow_.Render(world, lightMatrix, world.quality.shadowSize, [&](const PrimitiveMesh& m) { Bind(m, false); });
    }
    gl.Viewport(0, 0, width, height);
    gl.ClearColor(world.clearColor.r, world.clearColor.g, world.clearColor.b, 1);
    // Clearing depth obeys the depth mask, so writing must be on before the clear.
    gl.DepthMask(GL_TRUE);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With no camera the frame is just the clear colour, and `draws_` stays 0.
    if (!world.hasCamera) return;

    // Each frame pays only for what it shows: no lamp, no lamp in the code; each shape only for
    // what it has (patterns, waves).
    int lamps = static_cast<int>(world.locals.size());
    // The lamp count is packed in as a number, not a flag: two lamps add 2 * kLampUnit. The sum
    // indexes `variants_`, so the count must stay within what the variants cover.
    frameFeatures_ = (shadows ? shaders::kShadows : 0) | ScreenFilm::Features(world.vignette, world.grain) |
                     (lamps > 0 && world.quality.pixelLights ? shaders::kPixelLamps : 0) | lamps * shaders::kLampUnit;
    // Holds a pointer to the caller's world, which is meant for use during this Paint only.
    frame_ = {&world, lightMatrix, width, height};
    ++frameCount_;
    current_ = nullptr;
    if (shadows) {
        gl.ActiveTexture(GL_TEXTURE2);
        // Unit 2 matches the uShadowMap value set in FrameUniforms.
        gl.BindTexture(GL_TEXTURE_2D, shadow_.texture());
        gl.ActiveTexture(GL_TEXTURE0);
    }

    for (GLuint a = 0; a < 3; ++a) gl.EnableVertexAttribArray(a);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LESS);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    gl.FrontFace(GL_CW);  // outward faces wind clockwise once the left-handed world is mirrored
    gl.Disable(GL_BLEND);
    for (const WorldDraw& d : world.opaque) Draw(d);
    // The backdrop's shader takes two attributes, so slot 2 is off while it draws and on again for
    // the transparent shapes.
    gl.DisableVertexAttribArray(2);
    backdrop_.Paint(world, film_, width, height);
    current_ = nullptr;  // the backdrop's program is in use
    gl.EnableVertexAttribArray(2);
    gl.Enable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through shapes are still tested against the solid ones but write no depth, so they do
    // not cut out what is drawn after them. Their look thus depends on the order of the list.
    gl.DepthMask(GL_FALSE);
    for (const WorldDraw& d : world.transparent) Draw(d);
    // Billboards must show whichever way their triangles wind.
    gl.Disable(GL_CULL_FACE);
    Particles(world);
    // Depth writes come back on, while depth test, attributes and blending go off, so whatever
    // draws next starts from a plain state.
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_DEPTH_TEST);
    for (GLuint a = 0; a < 3; ++a) gl.DisableVertexAttribArray(a);
    gl.Disable(GL_BLEND);
}

}  // namespace play
