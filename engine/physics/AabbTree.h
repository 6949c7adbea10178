#pragma once
// The broad phase: a dynamic bounding-volume tree over fattened boxes, kept height-balanced by
// rotations. A leaf moves only when its collider leaves the fattened box, so colliders that stand
// still or drift slightly cost nothing, and a query visits O(log n) nodes plus what it touches.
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
    void SetUser(int leaf, uint32_t user) { nodes_[leaf].user = user; }
    uint32_t User(int leaf) const { return nodes_[leaf].user; }
    const Aabb& FatBounds(int leaf) const { return nodes_[leaf].box; }
    int Height() const { return root_ == kNull ? 0 : nodes_[root_].height; }
    // Checks parent links, heights and that every node's box holds its children's (for tests).
    bool Valid() const;

    // visit(user) for every leaf whose box overlaps `box`; return false from it to stop.
    template <class F>
    void Query(const Aabb& box, F&& visit) const;
    // visit(user, maxT) for every leaf the swept sphere (radius 0: a ray) may reach within maxT;
    // it returns the new maxT, so a nearer hit prunes what lies beyond it (negative stops).
    template <class F>
    void Cast(const Vector3& origin, const Vector3& dir, float maxT, float radius, F&& visit) const;

private:
    struct Node {
        Aabb box;
        int parent = kNull;
        int left = kNull;
        int right = kNull;
        int height = 0;  // leaves 0; free nodes -1
        uint32_t user = 0;
        bool IsLeaf() const { return left == kNull; }
    };
    static constexpr int kStack = 128;  // a balanced tree of any size we can hold is far lower

    int Allocate();
    void Release(int node);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    void Refit(int from);
    int Balance(int a);
    int Rotate(int a, int up, bool upIsRight);
    bool ValidFrom(int node, int parent) const;

    std::vector<Node> nodes_;
    int root_ = kNull;
    int free_ = kNull;
};

template <class F>
void AabbTree::Query(const Aabb& box, F&& visit) const {
    if (root_ == kNull) return;
    int stack[kStack];
    int top = 0;
    stack[top++] = root_;
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (!n.box.Overlaps(box)) continue;
        if (n.IsLeaf()) {
            if (!visit(n.user)) return;
        } else {
            stack[top++] = n.left;
            stack[top++] = n.right;
        }
    }
}

template <class F>
void AabbTree::Cast(const Vector3& origin, const Vector3& dir, float maxT, float radius, F&& visit) const {
    if (root_ == kNull) return;
    const Vector3 inv = Aabb::InverseDirection(dir);
    int stack[kStack];
    int top = 0;
    stack[top++] = root_;
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (!n.box.Grown(radius).RayHits(origin, inv, maxT)) continue;
        if (n.IsLeaf()) {
            maxT = visit(n.user, maxT);
            if (maxT < 0) return;
        } else {
            stack[top++] = n.left;
            stack[top++] = n.right;
        }
    }
}

}  // namespace engine
