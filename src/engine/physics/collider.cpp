#include "engine/physics/collider.h"

#include <bit>
#include <optional>
#include <tuple>

#include <box2d/b2_dynamic_tree.h>

#include "engine/base/log.h"
#include "engine/base/slot_list.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

/// How far a collider may stray before its place in the tree is worked out again.
constexpr float TreeSlack = 0.25f;

b2AABB ToBox(const Rect& rect) {
    return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
}

struct Found {
    Collider* collider;
    float toOutline;
    float toCentre;
    std::uint64_t serial;

    bool operator<(const Found& other) const {
        return std::tie(toOutline, toCentre, serial) < std::tie(other.toOutline, other.toCentre, other.serial);
    }
};

/// Turns a tree's callback into a call of `visit` for each proxy that it finds.
template <class Visit>
struct Visitor {
    Visit& visit;
    bool QueryCallback(int proxy) {
        visit(proxy);
        return true;
    }
};

/// Of a query's reach: the least circle that a query for the nearest few starts to look in.
constexpr float FirstReach = 0.125f;
/// How many more than it wants a query for the nearest few expects in the circle where it starts to look, so that it
/// seldom has to widen it.
constexpr float StartingSpare = 1.5f;

/// The square of the distance from `point` to the box, 0 inside it.
float DistanceSquaredToBox(Vec2 point, const b2AABB& box) {
    const float x = std::max({box.lowerBound.x - point.x, point.x - box.upperBound.x, 0.f});
    const float y = std::max({box.lowerBound.y - point.y, point.y - box.upperBound.y, 0.f});
    return x * x + y * y;
}

} // namespace

/// Every layer has a tree of its own, brought up to date only when somebody looks at that layer. So sensors and hit
/// areas, which nobody looks for, grow and fly at no cost.
struct CollisionWorld {
    struct Layer {
        b2DynamicTree tree;
        std::vector<Collider*> moved;
        /// By proxy: the pass's mark on those that the listener in hand already touches. Kept beside the tree, so
        /// that passing over them reads no collider.
        std::vector<std::uint64_t> marks;

        void Mark(int proxy, std::uint64_t mark) {
            if (proxy >= std::ssize(marks))
                marks.resize(proxy + 1);
            marks[proxy] = mark;
        }
        bool IsMarked(int proxy, std::uint64_t mark) const { return proxy < std::ssize(marks) && marks[proxy] == mark; }

        /// By proxy: the pass after whose start its collider's shape was last worked out, or the proxy made.
        std::vector<std::uint64_t> placedPasses;

        void NotePlaced(int proxy, std::uint64_t pass) {
            if (proxy >= std::ssize(placedPasses))
                placedPasses.resize(proxy + 1);
            placedPasses[proxy] = pass;
        }

        /// By proxy: how often it has been made or removed, so that a listener's note of it can tell that it still
        /// stands for the same collider in the same place.
        std::vector<std::uint32_t> generations;
        /// The proxies made since the last pass, with their generation.
        std::vector<std::pair<int, std::uint32_t>> made;

        std::uint32_t& Generation(int proxy) {
            if (proxy >= std::ssize(generations))
                generations.resize(proxy + 1);
            return generations[proxy];
        }
        bool Holds(const Collider::Candidate& candidate) const {
            return candidate.proxy < std::ssize(generations) && generations[candidate.proxy] == candidate.generation;
        }
        int Make(const Rect& bounds, Collider* collider, std::uint64_t pass) {
            const int proxy = tree.CreateProxy(ToBox(bounds), collider);
            made.emplace_back(proxy, ++Generation(proxy));
            NotePlaced(proxy, pass);
            return proxy;
        }
        void Remove(int proxy) {
            ++Generation(proxy);
            tree.DestroyProxy(proxy);
        }
    };
    /// An entry or an exit, with the use of each side that it belongs to.
    struct Contact {
        Collider* listening;
        Collider* other;
        std::uint64_t listeningSerial;
        std::uint64_t otherSerial;

        bool Holds() const { return listening->serial == listeningSerial && other->serial == otherSerial; }
    };

