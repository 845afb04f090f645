#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;
class Channel;

// Plays keyframe clips on its object and the descendants, choosing them by the states and parameters of a
// controller. Clip events go by name to the components of its object. Deactivating the object resets it; disabling
// it only pauses it. Parameters and states that the controller does not know are harmless.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnAnimate(float dt) override;

    void SetController(std::shared_ptr<const AnimatorController> value);
    // Takes the controller in a file. Throws when it is missing or malformed.
    void LoadController(std::string_view path);

    void SetSpeed(float value) { speed = value; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    bool HasState(std::string_view name) const;
    // Starts a state at a share of its length. It shows from the animator's next step.
    void Play(std::string_view name, float normalizedTime = 0);
    // Blends into a state over a number of seconds.
    void CrossFade(std::string_view name, float seconds);

    // Empty, and the length 0, while there is no current state.
    std::string_view StateName() const;
    // In seconds, at the state's own speed.
    float StateLength() const;
    // 1 at the end of the clip; a looping clip counts on.
    float NormalizedTime() const;

private:
    struct Parameter {
        std::string name;
        float value = 0;
        bool trigger = false;
    };

    Parameter& FindOrAdd(std::string_view name);
    void Enter(int next, float fadeSeconds, float normalizedTime = 0);
    void FollowConditions();
    void BindChannels();
    void ShowPose();
    void Rewind();

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Parameter> parameters;
    // One for each of the controller's targets, from the first time that anything moves.
    std::vector<Channel> channels;
    int state = -1;
    Playhead playhead;
    // The state has been entered, but nothing has been moved for it yet.
    bool fresh = true;
    float fadeTime = 0;
    float fadeLeft = 0;
    // Counts changes of state, so that a step notices when a listener made one.
    int changes = 0;
    float speed = 1;
    bool checkConditions = true;
};

} // namespace engine
