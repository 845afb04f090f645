#include "engine/core/Handle.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {

struct Slots {
    std::vector<std::uint32_t> generations{0}; // Slot 0 stands for nothing.
    std::vector<std::uint32_t> unused;
};

// Never destroyed, so that handles can be tested to the very end of the process.
Slots& AllSlots() {
    static Slots* const slots = new Slots;
    return *slots;
}

} // namespace

const std::uint32_t* LifeId::generations = nullptr;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        LifeId::generations = slots.generations.data();
    }
    life.slot = slots.unused.back();
    life.generation = slots.generations[life.slot];
    slots.unused.pop_back();
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    if (!IsAlive())
        return;
    ++AllSlots().generations[life.slot];
    AllSlots().unused.push_back(life.slot);
}

void ThrowDeadHandle(const std::type_info& pointerType) {
    throw Error("followed an empty or dead handle ({})", TypeName(pointerType));
}

} // namespace engine
