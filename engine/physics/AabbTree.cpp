/*
 * Keeps a binary tree of boxes in two parallel arrays addressed by one index: hot_ for what a
 * descent reads, cold_ for links, heights and each node's own box. Inserting, removing or moving a
 * leaf relinks a few nodes, then Refit climbs to the root, rotating and recomputing on the way. A
 * node with a parent has its box stored twice, in its own cold_ entry and in the parent's slot, so
 * changes go through SetBox or SetChild. Allocate can grow both arrays, so no reference into them
 * may be held across it.
 */
#include "engine/physics/AabbTree.h"

#include <algorithm>

namespace engine {

// Takes the most recently freed node first and resets both records, so a reused node starts as a
// parentless leaf of height 0.
int AabbTree::Allocate() {
    if (free_ == kNull) {
        hot_.emplace_back();
        cold_.emplace_back();
        return static_cast<int>(hot_.size()) - 1;
    }
    int n = free_;
    free_ = cold_[static_cast<size_t>(n)].parent;
    hot_[static_cast<size_t>(n)] = Hot{};
    cold_[static_cast<size_t>(n)] = Cold{};
    return n;
}

// The parent field becomes the free-list link, so a caller that still needs the real parent must
// read it before this call.
void AabbTree::Release(int node) {
    cold_[static_cast<size_t>(node)].height = -1;
    cold_[static_cast<size_t>(node)].parent = free_;
    free_ = node;
}

// Writes every copy of the box: the node's own, a leaf's hot one, and the parent's slot. The
// parent link must be current or kNull, since a stale one would overwrite another node's slot.
void AabbTree::SetBox(int node, const Aabb& box) {
    Cold& c = cold_[static_cast<size_t>(node)];
    c.box = box;
    if (hot_[static_cast<size_t>(node)].IsLeaf()) hot_[static_cast<size_t>(node)].box[0] = box;
    if (c.parent == kNull) return;
    Hot& p = hot_[static_cast<size_t>(c.parent)];
    p.box[p.child[0] == node ? 0 : 1] = box;
}

void AabbTree::SetChild(int parent, int slot, int child) {
    hot_[static_cast<size_t>(parent)].child[slot] = child;
    hot_[static_cast<size_t>(parent)].box[slot] = cold_[static_cast<size_t>(child)].box;
    cold_[static_cast<size_t>(child)].parent = parent;
}

// Without a parent, the replaced node was the root. Otherwise oldChild must be a child of parent,
// because whatever is not in slot 0 is taken to be in slot 1.
void AabbTree::ReplaceChild(int parent, int oldChild, int newChild) {
    if (parent == kNull) {
        root_ = newChild;
        cold_[static_cast<size_t>(newChild)].parent = kNull;
        return;
    }
    SetChild(parent, hot_[static_cast<size_t>(parent)].child[0] == oldChild ? 0 : 1, newChild);
}

// Height and box of an inner node from its children.
void AabbTree::Recompute(int node) {
    const Hot& h = hot_[static_cast<size_t>(node)];
    cold_[static_cast<size_t>(node)].height =
        1 + std::max(cold_[static_cast<size_t>(h.child[0])].height, cold_[static_cast<size_t>(h.child[1])].height);
    // Uses the child boxes held in this node's slots and passes the union on to the parent's slot,
    // ready for the next level up.
    SetBox(node, Aabb::Union(h.box[0], h.box[1]));
}

int AabbTree::Insert(const Aabb& tight, uint32_t user) {
    int leaf = Allocate();
    hot_[static_cast<size_t>(leaf)].user = user;
    SetBox(leaf, tight.Grown(kMargin));
    InsertLeaf(leaf);
    // Counted here and not in InsertLeaf, so leaves that Update moves do not add to it.
    ++inserts_;
    ++leaves_;
    return leaf;
}

void AabbTree::Remove(int leaf) {
    // Unlinking comes first because it follows the parent link that Release overwrites.
    RemoveLeaf(leaf);
    Release(leaf);
    --leaves_;
}

// Frees the inner nodes and builds new ones over the same leaves. A tree of n leaves has n - 1
// inner nodes, so the freed ones are just enough for the new tree.
void AabbTree::Rebuild() {
    inserts_ = 0;
    if (root_ == kNull) return;
    std::vector<int> leaves, stack{root_};
    while (!stack.empty()) {
        int n = stack.back();
        stack.pop_back();
        const Hot& h = hot_[static_cast<size_t>(n)];
        if (h.IsLeaf()) {
            leaves.push_back(n);
        } else {
            stack.push_back(h.child[0]);
            stack.push_back(h.child[1]);
            Release(n);
        }
    }
    root_ = Build(leaves, 0, leaves.size());
    cold_[static_cast<size_t>(root_)].parent = kNull;
}

// Splits where the two halves' areas times their counts are least, among 16 cuts along the
// axis on which the leaves' centres spread most.
int AabbTree::Build(std::vector<int>& leaves, size_t begin, size_t end) {
    if (end - begin == 1) return leaves[begin];
    auto centre = [&](int leaf) { return cold_[static_cast<size_t>(leaf)].box.Center(); };
    Vector3 lo(1e30f), hi(-1e30f);
    for (size_t i = begin; i < end; ++i) {
        lo = glm::min(lo, centre(leaves[i]));
        hi = glm::max(hi, centre(leaves[i]));
    }
    const Vector3 spread = hi - lo;
    const int axis = spread.x > spread.y ? (spread.x > spread.z ? 0 : 2) : (spread.y > spread.z ? 1 : 2);
    // Halving the range is the fallback when the centres nearly coincide or no cut is chosen.
    size_t middle = begin + (end - begin) / 2;
    if (spread[axis] > 1e-6f) {
        constexpr int kBins = 16;
        auto bin = [&](int leaf) {
            // With lo 0 and spread 8, a centre at 3 falls in bin 16 * 3 / 8 = 6; the farthest
            // centre would give 16, hence the cap at 15.
            return std::min(kBins - 1, static_cast<int>(kBins * (centre(leaf)[axis] - lo[axis]) / spread[axis]));
        };
        Aabb boxes[kBins];
        size_t counts[kBins] = {};
        for (size_t i = begin; i < end; ++i) {
            const int b = bin(leaves[i]);
            const Aabb& box = cold_[static_cast<size_t>(leaves[i])].box;
            // The first box in a bin is copied, since a union with the default box would stretch
            // it to the origin.
            boxes[b] = counts[b]++ ? Aabb::Union(boxes[b], box) : box;
        }
        float best = 1e30f;
        int cut = -1;
        for (int c = 1; c < kBins; ++c) {
            Aabb left, right;
            size_t nl = 0, nr = 0;
            for (int b = 0; b < kBins; ++b) {
                if (!counts[b]) continue;
                Aabb& side = b < c ? left : right;
                size_t& count = b < c ? nl : nr;
                side = count ? Aabb::Union(side, boxes[b]) : boxes[b];
                count += counts[b];
            }
            if (!nl || !nr) continue;
            const float cost = left.Area() * static_cast<float>(nl) + right.Area() * static_cast<float>(nr);
            if (cost < best) best = cost, cut = c;
        }
        if (cut > 0) {
            // Reorders only this range of the shared vector, so the two recursive calls work on
            // separate parts of it.
            auto split = std::partition(leaves.begin() + static_cast<long>(begin), leaves.begin() + static_cast<long>(end),
                                        [&](int leaf) { return bin(leaf) < cut; });
            middle = static_cast<size_t>(split - leaves.begin());
        }
    }
    if (middle == begin || middle == end) middle = begin + (end - begin) / 2;
    const int node = Allocate();
    SetChild(node, 0, Build(leaves, begin, middle));
    SetChild(node, 1, Build(leaves, middle, end));
    Recompute(node);
    return node;
}

bool AabbTree::Update(int leaf, const Aabb& tight, const Vector3& displacement) {
    if (cold_[static_cast<size_t>(leaf)].box.Contains(tight)) return false;
    // Unlinking leaves the leaf without a parent, so SetBox below touches only its own copies; its
    // index stays the same for the caller.
    RemoveLeaf(leaf);
    Aabb fat = tight.Grown(kMargin);
    // Stretch ahead of the motion: a collider that keeps going stays inside its box longer.
    Vector3 ahead = displacement * 2.0f;
    // Each axis grows only on the side of travel: a tight x range of 0 to 1 with displacement 1
    // becomes -0.1 to 3.1.
    fat.min += glm::min(ahead, Vector3(0));
    fat.max += glm::max(ahead, Vector3(0));
    SetBox(leaf, fat);
    InsertLeaf(leaf);
    return true;
}

void AabbTree::InsertLeaf(int leaf) {
    if (root_ == kNull) {
        root_ = leaf;
        cold_[static_cast<size_t>(leaf)].parent = kNull;
        return;
    }
    const Aabb box = cold_[static_cast<size_t>(leaf)].box;
    // Walk down to the sibling that adds the least area, counting what every ancestor gains.
    int index = root_;
    while (!hot_[static_cast<size_t>(index)].IsLeaf()) {
        const Hot& n = hot_[static_cast<size_t>(index)];
        const Aabb& own = cold_[static_cast<size_t>(index)].box;
        const float combined = Aabb::Union(own, box).Area();
        const float here = 2.0f * combined;
        // What enlarging this node costs if the leaf goes anywhere below it. With own area 10 and
        // combined 12, stopping here costs 24 and descending inherits 4; an inner child growing
        // from 8 to 9 then costs 5, a leaf child with union 6 costs 10, so the walk enters the
        // inner child.
        const float inherited = 2.0f * (combined - own.Area());
        float cost[2];
        for (int k = 0; k < 2; ++k) {
            const float grown = Aabb::Union(n.box[k], box).Area();
            cost[k] = (hot_[static_cast<size_t>(n.child[k])].IsLeaf() ? grown : grown - n.box[k].Area()) + inherited;
        }
        if (here < cost[0] && here < cost[1]) break;
        index = cost[0] < cost[1] ? n.child[0] : n.child[1];
    }
    const int sibling = index;
    const int oldParent = cold_[static_cast<size_t>(sibling)].parent;
    const int parent = Allocate();
    // The new parent's box is still the default here, so the slot above it holds a wrong box until
    // Refit reaches it.
    ReplaceChild(oldParent, sibling, parent);
    SetChild(parent, 0, sibling);
    SetChild(parent, 1, leaf);
    Refit(parent);
}

void AabbTree::RemoveLeaf(int leaf) {
    if (leaf == root_) {
        root_ = kNull;
        return;
    }
    // Both the parent and grandparent are read before Release reuses the parent's link. The
    // sibling moves up into the parent's place, or becomes the root when there is no grandparent.
    const int parent = cold_[static_cast<size_t>(leaf)].parent;
    const int grand = cold_[static_cast<size_t>(parent)].parent;
    const Hot& p = hot_[static_cast<size_t>(parent)];
    const int sibling = p.child[0] == leaf ? p.child[1] : p.child[0];
    ReplaceChild(grand, parent, sibling);
    Release(parent);
    cold_[static_cast<size_t>(leaf)].parent = kNull;
    if (grand != kNull) Refit(grand);
}

// Rebalances and refits every node from `from` up to the root.
void AabbTree::Refit(int from) {
    for (int index = from; index != kNull; index = cold_[static_cast<size_t>(index)].parent) {
        // A rotation puts another node in this place, and the climb must go on from that one.
        index = Balance(index);
        Recompute(index);
    }
}

// Returns the node now standing in a's place. A height difference of one between the children is
// accepted; only two or more causes a rotation.
int AabbTree::Balance(int a) {
    const Hot& n = hot_[static_cast<size_t>(a)];
    if (n.IsLeaf() || cold_[static_cast<size_t>(a)].height < 2) return a;
    const int left = n.child[0], right = n.child[1];
    const int tilt = cold_[static_cast<size_t>(right)].height - cold_[static_cast<size_t>(left)].height;
    if (tilt > 1) return Rotate(a, right);
    if (tilt < -1) return Rotate(a, left);
    return a;
}

// Lifts child `up` of `a` into a's place: `up` keeps its higher child and takes `a` as the other;
// `a` takes up's lower child where `up` was.
int AabbTree::Rotate(int a, int up) {
    // Example: a has a leaf and `up` of height 2, whose children have heights 1 and 0. Afterwards
    // a holds two leaves at height 1, and `up` holds a and the height 1 child, so the subtree
    // drops from height 3 to 2.
    const Hot& u = hot_[static_cast<size_t>(up)];
    const int f = u.child[0], g = u.child[1];
    const bool fHigher = cold_[static_cast<size_t>(f)].height > cold_[static_cast<size_t>(g)].height;
    const int keep = fHigher ? f : g;
    const int give = fHigher ? g : f;
    const int slot = hot_[static_cast<size_t>(a)].child[0] == up ? 0 : 1;
    ReplaceChild(cold_[static_cast<size_t>(a)].parent, a, up);
    SetChild(a, slot, give);
    SetChild(up, 0, a);  // before refitting `a`, so its new box lands in `up`
    SetChild(up, 1, keep);
    // The lower node goes first, because up's height and box are computed from a's.
    Recompute(a);
    Recompute(up);
    return up;
}

bool AabbTree::Valid() const { return root_ == kNull || ValidFrom(root_, kNull); }

bool AabbTree::ValidFrom(int node, int parent) const {
    const Hot& h = hot_[static_cast<size_t>(node)];
    const Cold& c = cold_[static_cast<size_t>(node)];
    if (c.parent != parent) return false;
    if (h.IsLeaf()) return c.height == 0 && h.child[1] == kNull;
    for (int k = 0; k < 2; ++k) {
        const Cold& child = cold_[static_cast<size_t>(h.child[k])];
        // The slot copy must equal the child's own box exactly, as both are written from the same
        // value.
        if (!c.box.Contains(child.box) || !(h.box[k].min == child.box.min && h.box[k].max == child.box.max))
            return false;
    }
    if (c.height != 1 + std::max(cold_[static_cast<size_t>(h.child[0])].height, cold_[static_cast<size_t>(h.child[1])].height))
        return false;
    return ValidFrom(h.child[0], node) && ValidFrom(h.child[1], node);
}

}  // namespace engine
