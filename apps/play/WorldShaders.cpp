#include "apps/play/WorldShaders.h"

#include <string>

namespace play::shaders {

namespace {
// What the world's vertex stage hands its fragment stage, in each variant.
#define PLAY_WORLD_VARYINGS \
    "VARYING vec3 vWorld;\n" \
    "VARYING vec3 vLit;\n" \
    "#ifdef LAMPS_PER_PIXEL\n" \
    "VARYING vec3 vNormal;\n" \
    "VARYING vec3 vBase;\n" \
    "VARYING vec3 vLight;\n" \
    "#endif\n" \
    "#ifdef PATTERNS\n" \
    "VARYING vec2 vUv;\n" \
    "#endif\n" \
    "#ifdef SHADOWS\n" \
    "VARYING vec3 vSun;\n" \
    "VARYING vec3 vShadow;\n" \
    "#endif\n"
// Shared by both stages: one lamp's light on a point with a normal, and the sum of the frame's
// lamps, spelt out: the software rasteriser runs every branch and every turn of a loop, so a
// lamp the frame does not have must not be in the code at all.
#define PLAY_LOCAL_LIGHT                                                                          \
    "uniform vec4 uLocalPosition[4];\n"  /* xyz: where, w: 1 / range squared */                 \
    "uniform vec4 uLocalDirection[4];\n" /* xyz: the way it shines, w: cosine of the cone */    \
    "uniform vec3 uLocalColor[4];\n"                                                             \
    "vec3 Local(int i, vec3 p, vec3 n) {\n"                                                      \
    "    vec3 d = uLocalPosition[i].xyz - p;\n"                                                  \
    "    float d2 = dot(d, d);\n"                                                                \
    "    vec3 l = d * inversesqrt(max(d2, 0.00000001));\n"                                       \
    "    float fall = max(1.0 - d2 * uLocalPosition[i].w, 0.0);\n"                               \
    "    float cone = clamp((dot(-l, uLocalDirection[i].xyz) - uLocalDirection[i].w) * 10.0, 0.0, 1.0);\n" \
    "    return uLocalColor[i] * (fall * fall * cone * max(dot(n, l), 0.0));\n"                  \
    "}\n"                                                                                        \
    "#ifdef LAMPS\n"                                                                             \
    "vec3 Lamps(vec3 p, vec3 n) {\n"                                                             \
    "    vec3 l = Local(0, p, n);\n"                                                             \
    "#if LAMPS > 1\n"                                                                            \
    "    l += Local(1, p, n);\n"                                                                 \
    "#endif\n"                                                                                   \
    "#if LAMPS > 2\n"                                                                            \
    "    l += Local(2, p, n);\n"                                                                 \
    "#endif\n"                                                                                   \
    "#if LAMPS > 3\n"                                                                            \
    "    l += Local(3, p, n);\n"                                                                 \
    "#endif\n"                                                                                   \
    "    return l;\n"                                                                            \
    "}\n"                                                                                        \
    "#endif\n"
// The screen's film over a finished colour, by the pixel's place on the screen (see ScreenFilm).
#define PLAY_SCREEN_FILM \
    "uniform vec4 uFilm;\n" /* xy: 2 / screen size, z: vignette strength, w: grain strength */ \
    "uniform vec2 uGrainOffset;\n"                                                             \
    "uniform sampler2D uGrain;\n"                                                              \
    "vec3 Film(vec3 c) {\n"                                                                    \
    "#ifdef VIGNETTE\n"                                                                        \
    "    vec2 p = gl_FragCoord.xy * uFilm.xy - 1.0;\n"                                         \
    "    float a = clamp((length(p) * 0.70711 - 0.45) * 1.81818, 0.0, 1.0);\n"                 \
    "    c *= 1.0 - a * a * uFilm.z;\n"                                                        \
    "#endif\n"                                                                                 \
    "#ifdef GRAIN\n"                                                                           \
    "    c = mix(c, TEXTURE(uGrain, gl_FragCoord.xy * 0.0078125 + uGrainOffset).rgb, uFilm.w);\n" \
    "#endif\n"                                                                                 \
    "    return c;\n"                                                                          \
    "}\n"
}  // namespace

// Built several ways by defines before the body: PATTERNS adds the surface pattern, WAVES rolls
// the surface, LAMPS (1 to 4) that many point and spot lights, per pixel with LAMPS_PER_PIXEL
// (else per vertex), SHADOWS the shadow map, VIGNETTE and GRAIN the screen's film.
// Without them every light is summed per vertex and a pixel only pays for its fog.
const char* const kWorldVertex = R"(
ATTRIBUTE vec3 aPosition;
ATTRIBUTE vec3 aNormal;
ATTRIBUTE vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uCamera;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uFillDirection;
uniform vec3 uFillColor;
uniform float uRoughness;
uniform float uWave;
uniform float uTime;
uniform float uPatternScale;
)" PLAY_WORLD_VARYINGS PLAY_LOCAL_LIGHT R"(
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
#ifdef WAVES
    {
        float a = world.x * 0.31 + world.z * 0.12 + uTime * 1.3;
        float b = world.z * 0.43 - world.x * 0.17 + uTime * 0.8;
        world.y += uWave * (sin(a) + 0.5 * sin(b));
        n = normalize(vec3(-uWave * 0.31 * cos(a) + uWave * 0.085 * cos(b), 1.0, -uWave * 0.12 * cos(a) - uWave * 0.215 * cos(b)));
    }
#endif
    vWorld = world.xyz;
    vec3 base = uColor.rgb * aColor.rgb;
    vec3 light = uAmbient + uFillColor * max(dot(n, -uFillDirection), 0.0);
#if defined(LAMPS) && !defined(LAMPS_PER_PIXEL)
    light += Lamps(world.xyz, n);
#endif
    float diffuse = max(dot(n, -uSunDirection), 0.0);
    vec3 h = normalize(normalize(uCamera - world.xyz) - uSunDirection);
    float shine = diffuse > 0.0 ? pow(max(dot(n, h), 0.0), mix(90.0, 6.0, uRoughness)) : 0.0;
    vec3 sun = uSunColor * diffuse;
    vec3 gleam = uSunColor * ((1.0 - uRoughness) * shine);
    vec3 glow = uEmission * aColor.a;
#ifdef SHADOWS
    vSun = base * sun + gleam;
    vShadow = (uShadowMatrix * world).xyz * 0.5 + 0.5;
    vLit = glow;
#else
    light += sun;
    vLit = glow + gleam;
#endif
#ifdef LAMPS_PER_PIXEL
    vNormal = n;
    vBase = base;
    vLight = light;  // times the (patterned) base colour per pixel
#else
    vLit += base * light;
#endif
#ifdef PATTERNS
    vec3 an = abs(n);
    vec2 plane = an.y > an.x && an.y > an.z ? world.xz : (an.x > an.z ? world.zy : world.xy);
    vUv = plane * uPatternScale;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const kWorldFragment = R"(
uniform sampler2D uShadowMap;
uniform sampler2D uPattern;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCamera;
uniform float uAlpha;
uniform vec3 uEmission;
)" PLAY_WORLD_VARYINGS PLAY_LOCAL_LIGHT PLAY_SCREEN_FILM R"(
void main() {
#ifdef LAMPS_PER_PIXEL
    // vNormal is near enough unit length across a face, and a square root saved.
    vec3 light = vLight + Lamps(vWorld, vNormal);
    vec3 base = vBase;
#ifdef PATTERNS
    base *= 0.5 + TEXTURE(uPattern, vUv).r;
#endif
    vec3 c = base * light + vLit;
#else
    vec3 c = vLit;
#ifdef PATTERNS
    c *= 0.5 + TEXTURE(uPattern, vUv).r;
#endif
#endif
#ifdef SHADOWS
    if (vShadow.x <= 0.0 || vShadow.x >= 1.0 || vShadow.y <= 0.0 || vShadow.y >= 1.0 || vShadow.z >= 1.0 ||
        vShadow.z - 0.0015 <= TEXTURE(uShadowMap, vShadow.xy).r)
        c += vSun;
#endif
    if (uFog == 1) {
        float f = clamp(exp(-uFogDensity * length(vWorld - uCamera)), 0.0, 1.0);
        c = mix(uFogColor, c, f);
    }
    FRAG_COLOR = vec4(Film(c), uAlpha);
}
)";

// Bands across the screen in pixels, at the far plane: only pixels nothing else covers are shaded.
const char* const kBackdropVertex = R"(
ATTRIBUTE vec2 aPosition;
ATTRIBUTE vec4 aColor;
uniform vec2 uScreen;
VARYING vec3 vColor;
void main() {
    vColor = aColor.rgb;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kBackdropFragment = PLAY_SCREEN_FILM R"(
VARYING vec3 vColor;
void main() {
    FRAG_COLOR = vec4(Film(vColor), 1.0);
}
)";

const char* const kParticleVertex = R"(
ATTRIBUTE vec3 aPosition;
ATTRIBUTE vec2 aCorner;
ATTRIBUTE vec4 aColor;
uniform mat4 uViewProjection;
VARYING vec2 vCorner;
VARYING vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(
uniform int uAdditive;
VARYING vec2 vCorner;
VARYING vec4 vColor;
void main() {
    float soft = clamp(1.0 - dot(vCorner, vCorner), 0.0, 1.0);
    float a = vColor.a * soft;
    FRAG_COLOR = uAdditive == 1 ? vec4(vColor.rgb * a, 1.0) : vec4(vColor.rgb, a);
}
)";

}  // namespace play::shaders
