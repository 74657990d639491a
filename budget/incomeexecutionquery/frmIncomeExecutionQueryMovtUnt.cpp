// The documents behind a figure of the income execution: the budget and its
// modifications, the recognitions or the collections of the item in the months asked,
// each opening its own document and its accounting voucher.
#include "budget/common/BudgetExecutionInquiry.h"
#include "budget/incomeexecutionquery/dmIncomeExecutionQueryUnt.h"
#include "framework/formfoundation/FormRegistry.h"

namespace {

MovementColumn money(const char* AField, const char* ACaption)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .money = true};
}
MovementColumn text(const char* AField, const char* ACaption, const char* AFormat = "", bool AHidden = false)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = QLatin1String(AFormat),
            .hidden = AHidden};
}
DrillLink link(const char* AColumn, const char* ALibrary, const char* AClass, StringPairs ALines)
{
    return {.column = QLatin1String(AColumn), .library = QLatin1String(ALibrary), .formClass = QLatin1String(AClass),
            .lines = std::move(ALines), .sameForm = false};
}
// The voucher of the row, whatever its type holds (the document shown is never empty).
DrillLink voucher(const char* AColumn)
{
    DrillLink l = link(AColumn, "ACCOUNTINGVOUCHERS.BPL", "TfrmAccountingVouchersDocm",
                       {{"TipoDocId", "TipoDocId"}, {"Documento", "Documento"}});
    l.keyField = QStringLiteral("TipoDocumen");
    return l;
}

const BudgetMovementDef kMovimiento{
    .formClass = "TfrmIncomeExecutionQueryMovt",
    .method = "getMovimientoRubroIng",
    .fieldsTemplate = "tbAuxiliarInf",
    .registersMenu = true,
    .handCursor = false,
    .views = {{.consultas = "IASF",
               .name = "tvInicial",
               .title = "Movimiento Presupuesto Inicial",
               .columns = {text("CodigoSuc", "Suc."), text("Documento", "Documento"),
                           text("FechaDoc", "Fecha Docum.", "dd/mm/yyyy"), text("Resolucion", "Documento Soporte"),
                           money("Debito", "Incorporación"), money("Credito", "Reducción")}},
              {.consultas = "DE",
               .name = "tvReconocimiento",
               .title = "Movimiento Reconocimiento",
               .columns = {text("ReconocId", "Reconoc."), text("CodigoSuc", "Suc."), text("TipoDocId", "Tipo Doc.", "", true),
                           text("TipoDocumen", "Documento"), text("FechaDoc", "Fecha", "dd/mm/yyyy"), text("Concepto", "Concepto"),
                           money("ValorDSP", "Valor Reconocido")},
               .links = {link("tvReconocimientoReconocId", "REVENUERECOGNITION.BPL", "TfrmRevenueRecognitionDocm",
                              {{"Vigencia", "Vigencia"}, {"ReconocId", "ReconocId"}}),
                         voucher("tvReconocimientoTipoDocumen")}},
              {.consultas = "GL",
               .name = "tvRecaudo",
               .title = "Movimiento Recaudo",
               .columns = {text("RecaudoId", "Recaudo"), text("CodigoSuc", "Suc."), text("TipoDocId", "Tipo Doc.", "", true),
                           text("TipoDocumen", "Documento"), text("FechaDoc", "Fecha", "dd/mm/yyyy"), text("Concepto", "Concepto"),
                           money("ValorPAG", "Valor Recaudo")},
               .links = {link("tvRecaudoRecaudoId", "INCOMECOLLECTION.BPL", "TfrmIncomeCollectionDocm",
                              {{"Vigencia", "Vigencia"}, {"RecaudoId", "RecaudoId"}}),
                         voucher("tvRecaudoTipoDocumen")}}},
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmIncomeExecutionQuery(AOwner); },
};

class TfrmIncomeExecutionQueryMovt : public BudgetExecutionMovementForm {
public:
    explicit TfrmIncomeExecutionQueryMovt(QObject* AOwner = nullptr) : BudgetExecutionMovementForm(kMovimiento, AOwner) {}
};

} // namespace

QUORLA_REGISTER_FORM(TfrmIncomeExecutionQueryMovt);
