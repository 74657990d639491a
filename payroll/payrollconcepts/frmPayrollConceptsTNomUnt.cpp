#include "payroll/payrollconcepts/frmPayrollConceptsTNomUnt.h"

#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/FormHelpers.h"
#include "payroll/payrollconcepts/ConceptTexts.h"
#include "payroll/payrollconcepts/dmPayrollConceptsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace {

CodeCheck cuenta(const char* AObject, const char* ANameField)
{
    CodeCheck c = accountCheck(QLatin1String(AObject), ConceptTexts::cuentas());
    c.assign = {{QLatin1String(ANameField), QStringLiteral("NombreCuenta")}};
    return c;
}

const CatalogEditorSpec kTNom{
    .formClass = "TfrmPayrollConceptsTNom",
    .caption = "Tipo de Nómina",
    .page = " Tipo de Nómina ",
    .dataModule = makePayrollConceptsData,
    .keys = {"TipoNomId"},
    .load = {.method = "getTipoNomina", .params = {ctx("TipoNomId")}, .target = "tbTipoNom"},
    .fields = {{.field = "NombreTNom", .label = "Tipo de Nómina :"},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.field = "Frecuencia", .label = "Frecuencia Liq. :", .kind = EditorKind::ImageCombo,
                .items = {{"3", "Liquidación Quincenal"}, {"4", "Liquidacion Mensual"}}},
               {.objectName = "edTitCuentas", .label = "Cuenta x Pagar :", .kind = EditorKind::Display},
               {.field = "CuentaId", .label = "Salario x Pagar :", .kind = EditorKind::Lookup, .lookup = "BuscarCuenta",
                .nameField = "NombreCuenta", .upperCase = true},
               {.field = "CuentaLq", .label = "Liquidación Contrato :", .kind = EditorKind::Lookup, .lookup = "BuscarCuenta",
                .nameField = "NombreCtaLiq", .upperCase = true},
               {.field = "PrestacionServ", .label = "Para Contratos de Prestación de Servicios", .kind = EditorKind::Check}},
    // A new type has no key: the server gives it one.
    .newDefaults = {{"Frecuencia", 3}, {"PrestacionServ", "N"}},
    .required = {{.objectName = "dbNombreTNom", .message = "No se ha especificado el Nombre del Tipo de Nómina"}},
    .checks = {cuenta("dbCuentaId", "NombreCuenta"), cuenta("dbCuentaLq", "NombreCtaLiq")},
    .picks = {{.objectName = "dbCuentaId", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"},
              {.objectName = "dbCuentaLq", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"}},
    .saveMethod = "ActualizarTipoNomina",
    .resultName = "TipoNomina",
    .gate = fixedRule(QStringLiteral("PAYROLLCONCEPTS.BPL"), QStringLiteral("TNM")),
    .gateDisablesPage = true,
};

} // namespace

TfrmPayrollConceptsTNom::TfrmPayrollConceptsTNom(QObject* AOwner) : CatalogEditorForm(kTNom, AOwner) {}

void TfrmPayrollConceptsTNom::afterBuild()
{
    // The heading of the two accounts.
    if (auto* heading = findChild<QLabel*>(QStringLiteral("lbTitCuentas"))) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
}

void TfrmPayrollConceptsTNom::EliminarRegistro()
{
    CatalogEditorForm::EliminarRegistro();
    setCaption(QStringLiteral("Anular Tipo de Nómina: ") + FormHelpers::fieldText(tbRegistro(), QStringLiteral("NombreTNom")) +
               QStringLiteral("?"));
}

QUORLA_REGISTER_FORM(TfrmPayrollConceptsTNom);
