#include "framework/util/extensions/SerializableDictionary.h"

namespace orvex {

ORVEX_TYPE(StringIntDictionary, Record);

} // namespace orvex
