/*
 * Turns a JSON description into a constant controller that all users of the same source share.
 * Read and OfClip look in a common cache first and build only what is new. Collect flattens a
 * chain of extended controllers into one list of states; ReadStates then names them all before
 * ReadState reads any, so states can refer to each other in either direction. Names of states,
 * moved properties and sprites are resolved here, which leaves the animator with indexes and
 * sprites at run time.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"

#include <unordered_map>

namespace engine {
namespace {

using Term = AnimatorController::Term;
using NamedSources = std::vector<std::pair<std::string_view, Source>>;

// Templates and asset files stay until the application ends, so a value's address names it.
struct KnownControllers {
    std::unordered_map<const Json*, std::shared_ptr<const AnimatorController>> bySource;
};

// Sixteen bases in a row are accepted; one more is taken for a cycle.
constexpr int DeepestExtension = 16;

Source FileNamedBy(const Source& source) {
    const auto path = source.As<std::string>();
    if (!Assets::Exists(path))
        source.Fail(Format("there is no controller \"{}\"", path));
    return Assets::ReadJson(path);
}

// Goes through the base first, so that the nearer controller has the last word. A state of the
// same name replaces the inherited one as a whole but keeps its place, and with it its priority:
// idle and walk, extended by walk and jump, give idle, the new walk, jump.
void Collect(const Source& source, NamedSources& states, std::optional<Source>& start, int depth) {
    Fields fields(source);
    if (const auto base = fields.Take("extends")) {
        if (depth == DeepestExtension)
            base->Fail("the controller extends itself");
        Collect(FileNamedBy(*base), states, start, depth + 1);
    }
    if (const auto own = fields.Take("start"))
        start = own;
    if (const auto own = fields.Take("states")) {
        for (const auto& state : own->Members()) {
            const auto inherited = std::ranges::find(states, state.first, &NamedSources::value_type::first);
            if (inherited == states.end())
                states.push_back(state);
            else
                *inherited = state;
        }
    }
    // A null state removes the inherited one. As this happens at each level, a controller further
    // out can add the name again, at the end.
    std::erase_if(states, [](const auto& state) { return state.second.Value().IsNull(); });
    fields.RejectUnknown();
}

// Reads "speed > 0.5" as a comparison, "jump" as jump != 0 and "!jump" as jump == 0. Gives nothing
// for a malformed text, so that the caller can report it with its place.
std::optional<Term> ParseTerm(std::string_view text) {
    static constexpr std::pair<std::string_view, Term::Test> Tests[] = {
        {"==", Term::Test::Equal}, {"!=", Term::Test::Unequal}, {"<", Term::Test::Less}, {">", Term::Test::Greater}};
    for (const auto& [sign, test] : Tests) {
        if (const auto at = text.find(sign); at != text.npos) {
            const auto value = ParseFloat(text.substr(at + sign.size()));
            return value ? std::optional(Term{std::string(Trim(text.substr(0, at))), test, *value}) : std::nullopt;
        }
    }
    // A sign that is left over here, as in "a=1" or "a|b", would otherwise become part of a
    // parameter's name.
    if (text.empty() || text.find_first_of(" =|&") != text.npos)
        return std::nullopt;
    return text.starts_with('!') ? Term{std::string(text.substr(1)), Term::Test::Equal} : Term{std::string(text)};
}

AnimatorController::Condition ReadCondition(const Source& source) {
    AnimatorController::Condition condition;
    // Both "&&" and "&" join terms, since the split knows only a single character.
    for (const std::string& text : Split(ReplaceAll(source.As<std::string>(), "&&", "&"), '&')) {
        const auto term = ParseTerm(Trim(text));
        if (!term)
            source.Fail(Format("\"{}\" is not a condition", Trim(text)));
        condition.push_back(*term);
    }
    return condition;
}

// Lets authors write a lone value without brackets; absent and null both mean none.
std::vector<Source> OneOrMany(const std::optional<Source>& source) {
    if (!source || source->Value().IsNull())
        return {};
    return source->Value().IsArray() ? source->Items() : std::vector{*source};
}

} // namespace

bool AnimatorController::Term::HoldsFor(float actual) const {
    switch (test) {
    case Test::Equal: return actual == value;
    case Test::Less: return actual < value;
    case Test::Greater: return actual > value;
    default: return actual != value;
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::Read(const Source& source) {
    // The reference survives the nested Read below, because an unordered_map doesn't move its
    // elements when it grows.
    auto& known = Global<KnownControllers>().bySource[&source.Value()];
    if (known)
        return known;
    // The result is kept under the path's text as well as under the file's content, so different
    // mentions of one file share a controller.
    if (source.Value().IsString())
        return known = Read(FileNamedBy(source));
    const auto controller = std::make_shared<AnimatorController>();
    controller->file = source.File();
    controller->ReadStates(source);
    // Stored only once it is complete; after an error the entry stays empty and the next call
    // reads again.
    return known = controller;
}

// Wraps the clip in a controller whose only state, "clip", is also the start.
std::shared_ptr<const AnimatorController> AnimatorController::OfClip(const Source& source) {
    auto& known = Global<KnownControllers>().bySource[&source.Value()];
    if (known)
        return known;
    const auto controller = std::make_shared<AnimatorController>();
    controller->file = source.File();
    controller->states.emplace_back().clip.name = "clip";
    controller->ReadState(controller->states[0], source.Value().IsString() ? FileNamedBy(source) : source);
    controller->start = 0;
    return known = controller;
}

int AnimatorController::IndexOf(std::string_view stateName) const {
    const auto found = std::ranges::find_if(states, [&](const State& state) { return state.clip.name == stateName; });
    return found == states.end() ? NoState : static_cast<int>(found - states.begin());
}

// Needs the names of all states to be in place already.
int AnimatorController::ReadStateName(const Source& source) const {
    const int index = IndexOf(source.As<std::string>());
    if (index == NoState)
        source.Fail(Format("there is no state \"{}\"", source.As<std::string>()));
    return index;
}

void AnimatorController::ReadStates(const Source& source) {
    NamedSources sources;
    std::optional<Source> startName;
    Collect(source, sources, startName, 0);
    for (const auto& named : sources)
        states.emplace_back().clip.name = named.first;
    // The list no longer grows here, so the reference passed to ReadState stays valid.
    for (std::size_t i = 0; i < states.size(); ++i)
        ReadState(states[i], sources[i].second);
    // Without "start" the state "idle" begins. If there is none either, nothing plays until a
    // condition or a call enters a state.
    start = startName ? ReadStateName(*startName) : IndexOf("idle");
}

void AnimatorController::ReadState(State& state, const Source& source) {
    Fields fields(source);
    state.clip.Describe(fields);
    fields("fade", state.fade);
    fields("speed", state.speed);
    for (const Source& condition : OneOrMany(fields.Take("when")))
        state.conditions.push_back(ReadCondition(condition));
    for (const Source& name : OneOrMany(fields.Take("from")))
        state.from.push_back(ReadStateName(name));
    if (const auto next = fields.Take("next"); next && !next->Value().IsNull())
        state.next = ReadStateName(*next);
    fields.RejectUnknown();

    for (const Track& track : state.clip.tracks) {
        const Target target{track.path, track.property};
        // A new target gets the index one past the end, which the push below then fills: with two
        // known targets, the third gets 2. States that move the same property thus share one
        // channel.
        state.targets.push_back(std::ranges::find(targets, target) - targets.begin());
        if (state.targets.back() == targets.size())
            targets.push_back(target);
        // Added for tracks without sprites too, so that `sprites` and `tracks` keep the same
        // indexes.
        auto& sprites = state.sprites.emplace_back();
        for (const std::string& name : track.spriteNames) {
            sprites.push_back(Sprite::Find(name));
            // An empty name is allowed and stands for no sprite.
            if (!sprites.back() && !name.empty())
                source["tracks"].Fail(Format("there is no sprite \"{}\"", name));
        }
    }
}

} // namespace engine
