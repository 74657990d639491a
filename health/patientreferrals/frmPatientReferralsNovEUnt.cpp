#include "health/patientreferrals/frmPatientReferralsNovEUnt.h"

#include "health/common/HealthChecks.h"
#include "health/patientreferrals/dmPatientReferralsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>

namespace {

CodeCheck ipsContactada()
{
    CodeCheck c = referringIpsCheck(QStringLiteral("dbCodigoIps"));
    c.preClear = {QStringLiteral("Tag")};
    c.assign = {{QStringLiteral("IpsRemision"), QStringLiteral("FondoId")}, {QStringLiteral("NombreIps"), QStringLiteral("NombreFdo")}};
    return c;
}

const CatalogEditorSpec kNovE{
    .formClass = "TfrmPatientReferralsNovE",
    .caption = "Novedad Remisión",
    .page = " Novedad Remisión ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmPatientReferrals(o); },
    .keys = {"RemisionId", "ItemId"},
    .load = {.method = "getNovedadRemisionSal", .params = {ctx("RemisionId"), ctx("ItemId")}, .target = "tbNovedad"},
    .fields = {{.objectName = "dbCodigoIps", .field = "CodigoIps", .label = "Entidad Contactada :", .kind = EditorKind::Lookup,
                .lookup = "BuscarFondo", .lookupParams = {{"TipoFondo", constant("IPS")}}, .nameField = "NombreIps",
                .upperCase = true},
               {.objectName = "dbCodigoAcepta", .field = "CodigoAcepta", .label = "Código de Aceptación :"},
               {.objectName = "dbFechaNov", .field = "FechaNov", .label = "Fecha/Hora Contacto :", .kind = EditorKind::Date},
               {.objectName = "dbPersonaAcepta", .field = "PersonaAcepta", .label = "Persona que Acepta :",
                .kind = EditorKind::Upper},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción Contacto :",
                .kind = EditorKind::Memo}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    // (the message as the system has always worded it)
    .required = {{.objectName = "dbCodigoIps", .message = "No se ha especificad la Entidad Contactada"}},
    .checks = {ipsContactada()},
    .saveMethod = "ActualizarNovedadRemisionSal",
    .resultName = "Novedad",
};

} // namespace

TfrmPatientReferralsNovE::TfrmPatientReferralsNovE(QObject* AOwner) : CatalogEditorForm(kNovE, AOwner) {}

void TfrmPatientReferralsNovE::afterBuild()
{
    QWidget* fecha = requireControl(QStringLiteral("dbFechaNov"));
    edHoraNov = new TimeEdit(tsCaptura(), QStringLiteral("edHoraNov"));
    if (auto* grid = qobject_cast<QGridLayout*>(tsCaptura()->layout())) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(fecha), &row, &column, &rows, &columns);
        grid->addWidget(edHoraNov, row, 2);
    }
    if (auto* memo = qobject_cast<Memo*>(control(QStringLiteral("dbDescripcion"))))
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resize(560, 340);
}

void TfrmPatientReferralsNovE::CrearRegistroNuevo()
{
    // The new note starts on the institution of the one the list had focused.
    TClientDataSet* rec = tbRegistro();
    if (!rec->Active())
        rec->CreateDataSet();
    const QStringList kept{QStringLiteral("IpsRemision"), QStringLiteral("CodigoIps"), QStringLiteral("NombreIps")};
    QVariantList values;
    for (const QString& name : kept) {
        const TField* f = rec->IsEmpty() ? nullptr : rec->FindField(name);
        values << (f ? f->Value() : QVariant());
    }
    rec->EmptyDataSet();
    rec->Append();
    const auto put = [rec](const QString& name, const QVariant& value) {
        if (TField* f = rec->FindField(name))
            f->SetValue(value);
    };
    put(QStringLiteral("RemisionId"), keyInt(QStringLiteral("RemisionId")));
    for (int i = 0; i < kept.size(); ++i)
        put(kept.at(i), values.at(i));
    put(QStringLiteral("FechaNov"), naive::now());
    rec->Post();
}

void TfrmPatientReferralsNovE::afterLoad()
{
    const TClientDataSet* rec = tbRegistro();
    const TField* f = rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("FechaNov")) : nullptr;
    edHoraNov->setEditValue(f && !f->IsNull() ? f->AsDateTime().time() : QTime(0, 0));
    CatalogEditorForm::afterLoad();
}

void TfrmPatientReferralsNovE::beforeSave()
{
    // The contact's date with the time beside it; an empty date is no date at all.
    TClientDataSet* rec = tbRegistro();
    TField* f = rec->FindField(QStringLiteral("FechaNov"));
    if (!f)
        return;
    rec->Edit();
    const QTime t = edHoraNov->Time().isValid() ? edHoraNov->Time() : QTime(0, 0);
    if (f->IsNull())
        f->Clear();
    else
        f->SetAsDateTime(naive::dateTime(f->AsDateTime().date(), QTime(t.hour(), t.minute())));
    rec->Post();
}

QUORLA_REGISTER_FORM(TfrmPatientReferralsNovE);
