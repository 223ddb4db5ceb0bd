/*
 * Draws one frame of a world with OpenGL: the solid shapes once per camera, then the UI on top.
 * Renderer::draw collects the items, finds the opaque plates that hide others, renders the world
 * with the lit program and turns labels and widgets into textured triangles in screen pixels.
 * Those triangles gather in uiVertices_ and batches_ until flushUi sends them, so they are painted
 * in the order they were added. Pictures of labels and run-time textures are cached per owner and
 * stamped with frame_, and evict drops stale ones after the last flush. Construction and drawing
 * need loaded GL functions and a current context.
 */
#include "platform/window/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/renderer.h"
#include "platform/ui_layout.h"
#include "platform/ui_rect.h"
#include "platform/ui_texture.h"
#include "platform/ui_widget.h"
#include "platform/window/gl.h"
#include "platform/world.h"

namespace engine {

namespace {

// ---- small matrix helpers (column-major, as OpenGL takes them) ----
struct Mat4 {
  // Starts as the identity, so the builders set only what differs. Elements are stored column by
  // column: the x of a translation, at(0, 3), is m[12].
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
};

// The product applies b to a column vector first and then a, which is why projection stands left
// of view and view left of model.
Mat4 Mul(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.at(i, k) * b.at(k, j);
      r.at(i, j) = s;
    }
  return r;
}

// Translation × rotation × scale.
Mat4 Trs(Vector3 t, Quaternion q, Vector3 s) {
  // The rotated unit axes become the first three columns, each times its own scale. With no
  // rotation and s.x = 2 the first column is (2, 0, 0).
  const Vector3 x = q * Vector3{1, 0, 0}, y = q * Vector3{0, 1, 0}, z = q * Vector3{0, 0, 1};
  Mat4 r;
  r.at(0, 0) = x.x * s.x, r.at(1, 0) = x.y * s.x, r.at(2, 0) = x.z * s.x;
  r.at(0, 1) = y.x * s.y, r.at(1, 1) = y.y * s.y, r.at(2, 1) = y.z * s.y;
  r.at(0, 2) = z.x * s.z, r.at(1, 2) = z.y * s.z, r.at(2, 2) = z.z * s.z;
  r.at(0, 3) = t.x, r.at(1, 3) = t.y, r.at(2, 3) = t.z;
  return r;
}

// The matrix that takes normals: rotation × inverse scale (no translation).
Mat4 NormalMatrix(Quaternion q, Vector3 s) {
  // Normals need the inverse scale to stay perpendicular to a stretched surface: scale (2, 1, 1)
  // takes (1, 1, 0) to (0.5, 1, 0). A flattened axis gives 0 instead of infinity.
  auto inv = [](float v) { return std::fabs(v) > 1e-12f ? 1.0f / v : 0.0f; };
  return Trs({}, q, {inv(s.x), inv(s.y), inv(s.z)});
}

// World to clip space for a camera that looks along its +z with y up.
Mat4 ViewProjection(const Camera& cam) {
  const Transform& t = *cam.transform();
  // The view undoes the camera's pose: the inverse rotation, then the negated position already
  // turned by it. The camera's scale plays no part.
  const Quaternion inv = Quaternion::Inverse(t.rotation());
  Mat4 view = Trs({}, inv, Vector3::one());
  const Vector3 p = inv * t.position();
  view.at(0, 3) = -p.x, view.at(1, 3) = -p.y, view.at(2, 3) = -p.z;
  const float a = cam.aspect();
  float n = cam.nearClipPlane, f = cam.farClipPlane;
  if (!(f > n)) f = n + 1.0f;
  Mat4 proj;
  if (cam.orthographic) {
    // The size is half the height seen: size 5 with aspect 2 fits y from -5 to 5 and x from -10 to
    // 10 into clip space. Zero is replaced to keep the divisions finite.
    const float size = cam.orthographicSize != 0.0f ? cam.orthographicSize : 1e-6f;
    proj.at(0, 0) = 1.0f / (size * a);
    proj.at(1, 1) = 1.0f / size;
    proj.at(2, 2) = 2.0f / (f - n);
    proj.at(2, 3) = -(f + n) / (f - n);
  } else {
    // Towards 180 degrees the tangent runs to infinity and at 0 the division below would fail, so
    // the angle is kept between; a non-finite one becomes 60.
    const float fov = std::isfinite(cam.fieldOfView) ? std::clamp(cam.fieldOfView, 0.01f, 179.0f) : 60.0f;
    const float tanHalf = std::tan(fov * 0.5f * kDeg2Rad);
    if (!(n > 0)) n = 0.01f;
    proj.at(0, 0) = 1.0f / (tanHalf * a);
    proj.at(1, 1) = 1.0f / tanHalf;
    proj.at(2, 2) = (f + n) / (f - n);
    proj.at(2, 3) = -2.0f * f * n / (f - n);
    // w takes the view-space z itself, not its negative as in the usual OpenGL matrix, because
    // this camera looks along +z. With n = 1 and f = 3 the two depth terms are 2 and -3: z = 1
    // gives (2 - 3) / 1 = -1 and z = 3 gives (6 - 3) / 3 = 1.
    proj.at(3, 2) = 1.0f;
    proj.at(3, 3) = 0.0f;
  }
  return Mul(proj, view);
}

// The locations must match the attributes that makeMesh sets up: 0 for the position, 1 for the
// normal.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uNormal;
out vec3 vNormal;
void main() {
  gl_Position = uMvp * vec4(aPos, 1.0);
  vNormal = mat3(uNormal) * aNormal;
}
)";
// The abs lights both sides of a face alike, so neither winding nor the side seen matters. At
// intensity 1 a face square to the light gets its full colour and one edge-on to it gets 60 %. A
// zero normal counts as fully lit.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLight;
uniform float uIntensity;
out vec4 fragColor;
void main() {
  float l = length(vNormal) > 0.0 ? abs(dot(normalize(vNormal), uLight)) : 1.0;
  fragColor = vec4(min(uColor.rgb * (0.6 + 0.4 * l * uIntensity), vec3(1.0)), uColor.a);
}
)";
// Positions are pixels counted from the bottom left: on a screen 800 wide, x = 400 becomes 400 /
// 800 * 2 - 1 = 0. Depth is constant, as painting order alone decides what is on top.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// Returns 0 on failure, after logging the driver's message as far as it fits the buffer. `name`
// serves only the log.
unsigned Compile(unsigned kind, const char* source, const char* name) {
  const unsigned s = gl::CreateShader(kind);
  gl::ShaderSource(s, 1, &source, nullptr);
  gl::CompileShader(s);
  int ok = 0;
  gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[1024] = {};
    gl::GetShaderInfoLog(s, sizeof buf, nullptr, buf);
    log().error(std::string("window: the ") + name + " shader did not compile: " + buf);
    gl::DeleteShader(s);
    return 0;
  }
  return s;
}

