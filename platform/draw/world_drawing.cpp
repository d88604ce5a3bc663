/*
 * Draws the world camera by camera. Each camera gets a projection, its viewport is pushed as the
 * clip, and the visible sprites and meshes are collected into one flat list, sorted, projected to
 * quads and handed to the painter. The list is rebuilt for every camera, because mask and
 * distances differ between them. Order alone decides what covers what.
 */
#include "platform/draw/world_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/renderers.h"
#include "platform/draw/world_projection.h"

namespace eng {

namespace {

struct Drawable {
  long long depthKey;  // distance in thousandths of a unit
  int sortingOrder;
  size_t sequence;
  const SpriteRenderer* sprite;
  const MeshRenderer* mesh;
  const GameObject* object;
};

// The range test comes first because shifting by a negative count or by 32 is undefined.
bool InMask(unsigned mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

bool Visible(const GameObject& o) { return !o.destroyed() && o.activeInHierarchy(); }

std::vector<Camera*> CamerasInDepthOrder(const Engine& engine) {
  std::vector<Camera*> cameras;
  for (auto& o : engine.objects())
    if (Visible(*o))
      for (Camera* c : o->GetComponents<Camera>())
        if (c->enabled) cameras.push_back(c);
  // A stable sort keeps cameras of equal depth in the order their objects are listed.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

std::vector<Drawable> Collect(const Engine& engine, const Camera& camera, const CameraProjection& proj) {
  std::vector<Drawable> out;
  size_t sequence = 0;
  // Whole thousandths make near-equal distances truly equal: 5.0001 and 5.0004 both give 5000, so
  // sortingOrder decides. Comparing floats with a tolerance would not give the sort a consistent
  // order.
  auto depthOf = [&](const GameObject& o) {
    return std::llround(static_cast<double>(proj.Apply(o.transform().position()).z) * 1000.0);
  };
  for (auto& o : engine.objects()) {
    if (!InMask(camera.cullingMask, o->layer) || !Visible(*o)) continue;
    for (auto& c : o->components()) {
      // Components that are not drawn are counted too; only the order of the numbers matters, and
      // their being unique means no two drawables tie.
      ++sequence;
      if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
        if (s->enabled && s->sprite && s->sprite->picture && s->color.a > 0)
          out.push_back({depthOf(*o), s->sortingOrder, sequence, s, nullptr, o.get()});
      } else if (auto* m = dynamic_cast<const MeshRenderer*>(c.get())) {
        if (m->enabled && m->material && m->material->color.a > 0)
          out.push_back({depthOf(*o), m->sortingOrder, sequence, nullptr, m, o.get()});
      }
    }
  }
  std::sort(out.begin(), out.end(), [](const Drawable& a, const Drawable& b) {
    if (a.depthKey != b.depthKey) return a.depthKey > b.depthKey;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.sequence < b.sequence;
  });
  return out;
}

void DrawOne(Painter& painter, const CameraProjection& proj, const Drawable& d) {
  Mat4 world = d.object->transform().worldMatrix();
  if (d.sprite) {
    const Sprite& s = *d.sprite->sprite;
    painter.DrawSharedPicture(s.picture, SpriteSourceRect(s), SpriteQuad(proj, world, s, d.sprite->flipX, d.sprite->flipY),
                              d.sprite->color);
    return;
  }
  const Material& mat = *d.mesh->material;
  ScreenQuad q = MeshQuad(proj, world, d.mesh->shape);
  // With a texture the colour is its tint and the empty source rectangle means the whole picture;
  // without one the colour fills the quad.
  if (mat.mainTexture)
    painter.DrawSharedPicture(mat.mainTexture, {}, q, mat.color);
  else
    painter.FillQuad(q, mat.color);
}

}  // namespace

WorldDrawStats DrawWorld(Engine& engine, Painter& painter) {
  WorldDrawStats stats;
  int sw = engine.screenWidth(), sh = engine.screenHeight();
  for (Camera* camera : CamerasInDepthOrder(engine)) {
    CameraProjection proj = CameraProjection::Of(*camera, sw, sh);
    // Skipping happens before PushClip, so each push still meets its PopClip.
    if (proj.viewport.width <= 0 || proj.viewport.height <= 0) continue;
    ++stats.cameras;
    painter.PushClip(proj.viewport);
    // Depth-only and nothing keep what the cameras before drew: there is no depth buffer to clear.
    if (camera->clearFlags == Camera::Clear::SolidColor) painter.Clear(camera->backgroundColor);
    for (const Drawable& d : Collect(engine, *camera, proj)) {
      DrawOne(painter, proj, d);
      // This counts what is handed to the painter, including quads that land outside the viewport.
      ++stats.drawn;
    }
    painter.PopClip();
  }
  return stats;
}

}  // namespace eng
