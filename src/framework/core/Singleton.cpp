#include "framework/core/Singleton.h"

namespace orvex::detail {

Node& singletonCarrier() {
    return world().createRoot();
}

} // namespace orvex::detail
