#include "budget/common/BudgetDocSpec.h"

namespace {

BudgetDocSpec makeRecognitions()
{
    BudgetDocSpec s;
    s.library = QStringLiteral("REVENUERECOGNITION.BPL");
    s.formPrefix = QStringLiteral("TfrmRevenueRecognition");
    s.keyField = QStringLiteral("ReconocId");
    // No document type: no adjustments, no duplicate, no reversal of voiding, one print.
    s.listCaption = QStringLiteral("Reconocimientos");
    s.findCaption = QStringLiteral("Buscar Reconocimientos");
    s.deleteCaption = QStringLiteral("Eliminar Reconocimiento");
    s.verifyCaption = QStringLiteral("Verificar Reconocimentos");
    s.printDocCaption = QStringLiteral("Imprimir Reconocimiento");
    s.excelName = QStringLiteral("Disponibilidades");
    s.newHint = QStringLiteral("Nuevo Reconocimiento");
    s.detailHint = QStringLiteral("Ver detalle del Documento");
    s.stateItems = {QStringLiteral("Todos las Reconocimientos"), QStringLiteral("Reconocimientos Abiertos"),
                    QStringLiteral("Reconocimientos Cerrados"), QStringLiteral("Reconocimientos Anulados")};
    s.deleteQuestion = QStringLiteral("El Reconocimiento %1 será ELIMINADO definitivamente. Confirma Eliminar el Reconocimiento %1?");
    s.mList = QStringLiteral("getReconocimientos");
    s.mRead = QStringLiteral("getReconocimiento");
    s.mSave = QStringLiteral("ActualizarReconocimiento");
    s.mVoid = QStringLiteral("AnularReconocimiento");
    s.mClose = QStringLiteral("AsentarReconocimiento");
    s.mReopen = QStringLiteral("DesAsentarReconocimiento");
    s.mDelete = QStringLiteral("EliminarReconocimiento");
    s.mDetail = QStringLiteral("getDetalleReconocimiento");
    s.mLineSave = QStringLiteral("ActualizarRegistroReconoc");
    s.mPrint = QStringLiteral("getReconocimientoImpr");
    s.mVerify = QStringLiteral("VerificarPresuptoIng");
    s.verifyDocuments = QStringLiteral("RNC");
    s.reportDoc = QStringLiteral("REVENUERECOGNITIONDOCM");
    s.columns = {
        {.name = "tvDatosReconocId", .field = "ReconocId", .caption = "Número", .format = "#,##0", .filtering = false},
        {.name = "tvDatosNumeroDoc", .field = "NumeroDoc", .caption = "Documento"},
        {.name = "tvDatosFechaDoc", .field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
        {.name = "tvDatosConcepto", .field = "Concepto", .caption = "Concepto", .sorting = false},
        {.name = "tvDatosValorDSP", .field = "ValorDSP", .caption = "Valor Documento", .format = ",0.00;-,0.00",
         .sorting = false, .filtering = false},
        {.name = "tvDatosEstado", .field = "Estado", .caption = "Estado Actual"},
        {.name = "tvDatosCausaAnul", .field = "CausaAnul", .caption = "Causa de la Anulación", .hidden = true},
        {.name = "tvDatosTipoDocId", .field = "TipoDocId", .caption = "Tipo", .hidden = true},
        {.name = "tvDatosDocumento", .field = "Documento", .caption = "Número Documento", .hidden = true},
        {.name = "tvDatosEstadoId", .field = "Estado", .caption = "Estado", .hidden = true},
    };
    // The accounting document is drawn as a link; a double click opens the recognition itself.
    s.listLink = {.column = QStringLiteral("tvDatosNumeroDoc")};
    s.listIndex = QStringLiteral("FechaDoc");
    s.find = {.byApplicant = false, .byBeneficiary = false, .byConcept = false, .byDocumentType = true};

    BudgetDocFormSpec& d = s.document;
    d.caption = QStringLiteral("Reconocimiento");
    d.adjustmentCaption = d.caption;
    d.header = {
        {.caption = "Documento :", .name = "dbNumeroDoc", .field = "NumeroDoc", .row = 0, .column = 0},
        {.caption = "Fecha :", .name = "dbFechaDoc", .field = "FechaDoc", .row = 0, .column = 2},
        {.caption = "Concepto :", .name = "dbConcepto", .field = "Concepto", .row = 1, .column = 0},
        {.caption = "Valor Documento :", .name = "dbValorDsp", .field = "ValorDSP", .row = 1, .column = 2},
    };
    d.linesCaption = QStringLiteral(" Rubros Reconocimiento ");
    d.lines = {
        {.name = "tvDetalleRegistroId", .field = "RegistroId", .caption = "Item", .format = "#,##0"},
        {.name = "tvDetalleCodigoSuc", .field = "CodigoSuc", .caption = "Suc"},
        {.name = "tvDetalleRubroId", .field = "RubroId", .caption = "Rubro"},
        {.name = "tvDetalleNombreRubro", .field = "NombreRubro", .caption = "Nombre del Rubro"},
        {.name = "tvDetalleValorDSP", .field = "ValorDSP", .caption = "Valor Reconocido", .format = "#,0.00;-#,0.00"},
    };
    d.linesExcelName = QStringLiteral("Reconocimiento");
    d.stateLabel = true;
    d.headerLocalColumns = true;

    BudgetHeaderSpec& h = s.headerEditor;
    h.caption = QStringLiteral("Reconocimiento");
    h.fields = {
        {.caption = "Fecha :", .name = "dbFechaDoc", .field = "FechaDoc", .kind = BudgetFieldKind::Date},
        // The accounting document as typed ("RC-15"): checked, then kept in TipoDocId and Documento.
        {.caption = "Documento :", .name = "dbNumeroDoc", .field = "", .kind = BudgetFieldKind::Upper},
        {.caption = "Concepto :", .name = "dbConcepto", .field = "Concepto", .kind = BudgetFieldKind::Text, .wide = true},
        {.caption = "Descripción :", .name = "dbDescripcion", .field = "Descripcion", .kind = BudgetFieldKind::Memo, .wide = true},
    };
    h.required = {{.control = "dbConcepto", .message = "No se ha especificado un concepto para la Disponibilidad"}};
    h.modifyFocus = QStringLiteral("dbConcepto");

    s.line = {
        .suffix = QStringLiteral("Movt"),
        .caption = QStringLiteral("Registro Reconocimiento"),
        .page = QStringLiteral(" Registro Reconocimiento "),
        .readMethod = QStringLiteral("getRegistroReconocimiento"),
        .readSides = {{"Balance", "tbBalance"}},
        .sessionBranch = true,
        .incomeItems = true,
        .itemMethod = QStringLiteral("getRubroIngresoBalance"),
        .itemSides = {{"Balance", "tbBalance"}},
        .notDetailMessage = QStringLiteral("El Rubro especificado no permite el registro de Disponibilidades al Presupuesto. "
                                           "Verifique que el rubro este configurado como rubro de Detalle"),
        .balanceCaptions = {QStringLiteral("Presupuesto Definitivo :"), QStringLiteral("Reconocimiento :"),
                            QStringLiteral("Recaudo :")},
        .balanceThirdField = QStringLiteral("ValorPAG"),
        .valueField = QStringLiteral("ValorDsp"),
        // A negative recognition lowers the income recognized.
        .negativeAllowed = true,
    };
    s.printPage = QStringLiteral(" Documento ");
    s.printItem = QStringLiteral("Imprimir Disponibilidad");
    s.printLabels = {{"Concepto :", "lbConcepto", "Concepto"}};
    return s;
}

} // namespace

const BudgetDocSpec& revenueRecognitionSpec()
{
    static const BudgetDocSpec spec = makeRecognitions();
    return spec;
}
