/*
 * Each step moves a playhead through the current state's clip and writes the sampled values
 * through channels. OnAnimate first lets the conditions choose a state, then advances the time,
 * shows the pose, sends the clip events that were passed and at last follows the state's
 * successor. State changes all go through Enter, which counts them, so a step can tell that a
 * listener interfered and drop the rest of its work. The controller is shared and constant;
 * parameters, playhead and channels belong to this animator.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Channel.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int NoState = AnimatorController::NoState;
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields("speed", speed);
    if (const auto source = fields.Take("controller"); source && !source->Value().IsNull())
        SetController(AnimatorController::Read(*source));
    if (const auto source = fields.Take("clip"); source && !source->Value().IsNull())
        SetController(AnimatorController::OfClip(*source));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller = std::move(value);
    // The old channels must put their values back before they are dropped, or the objects would
    // stay in the last pose.
    Rewind();
    channels.clear();
}

void Animator::LoadController(std::string_view path) {
    SetController(AnimatorController::Read(Assets::ReadJson(path)));
}

void Animator::OnDisable() {
    if (Owner().IsActive())
        return;
    parameters.clear();
    Rewind();
}

void Animator::Rewind() {
    Enter(controller ? controller->StartState() : NoState, 0);
    for (Channel& channel : channels)
        channel.Restore();
}

// The reference holds only until another parameter is added, since the vector may move its
// contents.
Animator::Parameter& Animator::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() ? *found : parameters.emplace_back(std::string(name));
}

// The trigger mark is never taken back; a reset only sets the value to 0. FollowConditions
// therefore tests both.
void Animator::SetTrigger(std::string_view name) {
    FindOrAdd(name).trigger = true;
    SetFloat(name, 1);
}

void Animator::SetFloat(std::string_view name, float value) {
    // Setting the same value again costs no new look at the conditions. A new parameter starts at
    // 0, which is also what GetFloat gives for an unknown one.
    if (std::exchange(FindOrAdd(name).value, value) != value)
        checkConditions = true;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() ? found->value : 0;
}

bool Animator::HasState(std::string_view name) const {
    return controller && controller->IndexOf(name) != NoState;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    if (HasState(name))
        Enter(controller->IndexOf(name), 0, normalizedTime);
}

void Animator::CrossFade(std::string_view name, float seconds) {
    if (HasState(name))
        Enter(controller->IndexOf(name), seconds);
}

std::string_view Animator::StateName() const {
    return state == NoState ? std::string_view() : controller->States()[state].clip.name;
}

float Animator::StateLength() const {
    return state == NoState ? 0 : controller->States()[state].clip.length / controller->States()[state].speed;
}

float Animator::NormalizedTime() const {
    // Avoids a division by zero for a clip without length, which counts as 0 until it has finished
    // and 1 from then on.
    if (StateLength() <= 0)
        return playhead.finished ? 1 : 0;
    // The playhead runs in clip time, so the state's speed plays no part: after 2 laps, 0.5 s into
    // a clip of 2 s gives 2.25.
    return static_cast<float>(playhead.laps) + playhead.time / controller->States()[state].clip.length;
}

// Moves nothing itself: `fresh` makes the next ShowPose prepare the channels.
void Animator::Enter(int next, float fadeSeconds, float normalizedTime) {
    state = next;
    if (state != NoState) {
        const Clip& clip = controller->States()[state].clip;
        playhead = Playhead::At(clip, normalizedTime * clip.length);
    }
    fadeTime = fadeLeft = fadeSeconds;
    fresh = checkConditions = true;
    ++changes;
}

// The order of the states is their priority, and the first match wins. Say walk needs "speed > 0"
// and a later jump needs a trigger: in walk at speed 1, walk's own condition makes it content, so
// only the set trigger gets past it to jump. A trigger can also restart the current state, which a
// plain condition can't.
void Animator::FollowConditions() {
    const auto holds = [this](const auto& term) { return term.HoldsFor(GetFloat(term.parameter)); };
    const auto isSetTrigger = [this](const auto& term) {
        return FindOrAdd(term.parameter).trigger && GetBool(term.parameter);
    };
    // While the current state's own condition holds, only a trigger leads to a state further down.
    bool content = false;
    for (int index = 0; index < std::ssize(controller->States()); ++index) {
        const auto& candidate = controller->States()[index];
        const bool reachable = candidate.from.empty() || std::ranges::count(candidate.from, state) > 0;
        for (const auto& condition : candidate.conditions) {
            if (!std::ranges::all_of(condition, holds))
                continue;
            const bool triggered = std::ranges::any_of(condition, isSetTrigger);
            content = content || (!triggered && index == state);
            if (!reachable || (content && !triggered))
                continue;
            // Uses up only the triggers of the condition that was taken; others stay set for
            // later.
            for (const auto& term : condition)
                if (isSetTrigger(term))
                    ResetTrigger(term.parameter);
            return Enter(index, candidate.fade);
        }
    }
}

void Animator::BindChannels() {
    // A channel that found nothing stays in the list, because the states refer to channels by
    // their position among the targets.
    for (const auto& [path, property] : controller->Targets())
        if (!channels.emplace_back(Owner(), path, property))
            Log::Error("{}: {} has no \"{}:{}\" to animate", controller->File(), Owner().Path(), path, property);
}

void Animator::ShowPose() {
    const auto& current = controller->States()[state];
    if (std::exchange(fresh, false)) {
        if (channels.empty() && !current.targets.empty())
            BindChannels();
        // Code may have moved things since the last clip.
        const bool atRest = std::ranges::none_of(channels, &Channel::IsMoved);
        for (Channel& channel : channels) {
            // Only an untouched pose may count as the rest values. With a channel still moved,
            // this would take an animated value for the one to return to.
            if (atRest)
                channel.Settle();
            if (fadeTime > 0)
                channel.BeginFade();
        }
    }

    // Moving "active" calls into the game, which may change the state or the controller.
    const int before = changes;
    // With a fade of 0.4 s and 0.1 s left, the new pose counts for 0.75.
    const float weight = fadeLeft > 0 ? 1 - fadeLeft / fadeTime : 1;
    // What an earlier state moved and this one doesn't goes back to rest at the pace of the same
    // fade.
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (channels[i].IsMoved() && std::ranges::count(current.targets, i) == 0)
            channels[i].Restore(weight);
    for (std::size_t i = 0; i < current.targets.size() && changes == before; ++i) {
        const Track& track = current.clip.tracks[i];
        Channel& channel = channels[current.targets[i]];
        // Sprites can't be blended, so they switch at once, whatever the weight.
        if (track.spriteNames.empty())
            channel.Move(track.keys.At(playhead.time), weight);
        else
            channel.Show(current.sprites[i].at(track.SpriteIndexAt(playhead.time)));
    }
}

void Animator::OnAnimate(float dt) {
    if (checkConditions && controller) {
        // Cleared first, because Enter sets it again to have the conditions looked at from the new
        // state in the next step.
        checkConditions = false;
        FollowConditions();
    }
    // A finished clip must still be shown until its fade has run out.
    if (state == NoState || (playhead.finished && fadeLeft <= 0))
        return;

    // A listener may replace the controller.
    const auto playing = controller;
    const auto& current = playing->States()[state];
    const int before = changes;
    const Playhead::Passed passed = playhead.Advance(current.clip, dt * speed * current.speed, current.clip.loop);
    // The fade runs in plain time, not scaled by either speed.
    fadeLeft -= dt;
    // Shown before the events go out, so listeners find the pose that belongs to them.
    ShowPose();
    for (const ClipEvent* event : passed.events)
        if (changes == before && IsAlive())
            Owner().Send(event->name, event->argument);
    if (passed.end && changes == before && current.next != NoState)
        Enter(current.next, std::max(playing->States()[current.next].fade, fadeLeft));
}

ENGINE_COMPONENT(Animator);

} // namespace engine
