// Loading the module registers the process controls by class name for the form designer.
#include "process/processcontrols/ProcessControlsUnt.h"

namespace {

const struct ProcessControlsRegistrar {
    ProcessControlsRegistrar() { RegisterProcessControls(); }
} kProcessControlsRegistrar;

} // namespace
