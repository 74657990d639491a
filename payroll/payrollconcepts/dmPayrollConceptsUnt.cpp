#include "payroll/payrollconcepts/dmPayrollConceptsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "payroll/common/PayrollVocabulary.h"
#include "platform/data/ClientDataSet.h"

#include <QHash>

namespace {

// The module's catalogue editors call TNomina and open their forms under the module's library.
const CatalogDefaults kDefaults{.library = "PAYROLLCONCEPTS.BPL", .serverClass = "TNomina", .module = "PAYROLLCONCEPTS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

int intOf(const TClientDataSet& ds, const char* name)
{
    const TField* f = ds.FindField(QLatin1String(name));
    return f ? f->AsInteger() : 0;
}

QString textOf(const TClientDataSet& ds, const char* name)
{
    const TField* f = ds.FindField(QLatin1String(name));
    return f ? f->AsString() : QString();
}

void setText(TClientDataSet& ds, const char* name, const QString& value)
{
    if (TField* f = ds.FindField(QLatin1String(name)))
        f->SetAsString(value);
}

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbTiposNom", .beforePost = TdmPayrollConcepts::tbTiposNomBeforePost},
        {.name = "tbTipoNom"},
        {.name = "tbConceptos"},
        {.name = "tbConcepto"},
        {.name = "tbPlanilla"},
        {.name = "tbPlanXConc"},
        {.name = "tbCodigoLiq"},
        {.name = "tbCodigoNE"},
        {.name = "tbTrabajo"},
        {.name = "tbTiposNomFld", .fields = {{"NodoPadre", ftInteger}, {"NombreCalc", ftString, 150}}},
        {.name = "tbConceptoFld",
         .fields = {{"CuentaId", ftString, 20},
                    {"FrecuenciaNom", ftString, 120},
                    {"PerGraciaNom", ftString, 120},
                    {"NombrePlan", ftString, 120}}},
    };
}

} // namespace

TdmPayrollConcepts::TdmPayrollConcepts(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmPayrollConcepts"));
    tbTiposNom = dataset(QStringLiteral("tbTiposNom"));
    tbTipoNom = dataset(QStringLiteral("tbTipoNom"));
    tbConceptos = dataset(QStringLiteral("tbConceptos"));
    tbConcepto = dataset(QStringLiteral("tbConcepto"));
    tbPlanilla = dataset(QStringLiteral("tbPlanilla"));
    tbPlanXConc = dataset(QStringLiteral("tbPlanXConc"));
    tbCodigoLiq = dataset(QStringLiteral("tbCodigoLiq"));
    tbCodigoNE = dataset(QStringLiteral("tbCodigoNE"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbTiposNomFld = dataset(QStringLiteral("tbTiposNomFld"));
    tbConceptoFld = dataset(QStringLiteral("tbConceptoFld"));
    // The grace periods are named in the unit of the payroll type being shown.
    tbConceptos->BeforePost = [this](TClientDataSet& ds) {
        const int frecuencia = tbTiposNom->Active() && !tbTiposNom->IsEmpty() ? intOf(*tbTiposNom, "Frecuencia") : 0;
        tbConceptosBeforePost(ds, frecuencia);
    };
}

ModuleData* makePayrollConceptsData(QObject* AOwner)
{
    return new TdmPayrollConcepts(AOwner);
}

void TdmPayrollConcepts::tbTiposNomBeforePost(TClientDataSet& ds)
{
    setText(ds, "NombreCalc", Payroll::nombreTipoNomina(textOf(ds, "NombreTNom"), intOf(ds, "Frecuencia")));
}

void TdmPayrollConcepts::tbConceptosBeforePost(TClientDataSet& ds, int AFrecuenciaTipo)
{
    const QString cuenta = Payroll::cuentaVisibleField(intOf(ds, "Naturaleza"));
    setText(ds, "CuentaId", cuenta.isEmpty() ? QString() : textOf(ds, cuenta.toLatin1().constData()));
    setText(ds, "FrecuenciaNom", Payroll::getNombreFrecuencia(intOf(ds, "Frecuencia")));
    setText(ds, "PerGraciaNom", Payroll::perGraciaNombre(intOf(ds, "PerGracia"), AFrecuenciaTipo));
}

void TdmPayrollConcepts::CalcularPlanillasXConcepto()
{
    if (!tbConceptos->Active() || !tbPlanXConc->Active() || !tbConceptos->FindField(QStringLiteral("NombrePlan")))
        return;
    // The titles of each concept, in the order of the index (ConceptoId, TipoLiqId).
    QHash<int, QString> titulos;
    if (tbPlanXConc->IndexFieldNames().isEmpty())
        tbPlanXConc->SetIndexFieldNames(QStringLiteral("ConceptoId;TipoLiqId"));
    const TField* concepto = tbPlanXConc->FieldByName(QStringLiteral("ConceptoId"));
    const TField* titulo = tbPlanXConc->FieldByName(QStringLiteral("Titulo"));
    tbPlanXConc->DisableControls();
    for (tbPlanXConc->First(); !tbPlanXConc->Eof(); tbPlanXConc->Next())
        titulos[concepto->AsInteger()] += titulo->AsString() + QLatin1Char(';');
    tbPlanXConc->First();
    tbPlanXConc->EnableControls();
    if (titulos.isEmpty())
        return;
    tbConceptos->DisableControls();
    TField* id = tbConceptos->FieldByName(QStringLiteral("ConceptoId"));
    TField* plan = tbConceptos->FieldByName(QStringLiteral("NombrePlan"));
    for (tbConceptos->First(); !tbConceptos->Eof(); tbConceptos->Next()) {
        const auto it = titulos.constFind(id->AsInteger());
        if (it == titulos.cend())
            continue;
        tbConceptos->Edit();
        plan->SetAsString(*it);
        tbConceptos->Post();
    }
    tbConceptos->First();
    tbConceptos->EnableControls();
}
