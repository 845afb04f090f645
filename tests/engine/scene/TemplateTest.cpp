/*
 * Checks how templates are extended, filled in and instantiated, and how their faults are
 * reported. The fixture puts two small templates in place of files, which the tests then extend by
 * name. Probes show through their fields and the journal what was resolved and in which order the
 * objects came to life.
 */
#include "engine/scene/Template.h"

#include "Probe.h"
#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine::test {

ENGINE_COMPONENT(Probe);

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Templates : public EngineTest {
protected:
    // In the base, the root's probe points to Leaf by name and Leaf's points back by a path two
    // levels up. The loop template names itself by a relative path.
    Templates() {
        Assets::Override("templates/t/base.json", R"({
            "with": {"n": 1}, "Probe": {"number": "${n}", "other": "Leaf"},
            "children": {"Branch": {"children": {"Leaf": {"Probe": {"other": "../.."}}}}, "Spare": {}}})");
        Assets::Override("templates/t/loop.json", R"({"children": {"Again": {"extends": "./loop"}}})");
    }
};

TEST_F(Templates, ExtendABaseAndReferToTheirOwnCopy) {
    // A path as a key reaches an inherited grandchild, null removes an inherited child, and a
    // range makes one child for each number, with i set to it: Twig2 stands at x 2.
    const Template derived = Template::Parse("t/derived.json", R"({
        "extends": "t/base", "with": {"n": 7},
        "children": {"Branch/Leaf": {"scale": 2}, "Spare": null, "Twig{1..2}": {"active": false, "position": ["${i}", 0]}}})");
    const auto first = derived.Instantiate();
    // The whole tree is attached before anything is enabled, children first; enabling then goes
    // from the parent down.
    EXPECT_EQ(Journal::Take(), "Leaf.attach derived.attach derived.enable Leaf.enable ");
    // Put under the first copy on purpose: two objects are now called Leaf, and the new probe has
    // to find the one in its own tree.
    const auto second = derived.Instantiate(first);

    const auto probe = second->Get<Probe>();
    EXPECT_EQ(probe->number, 7);
    EXPECT_EQ(probe->other->Owner().Path(), "derived/derived/Branch/Leaf");
    EXPECT_TRUE(probe->other->other == probe);
    EXPECT_EQ(probe->other->Owner().LocalScale(), Vec2(2));
    EXPECT_FALSE(second->Find("Spare"));
    EXPECT_EQ(second->Find("Twig2")->LocalPosition(), Vec2(2, 0));
    // The value given by the derived template must not leak into the base.
    EXPECT_EQ(Template::Load("t/base").Instantiate()->Get<Probe>()->number, 1);
}

TEST_F(Templates, FaultsNameTheFileAndThePlaceAndLeaveNothingBehind) {
    // Each message gives the path of keys down to the fault. "Leaf" is ambiguous in the sixth,
    // because A1 and A2 each bring one, and the last asks for 999 * 999, nearly a million objects.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"colour": 1})", "x.json: colour: unknown key"},
        {R"({"children": {"A": {"Prob": {}}}})", "x.json: children.A.Prob: unknown component"},
        {R"({"Probe": {"numbr": 1}})", "x.json: Probe.numbr: unknown field"},
        {R"({"Probe": {"other": "Nobody"}})", "x.json: Probe.other: there is no object \"Nobody\""},
        {R"({"Probe": {"other": "A"}, "children": {"A": {}}})", "\"A\" has no Probe"},
        {R"({"Probe": {"other": "Leaf"}, "children": {"A{1..2}": {"extends": "t/base"}}})",
         "could be x/A1/Branch/Leaf or"},
        {R"({"Probe": {"number": "${m}"}})", "x.json: Probe.number: no \"with\" gives \"m\""},
        {R"({"extends": "t/none"})", "x.json: extends: there is no template"},
        {R"({"extends": "t/base", "children": {"Trunk/Leaf": {}}})", "no inherited child \"Trunk\""},
        {R"({"extends": "t/loop"})", "templates/t/loop.json: children.Again.extends: extends itself"},
        {R"({"children": {"A{1..999}": {"children": {"B{1..999}": {}}}}})", "too many objects"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { Template::Parse("x.json", fault.first).Instantiate(); },
                    ThrowsMessage<Error>(HasSubstr(fault.second)));
    // No root object and no life-cycle call: a fault is found before any component is attached.
    EXPECT_TRUE(Global<Scene>().Roots().empty());
    EXPECT_EQ(Journal::Take(), "");
}

} // namespace
} // namespace engine::test
