// Modules for the loader's tests: each registers its form classes when it loads,
// as a form unit does, and the second one a class the first has.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"

namespace {

TfrmBase* makeForm(QObject* owner) { return new TfrmBase(owner); }

const FormRegistrar registerModulo("TfrmPruebaModulo", makeForm);
#if defined(MODULE_ModuloDos)
const FormRegistrar registerOtro("TfrmPruebaOtro", makeForm);
#endif

} // namespace
