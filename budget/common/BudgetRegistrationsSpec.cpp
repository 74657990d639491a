#include "budget/common/BudgetDocSpec.h"

namespace {

const QString kMoney = QStringLiteral(",0.00;-,0.00");
const QString kLineMoney = QStringLiteral("#,0.00;-#,0.00");

BudgetDocSpec makeRegistrations()
{
    BudgetDocSpec s;
    s.library = QStringLiteral("BUDGETREGISTRATIONS.BPL");
    s.formPrefix = QStringLiteral("TfrmBudgetRegistrations");
    s.keyField = QStringLiteral("ReservaId");
    s.typeParam = QStringLiteral("TipoRsvId");
    s.typeDefault = QStringLiteral("R");
    s.adjustmentType = QStringLiteral("A");
    s.listCaption = QStringLiteral("Registro Presupuestal");
    s.adjustmentCaption = QStringLiteral("Ajustes a Registros Presupuestales");
    s.findCaption = QStringLiteral("Buscar Registros");
    s.deleteCaption = QStringLiteral("Eliminar Registro");
    s.verifyCaption = QStringLiteral("Verificar Reservas");
    s.printDocCaption = QStringLiteral("Imprimir Registro");
    s.printSolCaption = QStringLiteral("Imprimir Solicitud");
    s.excelName = QStringLiteral("Registros Presupuestales");
    s.stateItems = {QStringLiteral("Todos los Registros"), QStringLiteral("Registros Abiertos"),
                    QStringLiteral("Registros Cerrados"), QStringLiteral("Registros Anulados")};
    s.deleteQuestion = QStringLiteral("El Registro Presupuestal %1 será ELIMINADO definitivamente. "
                                      "Confirma Eliminar el Registro Presupuestal %1?");
    s.reviveQuestion = QStringLiteral("El Registro Presupuestal %1 será \"Revivido\". "
                                      "Confirma reversar la anulación del Registro Presupuestal %1?");
    s.mList = QStringLiteral("getReservas");
    s.mRead = QStringLiteral("getReserva");
    s.mSave = QStringLiteral("ActualizarReserva");
    s.mVoid = QStringLiteral("AnularReserva");
    s.mRevive = QStringLiteral("DesAnularReserva");
    s.mClose = QStringLiteral("AsentarReserva");
    s.mReopen = QStringLiteral("DesAsentarReserva");
    s.mDelete = QStringLiteral("EliminarReserva");
    s.mDetail = QStringLiteral("getDetalleReserva");
    s.mLineSave = QStringLiteral("ActualizarRegistroReserva");
    s.mPrint = QStringLiteral("getReservaImpr");
    s.mListImport = QStringLiteral("CargarReservas");
    s.listImportCaption = QStringLiteral("Pegar Registros Presupuestales");
    s.mVerify = QStringLiteral("VerificarPresuptoEgr");
    s.verifyDocuments = QStringLiteral("RSV");
    s.reportDoc = QStringLiteral("BUDGETREGISTRATIONSDOCM");
    s.reportSol = QStringLiteral("BUDGETREGISTRATIONSSOLC");
    s.columns = {
        {.name = "tvDatosReservaId", .field = "ReservaId", .caption = "Número", .format = "#,##0", .filtering = false},
        {.name = "tvDatosFechaDoc", .field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
        {.name = "tvDatosDisponId", .field = "DisponId", .caption = "Disponib.", .format = "#,##0",
         .adjustmentCaption = "Registro Af", .adjustmentField = "ReservaOt"},
        {.name = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "Identificación"},
        {.name = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Beneficiario"},
        {.name = "tvDatosConcepto", .field = "Concepto", .caption = "Concepto", .sorting = false},
        {.name = "tvDatosContrato", .field = "Contrato", .caption = "Contrato Número"},
        {.name = "tvDatosValorREG", .field = "ValorREG", .caption = "Valor Registro", .format = kMoney, .filtering = false},
        {.name = "tvDatosValorPAG", .field = "ValorPAG", .caption = "Definitivas de Pago", .format = kMoney,
         .filtering = false, .documentOnly = true},
        {.name = "tvDatosValorAJS", .field = "ValorAJS", .caption = "Valor Ajustes", .format = kMoney, .filtering = false,
         .documentOnly = true},
        {.name = "tvDatosSaldoREG", .field = "SaldoREG", .caption = "Saldo Registro", .format = kMoney, .sorting = false,
         .filtering = false, .documentOnly = true},
        {.name = "tvDatosEstado", .field = "Estado", .caption = "Estado Actual"},
        {.name = "tvDatosCausaAnul", .field = "CausaAnul", .caption = "Causa de la Anulación", .hidden = true},
        {.name = "tvDatosEstadoId", .field = "Estado", .caption = "Estado", .hidden = true},
    };
    // The source certificate, or in the adjustment list the adjusted registration.
    s.listLink = {
        .column = QStringLiteral("tvDatosDisponId"),
        .document = {.column = QStringLiteral("tvDatosDisponId"),
                     .library = QStringLiteral("BUDGETAVAILABILITY.BPL"),
                     .formClass = QStringLiteral("TfrmBudgetAvailabilityDocm"),
                     .lines = {{"Vigencia", "Vigencia"}, {"DisponId", "DisponId"}}},
        .adjustment = {.column = QStringLiteral("tvDatosDisponId"),
                       .library = QStringLiteral("BUDGETREGISTRATIONS.BPL"),
                       .formClass = QStringLiteral("TfrmBudgetRegistrationsDocm"),
                       .lines = {{"Vigencia", "Vigencia"}, {"ReservaId", "ReservaOt"}}},
    };
    s.find = {.byApplicant = true, .byBeneficiary = true, .byConcept = false};

    BudgetDocFormSpec& d = s.document;
    d.caption = QStringLiteral("Registro Presupuestal");
    // The caption an adjustment gets, as the users know it.
    d.adjustmentCaption = QStringLiteral("Ajuste Registro Presupuestale");
    d.header = {
        {.caption = "Registro :", .name = "dbReservaId", .field = "ReservaId", .row = 0, .column = 0,
         .origin = "  Disponibilidad : ", .originField = "DisponId",
         .adjustmentOrigin = "  Registro Ajustado : ", .adjustmentOriginField = "ReservaOt"},
        {.caption = "Fecha :", .name = "dbFechaDoc", .field = "FechaDoc", .row = 0, .column = 2},
        {.caption = "Concepto :", .name = "dbConcepto", .field = "Concepto", .row = 1, .column = 0},
        {.caption = "Valor Registro :", .name = "dbValorReg", .field = "ValorReg", .row = 1, .column = 2},
        {.caption = "Beneficiario :", .name = "dbNombreTerc", .field = "NombreTerc", .row = 2, .column = 0},
        {.caption = "Definitivas Pago :", .name = "dbValorPag", .field = "ValorPag", .row = 2, .column = 2},
    };
    d.linesCaption = QStringLiteral(" Detalle Registro Presupuestal ");
    d.lines = {
        {.name = "tvDetalleRegistroId", .field = "RegistroId", .caption = "Item", .format = "#,##0"},
        {.name = "tvDetalleCodigoSuc", .field = "CodigoSuc", .caption = "Suc"},
        {.name = "tvDetalleRubroId", .field = "RubroId", .caption = "Rubro"},
        {.name = "tvDetalleNombreRubro", .field = "NombreRubro", .caption = "Nombre del Rubro"},
        {.name = "tvDetalleValorREG", .field = "ValorREG", .caption = "Valor Registro", .format = kLineMoney},
        {.name = "tvDetalleValorPAG", .field = "ValorPAG", .caption = "Definitivas", .format = kLineMoney, .documentOnly = true},
        {.name = "tvDetalleValorAJS", .field = "ValorAJS", .caption = "Valor Ajustes", .format = kLineMoney, .documentOnly = true},
        {.name = "tvDetalleSaldoREG", .field = "SaldoREG", .caption = "Saldo Registro", .format = kLineMoney,
         .documentOnly = true},
        {.name = "tvDetalleCodigoCPC", .field = "CodigoCPC", .caption = "CPC"},
    };
    d.linesExcelName = QStringLiteral("Registro Prespuestal");
    d.followUp = {
        .caption = QStringLiteral(" Definitivas de Pago "),
        .side = QStringLiteral("DefsPago"),
        .columns = {
            {.name = "tvRegistroDefPagoId", .field = "DefPagoId", .caption = "Definitiva", .format = "#,##0"},
            {.name = "tvRegistroFechaDoc", .field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
            {.name = "tvRegistroNombreTerc", .field = "NombreTerc", .caption = "Beneficiario"},
            {.name = "tvRegistroTipoDocId", .field = "TipoDocId", .caption = "T.D."},
            {.name = "tvRegistroDocumento", .field = "Documento", .caption = "Documento"},
            {.name = "tvRegistroConcepto", .field = "Concepto", .caption = "Concepto"},
            {.name = "tvRegistroValorPAG", .field = "ValorPAG", .caption = "Valor Definitiva", .format = kMoney},
            {.name = "tvRegistroValorCXP", .field = "ValorCXP", .caption = "Cuenta x Pagar", .format = kMoney},
        },
        .linkColumn = QStringLiteral("tvRegistroDefPagoId"),
        .linkField = QStringLiteral("DefPagoId"),
        .linkLibrary = QStringLiteral("PAYMENTDEFINITIVES.BPL"),
        .linkForm = QStringLiteral("TfrmPaymentDefinitivesDocm"),
    };
    d.reopenNeedsLines = true;

    BudgetHeaderSpec& h = s.headerEditor;
    h.caption = QStringLiteral("Registro Presupuestal");
    h.adjustmentCaption = QStringLiteral("Ajuste a Registro Presupuestal");
    h.fields = {
        {.caption = "&Fecha :", .name = "dbFechaDoc", .field = "FechaDoc", .kind = BudgetFieldKind::Date},
        {.caption = "&Disponibilidad :", .name = "dbDisponId", .field = "DisponId", .kind = BudgetFieldKind::Number,
         .documentOnly = true, .lockedOnModify = true},
        {.caption = "Registro :", .name = "dbReservaOt", .field = "ReservaOt", .kind = BudgetFieldKind::Number,
         .adjustmentOnly = true, .lockedOnModify = true},
        {.caption = "Solicitado por :", .name = "dbNitSolicita", .field = "NitSolicita", .kind = BudgetFieldKind::Lookup,
         .nameLabel = "dbNombreSolc", .nameField = "NombreSolc"},
        {.caption = "Beneficiario :", .name = "dbNumeroNit", .field = "NumeroNit", .kind = BudgetFieldKind::Lookup,
         .nameLabel = "dbNombreTerc", .nameField = "NombreTerc", .adjustmentLocked = true},
        {.caption = "&Concepto :", .name = "dbConcepto", .field = "Concepto", .kind = BudgetFieldKind::Text, .wide = true},
        {.caption = "Objeto :", .name = "dbDescripcion", .field = "Descripcion", .kind = BudgetFieldKind::Memo, .wide = true},
        {.caption = "Radicado :", .name = "dbRadicado", .field = "Radicado", .kind = BudgetFieldKind::Upper},
        {.caption = "Contrato :", .name = "dbContrato", .field = "Contrato", .kind = BudgetFieldKind::Text},
    };
    h.required = {
        {.control = "dbDisponId", .message = "No se ha especificado el número de Disponibilidad Presupuestal",
         .positive = true, .documentOnly = true},
        {.control = "dbReservaOt", .message = "No se ha especificado el número de Registro Presupuestal",
         .adjustmentOnly = true, .positive = true},
        {.control = "dbNitSolicita",
         .message = "No se ha especificado la Identificación de la persona que solicita el Registro Presupuestal"},
        {.control = "dbNumeroNit", .message = "No se ha especificado la Identificación del beneficiario del Registro Presupuestal"},
        {.control = "dbConcepto", .message = "No se ha especificado un concepto para la Disponibilidad"},
        {.control = "dbContrato", .message = "No se ha especificado el número de Contrato"},
    };
    h.modifyFocus = QStringLiteral("dbNitSolicita");
    h.adjustmentFocus = QStringLiteral("dbReservaOt");

    s.line = {
        .suffix = QStringLiteral("Movt"),
        .caption = QStringLiteral("Registro"),
        .page = QStringLiteral(" Registro "),
        .readMethod = QStringLiteral("getRegistroReserva"),
        .readType = QStringLiteral("R"),
        .sessionBranch = true,
        .itemMethod = QStringLiteral("getRubroEgresoDispon"),
        .sourceParam = QStringLiteral("DisponId"),
        .sourceField = QStringLiteral("DisponId"),
        .itemSides = {{"Disponibilidad", "tbTrabajo"}},
        .notDetailMessage = QStringLiteral("El Rubro especificado no permite el registro de Disponibilidades al Presupuesto. "
                                           "Verifique que el rubro este configurado como rubro de Detalle"),
        .sourceMissingMessage = QStringLiteral("El Rubro especificado no fue encontrado en la Disponibilidad Presupuestal"),
        .sourceAmounts = {{"", "", "CPCId", "CPCId"},
                          {"Disponibilidad Presupuestal :", "dbValorDSP", "ValorDSP", "ValorDSP"},
                          {"Registros Presupuestales :", "dbValorREGDsp", "ValorREGDsp", "ValorREG"},
                          {"Ajustes a la Disponibilidad :", "dbValorAJSDsp", "ValorAJSDsp", "ValorAJS"},
                          {"Saldo Disponibilidad :", "dbSaldoDSP", "SaldoDSP", "SaldoDSP"}},
        .valueField = QStringLiteral("ValorReg"),
    };
    s.adjustmentLine = {
        .suffix = QStringLiteral("Ajst"),
        .caption = QStringLiteral("Ajuste a Registro"),
        .page = QStringLiteral(" Ajuste a Registro "),
        .readMethod = QStringLiteral("getRegistroReserva"),
        .readType = QStringLiteral("A"),
        .itemMethod = QStringLiteral("getRubroEgresoReserva"),
        .sourceParam = QStringLiteral("ReservaId"),
        .sourceField = QStringLiteral("ReservaOt"),
        .itemSides = {{"Reserva", "tbTrabajo"}},
        .notDetailMessage = QStringLiteral("El Rubro especificado no permite el registro de Movimientos. "
                                           "Verifique que el rubro este configurado como rubro de Detalle"),
        .sourceMissingMessage = QStringLiteral("El Rubro especificado no fue encontrado en el Registro presupuestal"),
        // The paid amount comes in the registration line's ValorPAGReg.
        .sourceAmounts = {{"Registro Presupuestal :", "dbValorREGOt", "ValorREGOt", "ValorREG"},
                          {"Definitivas de Pago :", "dbValorPAGOt", "ValorPAGOt", "ValorPAGReg"},
                          {"Ajustes al Registro :", "dbValorAJSOt", "ValorAJSOt", "ValorAJS"},
                          {"Saldo Registro :", "dbSaldoREGOt", "SaldoREGOt", "SaldoREG"}},
        .valueField = QStringLiteral("ValorReg"),
        .negativeAllowed = true,
    };
    s.printPage = QStringLiteral(" Registro Presupuestal ");
    s.printItem = QStringLiteral("Imprimir Registro");
    s.printSolItem = QStringLiteral("Imprimir Disponibilidad");
    s.printLabels = {{"Beneficiario :", "lbBeneficiario", "NombreTerc"}, {"Concepto :", "lbConcepto", "Concepto"}};
    // The button itself previews; its first item prints and closes the dialog.
    s.printButtonTag = 1;
    return s;
}

} // namespace

const BudgetDocSpec& budgetRegistrationsSpec()
{
    static const BudgetDocSpec spec = makeRegistrations();
    return spec;
}