unsigned Link(const char* vs, const char* fs, const char* name) {
  const unsigned v = Compile(GL_VERTEX_SHADER, vs, name), f = Compile(GL_FRAGMENT_SHADER, fs, name);
  if (!v || !f) return 0;
  const unsigned p = gl::CreateProgram();
  gl::AttachShader(p, v);
  gl::AttachShader(p, f);
  gl::LinkProgram(p);
  gl::DeleteShader(v);
  gl::DeleteShader(f);
  int ok = 0;
  gl::GetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buf[1024] = {};
    gl::GetProgramInfoLog(p, sizeof buf, nullptr, buf);
    log().error(std::string("window: the ") + name + " program did not link: " + buf);
    gl::DeleteProgram(p);
    return 0;
  }
  return p;
}

// ---- shapes: positions and normals, unit sized and centred ----
void Push(std::vector<float>& v, Vector3 p, Vector3 n) {
  // Six floats a vertex is the layout makeMesh describes to GL, and the builders divide v.size()
  // by 6 to get a vertex index.
  v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

void CubeData(std::vector<float>& v, std::vector<unsigned>& idx) {
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  // Each face gets four vertices of its own, 24 in all, because a corner shared between faces
  // would have to share one normal too.
  for (const Vector3& n : normals) {
    // Two axes across the face.
    const Vector3 a = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    const Vector3 b = Vector3::Cross(n, a);
    const unsigned base = static_cast<unsigned>(v.size() / 6);
    for (int k = 0; k < 4; ++k) {
      const float sa = (k == 0 || k == 3) ? -0.5f : 0.5f, sb = (k < 2) ? -0.5f : 0.5f;
      Push(v, n * 0.5f + a * sa + b * sb, n);
    }
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

// Both loops include their end, so the seam column is there twice and the last slice can join to
// it: 13 rows of 21 make 273 vertices by default. The unit normal is also the direction from the
// centre, hence the position is half of it.
void SphereData(std::vector<float>& v, std::vector<unsigned>& idx, int slices = 20, int stacks = 12) {
  for (int i = 0; i <= stacks; ++i) {
    const float phi = kPi * static_cast<float>(i) / static_cast<float>(stacks);
    for (int j = 0; j <= slices; ++j) {
      const float theta = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(slices);
      const Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
      Push(v, n * 0.5f, n);
    }
  }
  for (int i = 0; i < stacks; ++i)
    for (int j = 0; j < slices; ++j) {
      const unsigned a = static_cast<unsigned>(i * (slices + 1) + j), b = a + static_cast<unsigned>(slices + 1);
      idx.insert(idx.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
}

void CylinderData(std::vector<float>& v, std::vector<unsigned>& idx, int slices = 20) {
  for (int j = 0; j <= slices; ++j) {
    const float theta = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(slices);
    const Vector3 n{std::cos(theta), 0, std::sin(theta)};
    Push(v, n * 0.5f + Vector3{0, -0.5f, 0}, n);
    Push(v, n * 0.5f + Vector3{0, 0.5f, 0}, n);
  }
  for (int j = 0; j < slices; ++j) {
    // Side vertices come in pairs, bottom then top, so column j starts at 2j: for j = 3 they are 6
    // and 7, and the next column's are 8 and 9.
    const unsigned a = static_cast<unsigned>(2 * j);
    idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  // The caps have rim vertices of their own because their normals point along y while those of the
  // side point outwards.
  for (float side : {-0.5f, 0.5f}) {
    const unsigned centre = static_cast<unsigned>(v.size() / 6);
    const Vector3 n{0, side * 2.0f, 0};
    Push(v, {0, side, 0}, n);
    for (int j = 0; j <= slices; ++j) {
      const float theta = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(slices);
      Push(v, {0.5f * std::cos(theta), side, 0.5f * std::sin(theta)}, n);
    }
    for (int j = 0; j < slices; ++j)
      idx.insert(idx.end(), {centre, centre + 1 + static_cast<unsigned>(j), centre + 2 + static_cast<unsigned>(j)});
  }
}

// The upright quad faces -z, towards a camera that looks along +z; the flat one lies in the xz
// plane and faces up. The indices are assigned and count from 0, so `v` must come in empty.
void QuadData(std::vector<float>& v, std::vector<unsigned>& idx, bool flat) {
  const Vector3 n = flat ? Vector3{0, 1, 0} : Vector3{0, 0, -1};
  for (int k = 0; k < 4; ++k) {
    const float a = (k == 0 || k == 3) ? -0.5f : 0.5f, b = k < 2 ? -0.5f : 0.5f;
    Push(v, flat ? Vector3{a, 0, b} : Vector3{a, b, 0}, n);
  }
  idx = {0, 1, 2, 0, 2, 3};
}

// A fan about vertex 0. Its indices count from 0 as well, so `v` must be empty on entry.
void DiscData(std::vector<float>& v, std::vector<unsigned>& idx, int slices = 24) {
  Push(v, {}, {0, 0, -1});
  for (int j = 0; j <= slices; ++j) {
    const float theta = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(slices);
    Push(v, {0.5f * std::cos(theta), 0.5f * std::sin(theta), 0}, {0, 0, -1});
  }
  for (int j = 0; j < slices; ++j) idx.insert(idx.end(), {0u, 1u + static_cast<unsigned>(j), 2u + static_cast<unsigned>(j)});
}

Color Tinted(Color c, const std::string& name) {
  const Color t = NameTint(name);
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a};
}

// A flat shape lies in the xz plane when its size says it is thinner in y than in z.
bool LiesFlat(Vector3 size) { return size.y < size.z; }

}  // namespace

// An FNV-1a hash gives a name the same tint on every run. Three of its bytes become the channels,
// each between 0.75 and 1 (byte 0 gives 0.75, byte 255 gives 1), so the colour multiplied by it
// stays recognisable. An empty name gives white, which changes nothing.
Color NameTint(const std::string& name) {
  if (name.empty()) return Color::white();
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  auto part = [&](int shift) { return 0.75f + 0.25f * static_cast<float>((h >> shift) & 0xFF) / 255.0f; };
  return {part(0), part(8), part(16), 1.0f};
}

Renderer::Renderer() {
  litProgram_ = Link(kLitVertex, kLitFragment, "lit");
  uiProgram_ = Link(kUiVertex, kUiFragment, "widget");
  // Without both programs nothing more is created. ok_ is set only at the end of the constructor,
  // and draw checks it first.
  if (!litProgram_ || !uiProgram_) return;
  litMvp_ = gl::GetUniformLocation(litProgram_, "uMvp");
  litNormal_ = gl::GetUniformLocation(litProgram_, "uNormal");
  litColor_ = gl::GetUniformLocation(litProgram_, "uColor");
  litLight_ = gl::GetUniformLocation(litProgram_, "uLight");
  litIntensity_ = gl::GetUniformLocation(litProgram_, "uIntensity");
  uiScreen_ = gl::GetUniformLocation(uiProgram_, "uScreen");
  uiTex_ = gl::GetUniformLocation(uiProgram_, "uTex");

  std::vector<float> v;
  std::vector<unsigned> i;
  // The two buffers are shared, so they are emptied after each mesh; leftover vertices would put
  // the quads' and the disc's indices on the wrong shape.
  CubeData(v, i), cube_ = makeMesh(v, i), v.clear(), i.clear();
  SphereData(v, i), sphere_ = makeMesh(v, i), v.clear(), i.clear();
  CylinderData(v, i), cylinder_ = makeMesh(v, i), v.clear(), i.clear();
  QuadData(v, i, false), quadXY_ = makeMesh(v, i), v.clear(), i.clear();
  QuadData(v, i, true), quadXZ_ = makeMesh(v, i), v.clear(), i.clear();
  DiscData(v, i), discXY_ = makeMesh(v, i);

  gl::GenVertexArrays(1, &uiVao_);
  gl::GenBuffers(1, &uiVbo_);
  gl::BindVertexArray(uiVao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  const auto stride = static_cast<int>(sizeof(UiVertex));
  // Position at byte 0, texture coordinate at 8, colour at 16. This has to follow the member order
  // of UiVertex and the locations in kUiVertex.
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
  gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  for (unsigned a = 0; a < 3; ++a) gl::EnableVertexAttribArray(a);
  gl::BindVertexArray(0);

  // A single white texel lets plain shapes use the same program as pictures: multiplying by it
  // leaves the vertex colour as it is.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  gl::GenTextures(1, &white_);
  gl::BindTexture(GL_TEXTURE_2D, white_);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  ok_ = true;
  // Done last, so a renderer that failed to set up does not replace the estimate that labels
  // otherwise use.
  SetTextMeasure(&text_);
}

Renderer::~Renderer() {
  // Another renderer may have installed its own measure since, and that one must stay.
  if (CurrentTextMeasure() == &text_) SetTextMeasure(nullptr);
  if (!gl::DeleteBuffers) return;
  for (Mesh* m : {&cube_, &sphere_, &cylinder_, &quadXY_, &quadXZ_, &discXY_}) {
    gl::DeleteVertexArrays(1, &m->vao);
    gl::DeleteBuffers(1, &m->vbo);
    gl::DeleteBuffers(1, &m->ebo);
  }
  gl::DeleteVertexArrays(1, &uiVao_);
  gl::DeleteBuffers(1, &uiVbo_);
  gl::DeleteTextures(1, &white_);
  for (auto& [k, e] : labels_) gl::DeleteTextures(1, &e.texture);
  for (auto& [k, e] : textures_) gl::DeleteTextures(1, &e.texture);
  if (litProgram_) gl::DeleteProgram(litProgram_);
  if (uiProgram_) gl::DeleteProgram(uiProgram_);
}

Renderer::Mesh Renderer::makeMesh(const std::vector<float>& vertices, const std::vector<unsigned>& indices) {
  Mesh m;
  gl::GenVertexArrays(1, &m.vao);
  gl::GenBuffers(1, &m.vbo);
  gl::GenBuffers(1, &m.ebo);
  gl::BindVertexArray(m.vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, m.vbo);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
  // The element buffer binding is kept in the vertex array, so it is made while m.vao is bound and
  // must not be undone before the array is unbound. drawMesh then needs to bind only the array.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
                 GL_STATIC_DRAW);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(0));
  gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  gl::EnableVertexAttribArray(0);
  gl::EnableVertexAttribArray(1);
  gl::BindVertexArray(0);
  m.count = static_cast<int>(indices.size());
  return m;
}

// Needs litProgram_ in use, because uniforms go to the current program.
void Renderer::drawMesh(const Mesh& m, const float model[16], const float viewProjection[16], Color c) {
  Mat4 vp, mo;
  std::memcpy(vp.m, viewProjection, sizeof vp.m);
  std::memcpy(mo.m, model, sizeof mo.m);
  const Mat4 mvp = Mul(vp, mo);
  gl::UniformMatrix4fv(litMvp_, 1, GL_FALSE, mvp.m);
  gl::Uniform4f(litColor_, c.r, c.g, c.b, c.a);
  gl::BindVertexArray(m.vao);
  gl::DrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
}

void Renderer::drawWorld(const std::vector<const DrawItem*>& items, const float viewProjection[16],
                         float lightIntensity) {
  gl::UseProgram(litProgram_);
  const Vector3 light = Vector3{0.35f, 1.0f, -0.45f}.normalized();
  gl::Uniform3f(litLight_, light.x, light.y, light.z);
  gl::Uniform1f(litIntensity_, lightIntensity);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  // Opaque shapes first, then the see-through ones without writing depth.
  for (int pass = 0; pass < 2; ++pass) {
    // See-through shapes still test against the opaque depth but write none, so one does not cut
    // out another behind it. They are painted in list order, not by distance.
    gl::DepthMask(pass == 0 ? GL_TRUE : GL_FALSE);
    for (const DrawItem* it : items) {
      if ((it->color.a < 0.999f) != (pass == 1)) continue;
      const Mat4 base = Trs(it->position, it->rotation, it->scale);
      const Mat4 normalBase = NormalMatrix(it->rotation, it->scale);
      auto draw = [&](const Mesh& mesh, Vector3 offset, Vector3 size, Color c) {
        // Size and part offset act in the object's local space, before its own scale, rotation and
        // position. The normal matrix is built from the same two steps, without offsets.
        Mat4 local = Trs(offset, Quaternion::identity(), size);
        const Mat4 model = Mul(base, local);
        const Mat4 normal = Mul(normalBase, NormalMatrix(Quaternion::identity(), size));
        gl::UniformMatrix4fv(litNormal_, 1, GL_FALSE, normal.m);
        drawMesh(mesh, model.m, viewProjection, c);
      };
      const Vector3 s = it->size;
      switch (it->shape) {
        case VisualShape::Cube: draw(cube_, {}, s, it->color); break;
        case VisualShape::Mesh: draw(cube_, {}, s, Tinted(it->color, it->texture)); break;
        case VisualShape::Sphere: draw(sphere_, {}, s, it->color); break;
        case VisualShape::Cylinder: draw(cylinder_, {}, s, it->color); break;
        case VisualShape::Capsule: {
          // The height includes the round ends: size (1, 2, 1) gives d = 1 and body = 1, with
          // spheres centred at 0.5 and -0.5 that reach 1 and -1. When s.y is below d the body is 0
          // and the two spheres coincide.
          const float d = std::min(s.x, s.z), body = std::max(0.0f, s.y - d);
          draw(cylinder_, {}, {s.x, body, s.z}, it->color);
          draw(sphere_, {0, body * 0.5f, 0}, {s.x, d, s.z}, it->color);
          draw(sphere_, {0, -body * 0.5f, 0}, {s.x, d, s.z}, it->color);
          break;
        }
        case VisualShape::Rect:
        case VisualShape::Sprite:
        case VisualShape::Texture: {
          // A named sprite or texture in the world is drawn as a plain quad, told apart from
          // others by the tint of its name.
          const Color c = it->shape == VisualShape::Rect ? it->color : Tinted(it->color, it->texture);
          // The axis across the quad gets 1, not its own size, since a 0 there would turn the
          // normal into a zero vector.
          if (LiesFlat(s)) draw(quadXZ_, {}, {s.x, 1, s.z}, c);
          else draw(quadXY_, {}, {s.x, s.y, 1}, c);
          break;
        }
        case VisualShape::Circle: draw(discXY_, {}, {s.x, s.y, 1}, it->color); break;
        case VisualShape::Particles: draw(sphere_, {}, {0.3f, 0.3f, 0.3f}, it->color); break;
        case VisualShape::Text:
        case VisualShape::None: break;
      }
    }
  }
  // glClear obeys the depth mask, so leaving it off would stop the next camera's depth clear from
  // working.
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_DEPTH_TEST);
}

// The corners go round the quad, with `uv` in the same order. The covering test applies only
// during the UI pass: drawing_ is kNotDrawing while world labels are added, and those have no
// place in the UI's order.
void Renderer::addQuad(const Vector2 (&p)[4], const Vector2 (&uv)[4], Color c, unsigned texture) {
  if (drawing_ != kNotDrawing) {
    const auto [x0, x1] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
    const auto [y0, y1] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
    if (coveredLater(x0, y0, x1, y1)) return;
  }
  // A new batch starts only when the texture changes, so neighbours share a draw call without
  // changing the painting order. Five white quads followed by a label make two batches.
  if (batches_.empty() || batches_.back().texture != texture)
    batches_.push_back({texture, uiVertices_.size(), 0});
  for (int k : {0, 1, 2, 0, 2, 3})
    uiVertices_.push_back({p[k].x, p[k].y, uv[k].x, uv[k].y, c.r, c.g, c.b, c.a});
  batches_.back().count += 6;
}

void Renderer::addTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
  if (drawing_ != kNotDrawing) {
    const auto [x0, x1] = std::minmax({a.x, b.x, c.x});
    const auto [y0, y1] = std::minmax({a.y, b.y, c.y});
    if (coveredLater(x0, y0, x1, y1)) return;
  }
  if (batches_.empty() || batches_.back().texture != white_) batches_.push_back({white_, uiVertices_.size(), 0});
  for (Vector2 p : {a, b, c}) uiVertices_.push_back({p.x, p.y, 0.5f, 0.5f, color.r, color.g, color.b, color.a});
  batches_.back().count += 3;
}

// Returns the cached picture as long as `key` is the same, so the key must hold everything that
// shapes the pixels: text, colours, pixel size, box, overflow and alignment. Anything left out
// would keep a stale picture on screen. A layout without lines gives w and h of 0, on which the
// callers draw nothing.
unsigned Renderer::labelTexture(const Component& owner, const std::string& key, const std::vector<TextRun>& runs,
                                int fontPixels, Vector2 boxPixels, LabelOverflow overflow, TextAlignment alignment,
                                int& w, int& h) {
  LabelEntry& e = labels_[&owner];
  e.lastFrame = frame_;
  if (e.texture && e.key == key) {
    w = e.width, h = e.height;
    return e.texture;
  }
  TextRenderer::Layout layout = text_.layout(runs, fontPixels, boxPixels.x, boxPixels.y, overflow, alignment);
  TextRenderer::Image img = text_.rasterise(layout);
  if (!e.texture) gl::GenTextures(1, &e.texture);
  gl::BindTexture(GL_TEXTURE_2D, e.texture);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  e.key = key;
  e.width = w = layout.lines.empty() ? 0 : img.width;
  e.height = h = layout.lines.empty() ? 0 : img.height;
  return e.texture;
}

unsigned Renderer::runtimeTexture(const std::shared_ptr<Texture2D>& t) {
  TextureEntry& e = textures_[t.get()];
  if (e.owner.lock() != t) {  // a new texture at a reused address
    e.owner = t;
    // The largest count stands for "not uploaded yet", so the comparison below differs and the
    // pixels are sent.
    e.applied = ~std::uint64_t{0};
  }
  e.lastFrame = frame_;
  if (!e.texture) gl::GenTextures(1, &e.texture);
  gl::BindTexture(GL_TEXTURE_2D, e.texture);
  // Pixels are converted and sent only when applyCount has moved, so edits that leave the count
  // alone do not show.
  if (e.applied != t->applyCount()) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(t->pixels().size() * 4);
    for (const Color& c : t->pixels())
      for (float v : {c.r, c.g, c.b, c.a}) bytes.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)));
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    e.applied = t->applyCount();
  }
  // Set on each use, because the modes can change without a new upload.
  const int filter = t->filterMode == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  const int wrap = t->wrapMode == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return e.texture;
}

