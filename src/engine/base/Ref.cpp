#include "engine/base/Ref.h"

namespace orvex {

Object::~Object() {
    expire();
}

} // namespace orvex
