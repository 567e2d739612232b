#include "user/window.h"

namespace win16::user {

void registerControlClasses() {}

} // namespace win16::user
