#include "health/formengine/PrenatalProducts.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/FormControls.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

namespace PrenatalProducts {

void edit(TfrmBase& AForm, TClientDataSet* AIngreso, TClientDataSet* AHijos, int ATag, std::function<void()> AAfter)
{
    StringList params;
    params.addObject(QStringLiteral("Ingreso"), AIngreso);
    params.addObject(QStringLiteral("Producto"), AHijos);
    params.add(QStringLiteral("Operacion=") + QString::number(ATag));
    FormHelpers::showModalForm(AForm, QStringLiteral("PREVENTIONFORMS.BPL"), QStringLiteral("TfrmPreventionFormsPrEdit"), params,
                               [AHijos, after = std::move(AAfter)](StringList& results) {
                                   TfrmBase::UpdateRecordEdit(AHijos, results, QStringLiteral("Producto"));
                                   if (after)
                                       after();
                               });
}

void show(QWidget* AForm, TClientDataSet* AHijos)
{
    const bool fila = AHijos && AHijos->Active() && !AHijos->IsEmpty();
    const struct {
        const char* control;
        const char* field;
    } datos[] = {{"fcFetal", "FCF"},         {"Monitereofetal", "Monitoreo"}, {"PresentacionF", "Presentacion"},
                 {"Situacion", "Situacion"}, {"Posicion", "Posicion"},       {"SexoRN", "Sexo"},
                 {"MovimientoF", "Movimiento"}, {"Observacion", "Observacion"}};
    for (const auto& d : datos) {
        TField* f = fila ? AHijos->FindField(QString::fromLatin1(d.field)) : nullptr;
        FormControls::setValue(FormControls::control(AForm, QString::fromLatin1(d.control)),
                               f && !f->IsNull() ? f->Value() : QVariant());
    }
}

} // namespace PrenatalProducts
