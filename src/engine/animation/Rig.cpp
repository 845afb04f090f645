/*
 * Plays the animations of a shared RigData and draws its bones with the sprites of the chosen
 * skin. OnAnimate drives Advance, which starts queued entries, moves the playhead and tells
 * listeners what it passed. No pose is stored: CurrentPose works it out for Draw and BonePosition
 * from the current entry, and from the previous one while the two blend.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/RigData.h"
#include "engine/core/Error.h"
#include "engine/render/Painter.h"

namespace engine {

// Worked out only when somebody looks; until then a rig merely keeps time.
struct Rig::Pose {
    const RigData& data;
    std::vector<RigData::BonePose> bones;

    // The recursion ends at a bone without a parent; RigData refuses parents that form a circle.
    Affine TransformOf(int index) const {
        if (index < 0)
            return {};
        const RigData::BonePose& bone = bones[index];
        return TransformOf(data.Bones()[index].parent) * Affine::From(bone.position, bone.rotation, bone.scale);
    }

    // An inactive bone hides everything below it, and alphas multiply down the chain: 0.5 under
    // 0.5 shows at 0.25.
    float AlphaOf(int index) const {
        if (index < 0)
            return 1;
        return bones[index].active ? bones[index].alpha * AlphaOf(data.Bones()[index].parent) : 0;
    }

    // A weight of 0 gives the earlier pose and 1 this one, but the picture and the active flag are
    // this pose's from the start.
    void BlendFrom(const std::vector<RigData::BonePose>& earlier, float weight) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const RigData::BonePose& from = earlier[i];
            RigData::BonePose& to = bones[i];
            to.position = Lerp(from.position, to.position, weight);
            // Turns the short way round. From 350 to 10 the remainder is 20, so a weight of 0.5
            // gives 10 - 20 * 0.5 = 0, not 180.
            to.rotation -= std::remainder(to.rotation - from.rotation, 360.f) * (1 - weight);
            to.scale = Lerp(from.scale, to.scale, weight);
            to.alpha = Lerp(from.alpha, to.alpha, weight);
            to.color = Lerp(from.color, to.color, weight);
        }
    }
};

void Rig::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Take("rig");
    data = RigData::Read(fields.Whole()["rig"]);
    fields("skin", initialSkin);
    fields("animation", initialAnimation);
    fields("loop", loop);
    fields("flipX", initialFlipX);
    fields("flipY", initialFlipY);
    fields("timeScale", timeScale);
    fields("color", color);
}

void Rig::OnAttach() {
    // Another component on the object may have set the rig going already.
    if (data && changes == 0)
        Reload();
}

void Rig::OnAnimate(float dt) {
    if (autoAdvance)
        Advance(dt);
}

const RigData& Rig::Data() const {
    if (!data)
        throw Error("the rig on {} has no bones", Owner().Path());
    return *data;
}

const std::vector<std::string>& Rig::AnimationNames() const {
    return Data().AnimationNames();
}

const std::vector<std::string>& Rig::SkinNames() const {
    return Data().SkinNames();
}

void Rig::Reload() {
    // Comes first so that the initial animation does not blend out of the one that was playing.
    ClearTracks();
    skin = initialSkin.empty() ? 0 : Data().SkinIndex(initialSkin);
    flipX = initialFlipX;
    flipY = initialFlipY;
    if (!initialAnimation.empty())
        SetAnimation(initialAnimation, loop);
}

void Rig::SetSkin(std::string_view name) {
    skin = Data().SkinIndex(name);
}

std::string_view Rig::SkinName() const {
    return SkinNames()[skin];
}

void Rig::SetAnimation(std::string_view name, bool looping, std::function<void()> onComplete) {
    // The name is looked up before anything changes, so an unknown one leaves the current
    // animation and the queue alone.
    Start({Data().AnimationIndex(name), looping, 0, std::move(onComplete), {}});
    queue.clear();
}

void Rig::AddAnimation(std::string_view name, bool looping, float delay, std::function<void()> onComplete) {
    // A finished animation is still the current one, so this is queued behind it. With no current
    // one, it starts at once and the delay is ignored.
    if (current)
        queue.push_back({Data().AnimationIndex(name), looping, delay, std::move(onComplete), {}});
    else
        SetAnimation(name, looping, std::move(onComplete));
}

void Rig::ClearTracks() {
    current.reset();
    previous.reset();
    queue.clear();
    ++changes;
}

std::string_view Rig::AnimationName() const {
    return current ? AnimationNames()[current->animation] : std::string_view();
}

// When the outgoing animation has not advanced yet, `previous` keeps the one before it, and the
// blend starts from there.
void Rig::Start(Entry entry) {
    // An animation that never showed is nothing to blend from.
    if (current && current->elapsed > 0)
        previous = std::move(current);
    current = std::move(entry);
    ++changes;
}

void Rig::Advance(float dt) {
    if (!current)
        return;
    if (!queue.empty()) {
        const float delay = queue.front().delay;
        // The delay is in the rig's own time, after `timeScale`. A looping animation counts as
        // ended once it has completed a lap.
        if (delay > 0 ? current->elapsed >= delay : current->playhead.finished || current->playhead.laps > 0) {
            Start(std::move(queue.front()));
            queue.pop_front();
        }
    }

    const Clip& clip = data->ClipAt(current->animation);
    current->elapsed += dt * timeScale;
    const Playhead::Passed passed = current->playhead.Advance(clip, dt * timeScale, current->looping);
    // A listener may destroy the rig or change its animation; the rest of this step is then
    // dropped.
    const auto undisturbed = [this, before = changes] { return IsAlive() && changes == before; };
    for (const ClipEvent* event : passed.events)
        if (undisturbed())
            EventRaised.Raise(event->name);
    if (!passed.end || !undisturbed())
        return;
    // A copy, since the call may replace the entry that holds it.
    if (const auto onComplete = current->onComplete)
        onComplete();
    // Raised even when onComplete has started something else, so the name comes from the clip and
    // not from `current`.
    Completed.Raise(clip.name);
}

Rig::Pose Rig::CurrentPose() const {
    Pose pose{Data(), current ? data->PoseAt(current->animation, current->playhead.time) : Data().RestPose()};
    // With a mix time of 0.1, the new pose weighs 0.25 when 0.025 has elapsed.
    if (current && previous && current->elapsed < data->MixTime())
        pose.BlendFrom(data->PoseAt(previous->animation, previous->playhead.time), current->elapsed / data->MixTime());
    return pose;
}

Vec2 Rig::BonePosition(std::string_view name) const {
    return CurrentPose().TransformOf(Data().BoneIndex(name)).origin * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
}

void Rig::Draw(Painter& painter) {
    if (!data)
        return;
    const Vec2 scale = Vec2(flipX ? -1 : 1, flipY ? -1 : 1) * UnitsPerPixel();
    // Read before the loop, which sets the painter's transform anew for each bone.
    const Affine root = painter.Transform() * Affine::From({}, 0, scale);
    const Pose pose = CurrentPose();
    for (int i = 0; i < std::ssize(pose.bones); ++i) {
        const RigData::Bone& bone = data->Bones()[i];
        const Sprite& sprite = (*pose.bones[i].picture)[skin];
        // Only alpha comes down from the parents; the colour is the bone's own.
        const Color tint = color * pose.bones[i].color * Color{}.WithAlpha(pose.AlphaOf(i));
        if (!sprite || tint.a <= 0)
            continue;
        painter.SetTransform(root * pose.TransformOf(i));
        painter.SetAdditive(bone.additive);
        painter.DrawSprite(sprite, {bone.offset - sprite.Size() / 2.f, bone.offset + sprite.Size() / 2.f}, tint);
    }
}

ENGINE_COMPONENT(Rig);
ENGINE_COMPONENT(RigGraphic);

} // namespace engine
