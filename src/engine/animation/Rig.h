#pragma once

#include "engine/animation/Animatable.h"
#include "engine/animation/Clip.h"
#include "engine/core/Event.h"
#include "engine/render/Drawable.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class RigData;

// A cut-out figure of bones and sprites in the world. It plays one animation at a time, with more queued behind it.
// Asking for an animation or skin that it does not have throws.
class Rig : public Drawable, public Animatable {
public:
    // An animation's name, each time it reaches its end.
    Event<const std::string&> Completed;
    // The name of each event that an animation passes.
    Event<const std::string&> EventRaised;

    void Describe(Fields& fields) override;
    void OnAttach() override;
    void OnAnimate(float dt) override;
    AnimatedProperty FindProperty(std::string_view name) override { return TintProperty(name, color); }

    const std::vector<std::string>& AnimationNames() const;
    const std::vector<std::string>& SkinNames() const;

    // Starts afresh with the initial skin, flips and animation. Listeners stay subscribed.
    void Reload();
    void SetInitialSkin(std::string name) { initialSkin = std::move(name); }
    void SetInitialAnimation(std::string name) { initialAnimation = std::move(name); }
    void SetInitialFlipX(bool value) { initialFlipX = value; }
    void SetInitialFlipY(bool value) { initialFlipY = value; }
    // Whether the initial animation loops.
    bool Loop() const { return loop; }

    void SetSkin(std::string_view name);
    std::string_view SkinName() const;
    void SetFlipX(bool value) { flipX = value; }
    void SetFlipY(bool value) { flipY = value; }
    void SetColor(Color value) { color = value; }

    // Plays an animation now and drops the queue. `onComplete` is called each time it reaches its end.
    void SetAnimation(std::string_view name, bool looping, std::function<void()> onComplete = {});
    // Queues an animation to start `delay` seconds after the start of the one before it, or at that one's end when
    // `delay` is 0 or less.
    void AddAnimation(std::string_view name, bool looping, float delay = 0, std::function<void()> onComplete = {});
    // Stops, drops the queue and goes back to the pose of the bones alone.
    void ClearTracks();
    // The current animation; empty when there is none.
    std::string_view AnimationName() const;

    // When switched off, the rig moves only through `Advance`.
    void SetAutoAdvance(bool value) { autoAdvance = value; }
    void Advance(float dt);
    // Where a bone's joint is now, in pixels from the object.
    Vec2 BonePosition(std::string_view name) const;

protected:
    void Draw(Painter& painter) override;
    virtual float UnitsPerPixel() const { return 1 / Sprite::PixelsPerUnit; }

private:
    struct Entry {
        int animation = 0;
        bool looping = false;
        float delay = 0;
        std::function<void()> onComplete;
        Playhead playhead;
        float elapsed = 0;
    };
    struct Pose;

    const RigData& Data() const;
    void Start(Entry entry);
    Pose CurrentPose() const;

    std::shared_ptr<const RigData> data;
    std::string initialSkin;
    std::string initialAnimation;
    bool initialFlipX = false;
    bool initialFlipY = false;
    bool loop = false;
    bool autoAdvance = true;
    float timeScale = 1;
    Color color{1, 1, 1, 1};

    int skin = 0;
    bool flipX = false;
    bool flipY = false;
    std::optional<Entry> current;
    // The animation being blended out of, held at its last pose.
    std::optional<Entry> previous;
    std::deque<Entry> queue;
    // Counts changes of animation, so that a step notices when a listener made one.
    int changes = 0;
};

// A rig inside a canvas, where one unit is one pixel.
class RigGraphic : public Rig {
protected:
    float UnitsPerPixel() const override { return 1; }
};

} // namespace engine
