// The window layer: Windows 3.x KERNEL, USER and GDI for Linux programs.
#pragma once

#include "win16/clipboard.h"
#include "win16/controls.h"
#include "win16/dialogs.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/menus.h"
#include "win16/messages.h"
#include "win16/types.h"
#include "win16/user.h"
