#include "apps/play/WorldPainter.h"

#include <cstddef>

namespace play {

using namespace engine;

namespace {
const char* kVertex = R"(
ATTRIBUTE vec3 aPosition;
ATTRIBUTE vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
VARYING vec3 vNormal;
VARYING vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

const char* kFragment = R"(
uniform vec4 uColor;
uniform vec3 uCamera;
uniform float uAmbient;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform int uLightCount;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
VARYING vec3 vNormal;
VARYING vec3 vWorld;
void main() {
    vec3 n = normalize(vNormal);
    vec3 light = vec3(uAmbient);
    for (int i = 0; i < 4; i++)
        if (i < uLightCount) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    vec3 c = uColor.rgb * light;
    if (uFog == 1) {
        float f = exp(-uFogDensity * length(vWorld - uCamera));
        c = mix(uFogColor, c, clamp(f, 0.0, 1.0));
    }
    FRAG_COLOR = vec4(c, uColor.a);
}
)";
}  // namespace

bool WorldPainter::Init(const Gl& gl, bool core, std::string& error) {
    gl_ = &gl;
    if (!program_.Build(gl, core, kVertex, kFragment, {"aPosition", "aNormal"}, error)) return false;
    model_ = program_.Uniform("uModel");
    normalMatrix_ = program_.Uniform("uNormalMatrix");
    color_ = program_.Uniform("uColor");
    return true;
}

WorldPainter::~WorldPainter() {
    for (auto& [mesh, gpu] : meshes_) {
        gl_->DeleteBuffers(1, &gpu.vertices);
        gl_->DeleteBuffers(1, &gpu.indices);
    }
}

const WorldPainter::GpuMesh& WorldPainter::Upload(const PrimitiveMesh& mesh) {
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

void WorldPainter::Draw(const WorldDraw& d) {
    const GpuMesh& g = Upload(*d.mesh);
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
    gl_->UniformMatrix4fv(model_, 1, GL_FALSE, &d.model[0][0]);
    gl_->UniformMatrix3fv(normalMatrix_, 1, GL_FALSE, &normalMatrix[0][0]);
    gl_->Uniform4fv(color_, 1, &d.color.r);
    gl_->BindBuffer(GL_ARRAY_BUFFER, g.vertices);
    gl_->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    gl_->VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                             reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    gl_->VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                             reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    gl_->DrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
}

void WorldPainter::Paint(const WorldView& world, int width, int height) {
    const Gl& gl = *gl_;
    gl.Viewport(0, 0, width, height);
    gl.ClearColor(world.clearColor.r, world.clearColor.g, world.clearColor.b, 1);
    gl.DepthMask(GL_TRUE);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!world.hasCamera) return;

    program_.Use();
    Matrix4 viewProjection = world.projection * world.view;
    gl.UniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    gl.Uniform3fv(program_.Uniform("uCamera"), 1, &world.cameraPosition.x);
    gl.Uniform1f(program_.Uniform("uAmbient"), world.ambient);
    float directions[3 * WorldView::kMaxLights] = {}, colors[3 * WorldView::kMaxLights] = {};
    for (size_t i = 0; i < world.lights.size(); ++i) {
        const WorldLight& l = world.lights[i];
        for (int k = 0; k < 3; ++k) directions[3 * i + k] = l.direction[k];
        colors[3 * i] = l.color.r;
        colors[3 * i + 1] = l.color.g;
        colors[3 * i + 2] = l.color.b;
    }
    gl.Uniform3fv(program_.Uniform("uLightDirection"), WorldView::kMaxLights, directions);
    gl.Uniform3fv(program_.Uniform("uLightColor"), WorldView::kMaxLights, colors);
    gl.Uniform1i(program_.Uniform("uLightCount"), static_cast<GLint>(world.lights.size()));
    gl.Uniform1i(program_.Uniform("uFog"), world.fog ? 1 : 0);
    gl.Uniform3fv(program_.Uniform("uFogColor"), 1, &world.fogColor.r);
    gl.Uniform1f(program_.Uniform("uFogDensity"), world.fogDensity);

    gl.EnableVertexAttribArray(0);
    gl.EnableVertexAttribArray(1);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LESS);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    gl.FrontFace(GL_CW);  // outward faces wind clockwise once the left-handed world is mirrored
    gl.Disable(GL_BLEND);
    for (const WorldDraw& d : world.opaque) Draw(d);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.DepthMask(GL_FALSE);
    for (const WorldDraw& d : world.transparent) Draw(d);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_DEPTH_TEST);
    gl.DisableVertexAttribArray(1);
    gl.DisableVertexAttribArray(0);
}

}  // namespace play
