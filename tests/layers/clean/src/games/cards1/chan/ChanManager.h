#pragma once

// A game includes the layers below it and its own folder.
#include "games/cards1/chan/ChanRules.h"
#include "ui/Panel.h"
