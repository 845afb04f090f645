#pragma once

// The widgets that the views of the activities are made of. Reading a template's reference needs the whole type.
#include "board/presentation/EliminateSlider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/EliminateShowItem.h"
