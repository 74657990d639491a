// Modules for the loader's class-name rule: "RutaUno.bpl" has a form that opens, by
// class name alone, the form named on its line "Abrir"; "RutaDos.bpl" has the form it
// opens. Neither module knows the other.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/StringList.h"

namespace {

#if defined(MODULE_RutaUno)
class TfrmRutaUnoView : public TfrmBase {
public:
    explicit TfrmRutaUnoView(QObject* owner) : TfrmBase(owner) { setObjectName(QStringLiteral("frmRutaUnoView")); }
    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        // The form made is this one's (freed with it); its name tells the test which it is.
        TfrmBase* opened = CreateNewForm(QString(), AParams.values(QStringLiteral("Abrir")), nullptr, {}, this);
        setProperty("abierto", opened ? opened->objectName() : QString());
    }
};
const FormRegistrar registerUno("TfrmRutaUnoView", [](QObject* owner) -> TfrmBase* { return new TfrmRutaUnoView(owner); });
#else
const FormRegistrar registerDos("TfrmRutaDosEdit", [](QObject* owner) -> TfrmBase* {
    auto* f = new TfrmBase(owner);
    f->setObjectName(QStringLiteral("frmRutaDosEdit"));
    return f;
});
#endif

} // namespace
