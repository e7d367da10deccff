/*
 * Registers both dictionaries as records, with the key and value lists they describe.
 */
#include "framework/util/extensions/SerializableDictionary.h"

namespace orvex {

ORVEX_TYPE(StringIntDictionary, Record);
ORVEX_TYPE(SceneNodeFloatDictionary, Record);

} // namespace orvex
