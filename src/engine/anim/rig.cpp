/*
 * Reads rigs and motions from their documents into flat lists that are quick to sample. `Find`
 * hands out one shared rig for each path, still unread, and the first use of its contents leads to
 * `Load`. That builds the bones, orders them so that parents come first, and lays each motion's
 * curves out bone by bone, an order on which the channels' slots depend. `At` and `Sample` then
 * read the curves back.
 */
#include "engine/anim/rig.h"

#include <limits>

#include "engine/anim/curve.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"

namespace engine {

namespace {

struct BoneTrack {
    Curve x, y, rotation, scaleX, scaleY, alpha;
};
BOOST_DESCRIBE_STRUCT(BoneTrack, (), (x, y, rotation, scaleX, scaleY, alpha))

struct MotionDocument {
    // By the bone's name. A track for a bone that the rig lacks is passed over, so rigs with
    // different bones can share a motion.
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
    // Entries of a map stay where they are, so the references given out remain good. A document
    // that fails to load leaves no entry and is tried again at the next request.
    static auto& motions = *new std::map<std::string, MotionDocument>;
    if (!motions.contains(name))
        motions.emplace(name, Assets::Load<MotionDocument>("Graphics/Motions/" + name));
    return motions.at(name);
}

// The root is added in front, so the document's bone `i - 1` is bone `i` here.
std::vector<Rig::Bone> BonesOf(const RigDocument& document, const std::string& path) {
    std::vector<Rig::Bone> bones{{"root"}};
    for (const BoneDocument& bone : document.bones)
        bones.push_back({bone.name, -1, bone.position, bone.rotation, Picture(bone.picture)});
    // The root counts too. The masks keep a bit for each bone in 64, and the view's arrays have
    // room for `MostBones`.
    if (bones.size() > Rig::MostBones)
        throw DataError(path + ".json has too many bones");
    for (Rig::Bone& bone : bones) {
        // The same sums as for a bone that a motion moves by nothing, so that a still bone lands on the same bits.
        bone.rest = Affine::From(bone.position + Vec2{}, bone.rotation + 0.f, {1, 1});
    }
    // Only once all the bones are in the list, since a parent may come later in the document than
    // its child.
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

// The list is its own queue: each entry appends its children, beginning with -1, whose children
// are the bones without a parent. Parents of -1, 2 and 0 give the order 0, 2, 1.
std::vector<int> ParentsFirst(const std::vector<Rig::Bone>& bones, const std::string& path) {
    std::vector<int> order{-1};
    for (std::size_t done = 0; done < order.size(); ++done)
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (bones[i].parent == order[done])
                order.push_back(static_cast<int>(i));
    order.erase(order.begin());
    // Bones in a ring, or hanging from one, are never reached from -1, so the list comes out
    // short.
    if (order.size() != bones.size())
        throw DataError(path + ".json has a bone that is its own ancestor");
    return order;
}

} // namespace

/// Lays a track's curves into the motion as the channels of the next bone.
void AddTrack(Rig::Motion& motion, const BoneTrack* track) {
    if (track) {
        // The list starts with a single 0 and grows by one with each call, so its size tells which
        // bone this is. The calls must follow the order of the bones.
        const std::size_t bone = motion.firstChannel.size() - 1;
        motion.moving |= std::uint64_t{1} << bone;
        const Curve* const curves[] = {&track->x,      &track->y,      &track->rotation,
                                       &track->scaleX, &track->scaleY, &track->alpha};
        static_assert(std::size(curves) == Rig::Motion::Values);
        for (std::size_t which = 0; which < std::size(curves); ++which)
            if (!curves[which]->empty()) {
                // The alpha of bone 2 gets slot 2 * 6 + 5 = 17. The first key is kept as an index
                // because the list of keys still grows.
                motion.channels.push_back({static_cast<std::uint32_t>(motion.keys.size()),
                                           static_cast<std::uint16_t>(curves[which]->size()),
                                           static_cast<std::uint16_t>(bone * Rig::Motion::Values + which)});
                motion.keys.insert(motion.keys.end(), curves[which]->begin(), curves[which]->end());
                motion.keys.push_back({std::numeric_limits<float>::quiet_NaN(), 0});
            }
    }
    // Added without a track too, which gives the bone an empty range.
    motion.firstChannel.push_back(static_cast<std::uint16_t>(motion.channels.size()));
}

Rig* Rig::Find(std::string_view path) {
    static auto& rigs = *new std::map<std::string, Rig, std::less<>>;
    if (const auto known = rigs.find(path); known != rigs.end())
        return &known->second;
    // A missing rig is not remembered, so each request looks for the file again and logs the fault
    // anew.
    if (Assets::Exists(path))
        return &rigs.emplace(path, Rig{.path = std::string(path)}).first->second;
    if (!path.empty())
        Log::Fault(fmt::format("The rig {} is missing", path));
    return nullptr;
}

const Rig& Rig::Load() {
    // Set before reading, so that a bad document throws once and later calls get the empty rig
    // instead of reading it again.
    loaded = true;
    const auto document = Assets::Load<RigDocument>(path);
    Rig read{.loaded = true, .height = document.height, .bones = BonesOf(document, path), .path = path};
    read.parentsFirst = ParentsFirst(read.bones, path);
    for (std::size_t i = 1; i < read.bones.size(); ++i)
        if (read.bones[i].picture)
            read.pictured |= std::uint64_t{1} << i;
    for (const auto& [name, file] : document.motions) {
        const MotionDocument& source = MotionNamed(file);
        Motion& motion = read.motions.emplace_back(Motion{Name::Intern(name)});
        read.motionNames.push_back(motion.name);
        motion.firstChannel.push_back(0);
        for (const Bone& bone : read.bones)
            AddTrack(motion, source.tracks.Find(std::string(bone.name.Text())));
    }
    // Moved in only when everything has been read, so a throw on the way leaves no half-built rig.
    // The address that `Find` gave out stays the same.
    return *this = std::move(read);
}

BonePose Rig::Motion::At(std::size_t bone, float t) const {
    // The pose at rest, which a value without a curve keeps.
    float values[] = {0, 0, 0, 1, 1, 1};
    for (std::size_t i = firstChannel[bone]; i < firstChannel[bone + 1]; ++i) {
        const Channel& channel = channels[i];
        values[channel.slot - bone * Values] = SampleEndedKeys(&keys[channel.firstKey], channel.keys, t);
    }
    return {{values[0], values[1]}, values[2], {values[3], values[4]}, values[5]};
}

// Values without a channel keep what was there, so the caller first sets the bones to rest, as
// `RigView::PaintRig` does.
void Rig::Motion::Sample(float t, float* values) const {
    for (const Channel& channel : channels)
        values[channel.slot] = SampleEndedKeys(&keys[channel.firstKey], channel.keys, t);
}

// `Load` fills both lists together, so a name's index is also its motion's.
const Rig::Motion* Rig::FindMotion(Name name) const {
    const auto found = std::ranges::find(motionNames, name);
    return found != motionNames.end() ? &motions[found - motionNames.begin()] : nullptr;
}

} // namespace engine