    std::array<Layer, 32> layers;
    LayerMask usedLayers = 0;

    /// For each kind of query for the nearest few, by its layers and its count: how many colliders such queries have
    /// found about a unit of area, as a running mean, or a negative number before the first. It tells a query where
    /// to start looking, so that in a crowd it measures few more than it answers, and where the colliders are sparse
    /// for its reach it looks once at all of its circle and not at ever wider ones. The answer is the same either way.
    struct Crowding {
        LayerMask mask;
        int wanted;
        float perArea = -1;
    };
    std::vector<Crowding> crowding;

    Crowding& CrowdingOf(LayerMask mask, int wanted) {
        const auto known = std::ranges::find_if(
            crowding, [&](const Crowding& each) { return each.mask == mask && each.wanted == wanted; });
        return known != crowding.end() ? *known : crowding.emplace_back(mask, wanted);
    }

    /// The circle that should hold enough by the mean, but never one within `FirstReach`: where the colliders keep
    /// their distance from those who ask, as the defenders of a stronghold do from the crowd that comes at them, the
    /// mean holds too many of them near and the circle would hold too few.
    static float StartingReach(const Crowding& crowd, float radius) {
        if (crowd.perArea == 0)
            return radius;
        const float enough =
            crowd.perArea < 0 ? 0 : std::sqrt(StartingSpare * static_cast<float>(crowd.wanted) / (Pi * crowd.perArea));
        return std::min(radius, std::max(radius * FirstReach, enough));
    }

    static void Learn(Crowding& crowd, float reach, std::ptrdiff_t within) {
        if (reach <= 0)
            return;
        const float seen = static_cast<float>(within) / (Pi * reach * reach);
        crowd.perArea = crowd.perArea < 0 ? seen : crowd.perArea + (seen - crowd.perArea) / 8;
    }

    std::vector<Collider*> listening;
    std::uint64_t lastSerial = 0;
    std::uint64_t lastMark = 0;
    /// Counts the passes from 1, so that no note of a pass is of the one before the first.
    std::uint64_t lastPass = 1;

    static CollisionWorld& Get() {
        static auto& world = *new CollisionWorld;
        return world;
    }

    void NoteMove(Collider& collider) {
        const int layer = collider.Owner().Layer() & 31;
        if (layer != collider.indexedLayer) {
            Unindex(collider);
            collider.indexedLayer = layer;
            usedLayers |= MaskOf(layer);
        }
        Enlist(layers[layer].moved, collider, &Collider::movedSlot);
    }

    void Unindex(Collider& collider) {
        if (collider.indexedLayer < 0)
            return;
        Layer& layer = layers[std::exchange(collider.indexedLayer, -1)];
        Delist(layer.moved, collider, &Collider::movedSlot);
        if (collider.proxy >= 0)
            layer.Remove(std::exchange(collider.proxy, -1));
    }

    void Refresh(Layer& layer) {
        for (Collider* collider : layer.moved) {
            collider->movedSlot = -1;
            const Rect bounds = collider->WorldShape().Bounds();
            if (collider->proxy >= 0 && layer.tree.GetFatAABB(collider->proxy).Contains(ToBox(bounds)))
                continue;
            if (collider->proxy >= 0)
                layer.Remove(std::exchange(collider->proxy, -1));
            // One that has flown off to nowhere would spoil the tree for all the others.
            if (std::isfinite(bounds.x + bounds.y + bounds.width + bounds.height))
                collider->proxy = layer.Make(bounds.Grown(TreeSlack), collider, lastPass);
        }
        layer.moved.clear();
    }

