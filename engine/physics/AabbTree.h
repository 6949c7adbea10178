#pragma once
// The broad phase: a dynamic bounding-volume tree over fattened boxes, kept height-balanced by
// rotations. A leaf moves only when its collider leaves the fattened box, so colliders that stand
// still or drift slightly cost nothing, and a query visits O(log n) nodes plus what it touches.
// Each inner node holds its two children's boxes in one cache line, so a walk down the tree
// loads only the nodes it enters.
#include <cassert>
#include <cstdint>
#include <vector>

#include "engine/physics/Aabb.h"

namespace engine {

class AabbTree {
public:
    static constexpr int kNull = -1;
    // Room a leaf's box leaves around its collider, so small moves need no tree change.
    static constexpr float kMargin = 0.1f;

    int Insert(const Aabb& tight, uint32_t user);
    void Remove(int leaf);
    // Refits a moved leaf; `displacement` stretches the new box the way it is going.
    // Returns true when the leaf had to be moved in the tree.
    bool Update(int leaf, const Aabb& tight, const Vector3& displacement);
    // Builds the whole tree again from its leaves, top down by surface area: after a level has
    // been loaded leaf by leaf, this halves the nodes a ray visits. Leaf indices stay valid.
    void Rebuild();
    // Leaves inserted since the last rebuild, and in all.
    size_t insertsSinceRebuild() const { return inserts_; }
    size_t leafCount() const { return leaves_; }
    void SetUser(int leaf, uint32_t user) { hot_[static_cast<size_t>(leaf)].user = user; }
    const Aabb& FatBounds(int leaf) const { return cold_[static_cast<size_t>(leaf)].box; }
    int Height() const { return root_ == kNull ? 0 : cold_[static_cast<size_t>(root_)].height; }
    // Checks links, heights and that every node's box holds its children's (for tests).
    bool Valid() const;

    // visit(user) for every leaf whose box overlaps `box`; return false from it to stop.
    template <class F>
    void Query(const Aabb& box, F&& visit) const;
    // visit(user, maxT) for every leaf the swept sphere (radius 0: a ray) may reach within maxT,
    // nearer subtrees first; it returns the new maxT, so a hit prunes what lies beyond it
    // (negative stops).
    template <class F>
    void Cast(const Vector3& origin, const Vector3& dir, float maxT, float radius, F&& visit) const;

private:
    struct alignas(64) Hot {
        Aabb box[2];                      // the children's boxes; a leaf keeps its own in box[0]
        int child[2] = {kNull, kNull};    // kNull for a leaf
        uint32_t user = 0;
        bool IsLeaf() const { return child[0] == kNull; }
    };
    struct Cold {
        Aabb box;
        int parent = kNull;
        int height = 0;  // leaves 0; free nodes -1
    };
    static constexpr int kStack = 256;  // a balanced tree of any size we can hold is far lower

    int Allocate();
    void Release(int node);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    void Refit(int from);
    int Balance(int a);
    int Rotate(int a, int up);
    void SetChild(int parent, int slot, int child);
    void ReplaceChild(int parent, int oldChild, int newChild);
    void SetBox(int node, const Aabb& box);
    void Recompute(int node);
    bool ValidFrom(int node, int parent) const;
    int Build(std::vector<int>& leaves, size_t begin, size_t end);

    std::vector<Hot> hot_;
    std::vector<Cold> cold_;
    int root_ = kNull;
    int free_ = kNull;
    size_t inserts_ = 0;
    size_t leaves_ = 0;
};

template <class F>
void AabbTree::Query(const Aabb& box, F&& visit) const {
    if (root_ == kNull || !cold_[static_cast<size_t>(root_)].box.Overlaps(box)) return;
    int stack[kStack];
    int top = 0;
    stack[top++] = root_;
    while (top > 0) {
        const Hot& n = hot_[static_cast<size_t>(stack[--top])];
        if (n.IsLeaf()) {
            if (!visit(n.user)) return;
            continue;
        }
        assert(top + 2 <= kStack);
        if (n.box[0].Overlaps(box)) stack[top++] = n.child[0];
        if (n.box[1].Overlaps(box)) stack[top++] = n.child[1];
    }
}

template <class F>
void AabbTree::Cast(const Vector3& origin, const Vector3& dir, float maxT, float radius, F&& visit) const {
    if (root_ == kNull) return;
    const Vector3 inv = Aabb::InverseDirection(dir);
    struct Entry {
        int node;
        float enter;
    };
    Entry stack[kStack];
    int top = 0;
    float enter = 0;
    if (!cold_[static_cast<size_t>(root_)].box.Grown(radius).RayEnters(origin, inv, maxT, enter)) return;
    stack[top++] = {root_, enter};
    while (top > 0) {
        const Entry e = stack[--top];
        if (e.enter > maxT) continue;
        const Hot& n = hot_[static_cast<size_t>(e.node)];
        if (n.IsLeaf()) {
            maxT = visit(n.user, maxT);
            if (maxT < 0) return;
            continue;
        }
        float t0 = 0, t1 = 0;
        const bool hit0 = n.box[0].Grown(radius).RayEnters(origin, inv, maxT, t0);
        const bool hit1 = n.box[1].Grown(radius).RayEnters(origin, inv, maxT, t1);
        assert(top + 2 <= kStack);
        // The nearer child goes on top, so it is searched first.
        if (hit0 && hit1) {
            const bool firstNearer = t0 <= t1;
            stack[top++] = firstNearer ? Entry{n.child[1], t1} : Entry{n.child[0], t0};
            stack[top++] = firstNearer ? Entry{n.child[0], t0} : Entry{n.child[1], t1};
        } else if (hit0) {
            stack[top++] = {n.child[0], t0};
        } else if (hit1) {
            stack[top++] = {n.child[1], t1};
        }
    }
}

}  // namespace engine