namespace {
// A name as words: split at underscores, before capitals that follow small letters and around
// digits ("selectPlayer_2Button" reads "select Player 2 Button").
std::string Words(const std::string& name) {
  std::string out;
  auto kind = [](char c) { return c >= '0' && c <= '9' ? 1 : (c >= 'a' && c <= 'z' ? 2 : (c >= 'A' && c <= 'Z' ? 3 : 0)); };
  char prev = 0;
  for (char c : name) {
    if (c == '_' || c == ' ') {
      if (!out.empty() && out.back() != ' ') out += ' ';
      prev = 0;
      continue;
    }
    const int k = kind(c), pk = kind(prev);
    // Runs of capitals stay whole: "HPBar2" reads "HPBar 2". After a separator prev is 0, which
    // prevents a second cut.
    const bool cut = prev && ((k == 3 && pk == 2) || (k == 1 && pk >= 2) || (k >= 2 && pk == 1));
    if (cut && out.back() != ' ') out += ' ';
    out += c;
    prev = c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}
}  // namespace

void Renderer::addCaption(const DrawItem& item, const RectF& box, const std::function<Vector2(Vector2)>& screen) {
  // Small text across the plate, its name's words wrapped and shrunk to fit.
  const float ppu = (screen({1, 0}) - screen({0, 0})).magnitude();
  // ppu is how many screen pixels one local unit spans. The negated test also rejects NaN, and a
  // plate collapsed to nothing would make the divisions below blow up.
  if (!(ppu > 1e-4f) || !std::isfinite(ppu)) return;
  const Vector2 boxPx{box.width * ppu * 0.92f, box.height * ppu * 0.92f};
  if (boxPx.x < 4.0f || boxPx.y < 4.0f) return;
  // A plate 50 pixels high has 46 left after the margin, and 46 * 0.28 = 12.88 gives 13.
  // ShrinkContent may still go below this.
  const int px = std::clamp(static_cast<int>(std::lround(boxPx.y * 0.28f)), 9, 22);
  // Dark on a light plate, white on a dark one.
  const Color plate = Tinted(item.color, item.texture);
  // Weighted brightness of the plate: yellow (1, 1, 0) gives 0.886 and takes dark ink, blue (0, 0,
  // 1) gives 0.114 and takes white.
  const bool light = 0.299f * plate.r + 0.587f * plate.g + 0.114f * plate.b > 0.55f;
  const Color ink = light ? Color{0.08f, 0.08f, 0.1f, 1.0f} : Color{1, 1, 1, 1};
  const std::string words = Words(item.caption);
  // Sizes enter as whole pixels, so tiny movements do not rasterise the caption again. The last
  // letter tells the two inks apart.
  std::string key = words + '\x1f' + std::to_string(px) + ',' + std::to_string(std::lround(boxPx.x)) + ',' +
                    std::to_string(std::lround(boxPx.y)) + (light ? "d" : "w");
  int w = 0, h = 0;
  const unsigned tex = labelTexture(*item.source, key, {{words, ink}}, px, boxPx, LabelOverflow::ShrinkContent,
                                    TextAlignment::Center, w, h);
  if (w <= 0 || h <= 0) return;
  const float tw = static_cast<float>(w) / ppu, th = static_cast<float>(h) / ppu;
  const Vector2 m = box.center();
  const float x = m.x - tw * 0.5f, y = m.y - th * 0.5f;
  const Vector2 q[4] = {screen({x, y}), screen({x + tw, y}), screen({x + tw, y + th}), screen({x, y + th})};
  // The picture's rows run from the top down while y grows upwards here, so the bottom corners
  // take v = 1.
  const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  addQuad(q, uv, {1, 1, 1, item.color.a}, tex);
}

// `toScreen` alone decides whether an item goes through a camera or a UI root. Shapes are worked
// out in the object's local space and each corner is projected by itself, so rotation and scale
// come along.
void Renderer::addFlatItem(const DrawItem& item, const std::function<Vector2(Vector3)>& toScreen) {
  const Component* src = item.source;
  if (!src || !src->gameObject()) return;
  const Transform& t = *src->transform();
  auto screen = [&](Vector2 local) { return toScreen(t.TransformPoint({local.x, local.y, 0})); };

  // The widget's box in its own space, as the UI's layout places it.
  const RectF box = WidgetBox(*src, {item.size.x, item.size.y});
  auto corners = [&](RectF b, Vector2 (&out)[4]) {
    out[0] = screen({b.x, b.y}), out[1] = screen({b.x + b.width, b.y});
    out[2] = screen({b.x + b.width, b.y + b.height}), out[3] = screen({b.x, b.y + b.height});
  };
  const Vector2 plainUv[4] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};