    /// Brings up to date the colliders whose place in the tree reaches into the listener's own slack bounds: all of
    /// them anew once it leaves those bounds, else those placed since the last pass. Each tree is already up to date.
    void UpdateCandidates(Collider& collider, const Rect& bounds) {
        const LayerMask heard = collider.heardLayers & usedLayers;
        if (collider.candidatesStale || !ToBox(collider.candidateBounds).Contains(ToBox(bounds)) ||
            collider.candidateLayers != heard) {
            collider.candidatesStale = false;
            collider.candidateBounds = bounds.Grown(TreeSlack);
            collider.candidateLayers = heard;
            collider.candidates.clear();
            Search(collider.candidateBounds, heard, [&](Collider& other) {
                collider.candidates.push_back({static_cast<unsigned>(other.indexedLayer), other.proxy,
                                               layers[other.indexedLayer].Generation(other.proxy)});
            });
            return;
        }
        const b2AABB box = ToBox(collider.candidateBounds);
        for (LayerMask mask = heard; mask != 0; mask &= mask - 1) {
            const int index = std::countr_zero(mask);
            const Layer& layer = layers[index];
            for (const auto& [proxy, generation] : layer.made)
                if (layer.generations[proxy] == generation && b2TestOverlap(layer.tree.GetFatAABB(proxy), box))
                    collider.candidates.push_back({static_cast<unsigned>(index), proxy, generation});
        }
    }

    /// Visits the colliders on `mask` that may reach into `bounds`, but for those that carry `skipping`.
    template <class Visit>
    void Search(const Rect& bounds, LayerMask mask, Visit visit, std::uint64_t skipping = 0) {
        struct Visitor {
            const Layer& layer;
            std::uint64_t skipping;
            Visit& visit;
            bool QueryCallback(int proxy) {
                if (skipping == 0 || !layer.IsMarked(proxy, skipping))
                    visit(*static_cast<Collider*>(layer.tree.GetUserData(proxy)));
                return true;
            }
        };
        for (mask &= usedLayers; mask != 0; mask &= mask - 1) {
            Layer& layer = layers[std::countr_zero(mask)];
            Refresh(layer);
            Visitor visitor{layer, skipping, visit};
            layer.tree.Query(&visitor, ToBox(bounds));
        }
    }

    static Found Measure(Collider& collider, Vec2 from) {
        const Shape& shape = collider.WorldShape();
        return {&collider, std::max(shape.DistanceTo(from), 0.f), DistanceSquared(shape.Centre(), from),
                collider.serial};
    }

    /// The colliders on `mask` that the circle touches, the nearest first and at most `limit`. With a limit it looks
    /// within a smaller circle first, as large as should hold enough of them, and widens it until it does, so that a
    /// query in a crowd measures the few about its centre and not all within its reach. Each wider look passes over
    /// what the narrower one read.
    std::vector<Collider*> Nearest(Vec2 centre, float radius, LayerMask mask, int limit) {
        static auto& found = *new std::vector<Found>;
        found.clear();
        mask &= usedLayers;
        for (LayerMask each = mask; each != 0; each &= each - 1)
            Refresh(layers[std::countr_zero(each)]);
        const int wanted = std::max(limit, 0);
        Crowding* crowd = wanted < std::numeric_limits<int>::max() ? &CrowdingOf(mask, wanted) : nullptr;
        float reach = crowd ? StartingReach(*crowd, radius) : radius;
        // Beyond this a collider's box is so far that its outline is out of reach, whatever the rounding.
        const float far = radius * (1 + 1e-3f) + 1e-3f;
        const float farSquared = far * far;
        std::optional<b2AABB> read;
        for (;;) {
            const b2AABB box = ToBox(Shape::Circle(reach, centre).Bounds());
            for (LayerMask each = mask; each != 0; each &= each - 1) {
                const Layer& layer = layers[std::countr_zero(each)];
                const auto visit = [&](int proxy) {
                    const b2AABB& bounds = layer.tree.GetFatAABB(proxy);
                    if ((read && b2TestOverlap(bounds, *read)) || DistanceSquaredToBox(centre, bounds) > farSquared)
                        return;
                    Collider& collider = *static_cast<Collider*>(layer.tree.GetUserData(proxy));
                    if (const Found measured = Measure(collider, centre); measured.toOutline <= radius)
                        found.push_back(measured);
                };
                Visitor visitor{visit};
                layer.tree.Query(&visitor, box);
            }
            if (reach >= radius) {
                if (crowd)
                    Learn(*crowd, radius, std::ssize(found));
                break;
            }
            // A little inside the box, so that the rounding of the bounds cannot hide one that is nearer.
            const float sure = reach * (1 - 1e-3f);
            const auto near = std::ranges::count_if(found, [&](const Found& each) { return each.toOutline <= sure; });
            if (near >= wanted) {
                Learn(*crowd, sure, near);
                break;
            }
            // As far as the crowd seen so far says that enough of them lie, and at least twice as far.
            const float spread =
                std::sqrt(static_cast<float>(wanted) / static_cast<float>(std::max<std::ptrdiff_t>(near, 1)));
            read = box;
            reach = std::min(radius, reach * std::max(2.f, 1.25f * spread));
        }
        const auto kept = found.begin() + std::min<std::ptrdiff_t>(wanted, std::ssize(found));
        if (kept != found.end())
            std::nth_element(found.begin(), kept, found.end());
        std::sort(found.begin(), kept);
        std::vector<Collider*> nearest;
        nearest.reserve(kept - found.begin());
        for (auto each = found.begin(); each != kept; ++each)
            nearest.push_back(each->collider);
        return nearest;
    }

