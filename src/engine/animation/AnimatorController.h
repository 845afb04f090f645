#pragma once

#include "engine/animation/Clip.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

// The states of an animator and the conditions that lead to them. It is read once, and shared by all its users.
class AnimatorController {
public:
    static constexpr int NoState = -1;

    // One comparison of a parameter with a number.
    struct Term {
        enum class Test { Equal, Unequal, Less, Greater };

        std::string parameter;
        Test test = Test::Unequal;
        float value = 0;

        bool HoldsFor(float actual) const;
    };
    // Holds when all its terms do.
    using Condition = std::vector<Term>;

    struct State {
        Clip clip;
        // For each of the clip's tracks, its place in `Targets` and the sprites that it names.
        std::vector<std::size_t> targets;
        std::vector<std::vector<Sprite>> sprites;
        // Any of them leads here.
        std::vector<Condition> conditions;
        // Empty for any state.
        std::vector<int> from;
        int next = NoState;
        float fade = 0;
        float speed = 1;
    };

    // A property that some state moves.
    struct Target {
        std::string path;
        std::string property;

        bool operator==(const Target&) const = default;
    };

    // From an object or the path of a file that holds one, or from a single clip. Errors name the file and the place.
    static std::shared_ptr<const AnimatorController> Read(const Source& source);
    static std::shared_ptr<const AnimatorController> OfClip(const Source& source);

    const std::string& File() const { return file; }
    const std::vector<State>& States() const { return states; }
    const std::vector<Target>& Targets() const { return targets; }
    int StartState() const { return start; }
    int IndexOf(std::string_view stateName) const;

private:
    void ReadStates(const Source& source);
    void ReadState(State& state, const Source& source);
    int ReadStateName(const Source& source) const;

    std::string file;
    std::vector<State> states;
    std::vector<Target> targets;
    int start = NoState;
};

} // namespace engine
