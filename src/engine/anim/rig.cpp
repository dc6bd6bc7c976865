#include "engine/anim/rig.h"

#include "engine/base/log.h"
#include "engine/data/assets.h"

namespace engine {

BOOST_DESCRIBE_STRUCT(BoneTrack, (), (x, y, rotation, scaleX, scaleY, alpha))

namespace {

struct MotionDocument {
    OrderedMap<std::string, BoneTrack> tracks;
};
BOOST_DESCRIBE_STRUCT(MotionDocument, (), (tracks))

struct BoneDocument {
    Name name;
    Name parent;
    Vec2 position;
    float rotation = 0;
    std::string picture;
};
BOOST_DESCRIBE_STRUCT(BoneDocument, (), (name, parent, position, rotation, picture))

struct RigDocument {
    float height = 0;
    std::vector<BoneDocument> bones;
    OrderedMap<std::string, std::string> motions;
};
BOOST_DESCRIBE_STRUCT(RigDocument, (), (height, bones, motions))

const MotionDocument& MotionNamed(const std::string& name) {
    static auto& motions = *new std::map<std::string, MotionDocument>;
    if (!motions.contains(name))
        motions.emplace(name, Assets::Load<MotionDocument>("Graphics/Motions/" + name));
    return motions.at(name);
}

std::vector<Rig::Bone> BonesOf(const RigDocument& document, const std::string& path) {
    std::vector<Rig::Bone> bones{{"root"}};
    for (const BoneDocument& bone : document.bones)
        bones.push_back({bone.name, -1, bone.position, bone.rotation, Picture(bone.picture)});
    if (bones.size() > Rig::MostBones)
        throw DataError(path + ".json has too many bones");
    for (Rig::Bone& bone : bones) {
        // The same sums as for a bone that a motion moves by nothing, so that a still bone lands on the same bits.
        bone.rest = Affine::From(bone.position + Vec2{}, bone.rotation + 0.f, {1, 1});
        bone.restTurn = bone.rest.xAxis;
    }
    for (std::size_t i = 1; i < bones.size(); ++i) {
        const Name parent = document.bones[i - 1].parent;
        const auto found = std::ranges::find(bones, parent, &Rig::Bone::name);
        if (found != bones.end())
            bones[i].parent = static_cast<int>(found - bones.begin());
        else if (!parent.Empty())
            throw DataError(fmt::format("{}.json has no bone \"{}\"", path, parent.Text()));
    }
    return bones;
}

std::vector<int> ParentsFirst(const std::vector<Rig::Bone>& bones, const std::string& path) {
    std::vector<int> order{-1};
    for (std::size_t done = 0; done < order.size(); ++done)
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (bones[i].parent == order[done])
                order.push_back(static_cast<int>(i));
    order.erase(order.begin());
    if (order.size() != bones.size())
        throw DataError(path + ".json has a bone that is its own ancestor");
    return order;
}

} // namespace

BonePose BoneTrack::At(float t) const {
    return {{Sample(x, t, 0), Sample(y, t, 0)},
            Sample(rotation, t, 0),
            {Sample(scaleX, t, 1), Sample(scaleY, t, 1)},
            Sample(alpha, t, 1)};
}

Rig* Rig::Find(std::string_view path) {
    static auto& rigs = *new std::map<std::string, Rig, std::less<>>;
    if (const auto known = rigs.find(path); known != rigs.end())
        return &known->second;
    if (Assets::Exists(path))
        return &rigs.emplace(path, Rig{std::string(path)}).first->second;
    if (!path.empty())
        Log::Fault(fmt::format("The rig {} is missing", path));
    return nullptr;
}

const Rig& Rig::Load() {
    loaded = true;
    const auto document = Assets::Load<RigDocument>(path);
    Rig read{path, true, document.height, BonesOf(document, path)};
    read.parentsFirst = ParentsFirst(read.bones, path);
    for (const auto& [name, file] : document.motions) {
        const MotionDocument& source = MotionNamed(file);
        Motion& motion = read.motions.emplace_back(Motion{Name::Intern(name)});
        for (const Bone& bone : read.bones) {
            motion.tracks.push_back(source.tracks.Find(std::string(bone.name.Text())));
            if (motion.tracks.back())
                motion.moving |= std::uint64_t{1} << (motion.tracks.size() - 1);
        }
    }
    return *this = std::move(read);
}

const Rig::Motion* Rig::FindMotion(Name name) const {
    const auto found = std::ranges::find(motions, name, &Motion::name);
    return found != motions.end() ? &*found : nullptr;
}

} // namespace engine
