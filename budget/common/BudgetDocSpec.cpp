#include "budget/common/BudgetDocSpec.h"

namespace {

const QString kMoney = QStringLiteral(",0.00;-,0.00");

BudgetDocSpec makeAvailability()
{
    BudgetDocSpec s;
    s.library = QStringLiteral("BUDGETAVAILABILITY.BPL");
    s.formPrefix = QStringLiteral("TfrmBudgetAvailability");
    s.keyField = QStringLiteral("DisponId");
    s.typeParam = QStringLiteral("TipoDspId");
    s.typeDefault = QStringLiteral("D");
    s.adjustmentType = QStringLiteral("A");
    s.listCaption = QStringLiteral("Disponibilidad Presupuestal");
    s.adjustmentCaption = QStringLiteral("Ajustes a Disponibilidades");
    s.findCaption = QStringLiteral("Buscar Disponibilidades");
    s.deleteCaption = QStringLiteral("Eliminar Disponibilidad");
    s.verifyCaption = QStringLiteral("Verificar Disponibilidades");
    s.printDocCaption = QStringLiteral("Imprimir Disponibilidad");
    s.printSolCaption = QStringLiteral("Imprimir Solicitud");
    s.excelName = QStringLiteral("Disponibilidades");
    s.stateItems = {QStringLiteral("Todas las Disponibilidades"), QStringLiteral("Disponibilidades Abiertas"),
                    QStringLiteral("Disponibilidades Cerradas"), QStringLiteral("Disponibilidades Anuladas")};
    // The server's question keeps its own spelling ("Disponiblidad").
    s.deleteQuestion = QStringLiteral("La Disponibilidad Presupuestal %1 será ELIMINADA definitivamente. "
                                      "Confirma Eliminar la Disponiblidad Presupuestal %1?");
    s.reviveQuestion = QStringLiteral("La Disponibilidad Presupuestal %1 será \"Revivida\". "
                                      "Confirma reversar la anulación de la Disponibilidad Presupuestal %1?");
    s.mList = QStringLiteral("getDisponibilidades");
    s.mRead = QStringLiteral("getDisponibilidad");
    s.mSave = QStringLiteral("ActualizarDisponibilidad");
    s.mVoid = QStringLiteral("AnularDisponibilidad");
    s.mRevive = QStringLiteral("DesAnularDisponibilidad");
    s.mClose = QStringLiteral("AsentarDisponibilidad");
    s.mReopen = QStringLiteral("DesAsentarDisponibilidad");
    s.mDuplicate = QStringLiteral("DuplicarDisponibilidad");
    s.mDelete = QStringLiteral("EliminarDisponibilidad");
    s.mDetail = QStringLiteral("getDetalleDisponibilidad");
    s.mLineRead = QStringLiteral("getRegistroDisponibilidad");
    s.mLineSave = QStringLiteral("ActualizarRegistroDispn");
    s.mImport = QStringLiteral("cargarRegistrosDispon");
    s.mPrint = QStringLiteral("getDisponibilidadImpr");
    s.mVerify = QStringLiteral("VerificarPresuptoEgr");
    s.verifyDocuments = QStringLiteral("DSP");
    s.reportDoc = QStringLiteral("BUDGETAVAILABILITYDOCM");
    s.reportSol = QStringLiteral("BUDGETAVAILABILITYSOLC");
    s.columns = {
        {.name = "tvDatosDisponId", .field = "DisponId", .caption = "Número", .format = "#,##0", .filtering = false},
        {.name = "tvDatosFechaDoc", .field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
        {.name = "tvDatosConcepto", .field = "Concepto", .caption = "Concepto", .sorting = false},
        {.name = "tvDatosDisponOt", .field = "DisponOt", .caption = "Dsp. Ajuste", .format = "#,##0", .adjustmentOnly = true,
         .hint = "Disponibilidad que se Ajusta"},
        {.name = "tvDatosValorDSP", .field = "ValorDSP", .caption = "Valor Documento", .format = kMoney, .sorting = false,
         .filtering = false},
        {.name = "tvDatosValorREG", .field = "ValorREG", .caption = "Valor Registros", .format = kMoney, .filtering = false,
         .documentOnly = true},
        {.name = "tvDatosValorAJS", .field = "ValorAJS", .caption = "Valor Ajustes", .format = kMoney, .filtering = false,
         .documentOnly = true},
        {.name = "tvDatosSaldoDSP", .field = "SaldoDSP", .caption = "Saldo Documento", .format = kMoney, .sorting = false,
         .filtering = false, .documentOnly = true},
        {.name = "tvDatosNombreSolc", .field = "Nombresolc", .caption = "Solicitado Por"},
        {.name = "tvDatosNombreCar", .field = "NombreCar", .caption = "Dependencia"},
        {.name = "tvDatosEstado", .field = "Estado", .caption = "Estado Actual"},
        {.name = "tvDatosCausaAnul", .field = "CausaAnul", .caption = "Causa de la Anulación", .hidden = true},
        {.name = "tvDatosEstadoId", .field = "Estado", .caption = "Estado", .hidden = true},
    };
    return s;
}

} // namespace

const BudgetDocSpec& budgetAvailabilitySpec()
{
    static const BudgetDocSpec spec = makeAvailability();
    return spec;
}
