// Placeholder: filled in by its subsystem.
#pragma once

#include "win16/types.h"
