#include "engine/physics/AabbTree.h"

namespace engine {

int AabbTree::Allocate() {
    if (free_ == kNull) {
        nodes_.emplace_back();
        return static_cast<int>(nodes_.size()) - 1;
    }
    int n = free_;
    free_ = nodes_[n].parent;
    nodes_[n] = Node{};
    return n;
}

void AabbTree::Release(int node) {
    nodes_[node].height = -1;
    nodes_[node].parent = free_;
    free_ = node;
}

int AabbTree::Insert(const Aabb& tight, uint32_t user) {
    int leaf = Allocate();
    nodes_[leaf].box = tight.Grown(kMargin);
    nodes_[leaf].user = user;
    InsertLeaf(leaf);
    return leaf;
}

void AabbTree::Remove(int leaf) {
    RemoveLeaf(leaf);
    Release(leaf);
}

bool AabbTree::Update(int leaf, const Aabb& tight, const Vector3& displacement) {
    if (nodes_[leaf].box.Contains(tight)) return false;
    RemoveLeaf(leaf);
    Aabb fat = tight.Grown(kMargin);
    // Stretch ahead of the motion: a collider that keeps going stays inside its box longer.
    Vector3 ahead = displacement * 2.0f;
    fat.min += glm::min(ahead, Vector3(0));
    fat.max += glm::max(ahead, Vector3(0));
    nodes_[leaf].box = fat;
    InsertLeaf(leaf);
    return true;
}

void AabbTree::InsertLeaf(int leaf) {
    if (root_ == kNull) {
        root_ = leaf;
        nodes_[leaf].parent = kNull;
        return;
    }
    const Aabb box = nodes_[leaf].box;
    // Walk down to the sibling that adds the least area, counting what every ancestor gains.
    int index = root_;
    while (!nodes_[index].IsLeaf()) {
        const Node& n = nodes_[index];
        const float combined = Aabb::Union(n.box, box).Area();
        const float here = 2.0f * combined;
        const float inherited = 2.0f * (combined - n.box.Area());
        auto descend = [&](int child) {
            const Node& c = nodes_[child];
            float grown = Aabb::Union(c.box, box).Area();
            return (c.IsLeaf() ? grown : grown - c.box.Area()) + inherited;
        };
        const float left = descend(n.left), right = descend(n.right);
        if (here < left && here < right) break;
        index = left < right ? n.left : n.right;
    }
    const int sibling = index;
    const int oldParent = nodes_[sibling].parent;
    const int parent = Allocate();
    Node& p = nodes_[parent];
    p.parent = oldParent;
    p.box = Aabb::Union(box, nodes_[sibling].box);
    p.left = sibling;
    p.right = leaf;
    p.height = nodes_[sibling].height + 1;
    if (oldParent == kNull) {
        root_ = parent;
    } else if (nodes_[oldParent].left == sibling) {
        nodes_[oldParent].left = parent;
    } else {
        nodes_[oldParent].right = parent;
    }
    nodes_[sibling].parent = parent;
    nodes_[leaf].parent = parent;
    Refit(parent);
}

void AabbTree::RemoveLeaf(int leaf) {
    if (leaf == root_) {
        root_ = kNull;
        return;
    }
    const int parent = nodes_[leaf].parent;
    const int grand = nodes_[parent].parent;
    const int sibling = nodes_[parent].left == leaf ? nodes_[parent].right : nodes_[parent].left;
    nodes_[sibling].parent = grand;
    Release(parent);
    if (grand == kNull) {
        root_ = sibling;
        return;
    }
    if (nodes_[grand].left == parent) {
        nodes_[grand].left = sibling;
    } else {
        nodes_[grand].right = sibling;
    }
    Refit(grand);
}

// Rebalances and refits every node from `from` up to the root.
void AabbTree::Refit(int from) {
    for (int index = from; index != kNull; index = nodes_[index].parent) {
        index = Balance(index);
        Node& n = nodes_[index];
        n.height = 1 + std::max(nodes_[n.left].height, nodes_[n.right].height);
        n.box = Aabb::Union(nodes_[n.left].box, nodes_[n.right].box);
    }
}

int AabbTree::Balance(int a) {
    const Node& n = nodes_[a];
    if (n.IsLeaf() || n.height < 2) return a;
    const int tilt = nodes_[n.right].height - nodes_[n.left].height;
    if (tilt > 1) return Rotate(a, n.right, true);
    if (tilt < -1) return Rotate(a, n.left, false);
    return a;
}

// Lifts child `up` of `a` into a's place; a keeps the lower of up's children.
int AabbTree::Rotate(int a, int up, bool upIsRight) {
    Node& A = nodes_[a];
    Node& U = nodes_[up];
    const int f = U.left, g = U.right;
    U.left = a;
    U.parent = A.parent;
    A.parent = up;
    if (U.parent == kNull) {
        root_ = up;
    } else if (nodes_[U.parent].left == a) {
        nodes_[U.parent].left = up;
    } else {
        nodes_[U.parent].right = up;
    }
    const bool fHigher = nodes_[f].height > nodes_[g].height;
    const int keep = fHigher ? f : g;   // stays under `up`
    const int give = fHigher ? g : f;   // goes to `a`
    U.right = keep;
    if (upIsRight) {
        A.right = give;
    } else {
        A.left = give;
    }
    nodes_[give].parent = a;
    A.box = Aabb::Union(nodes_[A.left].box, nodes_[A.right].box);
    A.height = 1 + std::max(nodes_[A.left].height, nodes_[A.right].height);
    U.box = Aabb::Union(A.box, nodes_[keep].box);
    U.height = 1 + std::max(A.height, nodes_[keep].height);
    return up;
}

bool AabbTree::Valid() const { return root_ == kNull || ValidFrom(root_, kNull); }

bool AabbTree::ValidFrom(int node, int parent) const {
    const Node& n = nodes_[node];
    if (n.parent != parent) return false;
    if (n.IsLeaf()) return n.height == 0 && n.right == kNull;
    const Node& l = nodes_[n.left];
    const Node& r = nodes_[n.right];
    if (n.height != 1 + std::max(l.height, r.height)) return false;
    if (!n.box.Contains(l.box) || !n.box.Contains(r.box)) return false;
    return ValidFrom(n.left, node) && ValidFrom(n.right, node);
}

}  // namespace engine
