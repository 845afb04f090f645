/*
 * Checks that the pool hands released objects out again by name, oldest first, and keeps a limited
 * number of copies. Identity of handles and the root's child count show whether an object was
 * reused or newly made.
 */
#include "board/model/resources/EliminatePool.h"
#include "support/EngineTest.h"

namespace EliminateModule {
namespace {

using namespace engine;

class PoolTest : public test::EngineTest {
protected:
    PoolTest() { pool.InitialManager(root); }

    ObjectHandle root = Object::Create("pool");
    Template pebble = Template::Parse("pebble", "{}");
    EliminatePool pool;
};

TEST_F(PoolTest, ObjectsComeBackOldestFirstAndOnlyOnce) {
    const auto first = pool.GetInstance(pebble);
    const auto second = pool.GetInstance(pebble);
    const auto renamed = pool.GetInstance(pebble);
    renamed->SetName("boulder");
    // The second release of the same object must not queue it twice, and the renamed one no longer
    // counts as a pebble. After two reuses the next request therefore has to make a fourth child.
    for (const auto& object : {second, first, second, renamed})
        pool.ReleaseInstance(object);

    EXPECT_EQ(pool.GetInstance(pebble), second);
    EXPECT_EQ(pool.GetInstance(pebble), first);
    EXPECT_EQ(root->ChildCount(), 3);
    pool.GetInstance(pebble);
    EXPECT_EQ(root->ChildCount(), 4);
}

TEST_F(PoolTest, CopiesPastTheLimitAreNotKept) {
    ObjectHandle lastKept;
    for (int count = 0; count < 201; ++count)
        lastKept = pool.GetInstance(pebble);
    const auto extra = pool.GetInstance(pebble);
    EXPECT_FALSE(extra->IsActive());
    // The extra copy is released first on purpose: if the pool kept it, oldest first would give it
    // back instead of lastKept.
    pool.ReleaseInstance(extra);
    pool.ReleaseInstance(lastKept);
    EXPECT_EQ(pool.GetInstance(pebble), lastKept);

    pool.Clear();
    test::StepFrames();
    EXPECT_FALSE(lastKept);
    EXPECT_TRUE(extra);
}

TEST_F(PoolTest, AClearedOrDestroyedObjectIsReplacedByANewOne) {
    const auto cleared = pool.GetInstance(pebble);
    const auto other = pool.GetInstance(Template::Parse("twig", "{}"));
    pool.Clear("pebble");
    test::StepFrames();
    EXPECT_FALSE(cleared);
    EXPECT_TRUE(other);

    const auto destroyed = pool.GetInstance(pebble);
    pool.ReleaseInstance(destroyed);
    destroyed->DestroyNow();
    EXPECT_TRUE(pool.GetInstance(pebble));
}

} // namespace
} // namespace EliminateModule