    void Pass() {
        static_assert(sizeof(Collider::Candidate) == 16);
        std::vector<Contact> exits;
        std::vector<Contact> entries;
        std::vector<Found> found;
        // A pair whose two shapes were both worked out before the last pass began has the answer that pass gave it:
        // the crowd that stands round a tower or an aura costs no test while it stands.
        const std::uint64_t previous = lastPass++;
        for (Collider* collider : listening) {
            const Shape& shape = collider->WorldShape();
            const bool still = collider->placedPass < previous;
            // Those it already touches are marked, once their trees are up to date, so that the search passes over
            // them without a look through the list, which an aura over a crowd would make quadratic.
            for (LayerMask mask = collider->heardLayers & usedLayers; mask != 0; mask &= mask - 1)
                Refresh(layers[std::countr_zero(mask)]);
            const std::uint64_t mark = ++lastMark;
            for (Collider* other : collider->touched) {
                if (other->proxy >= 0)
                    layers[other->indexedLayer].Mark(other->proxy, mark);
                if (!(collider->heardLayers & MaskOf(other->indexedLayer)))
                    exits.push_back({collider, other, collider->serial, other->serial});
                else if (const Shape& placed = other->WorldShape();
                         !(still && other->placedPass < previous) && !shape.Overlaps(placed))
                    exits.push_back({collider, other, collider->serial, other->serial});
            }

            // The candidates are a larger set than a search of the tree would find, and the exact test keeps the same.
            found.clear();
            const Rect bounds = shape.Bounds();
            UpdateCandidates(*collider, bounds);
            const b2AABB box = ToBox(bounds);
            std::erase_if(collider->candidates, [&](Collider::Candidate& candidate) {
                const Layer& layer = layers[candidate.layer];
                if (!layer.Holds(candidate))
                    return true;
                if (layer.IsMarked(candidate.proxy, mark) ||
                    !b2TestOverlap(layer.tree.GetFatAABB(candidate.proxy), box))
                    return false;
                // Each tree is up to date, so the note by its proxy tells whether its shape is as the last pass saw it.
                if (still && candidate.apartPass == previous && layer.placedPasses[candidate.proxy] < previous) {
                    candidate.apartPass = lastPass;
                    return false;
                }
                Collider& other = *static_cast<Collider*>(layer.tree.GetUserData(candidate.proxy));
                if (&other.Owner() != &collider->Owner() && shape.Overlaps(other.WorldShape()))
                    found.push_back(Measure(other, shape.Centre()));
                else
                    candidate.apartPass = lastPass;
                return false;
            });
            std::sort(found.begin(), found.end());
            for (const Found& each : found)
                entries.push_back({collider, each.collider, collider->serial, each.serial});
        }

        for (Layer& layer : layers)
            layer.made.clear();

        // Nothing is freed before the end of the frame, so the pointers outlast whatever the callbacks do.
        for (const Contact& exit : exits)
            if (exit.Holds())
                Part(*exit.listening, *exit.other);
        for (const Contact& entry : entries)
            if (entry.Holds())
                Meet(*entry.listening, *entry.other);
    }

