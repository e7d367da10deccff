#pragma once

// The platform is where the device libraries are named.
#include "engine/Node.h"
#include <SDL2/SDL.h>
