#pragma once

#include "engine/mvvm/Command.h"
#include "engine/mvvm/ObservableList.h"
#include "engine/mvvm/Property.h"
#include "engine/scene/Routine.h"

namespace engine {

// The state and behaviour behind a view. It is held by `std::shared_ptr`; its subscriptions and routines end with it.
class ViewModelBase : public Tracked {
public:
    ViewModelBase() = default;
    ViewModelBase(const ViewModelBase&) = delete;
    ViewModelBase& operator=(const ViewModelBase&) = delete;
    ~ViewModelBase() override;

protected:
    // Runs the first step at once. The routine goes on while the view is hidden.
    RoutineHandle StartRoutine(Routine routine);

private:
    std::vector<RoutineHandle> routines;
};

} // namespace engine
