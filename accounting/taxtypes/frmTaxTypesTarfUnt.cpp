#include "accounting/taxtypes/frmTaxTypesTarfUnt.h"

#include "accounting/taxtypes/dmTaxTypesUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/DataEditor.h"

#include <QLabel>

namespace {

const CatalogEditorSpec kTarf{
    .formClass = "TfrmTaxTypesTarf",
    .caption = "Tarifa de Impuesto",
    .page = " Tarifa de Impuesto ",
    .dataModule = makeTaxTypesData,
    .keys = {{"ImpuestoId", EditorKey::Str}, "TarifaId"},
    .load = {.method = "getTarifaImpto", .params = {ctx("ImpuestoId"), ctx("TarifaId")}, .sides = {{"Conceptos", "tbTrabajo"}}},
    .fields = {{.field = "NombreCon", .label = "&Concepto :", .kind = EditorKind::Combo,
                .source = {.dataset = "tbTrabajo", .valueField = "NombreCon"}, .upperCase = true},
               {.field = "FechaIni", .label = "&Vigente Desde :", .kind = EditorKind::Date},
               {.field = "FechaFin", .label = "Vigente Hasta :", .kind = EditorKind::Date},
               {.field = "TasaImpto", .label = "&Tarifa (%) :", .kind = EditorKind::Calc, .format = "#,##0.00## %"},
               {.field = "MontoMin", .label = "&Monto mínimo :", .kind = EditorKind::Calc, .format = "#,##0.00"},
               {.field = "MontoUVT", .label = "Monto mínimo (&UVT) :", .kind = EditorKind::Calc, .format = "#,##0.00"}},
    .newDefaults = {{"ImpuestoId", NewDefault::Key}},
    .required = {{.objectName = "dbNombreCon", .message = "No se ha especificado un Concepto para la Tarifa"}},
    .saveMethod = "ActualizarTarifaImpto",
    .resultName = "Tarifa",
    .gate = fixedRule(kTaxTypesLibrary, "MOD"),
    .gateDisablesPage = true,
};

} // namespace

TfrmTaxTypesTarf::TfrmTaxTypesTarf(QObject* AOwner) : CatalogEditorForm(kTarf, AOwner) {}

void TfrmTaxTypesTarf::afterBuild()
{
    if (DataEditor* ed = editor(QStringLiteral("dbMontoMin")))
        ed->OnChange = [this] { dbMontoMinChange(); };
    if (DataEditor* ed = editor(QStringLiteral("dbMontoUVT")))
        ed->OnChange = [this] { dbMontoUVTChange(); };
}

void TfrmTaxTypesTarf::afterLoad()
{
    CatalogEditorForm::afterLoad();
    // The editors show the record now: a stored minimum rules out the other at once.
    dsRegistro()->SetDataSet(tbRegistro());
    dbMontoMinChange();
    dbMontoUVTChange();
}

bool TfrmTaxTypesTarf::sinValor(const QString& AName) const
{
    DataEditor* ed = editor(AName);
    const QVariant v = ed ? ed->editValue() : QVariant();
    return !v.isValid() || v.toString().trimmed().isEmpty() || v.toDouble() == 0;
}

void TfrmTaxTypesTarf::habilitar(const QString& AName, bool AEnabled)
{
    QWidget* w = control(AName);
    if (!w)
        return;
    w->setEnabled(AEnabled);
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == w)
            l->setEnabled(AEnabled);
}

void TfrmTaxTypesTarf::dbMontoMinChange()
{
    habilitar(QStringLiteral("dbMontoUVT"), sinValor(QStringLiteral("dbMontoMin")));
}

void TfrmTaxTypesTarf::dbMontoUVTChange()
{
    habilitar(QStringLiteral("dbMontoMin"), sinValor(QStringLiteral("dbMontoUVT")));
}

void TfrmTaxTypesTarf::extraChecks()
{
    TClientDataSet* rec = tbRegistro();
    const auto field = [rec](const char* name) { return rec->FindField(QLatin1String(name)); };
    TField* tasa = field("TasaImpto");
    if (!tasa || tasa->IsNull() || tasa->AsFloat() <= 0)
        RaiseException(control(QStringLiteral("dbTasaImpto")), QStringLiteral("No se ha especificado un valor para la Tarifa"));
    if (TField* uvt = field("MontoUVT"); uvt && !uvt->IsNull() && uvt->AsCurrency() < Currency())
        RaiseException(control(QStringLiteral("dbMontoUVT")),
                       QStringLiteral("El valor especificado para el monto en UVT no es un valor válido"));
    if (TField* monto = field("MontoMin"); monto && !monto->IsNull() && monto->AsCurrency() < Currency())
        RaiseException(control(QStringLiteral("dbMontoMin")),
                       QStringLiteral("El valor especificado para el monto mínimo no es un valor válido"));
}

QUORLA_REGISTER_FORM(TfrmTaxTypesTarf);
