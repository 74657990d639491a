#pragma once
// The holder lives in the run-time base, where the modules that read the shell's
// lists find it too.
#include "platform/rtl/StringListHolder.h"
