#pragma once

// The message layer naming a device library: only platform/ may, so the layer check must refuse this.
#include <SDL2/SDL.h>
