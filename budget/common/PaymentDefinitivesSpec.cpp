#include "budget/common/BudgetDocSpec.h"

namespace {

const QString kDefMoney = QStringLiteral(",0.00;-,0.00");
const QString kDefLineMoney = QStringLiteral("#,0.00;-#,0.00");

BudgetDocSpec makeDefinitives()
{
    BudgetDocSpec s;
    s.library = QStringLiteral("PAYMENTDEFINITIVES.BPL");
    s.formPrefix = QStringLiteral("TfrmPaymentDefinitives");
    s.keyField = QStringLiteral("DefPagoId");
    s.typeParam = QStringLiteral("TipoPagId");
    s.typeDefault = QStringLiteral("P");
    s.adjustmentType = QStringLiteral("A");
    s.listCaption = QStringLiteral("Definitivas de Pago");
    s.adjustmentCaption = QStringLiteral("Ajustes a Definitiva de Pago");
    s.findCaption = QStringLiteral("Buscar Definitivas de Pago");
    s.deleteCaption = QStringLiteral("Eliminar Definitiva de Pago");
    s.verifyCaption = QStringLiteral("Verificar Definitivas de Pago");
    s.printDocCaption = QStringLiteral("Imprimir Definitiva");
    s.printSolCaption = QStringLiteral("Imprimir Resolución");
    s.printSolForm = QStringLiteral("IRes");
    s.excelName = QStringLiteral("Registros Presupuestales");
    s.stateItems = {QStringLiteral("Todos los Registros"), QStringLiteral("Registros Abiertos"),
                    QStringLiteral("Registros Cerrados"), QStringLiteral("Registros Anulados")};
    // The server's own wording ("ELIMINADO").
    s.deleteQuestion = QStringLiteral("La Definitiva de Pago %1 será ELIMINADO definitivamente. "
                                      "Confirma Eliminar la Definitiva de Pago %1?");
    s.reviveQuestion = QStringLiteral("La Definitiva de Pago %1 será \"Revivida\". "
                                      "Confirma reversar la anulación de la Definitiva de Pago %1?");
    s.mList = QStringLiteral("getDefsPago");
    s.mRead = QStringLiteral("getDefPago");
    s.mSave = QStringLiteral("ActualizarDefPago");
    s.mVoid = QStringLiteral("AnularDefPago");
    s.mRevive = QStringLiteral("DesAnularDefPago");
    s.mClose = QStringLiteral("AsentarDefPago");
    s.mReopen = QStringLiteral("DesAsentarDefPago");
    s.mDelete = QStringLiteral("EliminarDefPago");
    s.mDetail = QStringLiteral("getDetalleDefPago");
    s.mLineSave = QStringLiteral("ActualizarRegistroDefPago");
    s.mPrint = QStringLiteral("getDefPagoImpr");
    s.mVerify = QStringLiteral("VerificarPresuptoEgr");
    s.verifyDocuments = QStringLiteral("DFP");
    s.reportDoc = QStringLiteral("PAYMENTDEFINITIVESDOCM");
    s.reportSol = QStringLiteral("PAYMENTDEFINITIVESRESO");
    // "Duplicar Documento" is the header editor's copy of the row (Operacion 7).
    s.copyInEditor = true;
    s.detailHint = QStringLiteral("Ver detalle del Registro");
    s.detailCaption = QStringLiteral("Registros");
    s.columns = {
        {.name = "tvDatosDefPagoId", .field = "DefPagoId", .caption = "Número", .format = "#,##0", .filtering = false},
        {.name = "tvDatosFechaDoc", .field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
        {.name = "tvDatosReservaId", .field = "ReservaId", .caption = "Registro", .format = "#,##0",
         .adjustmentCaption = "DefPago Af", .adjustmentField = "DefPagoOt"},
        {.name = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Beneficiario"},
        {.name = "tvDatosTipoDocId", .field = "TipoDocId", .caption = "T.D."},
        {.name = "tvDatosDocumento", .field = "Documento", .caption = "Documento", .format = "#,##0"},
        {.name = "tvDatosConcepto", .field = "Concepto", .caption = "Concepto", .sorting = false},
        {.name = "tvDatosValorPAG", .field = "ValorPAG", .caption = "Valor Definitiva", .format = kDefMoney, .filtering = false},
        {.name = "tvDatosValorAJS", .field = "ValorAJS", .caption = "Valor Ajustes", .format = kDefMoney, .filtering = false},
        {.name = "tvDatosValorCEGCalc", .field = "ValorCEGCalc", .caption = "Pagos / Abonos", .format = kDefMoney,
         .filtering = false},
        {.name = "tvDatosValorCXPCalc", .field = "ValorCXPCalc", .caption = "Saldo x Pagar", .format = kDefMoney,
         .filtering = false},
        {.name = "tvDatosEstado", .field = "Estado", .caption = "Estado Actual"},
        {.name = "tvDatosCausaAnul", .field = "CausaAnul", .caption = "Causa de la Anulación", .hidden = true},
        {.name = "tvDatosEstadoId", .field = "Estado", .caption = "Estado", .hidden = true},
    };
    // The registration is drawn as a link; the payable document opens its accounting voucher.
    s.listLink = {
        .column = QStringLiteral("tvDatosReservaId"),
        .extra = {DrillLinks::voucher(QStringLiteral("tvDatosTipoDocId"), QStringLiteral("TipoDocId"), QStringLiteral("Documento"),
                                      QStringLiteral("ACCOUNTINGVOUCHERS.BPL")),
                  DrillLinks::voucher(QStringLiteral("tvDatosDocumento"), QStringLiteral("TipoDocId"), QStringLiteral("Documento"),
                                      QStringLiteral("ACCOUNTINGVOUCHERS.BPL"))},
    };
    s.listIndex = QStringLiteral("FechaDoc;DefPagoId");
    s.find = {.byApplicant = true, .byBeneficiary = true, .byConcept = false};

    BudgetDocFormSpec& d = s.document;
    d.caption = QStringLiteral("Definitiva de Pago");
    d.adjustmentCaption = QStringLiteral("Ajuste Definitiva de Pago");
    d.header = {
        {.caption = "Definitiva :", .name = "dbDefPagoId", .field = "DefPagoId", .row = 0, .column = 0,
         .pattern = "{DefPagoId}   Registro: {ReservaId}   Documento: {TipoDocId}-{Documento}",
         .adjustmentPattern = "{DefPagoId}   Definitiva: {DefPagoOt}", .adjustmentCaption = "Ajuste Nro :"},
        {.caption = "Fecha :", .name = "dbFechaDoc", .field = "FechaDoc", .row = 0, .column = 2},
        {.caption = "Concepto :", .name = "dbConcepto", .field = "Concepto", .row = 1, .column = 0},
        {.caption = "Valor Definitiva :", .name = "dbValorPAG", .field = "ValorPAG", .row = 1, .column = 2,
         .adjustmentCaption = "Valor Ajuste :"},
        {.caption = "Beneficiario :", .name = "dbNombreTerc", .field = "NombreTerc", .row = 2, .column = 0},
    };
    d.linesCaption = QStringLiteral(" Detalle de Rubros ");
    d.lines = {
        {.name = "tvDetalleRegistroId", .field = "RegistroId", .caption = "Item", .format = "#,##0"},
        {.name = "tvDetalleReservaId", .field = "ReservaId", .caption = "Registro", .format = "0"},
        {.name = "tvDetalleCodigoSuc", .field = "CodigoSuc", .caption = "Suc"},
        {.name = "tvDetalleRubroId", .field = "RubroId", .caption = "Rubro"},
        {.name = "tvDetalleNombreRubro", .field = "NombreRubro", .caption = "Nombre del Rubro"},
        {.name = "tvDetalleValorPag", .field = "ValorPag", .caption = "Valor Definitiva", .format = kDefLineMoney},
        {.name = "tvDetalleValorAJS", .field = "ValorAJS", .caption = "Valor Ajuste", .format = kDefLineMoney},
        {.name = "tvDetalleValorCEGCalc", .field = "ValorCEGCalc", .caption = "Pagos / Abonos", .format = kDefLineMoney},
        {.name = "tvDetalleValorCXPCalc", .field = "ValorCXPCalc", .caption = "Saldo x Pagar", .format = kDefLineMoney},
        {.name = "tvDetalleCodigoCPC", .field = "CodigoCPC", .caption = "CPC"},
    };
    d.linesExcelName = QStringLiteral("Registro Prespuestal");

    BudgetHeaderSpec& h = s.headerEditor;
    h.caption = QStringLiteral("Definitiva de Pago");
    h.adjustmentCaption = QStringLiteral("Ajuste a Definitiva de Pago");
    h.fields = {
        {.caption = "Fecha :", .name = "dbFechaDoc", .field = "FechaDoc", .kind = BudgetFieldKind::Date},
        {.caption = "Registro :", .name = "dbReservaId", .field = "ReservaId", .kind = BudgetFieldKind::Number,
         .documentOnly = true, .lockedOnModify = true},
        {.caption = "Definitiva :", .name = "dbDefPagoOt", .field = "DefPagoOt", .kind = BudgetFieldKind::Number,
         .adjustmentOnly = true, .lockedOnModify = true},
        // Taken from the source document, never typed.
        {.caption = "Solicitado por :", .name = "dbNitSolicita", .field = "NitSolicita", .kind = BudgetFieldKind::Text,
         .nameLabel = "dbNombreSolc", .nameField = "NombreSolc", .alwaysLocked = true},
        {.caption = "Beneficiario :", .name = "dbNumeroNit", .field = "NumeroNit", .kind = BudgetFieldKind::Lookup,
         .nameLabel = "dbNombreTerc", .nameField = "NombreTerc", .adjustmentLocked = true},
        // The first payable document as typed ("FC-1234"); the others are listed beside it.
        {.caption = "Documento :", .name = "dbNumeroDoc", .field = "", .kind = BudgetFieldKind::Upper,
         .nameLabel = "lbDocumentos", .adjustmentLocked = true, .button = true},
        {.caption = "Concepto :", .name = "dbConcepto", .field = "Concepto", .kind = BudgetFieldKind::Text, .wide = true},
        {.caption = "Objeto :", .name = "dbDescripcion", .field = "Descripcion", .kind = BudgetFieldKind::Memo, .wide = true},
    };
    h.required = {
        {.control = "dbReservaId", .message = "No se ha especificado el número de Registro Presupuestal", .positive = true,
         .documentOnly = true},
        {.control = "dbDefPagoOt", .message = "No se ha especificado el número de Definitiva de Pago", .adjustmentOnly = true,
         .positive = true},
        {.control = "dbNitSolicita",
         .message = "No se ha especificado la Identificación de la persona que solicita el Registro Presupuestal"},
        {.control = "dbNumeroNit", .message = "No se ha especificado la Identificación del beneficiario del Registro Presupuestal"},
        {.control = "dbConcepto", .message = "No se ha especificado un concepto para la Disponibilidad"},
    };
    h.modifyFocus = QStringLiteral("dbNumeroNit");
    h.adjustmentFocus = QStringLiteral("dbDefPagoOt");
    h.readSides = {{"Documentos", "tbDocumentos"}};
    h.copyClears = {{"TipoDocId", ""}, {"Documento", "0"}, {"DefPagoId", "0"}};
    h.copyFocus = QStringLiteral("dbNumeroDoc");

    s.line = {
        .suffix = QStringLiteral("Movt"),
        .caption = QStringLiteral("Registro"),
        .page = QStringLiteral(" Registro "),
        .readMethod = QStringLiteral("getRegistroDefPago"),
        .sessionBranch = true,
        .itemMethod = QStringLiteral("getRubroEgresoReserva"),
        .sourceParam = QStringLiteral("ReservaId"),
        .sourceField = QStringLiteral("ReservaId"),
        .itemSides = {{"Reserva", "tbTrabajo"}},
        .notDetailMessage = QStringLiteral("El Rubro especificado no permite el registro de Disponibilidades al Presupuesto. "
                                           "Verifique que el rubro este configurado como rubro de Detalle"),
        .sourceMissingMessage = QStringLiteral("El Rubro especificado no fue encontrado en el Registro Presupuestal"),
        .sourceAmounts = {{"", "", "CPCId", "CPCId"},
                          {"Registro Presupuestal :", "dbValorREG", "ValorREG", "ValorREG"},
                          {"Definitivas de Pago :", "dbValorPAGReg", "ValorPAGReg", "ValorPAGReg"},
                          {"Saldo Registro Presupuestal :", "dbSaldoREG", "SaldoREG", "SaldoREG"}},
        .valueField = QStringLiteral("ValorPAG"),
        .sourceFromLine = true,
        .newFromHeader = {{"ReservaId", "ReservaId"}},
    };
    s.adjustmentLine = {
        .suffix = QStringLiteral("Ajst"),
        .caption = QStringLiteral("Registro"),
        .page = QStringLiteral(" Registro "),
        .readMethod = QStringLiteral("getRegistroDefPago"),
        .sessionBranch = true,
        .itemMethod = QStringLiteral("getRubroEgresoDefPago"),
        .sourceParam = QStringLiteral("DefPagoId"),
        .sourceField = QStringLiteral("DefPagoOt"),
        .itemSides = {{"DefPago", "tbTrabajo"}},
        .notDetailMessage = QStringLiteral("El Rubro especificado no permite el registro de Definitivas de Pago. "
                                           "Verifique que el rubro este configurado como rubro de Detalle"),
        .sourceMissingMessage = QStringLiteral("El Rubro especificado no fue encontrado en la Definitiva de Pago"),
        // The server's spelling of the first caption ("Definitva") is kept.
        .sourceAmounts = {{"Definitva de Pago :", "dbValorPAGDef", "ValorPAGDef", "ValorPAG"},
                          {"Pagos / Descuentos :", "dbValorCEG", "ValorCEG", "ValorCEG"},
                          {"Ajustes a Definitiva :", "dbValorAJS", "ValorAJS", "ValorAJS"},
                          {"Saldo Definitiva :", "dbSaldoPAG", "SaldoPAG", "SaldoPAG"}},
        .valueField = QStringLiteral("ValorPAG"),
        .negativeAllowed = true,
        .newFromHeader = {{"DefPagoOt", "DefPagoOt"}},
    };
    s.printPage = QStringLiteral(" Definitiva de Pago ");
    s.printItem = QStringLiteral("Imprimir Definitiva");
    s.printLabels = {{"Beneficiario :", "lbBeneficiario", "NombreTerc"}, {"Concepto :", "lbConcepto", "Concepto"}};
    s.printDocLabel = QStringLiteral("Definitiva :");
    s.printSides = {{.member = "Contable", .dataset = "tbContable", .slot = "dbDatos3", .userName = "Contable"}};
    return s;
}

} // namespace

const BudgetDocSpec& paymentDefinitivesSpec()
{
    static const BudgetDocSpec spec = makeDefinitives();
    return spec;
}
