/*
 * Lends out copies of templates and takes them back, with one OnePool for each template name. A
 * handle moves from the waiting queue to the busy list and back, and a new copy is made when no
 * waiting object is left alive. InitialManager must come first, since a pool keeps the root that
 * is set when it is made.
 */
#include "board/model/resources/EliminatePool.h"

namespace EliminateModule {

ObjectHandle OnePool::GetInstance() {
    ObjectHandle object;
    // A waiting object is gone if whatever it was last attached to has been destroyed.
    for (; !object && !availableGOs.empty(); availableGOs.pop_front())
        object = availableGOs.front();
    if (!object) {
        object = objTemplate.InstantiateInactive(poolRoot);
        if (busyGOs.size() > MAX_SIZE)
            return object;
    }
    return busyGOs.emplace_back(object);
}

void OnePool::ReleaseInstance(ObjectHandle object) {
    // An object that isn't busy is ignored, so a second release can't queue it twice and lend it
    // to two users.
    if (std::erase(busyGOs, object) > 0)
        availableGOs.push_back(object);
}

void OnePool::Clear() {
    busyGOs.insert(busyGOs.end(), availableGOs.begin(), availableGOs.end());
    availableGOs.clear();
    // The list is emptied before the first object is destroyed.
    for (const auto& object : std::exchange(busyGOs, {}))
        if (object)
            object->Destroy();
}

void EliminatePool::InitialManager(ObjectHandle root) {
    poolRoot = root;
    pools.clear();
}

ObjectHandle EliminatePool::GetInstance(engine::Template objTemplate) {
    auto pool = pools.find(objTemplate.Name());
    if (pool == pools.end())
        pool = pools.emplace(objTemplate.Name(), OnePool(objTemplate, poolRoot)).first;
    return pool->second.GetInstance();
}

void EliminatePool::ReleaseInstance(ObjectHandle object) {
    if (!object)
        return;
    if (const auto pool = pools.find(object->Name()); pool != pools.end())
        pool->second.ReleaseInstance(object);
}

void EliminatePool::Clear(std::string_view templateName) {
    if (const auto pool = pools.find(templateName); pool != pools.end())
        pools.extract(pool).mapped().Clear();
}

void EliminatePool::Clear() {
    for (auto& [name, pool] : std::exchange(pools, {}))
        pool.Clear();
}

} // namespace EliminateModule