    static void Meet(Collider& listening, Collider& other) {
        listening.touched.push_back(&other);
        other.touchedBy.push_back(&listening);
        if (TriggerListener* listener = listening.listener.Get())
            Log::Guarded("a trigger's entry", [&] { listener->OnTriggerEnter(other); });
    }

    static void Part(Collider& listening, Collider& other) {
        if (std::erase(listening.touched, &other) == 0)
            return;
        std::erase(other.touchedBy, &listening);
        if (TriggerListener* listener = listening.listener.Get())
            Log::Guarded("a trigger's exit", [&] { listener->OnTriggerExit(other); });
    }

    void SwitchOn(Collider& collider) {
        collider.serial = ++lastSerial;
        NoteMove(collider);
        RefreshListening(collider);
    }

    void SwitchOff(Collider& collider) {
        collider.serial = 0;
        Unindex(collider);
        RefreshListening(collider);
        while (!collider.touched.empty())
            Part(collider, *collider.touched.front());
        while (!collider.touchedBy.empty())
            Part(*collider.touchedBy.front(), collider);
    }

    void RefreshListening(Collider& collider) {
        collider.candidatesStale = true;
        collider.candidates.clear();
        if (collider.IsRunning() && (collider.heardLayers != 0 || !collider.touched.empty()))
            Enlist(listening, collider, &Collider::listeningSlot);
        else
            Delist(listening, collider, &Collider::listeningSlot);
    }
};

void Collider::Report(Ref<TriggerListener> newListener, LayerMask layers) {
    listener = newListener;
    heardLayers = layers;
    CollisionWorld::Get().RefreshListening(*this);
}

void Collider::SetShape(const Shape& newShape) {
    shape = newShape;
    OnPlaceChanged();
}

const Shape& Collider::WorldShape() const {
    if (std::exchange(placedStale, false)) {
        placed = shape.Placed(Owner().WorldTransform());
        ++placings;
        CollisionWorld& world = CollisionWorld::Get();
        placedPass = world.lastPass;
        if (proxy >= 0)
            world.layers[indexedLayer].NotePlaced(proxy, world.lastPass);
    }
    return placed;
}

Vec2 Collider::NearestPoint(Vec2 from) const {
    // Room for most of a crowd that stands round one building; two whose places fall on one entry take turns.
    constexpr std::size_t Remembered = 64;
    const Shape& outline = WorldShape();
    if (nearestAnswers.empty())
        nearestAnswers.resize(Remembered);
    const auto x = std::bit_cast<std::uint32_t>(from.x);
    const auto y = std::bit_cast<std::uint32_t>(from.y);
    const std::uint64_t hash = (x * 0x9E3779B97F4A7C15ull) ^ (y * 0xC2B2AE3D27D4EB4Full);
    NearestAnswer& answer = nearestAnswers[(hash >> 32) % Remembered];
    // The bits, not the numbers: minus nought is another question than nought, and may have another answer.
    if (answer.placing != placings || std::bit_cast<std::uint32_t>(answer.from.x) != x ||
        std::bit_cast<std::uint32_t>(answer.from.y) != y)
        answer = {from, outline.NearestPoint(from), placings};
    return answer.nearest;
}

bool Collider::IsTouching(const Collider& other) const {
    return IsRunning() && other.IsRunning() && WorldShape().Overlaps(other.WorldShape());
}

void Collider::OnAttach() {
    Owner().Watch({this, GetLife()});
}

void Collider::OnEnable() {
    CollisionWorld::Get().SwitchOn(*this);
}

void Collider::OnDisable() {
    CollisionWorld::Get().SwitchOff(*this);
}

void Collider::OnPlaceChanged() {
    placedStale = true;
    if (IsRunning())
        CollisionWorld::Get().NoteMove(*this);
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers, int limit) {
    return CollisionWorld::Get().Nearest(centre, radius, layers, limit);
}

std::vector<Collider*> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    return OverlapCircle(point, 0, layers);
}

void Physics::Step() {
    Body::MoveAll();
    CollisionWorld::Get().Pass();
}

} // namespace engine
