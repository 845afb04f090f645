/*
 * Reads rigs from JSON, checks them and works out the poses of their bones. Read keeps one RigData
 * for each JSON value, so rigs with the same source share it. Names become indices during reading,
 * which lets PoseAt reach bones and pictures directly. Poses point to pictures inside the RigData,
 * so they are good only while it lives.
 */
#include "engine/animation/RigData.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"

#include <unordered_map>

namespace engine {
namespace {

using Pose = RigData::BonePose;
using Value = Keyframes::Value;

// Templates and asset files stay until the application ends, so a value's address names it.
struct KnownRigs {
    std::unordered_map<const Json*, std::shared_ptr<const RigData>> bySource;
};

struct BoneProperty {
    std::string_view name;
    void (*apply)(Pose&, const Value&);
};

// Movement and rotation add to the rest pose and scale multiplies it, while alpha, colour and the
// active flag replace it. A rest x of 10 with a moveX of 5 gives 15; a rest scale of 2 with a
// scaleX of 1.5 gives 3. A null function marks a track of pictures.
constexpr BoneProperty BoneProperties[] = {
    {"move", [](Pose& p, const Value& v) { p.position += Vec2(v[0], v[1]); }},
    {"moveX", [](Pose& p, const Value& v) { p.position.x += v[0]; }},
    {"moveY", [](Pose& p, const Value& v) { p.position.y += v[0]; }},
    {"rotation", [](Pose& p, const Value& v) { p.rotation += v[0]; }},
    {"scale", [](Pose& p, const Value& v) { p.scale *= Vec2(v[0], v[1]); }},
    {"scaleX", [](Pose& p, const Value& v) { p.scale.x *= v[0]; }},
    {"scaleY", [](Pose& p, const Value& v) { p.scale.y *= v[0]; }},
    {"alpha", [](Pose& p, const Value& v) { p.alpha = v[0]; }},
    {"color", [](Pose& p, const Value& v) { p.color = {v[0], v[1], v[2], v[3]}; }},
    {"active", [](Pose& p, const Value& v) { p.active = v[0] >= 0.5f; }},
    {"sprite", nullptr},
};

} // namespace

std::shared_ptr<const RigData> RigData::Read(const Source& source) {
    if (source.Value().IsString()) {
        if (!Assets::Exists(source.Value().AsString()))
            source.Fail(Format("there is no rig \"{}\"", source.Value().AsString()));
        return Read(Assets::ReadJson(source.Value().AsString()));
    }
    auto& known = Global<KnownRigs>().bySource[&source.Value()];
    if (!known) {
        const auto data = std::make_shared<RigData>();
        data->ReadWhole(source);
        // Stored only after a complete read: if ReadWhole throws, the entry stays empty and the
        // next call tries again.
        known = data;
    }
    return known;
}

void RigData::ReadWhole(const Source& source) {
    file = source.File();
    Fields fields(source);
    // Skins come before bones because ReadPicture goes through them, and bones before animations
    // because tracks refer to bones by name.
    fields("skins", skinNames);
    // Rigs start with skin 0 unless told otherwise, so there has to be one.
    if (skinNames.empty())
        source["skins"].Fail("expected at least one skin");
    fields("mix", mix);

    fields.Take("bones");
    const std::vector<Source> boneSources = source["bones"].Items();
    // All names are gathered first, so that a bone may have a parent listed after it.
    for (const Source& bone : boneSources)
        boneNames.push_back(bone["name"].As<std::string>());
    for (const Source& bone : boneSources)
        ReadBone(bone);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        std::size_t depth = 0;
        // Three bones allow at most two steps up to a root, so a fourth step proves a circle, in
        // which Rig's walks up the parents would not end.
        for (int parent = bones[i].parent; parent >= 0; parent = bones[parent].parent)
            if (++depth > bones.size())
                boneSources[i].Fail("the bone's parents go round in a circle");
    }

    if (const auto list = fields.Take("animations"))
        for (const Source& animation : list->Items())
            ReadAnimation(animation);
    fields.RejectUnknown();
}

