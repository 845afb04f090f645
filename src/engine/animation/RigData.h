#pragma once

#include "engine/animation/Clip.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

// The bones, skins and animations of a rig. It is read once, and shared by all its users.
class RigData {
public:
    // A sprite for each skin.
    using Picture = std::vector<Sprite>;

    // What animations change about a bone.
    struct BonePose {
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
        float alpha = 1;
        Color color;
        bool active = true;
        const Picture* picture = nullptr;
    };

    struct Bone {
        std::string name;
        int parent = -1;
        BonePose rest;
        Picture picture;
        Vec2 offset{0};
        bool additive = false;
    };

    // From an object, or the path of a file that holds one. Errors name the file and the place.
    static std::shared_ptr<const RigData> Read(const Source& source);

    const std::vector<Bone>& Bones() const { return bones; }
    const std::vector<std::string>& SkinNames() const { return skinNames; }
    const std::vector<std::string>& AnimationNames() const { return animationNames; }
    const Clip& ClipAt(int animation) const { return animations[animation].clip; }
    float MixTime() const { return mix; }

    // These throw when there is no such name.
    int BoneIndex(std::string_view name) const { return IndexIn(boneNames, name, "bone"); }
    int SkinIndex(std::string_view name) const { return IndexIn(skinNames, name, "skin"); }
    int AnimationIndex(std::string_view name) const { return IndexIn(animationNames, name, "animation"); }

    std::vector<BonePose> RestPose() const;
    std::vector<BonePose> PoseAt(int animation, float time) const;

private:
    struct BoneTrack {
        int bone;
        // Absent for a track of pictures.
        void (*apply)(BonePose&, const Keyframes::Value&);
        std::vector<Picture> pictures;
    };
    struct Animation {
        Clip clip;
        std::vector<BoneTrack> tracks;
    };

    void ReadWhole(const Source& source);
    void ReadBone(const Source& source);
    void ReadAnimation(const Source& source);
    Picture ReadPicture(std::string_view name, const Source& place, const std::optional<Source>& exceptions) const;
    int ReadBoneName(std::string_view name, const Source& place) const;
    int IndexIn(const std::vector<std::string>& names, std::string_view name, std::string_view kind) const;

    std::string file;
    std::vector<std::string> skinNames{"default"};
    std::vector<std::string> boneNames;
    std::vector<std::string> animationNames;
    std::vector<Bone> bones;
    std::vector<Animation> animations;
    float mix = 0.1f;
};

} // namespace engine
