/*
 * Makes destructor callable by name on every CObject, chained to the empty table.
 */
#include "engine/reflect/CObject.h"

namespace corecode {

CORECODE_METHODS(CObject, IReflect, {"destructor", method(&CObject::destructor)})

} // namespace corecode
