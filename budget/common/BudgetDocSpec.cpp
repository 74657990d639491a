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

    BudgetDocFormSpec& d = s.document;
    d.caption = QStringLiteral("Disponibilidad Presupuestal");
    d.adjustmentCaption = QStringLiteral("Ajuste Disponibilidad");
    d.header = {
        {.caption = "Documento :", .name = "dbDisponId", .field = "DisponId", .row = 0, .column = 0},
        {.caption = "Fecha :", .name = "dbFechaDoc", .field = "FechaDoc", .row = 0, .column = 2},
        {.caption = "Concepto :", .name = "dbConcepto", .field = "Concepto", .row = 1, .column = 0},
        {.caption = "Valor Documento :", .name = "dbValorDsp", .field = "ValorDsp", .row = 1, .column = 2},
        {.caption = "Solicitado Por :", .name = "dbNombreSolc", .field = "NombreSolc", .row = 2, .column = 0},
        {.caption = "Valor Registros :", .name = "dbValorReg", .field = "ValorReg", .row = 2, .column = 2, .documentOnly = true},
    };
    d.linesCaption = QStringLiteral(" Rubros Disponibilidad ");
    d.lines = {
        {.name = "tvDetalleRegistroId", .field = "RegistroId", .caption = "Item", .format = "#,##0"},
        {.name = "tvDetalleCodigoSuc", .field = "CodigoSuc", .caption = "Suc"},
        {.name = "tvDetalleRubroId", .field = "RubroId", .caption = "Rubro"},
        {.name = "tvDetalleNombreRubro", .field = "NombreRubro", .caption = "Nombre del Rubro"},
        {.name = "tvDetalleValorDSP", .field = "ValorDsp", .caption = "Disponibilidad", .format = kMoney,
         .adjustmentCaption = "Valor Ajuste"},
        {.name = "tvDetalleValorREG", .field = "ValorReg", .caption = "Registros", .format = kMoney, .documentOnly = true},
        {.name = "tvDetalleValorAJS", .field = "ValorAJS", .caption = "Valor Ajustes", .format = kMoney, .documentOnly = true},
        {.name = "tvDetalleSaldoDSP", .field = "SaldoDsp", .caption = "Saldo Disponibilidad", .format = kMoney,
         .documentOnly = true},
        {.name = "tvDetalleCodigoCPC", .field = "CodigoCPC", .caption = "CPC"},
    };
    d.linesExcelName = QStringLiteral("Disponibilidad Presupuestal");
    d.followUp = {
        .caption = QStringLiteral(" Registro(s) Presupuestal(es) "),
        .side = QStringLiteral("Registros"),
        .columns = {
            {.name = "tvRegistroReservaId", .field = "ReservaId", .caption = "Registro", .format = "#,##0"},
            {.name = "tvRegistroFechaDoc", .field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
            {.name = "tvRegistroNombreTerc", .field = "NombreTerc", .caption = "Beneficiario"},
            {.name = "tvRegistroConcepto", .field = "Concepto", .caption = "Concepto"},
            {.name = "tvRegistroValorREG", .field = "ValorREG", .caption = "Valor Reserva", .format = kMoney},
            {.name = "tvRegistroValorPAG", .field = "ValorPAG", .caption = "Definitivas de Pago", .format = kMoney},
            {.name = "tvRegistroValorAJS", .field = "ValorAJS", .caption = "Valor Ajustes", .format = kMoney},
            {.name = "tvRegistroSaldoREG", .field = "SaldoREG", .caption = "Saldo Reserva", .format = kMoney},
        },
        .linkColumn = QStringLiteral("tvRegistroReservaId"),
        .linkField = QStringLiteral("ReservaId"),
        .linkLibrary = QStringLiteral("BUDGETREGISTRATIONS.BPL"),
        .linkForm = QStringLiteral("TfrmBudgetRegistrationsDocm"),
    };
    d.importErrorBase = QStringLiteral("Cargue_Registros");

    BudgetHeaderSpec& h = s.headerEditor;
    h.caption = QStringLiteral("Disponibilidad");
    h.fields = {
        {.caption = "Fecha :", .name = "dbFechaDoc", .field = "FechaDoc", .kind = BudgetFieldKind::Date},
        {.caption = "Disponibilidad :", .name = "dbDisponOt", .field = "DisponOt", .kind = BudgetFieldKind::Number,
         .adjustmentOnly = true},
        {.caption = "Objeto :", .name = "dbDescripcion", .field = "Descripcion", .kind = BudgetFieldKind::Memo, .wide = true},
        {.caption = "Concepto :", .name = "dbConcepto", .field = "Concepto", .kind = BudgetFieldKind::Text, .wide = true},
        {.caption = "Solicitado por :", .name = "dbNitSolicita", .field = "NitSolicita", .kind = BudgetFieldKind::Lookup,
         .nameLabel = "dbNombreSolc", .nameField = "NombreSolc"},
        {.caption = "Dependencia :", .name = "dbCodigoCar", .field = "CodigoCar", .kind = BudgetFieldKind::Lookup,
         .nameLabel = "dbNombreCar", .nameField = "NombreCar"},
        {.caption = "Radicado :", .name = "dbRadicado", .field = "Radicado", .kind = BudgetFieldKind::Upper},
    };
    h.required = {
        {.control = "dbDisponOt",
         .message = "No se ha especificado la Disponibilidad presupuestal que se desea Ajustar",
         .adjustmentOnly = true,
         .positive = true},
        {.control = "dbNitSolicita",
         .message = "No se ha especificado la Identificación de la persona que solicita la Disponibilidad"},
        {.control = "dbCodigoCar", .message = "No se ha especificado el código de la Dependencia que solicita la Disponibilidad"},
        {.control = "dbConcepto", .message = "No se ha especificado un concepto para la Disponibilidad"},
    };
    h.modifyFocus = QStringLiteral("dbNitSolicita");
    h.adjustmentFocus = QStringLiteral("dbDisponOt");

    const QString noDetalle = QStringLiteral(
        "El Rubro especificado no permite el registro de Disponibilidades al Presupuesto. Verifique que el rubro este "
        "configurado como rubro de Detalle");
    s.line = {
        .suffix = QStringLiteral("Movt"),
        .caption = QStringLiteral("Registro Disponibilidad"),
        .page = QStringLiteral(" Registro Disponibilidad "),
        .readMethod = QStringLiteral("getRegistroDisponibilidad"),
        .readSides = {{"Balance", "tbBalance"}, {"RubroCPC", "tbTrabajo"}},
        .sessionBranch = true,
        .itemMethod = QStringLiteral("getRubroEgresoBalance"),
        .itemSides = {{"Balance", "tbBalance"}, {"RubroCPC", "tbTrabajo"}},
        .notDetailMessage = noDetalle,
        .balanceCaptions = {QStringLiteral("Presupuesto Definitivo :"), QStringLiteral("Disponibilidad Presupuestal :"),
                            QStringLiteral("Saldo Presupuesto :")},
        .cpc = true,
        .valueField = QStringLiteral("ValorDsp"),
    };
    s.adjustmentLine = {
        .suffix = QStringLiteral("Ajst"),
        .caption = QStringLiteral("Ajuste Disponibilidad"),
        .page = QStringLiteral(" Ajuste Disponibilidad "),
        .readMethod = QStringLiteral("getAjusteDisponibilidad"),
        .itemMethod = QStringLiteral("getRubroEgresoDispon"),
        .sourceParam = QStringLiteral("DisponId"),
        .sourceField = QStringLiteral("DisponOt"),
        .itemSides = {{"Disponibilidad", "tbTrabajo"}},
        .notDetailMessage = noDetalle,
        .sourceMissingMessage = QStringLiteral("El Rubro especificado no fue encontrado en la Disponibilidad Presupuestal"),
        .sourceAmounts = {{"Valor Disponibilidad :", "dbValorDSPOt", "ValorDSPOt", "ValorDSP"},
                          {"Valor Registros :", "dbValorREGOt", "ValorREGOt", "ValorREG"},
                          {"Valor Ajustes :", "dbValorAJSOt", "ValorAJSOt", "ValorAJS"},
                          {"Saldo Disponibilidad :", "dbSaldoDSPOt", "SaldoDSPOt", "SaldoDSP"}},
        .valueField = QStringLiteral("ValorDsp"),
        .negativeAllowed = true,
    };
    s.printPage = QStringLiteral(" Disponibilidad Presupuestal ");
    s.printItem = QStringLiteral("Imprimir Disponibilidad");
    s.printLabels = {{"Solicitado :", "lbSolicitado", "NombreSolc"}, {"Concepto :", "lbConcepto", "Concepto"}};
    // The button itself previews; its first item prints and closes the dialog.
    s.printButtonTag = 1;
    return s;
}

} // namespace

const BudgetDocSpec& budgetAvailabilitySpec()
{
    static const BudgetDocSpec spec = makeAvailability();
    return spec;
}