void RigData::ReadBone(const Source& source) {
    Bone& bone = bones.emplace_back();
    Fields fields(source);
    fields("name", bone.name);
    if (const auto parent = fields.Take("parent"))
        bone.parent = ReadBoneName(parent->As<std::string>(), *parent);
    fields("at", bone.rest.position);
    fields("rotation", bone.rest.rotation);
    fields("scale", bone.rest.scale);
    fields("alpha", bone.rest.alpha);
    fields("color", bone.rest.color);
    fields("active", bone.rest.active);
    fields("offset", bone.offset);
    fields("additive", bone.additive);
    std::string sprite;
    fields("sprite", sprite);
    bone.picture = ReadPicture(sprite, source, fields.Take("skins"));
    fields.RejectUnknown();
}

void RigData::ReadAnimation(const Source& source) {
    Animation& animation = animations.emplace_back();
    Fields fields(source);
    fields.Required("name", animation.clip.name);
    animation.clip.Describe(fields);
    fields.RejectUnknown();
    // Kept in step with `animations`: the index that AnimationIndex finds here is used there by
    // ClipAt and PoseAt.
    animationNames.push_back(animation.clip.name);

    for (const Track& track : animation.clip.tracks) {
        const auto* property = std::ranges::find(BoneProperties, track.property, &BoneProperty::name);
        if (property == std::end(BoneProperties))
            source["tracks"].Fail(Format("a bone has no \"{}\"", track.property));
        // Bound tracks keep the order of the clip's own, since PoseAt pairs the two lists by
        // index.
        BoneTrack bound{ReadBoneName(track.path, source["tracks"]), property->apply, {}};
        for (const std::string& name : track.spriteNames)
            bound.pictures.push_back(ReadPicture(name, source["tracks"], std::nullopt));
        animation.tracks.push_back(std::move(bound));
    }
}

RigData::Picture RigData::ReadPicture(std::string_view name, const Source& place,
                                      const std::optional<Source>& exceptions) const {
    Picture picture;
    std::optional<Fields> bySkin;
    if (exceptions)
        bySkin.emplace(*exceptions);
    for (const std::string& skin : skinNames) {
        // With the name "{skin}/arm", the skins "red" and "blue" look for "red/arm" and
        // "blue/arm". An exception for a skin then replaces the whole name.
        std::string spriteName = ReplaceAll(name, "{skin}", skin);
        if (bySkin)
            (*bySkin)(skin, spriteName);
        picture.push_back(Sprite::Find(spriteName));
        // An empty name is no error, so a bone can do without a picture.
        if (!picture.back() && !spriteName.empty())
            place.Fail(Format("there is no sprite \"{}\"", spriteName));
    }
    if (bySkin)
        bySkin->RejectUnknown();
    return picture;
}

int RigData::ReadBoneName(std::string_view name, const Source& place) const {
    // A name shared by two bones is refused as well, since it would not tell which one is meant.
    if (std::ranges::count(boneNames, name) != 1)
        place.Fail(Format("expected exactly one bone \"{}\"", name));
    return BoneIndex(name);
}

int RigData::IndexIn(const std::vector<std::string>& names, std::string_view name, std::string_view kind) const {
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw Error("{}: there is no {} \"{}\"", file, kind, name);
    return static_cast<int>(found - names.begin());
}

std::vector<Pose> RigData::RestPose() const {
    std::vector<Pose> pose;
    // The picture pointer is filled in here, because ReadBone leaves it null in `rest`.
    for (const Bone& bone : bones)
        pose.emplace_back(bone.rest).picture = &bone.picture;
    return pose;
}

std::vector<Pose> RigData::PoseAt(int animation, float time) const {
    // Begun afresh on each call, so that what the tracks add does not pile up from frame to frame.
    std::vector<Pose> pose = RestPose();
    const auto& [clip, tracks] = animations[animation];
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Pose& bone = pose[tracks[i].bone];
        if (tracks[i].apply)
            tracks[i].apply(bone, clip.tracks[i].keys.At(time));
        else
            bone.picture = &tracks[i].pictures.at(clip.tracks[i].SpriteIndexAt(time));
    }
    return pose;
}

} // namespace engine
