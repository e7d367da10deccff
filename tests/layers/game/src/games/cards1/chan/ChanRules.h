#pragma once

// One game reaching into another: the layer check must refuse this; what two games share moves down a layer.
#include "games/cards1/samloc/SamlocRules.h"
