#include "health/patientreferrals/frmPatientReferralsNovsUnt.h"

#include "health/patientreferrals/dmPatientReferralsUnt.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/ToolBar.h"

#include <QVBoxLayout>

namespace {

const CatalogListSpec kNovs{
    .formClass = "TfrmPatientReferralsNovs",
    .caption = "Novedades Remisión",
    .editorClass = "TfrmPatientReferralsNovE",
    .contextKeys = {"RemisionId"},
    .list = {.method = "getNovedadesRemisionSal", .params = {ctx("RemisionId")}, .target = "tbDetalle",
             .sides = {{"Remision", "tbRemision"}}},
    .columns = {{.field = "ItemId", .caption = "Id", .align = Qt::AlignRight | Qt::AlignVCenter, .sortable = false,
                 .filtering = false},
                {.field = "FechaNov", .caption = "Fecha / Hora", .format = "dd/mm/yyyy hh:nn", .filtering = false},
                {.field = "CodigoIps", .caption = "I.P.S."},
                {.field = "NombreIps", .caption = "Nombre de la I.P.S."},
                {.field = "CodigoAcepta", .caption = "Código Aceptación"},
                {.field = "PersonaAcepta", .caption = "Contacto IPS que Acepta"},
                {.field = "Descripcion", .caption = "Descripción", .filtering = false}},
    .editorParams = {opLine(), ctxLine("RemisionId"), rowLine("ItemId", "ItemId", "0")},
    .keyFields = {"ItemId"},
    .resultName = "Novedad",
    // Without "MOD" a note is still changed, but none is added or deleted.
    .gates = {{.rule = fixedRule(kPatientReferralsLibrary, "MOD"), .withheld = Act::New | Act::Delete}},
    .editCaption = "Modificar",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmPatientReferrals(o); },
    .header = {{.caption = "Remisión :", .value = [](CatalogListForm& f) { return f.str("tbRemision", "RemisionId"); }},
               {.caption = "Paciente :",
                .value = [](CatalogListForm& f) {
                    return f.str("tbRemision", "NumeroNit") + QStringLiteral(" - ") + f.str("tbRemision", "NombreBen");
                }}},
};

} // namespace

TfrmPatientReferralsNovs::TfrmPatientReferralsNovs(QObject* AOwner) : CatalogListForm(kNovs, AOwner) {}

bool TfrmPatientReferralsNovs::abierta() const
{
    return str(QStringLiteral("tbRemision"), QStringLiteral("Estado")) == QLatin1String("AC");
}

void TfrmPatientReferralsNovs::createActions()
{
    tbMenu->setWindowTitle(QStringLiteral("Novedades"));
    // The bar sits under the heading, in the window (not in the shell's bar).
    if (auto* v = qobject_cast<QVBoxLayout*>(layout())) {
        v->removeWidget(tbMenu);
        v->insertWidget(v->indexOf(pnHeader) + 1, tbMenu);
    }
    // Notes change only while the referral is open.
    acNuevo->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && abierta()); });
    for (Action* a : {acEditar, acEliminar})
        a->setUpdateHandler([this](Action& act) {
            act.setEnabled(handlerOrKeptRule(act) && GridHaveRecords(tvDatos) && abierta());
        });
}

QUORLA_REGISTER_FORM(TfrmPatientReferralsNovs);