  switch (item.shape) {
    case VisualShape::Text: {
      const auto* label = dynamic_cast<const Label*>(src);
      if (!label) return;
      const float ppu = (screen({1, 0}) - screen({0, 0})).magnitude();
      if (!(ppu > 1e-4f) || !std::isfinite(ppu)) return;
      // The text is rasterised at the size it has on screen: font size 30 at 1.5 pixels per unit
      // gives 45.
      const int px = std::clamp(static_cast<int>(std::lround(static_cast<float>(label->fontSize) * ppu)), 1, 1024);
      const Vector2 boxPx{box.width * ppu, box.height * ppu};
      // Runs keep their colour; their alpha is drawn relative to the label's, so a fade is a
      // change of the vertex colour, not of the picture.
      std::vector<TextRun> runs = label->runs();
      const float base = label->color.a;
      std::string key = label->text();
      // A run at alpha 0.5 in a label at 0.5 becomes 1 here, and the vertex colour brings the 0.5
      // back. A label at 0 would divide by zero, so its runs count as opaque.
      for (TextRun& r : runs) r.color.a = base > 0 ? std::min(1.0f, r.color.a / base) : 1.0f;
      key += '\x1f';
      // Scaling by 256 and rounding keeps float noise from making a new picture while small colour
      // steps still do. The label's own alpha is left out, so a fade reuses the texture.
      for (float v : {label->color.r, label->color.g, label->color.b, static_cast<float>(px), boxPx.x, boxPx.y,
                      static_cast<float>(label->overflow), static_cast<float>(label->alignment),
                      label->supportMarkup ? 1.0f : 0.0f})
        key += std::to_string(std::lround(v * 256.0f)) + ',';
      int w = 0, h = 0;
      const unsigned tex = labelTexture(*label, key, runs, px, boxPx, label->overflow, label->alignment, w, h);
      if (w <= 0 || h <= 0) return;
      // Converted back from pixels to local units, so the picture lands on the screen at about the
      // size it was rasterised.
      const float tw = static_cast<float>(w) / ppu, th = static_cast<float>(h) / ppu;
      float x = box.x;
      if (label->alignment == TextAlignment::Center) x = box.x + (box.width - tw) * 0.5f;
      else if (label->alignment == TextAlignment::Right) x = box.x + box.width - tw;
      const float y = box.y + (box.height - th) * 0.5f;
      Vector2 q[4];
      const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      if (label->effect != LabelEffect::None) {
        const Color e = label->effectColor;
        const float d = label->effectDistance;
        const Color ink{e.r, e.g, e.b, e.a * item.color.a};
        static constexpr Vector2 kShadow[] = {{1, -1}};
        static constexpr Vector2 kOutline[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        const bool shadow = label->effect == LabelEffect::Shadow;
        // The copies are added before the text so that the text is painted over them.
        for (const Vector2& o : shadow ? std::span<const Vector2>(kShadow) : std::span<const Vector2>(kOutline)) {
          corners({x + o.x * d, y + o.y * d, tw, th}, q);
          addQuad(q, uv, ink, tex);
        }
      }
      corners({x, y, tw, th}, q);
      addQuad(q, uv, {1, 1, 1, item.color.a}, tex);
      return;
    }
    case VisualShape::Texture: {
      const auto* raw = dynamic_cast<const RawImage*>(src);
      Vector2 q[4];
      corners(box, q);
      // uvRect holds x, y, width and height: (0, 0, 0.5, 1) shows the left half. Without a texture
      // the box is drawn in its colour, tinted by the name.
      if (raw && raw->texture) {
        const Vector4 r = raw->uvRect;
        const Vector2 uv[4] = {{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
        addQuad(q, uv, item.color, runtimeTexture(raw->texture));
      } else {
        addQuad(q, plainUv, Tinted(item.color, item.texture), white_);
      }
      return;
    }
    case VisualShape::Cube:
    case VisualShape::Capsule:
    case VisualShape::Mesh: {
      // A solid on a UI root draws flat: its box in its colour, tinted by its model's name.
      Vector2 q[4];
      corners(box, q);
      addQuad(q, plainUv, Tinted(item.color, item.texture), white_);
      return;
    }
    case VisualShape::Sphere:
    case VisualShape::Cylinder:
    case VisualShape::Circle: {
      const Vector2 c = screen(box.center());
      const Color colour = item.shape == VisualShape::Circle ? item.color : Tinted(item.color, item.texture);
      constexpr int kSteps = 32;
      for (int i = 0; i < kSteps; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / kSteps, a1 = 2 * kPi * static_cast<float>(i + 1) / kSteps;
        const Vector2 m = box.center();
        addTriangle(c, screen({m.x + std::cos(a0) * box.width * 0.5f, m.y + std::sin(a0) * box.height * 0.5f}),
                    screen({m.x + std::cos(a1) * box.width * 0.5f, m.y + std::sin(a1) * box.height * 0.5f}), colour);
      }
      return;
    }
    case VisualShape::Rect:
    case VisualShape::Sprite: {
      const Color c = item.shape == VisualShape::Sprite ? Tinted(item.color, item.texture) : item.color;
      const auto* image = dynamic_cast<const Image*>(src);
      const float fill = std::clamp(item.fill, 0.0f, 1.0f);
      if (!image || image->imageType != Image::Type::Filled || fill >= 1.0f) {
        Vector2 q[4];
        corners(box, q);
        addQuad(q, plainUv, c, white_);
        if (!item.caption.empty()) addCaption(item, box, screen);
        return;
      }
      if (fill <= 0.0f) return;
      if (image->fillMethod == Image::FillMethod::Horizontal || image->fillMethod == Image::FillMethod::Vertical) {
        RectF part = box;
        if (image->fillMethod == Image::FillMethod::Horizontal) {
          part.width = box.width * fill;
          // Origin 1 fills from the far side: a box 100 wide at fill 0.3 gets a part 30 wide that
          // starts at box.x + 70.
          if (image->fillOrigin == 1) part.x = box.x + box.width - part.width;
        } else {
          part.height = box.height * fill;
          if (image->fillOrigin == 1) part.y = box.y + box.height - part.height;
        }
        Vector2 q[4];
        corners(part, q);
        addQuad(q, plainUv, c, white_);
        return;
      }
      // Radial: a fan about the centre from the origin side (bottom, right, top, left), as far
      // round as the fill goes.
      const float start = (-90.0f + 90.0f * static_cast<float>(std::clamp(image->fillOrigin, 0, 3))) * kDeg2Rad;
      // Angles grow anticlockwise with y upwards, so a clockwise fill sweeps backwards: 0.25 from
      // the bottom ends at the left side.
      const float sweep = 2 * kPi * fill * (image->fillClockwise ? -1.0f : 1.0f);
      const Vector2 m = box.center();
      // Finds where a ray from the centre leaves the box, by taking the nearer of the two side
      // distances. In a box of 100 × 50 at 45 degrees sx is 70.7 and sy 35.4, so the point lies
      // (25, 25) from the centre, on the top side. A ray parallel to a side gets a huge distance
      // instead of a division by almost zero.
      auto edge = [&](float a) {
        const float dx = std::cos(a), dy = std::sin(a);
        const float sx = std::fabs(dx) > 1e-6f ? box.width * 0.5f / std::fabs(dx) : 1e30f;
        const float sy = std::fabs(dy) > 1e-6f ? box.height * 0.5f / std::fabs(dy) : 1e30f;
        const float s = std::min(sx, sy);
        return screen({m.x + dx * s, m.y + dy * s});
      };
      const Vector2 c0 = screen(m);
      // Fill 0.25 gives 16 triangles. Each ends in a straight line between two edge points, so
      // more steps follow the box's corners more closely.
      const int steps = std::max(4, static_cast<int>(64 * fill));
      for (int i = 0; i < steps; ++i)
        addTriangle(c0, edge(start + sweep * static_cast<float>(i) / static_cast<float>(steps)),
                    edge(start + sweep * static_cast<float>(i + 1) / static_cast<float>(steps)), c);
      return;
    }
    default: return;
  }
}

void Renderer::flushUi(int width, int height) {
  if (uiVertices_.empty()) return;
  gl::UseProgram(uiProgram_);
  gl::Uniform2f(uiScreen_, static_cast<float>(width), static_cast<float>(height));
  gl::Uniform1i(uiTex_, 0);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindVertexArray(uiVao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)), uiVertices_.data(),
                 GL_STREAM_DRAW);
  // The area the UI's triangles cover on the screen (each clipped to it, as the screen clips it).
  double area = 0;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  for (std::size_t i = 0; i + 2 < uiVertices_.size(); i += 3) {
    float x[3], y[3];
    for (int k = 0; k < 3; ++k) {
      x[k] = std::clamp(uiVertices_[i + k].x, 0.0f, w);
      y[k] = std::clamp(uiVertices_[i + k].y, 0.0f, h);
    }
    area += std::fabs((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) * 0.5;
  }
  // A quad over the whole screen adds 1. Overlapping triangles each count, so the sum over the
  // frame's flushes can exceed 1.
  stats_.uiCoverage += area / (static_cast<double>(w) * h);
  for (const Batch& b : batches_) {
    gl::BindTexture(GL_TEXTURE_2D, b.texture);
    gl::DrawArrays(GL_TRIANGLES, static_cast<int>(b.first), static_cast<int>(b.count));
    ++stats_.drawCalls;
  }
  gl::BindVertexArray(0);
  uiVertices_.clear();
  batches_.clear();
}

// Must run after the last flush, since waiting batches refer to these textures by name. A label
// last used in frame 10 is dropped in frame 131, the first for which 10 + 120 is smaller.
void Renderer::evict() {
  constexpr std::uint64_t kKeepFrames = 120;
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (it->second.lastFrame + kKeepFrames < frame_) {
      gl::DeleteTextures(1, &it->second.texture);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    // The weak pointer shows when a texture is gone, so its copy goes at once; a label entry knows
    // only an address and has to wait out its frames.
    if (it->second.lastFrame + kKeepFrames < frame_ || it->second.owner.expired()) {
      gl::DeleteTextures(1, &it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Lists only what is plainly an opaque, upright rectangle; other items are left out, which costs
// some drawing but hides nothing wrongly. This relies on addFlatItem painting Rect and Sprite as
// solid quads. If sprites were drawn from pictures with see-through parts, they could no longer
// count here, just as Texture items do not.
void Renderer::findOccluders(const std::vector<DrawItem>& items) {
  occluders_.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& it = items[i];
    if (!it.ui || !it.source || !it.source->gameObject() || it.color.a < 0.999f) continue;
    if (it.shape != VisualShape::Rect && it.shape != VisualShape::Sprite) continue;
    if (const auto* image = dynamic_cast<const Image*>(it.source);
        image && image->imageType == Image::Type::Filled && it.fill < 1.0f)
      continue;
    const UiRoot* root = UiRoot::Of(*it.source);
    if (!root) continue;
    const Transform& t = *it.source->transform();
    const RectF b = WidgetBox(*it.source, {it.size.x, it.size.y});
    auto at = [&](float px, float py) { return root->WorldToScreen(t.TransformPoint({px, py, 0})); };
    const Vector2 p0 = at(b.x, b.y), p1 = at(b.x + b.width, b.y), p2 = at(b.x + b.width, b.y + b.height),
                  p3 = at(b.x, b.y + b.height);
    // Upright only: a turned plate covers less than its bounds.
    constexpr float kSlack = 0.01f;
    if (std::fabs(p0.y - p1.y) > kSlack || std::fabs(p3.y - p2.y) > kSlack || std::fabs(p0.x - p3.x) > kSlack ||
        std::fabs(p1.x - p2.x) > kSlack)
      continue;
    const auto [x0, x1] = std::minmax({p0.x, p1.x});
    const auto [y0, y1] = std::minmax({p0.y, p3.y});
    if (x1 - x0 < 1.0f || y1 - y0 < 1.0f) continue;
    occluders_.push_back({i, x0, y0, x1, y1});
  }
}

// Only plates later in the list can hide something, and the <= also keeps a plate from hiding
// itself. The bounds must lie inside a single plate: two that cover them only together do not
// count.
bool Renderer::coveredLater(float x0, float y0, float x1, float y1) {
  for (const Occluder& o : occluders_) {
    if (o.item <= drawing_) continue;
    if (x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1) {
      ++stats_.hiddenQuads;
      return true;
    }
  }
  return false;
}

void Renderer::draw(const World& world, int x, int y, int width, int height) {
  if (!ok_ || width <= 0 || height <= 0) return;
  // Counted after the early return, so cached pictures do not age while nothing is drawn.
  ++frame_;
  stats_ = {};
  const std::vector<DrawItem> items = CollectDrawList(world);
  std::vector<const DrawItem*> worldItems;
  for (const DrawItem& it : items)
    if (!it.ui) worldItems.push_back(&it);
  stats_.worldItems = worldItems.size();
  stats_.uiItems = items.size() - worldItems.size();
  const float lightIntensity = Light::SceneIntensity(world);
  // What an opaque plate drawn later covers is not drawn at all, nor the world behind a plate
  // over the whole screen (the menu's, a full panel's).
  findOccluders(items);
  const float screenW = static_cast<float>(width), screenH = static_cast<float>(height);
  stats_.worldHidden = std::any_of(occluders_.begin(), occluders_.end(), [&](const Occluder& o) {
    return o.x0 <= 0.0f && o.y0 <= 0.0f && o.x1 >= screenW && o.y1 >= screenH;
  });

  gl::Enable(GL_BLEND);
  // The alpha channel uses GL_ONE for its source so that an opaque target stays opaque: 0.5 over 1
  // gives 0.5 + 1 * 0.5 = 1.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl::Enable(GL_SCISSOR_TEST);
  gl::Viewport(x, y, width, height);
  // glClear ignores the viewport but obeys the scissor, which keeps the clear inside the given
  // area.
  gl::Scissor(x, y, width, height);
  gl::ClearColor(0, 0, 0, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  std::vector<Camera*> cams;
  if (!stats_.worldHidden) cams = Camera::allCameras();
  // Cameras with a higher depth paint over lower ones; the stable sort keeps the order of equals.
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* cam : cams) {
    const Vector4 r = cam->viewportRect;
    // viewportRect is in fractions of the drawing area: r.x = 0.5 with x = 0 and width 800 gives
    // 400.
    const int cx = x + static_cast<int>(std::lround(std::clamp(r.x, 0.0f, 1.0f) * static_cast<float>(width)));
    const int cy = y + static_cast<int>(std::lround(std::clamp(r.y, 0.0f, 1.0f) * static_cast<float>(height)));
    const int cw = cam->pixelWidth(), ch = cam->pixelHeight();
    if (cw <= 0 || ch <= 0) continue;
    gl::Viewport(cx, cy, cw, ch);
    gl::Scissor(cx, cy, cw, ch);
    switch (cam->clearFlags) {
      case CameraClearFlags::Skybox:
      case CameraClearFlags::SolidColor: {
        const Color b = cam->backgroundColor;
        gl::ClearColor(b.r, b.g, b.b, 1.0f);
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      case CameraClearFlags::Depth: gl::Clear(GL_DEPTH_BUFFER_BIT); break;
      case CameraClearFlags::Nothing: break;
    }
    const Mat4 vp = ViewProjection(*cam);
    drawWorld(worldItems, vp.m, lightIntensity);
    // Labels in the world: their text over this camera's picture, where they stand in front of it.
    gl::Viewport(x, y, width, height);
    for (const DrawItem* it : worldItems) {
      // A point behind the camera would project mirrored onto the screen, so its label is skipped.
      if (it->shape != VisualShape::Text || cam->WorldToViewportPoint(it->position).z <= 0.0f) continue;
      addFlatItem(*it, [cam](Vector3 w) {
        const Vector3 s = cam->WorldToScreenPoint(w);
        return Vector2{s.x, s.y};
      });
    }
    // Flushed for each camera while its scissor still holds. The next camera may also rasterise
    // the same label at another size into the same texture, which a batch still waiting would then
    // show.
    flushUi(width, height);
  }

  // The widgets over the whole screen, in depth order (the list is sorted so).
  gl::Viewport(x, y, width, height);
  gl::Scissor(x, y, width, height);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& it = items[i];
    if (!it.ui || !it.source || !it.source->gameObject()) continue;
    drawing_ = i;
    if (const UiRoot* root = UiRoot::Of(*it.source))
      addFlatItem(it, [root](Vector3 w) { return root->WorldToScreen(w); });
  }
  // Without this reset the next frame's world labels would be tested against the UI's plates.
  drawing_ = kNotDrawing;
  flushUi(width, height);
  gl::Disable(GL_SCISSOR_TEST);
  evict();
  stats_.cachedLabels = labels_.size();
}

}  // namespace engine
