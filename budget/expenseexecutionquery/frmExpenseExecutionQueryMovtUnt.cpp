// The documents behind a figure of the expense execution: the budget and its
// modifications, availabilities, registrations, payment definitives or payments of the
// item in the months asked, each opening its own document.
#include "budget/common/BudgetExecutionInquiry.h"
#include "budget/expenseexecutionquery/dmExpenseExecutionQueryUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kAvailability = QStringLiteral("BUDGETAVAILABILITY.BPL");
const QString kRegistrations = QStringLiteral("BUDGETREGISTRATIONS.BPL");
const QString kVouchers = QStringLiteral("ACCOUNTINGVOUCHERS.BPL");

MovementColumn money(const char* AField, const char* ACaption)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .money = true};
}
MovementColumn text(const char* AField, const char* ACaption, const char* AFormat = "")
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = QLatin1String(AFormat)};
}
DrillLink link(const QString& AColumn, const QString& ALibrary, const char* AClass, StringPairs ALines,
               const QString& AKey = QString())
{
    return {.column = AColumn, .library = ALibrary, .formClass = QLatin1String(AClass), .lines = std::move(ALines),
            .keyField = AKey, .sameForm = false};
}
DrillLink voucher(const QString& AColumn)
{
    return link(AColumn, kVouchers, "TfrmAccountingVouchersDocm", {{"TipoDocId", "TipoDocId"}, {"Documento", "Documento"}},
                QStringLiteral("TipoDocId"));
}

const BudgetMovementDef kMovimiento{
    .formClass = "TfrmExpenseExecutionQueryMovt",
    .method = "getMovimientoRubro",
    .views =
        {{.consultas = "IASF",
          .name = "tvInicial",
          .title = "Movimiento Presupuesto Inicial",
          .columns = {text("CodigoSuc", "Suc."), text("Documento", "Documento"),
                      text("FechaDoc", "Fecha Docum.", "dd/mm/yyyy"), text("Resolucion", "Documento Soporte"),
                      money("Debito", "Incorporación"), money("Credito", "Reducción")}},
         {.consultas = "DE",
          .name = "tvDisponb",
          .title = "Movimiento Disponibilidad",
          .columns = {text("CodigoSuc", "Suc."), text("DisponId", "Dispon Id"), text("FechaDoc", "Fecha Disp", "dd/mm/yyyy"),
                      text("Concepto", "Concepto"), text("NombreSolc", "Solicitado por"),
                      money("ValorDSP", "Valor Disponibilidad"), money("ValorAJS", "Valor Ajuste"),
                      money("ValorREG", "Valor Registros"), money("SaldoDSP", "Saldo Disponibilidad")},
          .links = {link("tvDisponbDisponId", kAvailability, "TfrmBudgetAvailabilityDocm",
                         {{"Vigencia", "Vigencia"}, {"DisponId", "DisponId"}})}},
         {.consultas = "RL",
          .name = "tvRegistro",
          .title = "Registros Presupuestales",
          .columns = {text("CodigoSuc", "Suc."), text("ReservaId", "Registro"), text("FechaDoc", "Fecha Registro", "dd/mm/yyyy"),
                      text("DisponId", "Disponib."), text("Concepto", "Concepto"), text("NumeroNit", "Beneficiario"),
                      text("NombreTerc", "Nombre del Beneficiario"), money("ValorREG", "Valor Registro"),
                      money("ValorAJS", "Valor Ajuste"), money("ValorPAG", "Definitivas Pago"),
                      money("SaldoREG", "Saldo Registro")},
          // "Disponib." opens the availability, or the registration an adjustment adjusts.
          .links = {link("tvRegistroReservaId", kRegistrations, "TfrmBudgetRegistrationsDocm",
                         {{"Vigencia", "Vigencia"}, {"ReservaId", "ReservaId"}}),
                    link("tvRegistroDisponId", kAvailability, "TfrmBudgetAvailabilityDocm",
                         {{"Vigencia", "Vigencia"}, {"DisponId", "DisponId"}})}},
         {.consultas = "G",
          .name = "tvDefPago",
          .title = "Definitivas de Pago",
          .columns = {text("CodigoSuc", "Suc."), text("DefPagoId", "Definitiva"),
                      text("FechaDoc", "Fecha Definitiva", "dd/mm/yyyy"), text("RegistroId", "Registro"),
                      text("TipoDocId", "T.D."), text("Documento", "Documento"), text("Concepto", "Concepto"),
                      text("NumeroNit", "Beneficiario"), text("NombreTerc", "Nombre del Beneficiario"),
                      money("ValorPAG", "Valor Definitiva"), money("ValorCEG", "Total Pagos"), money("SaldoCXP", "Saldo x Pagar")},
          .moneyFormat = "#,##0.00;-#,##0.00",
          .sumFormat = "#,##0.00",
          .links = {link("tvDefPagoDefPagoId", QStringLiteral("PAYMENTDEFINITIVES.BPL"), "TfrmPaymentDefinitivesDocm",
                         {{"Vigencia", "Vigencia"}, {"DefPagoId", "DefPagoId"}}),
                    voucher(QStringLiteral("tvDefPagoTipoDocId")), voucher(QStringLiteral("tvDefPagoDocumento"))}},
         {.consultas = "P",
          .name = "tvPagos",
          .title = "Pagos y Descuentos",
          .columns = {text("CodigoSuc", "Suc."), text("TipoDocAf", "T.D."), text("DocumentoAf", "Documento"),
                      text("TipoDocId", "T.D. Pago"), text("Documento", "Doc. Pago"), text("FechaDoc", "Fecha Pago", "dd/mm/yyyy"),
                      text("NumeroNit", "Beneficiario"), text("NombreTerc", "Nombre del Beneficicaio"),
                      money("ValorPago", "Total Pago")},
          .moneyFormat = "#,##0.00;-#,##0.00",
          .sumFormat = "#,##0.00",
          .links = {voucher(QStringLiteral("tvPagosTipoDocId")), voucher(QStringLiteral("tvPagosDocumento"))}}},
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmExpenseExecutionQuery(AOwner); },
    .open =
        [](TfrmBase& AForm, const QString& AView, const GridColumn* AColumn, TClientDataSet& ARow) {
            // An adjustment's "Disponib." is the registration it adjusts.
            TField* tipo = ARow.FindField(QStringLiteral("TipoRsvId"));
            if (AView != QLatin1String("tvRegistro") || AColumn->FieldName() != QLatin1String("DisponId") || !tipo
                || tipo->AsString() != QLatin1String("A"))
                return false;
            DrillLinks::open(AForm,
                             link(QString(), kRegistrations, "TfrmBudgetRegistrationsDocm",
                                  {{"Vigencia", "Vigencia"}, {"ReservaId", "ReservaOt"}}),
                             [&ARow](const QString& f) {
                                 TField* field = ARow.FindField(f);
                                 return field ? field->Value() : QVariant();
                             });
            return true;
        },
};

class TfrmExpenseExecutionQueryMovt : public BudgetExecutionMovementForm {
public:
    explicit TfrmExpenseExecutionQueryMovt(QObject* AOwner = nullptr) : BudgetExecutionMovementForm(kMovimiento, AOwner) {}
};

} // namespace

QUORLA_REGISTER_FORM(TfrmExpenseExecutionQueryMovt);
