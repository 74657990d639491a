// Modules for the loader's tests: each registers its form classes when it loads,
// as a form unit does, and the second one a class the first has; the third is a
// module that registers nothing.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"

namespace {

[[maybe_unused]] TfrmBase* makeForm(QObject* owner) { return new TfrmBase(owner); }

#if !defined(MODULE_ModuloVacio)
const FormRegistrar registerModulo("TfrmPruebaModulo", makeForm);
#endif
#if defined(MODULE_ModuloDos)
const FormRegistrar registerOtro("TfrmPruebaOtro", makeForm);
#endif

} // namespace
