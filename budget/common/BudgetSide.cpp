#include "budget/common/BudgetSide.h"

#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "platform/data/ClientDataSet.h"

namespace {

const QString kSideMoney = QStringLiteral(",0.00;-,0.00");
const QString kSideLineMoney = QStringLiteral("#,0.00;-#,0.00;#");

BudgetSide makeExpense()
{
    BudgetSide s;
    s.library = QStringLiteral("INITIALEXPENSEBUDGET.BPL");
    s.formPrefix = QStringLiteral("TfrmInitialExpenseBudget");
    s.verifyMethod = QStringLiteral("VerificarPresuptoEgr");
    s.lineRead = QStringLiteral("getRegistroDocm");
    s.itemCheck = QStringLiteral("getRubroEgreso");
    s.lineSave = QStringLiteral("ActualizarRegistro");
    s.importMethod = QStringLiteral("cargarPresuptoEgresos");
    s.templateFile = QStringLiteral("InitialExpenseBudgetCarg.xlsx");
    s.errorBase = QStringLiteral("Presupto_Egresos");
    s.reportDoc = QStringLiteral("INITIALEXPENSEBUDGETDOCM");
    s.headerCaption = QStringLiteral("Modificación al Presupuesto de Egresos");
    s.supportLabel = QStringLiteral("Resolución :");
    s.lineCaption = QStringLiteral("Registro Presupuesto Egresos");
    s.itemCaption = QStringLiteral("Ru&bro :");
    s.importCaption = QStringLiteral("Importar Presupuesto");
    s.loadButton = QStringLiteral("Cargar Rubros");
    s.pasteButton = QStringLiteral("Pegar Rubros");
    s.budgetOf = QStringLiteral("de egresos");
    s.types = {
        {"IN", "Presupuesto Inicial", "Presupuesto Inicial"},
        {"MD", "Modificación al Presupuesto", "Modificaciones"},
        {"TR", "Traslado entre Rubros", "Traslado"},
        {"PG", "Ajuste a Pagos", "Ajuste a Pagos"},
        {"DP", "Ajuste a Definitivas de Pago", "Ajuste a Definitivas"},
        {"RP", "Ajuste a Registros Presupuestales", "Ajuste a Registros"},
        {"DS", "Ajuste a Disponibilidades", "Ajuste a Disponibilidades"},
    };
    s.printButtonTag = 1;   // the button previews
    s.planFromDocumentMonth = true;
    s.planHiddenTypes = {QStringLiteral("PG"), QStringLiteral("DP"), QStringLiteral("RP"), QStringLiteral("DS")};
    return s;
}

BudgetSide makeIncome()
{
    BudgetSide s;
    s.income = true;
    s.library = QStringLiteral("INITIALINCOMEBUDGET.BPL");
    s.formPrefix = QStringLiteral("TfrmInitialIncomeBudget");
    s.ing = QStringLiteral("Ing");
    s.verifyMethod = QStringLiteral("VerificarPresuptoIng");
    s.lineRead = QStringLiteral("getRegistroDocmIng");
    s.itemCheck = QStringLiteral("getRubroIngreso");
    s.lineSave = QStringLiteral("ActualizarRegistroIng");
    s.importMethod = QStringLiteral("cargarPresuptoIngresos");
    s.templateFile = QStringLiteral("InitialIncomeBudgetCarg.xlsx");
    s.errorBase = QStringLiteral("Presupto_Ingresos");
    s.reportDoc = QStringLiteral("INITIALINCOMEBUDGETDOCM");
    s.headerCaption = QStringLiteral("Modificación al Presupuesto de Ingresos");
    s.supportLabel = QStringLiteral("Soporte :");
    s.lineCaption = QStringLiteral("Registro Presupuesto Ingreso");
    s.itemCaption = QStringLiteral("&Rubro :");
    s.importCaption = QStringLiteral("Importar Presupuesto Ingresos");
    s.importHeading = QStringLiteral("IMPORTAR PRESUPUESTO INICIAL INGRESOS");
    // The server's spelling of the paste button is kept.
    s.loadButton = QStringLiteral("Cargar Presupuesto");
    s.pasteButton = QStringLiteral("Pegar Presupusto");
    s.budgetOf = QStringLiteral("de ingresos");
    s.types = {
        {"IN", "Presupuesto Inicial", "Presupuesto Inicial"},
        {"MD", "Modificación al Presupuesto", "Modificaciones al Presupuesto"},
        {"TR", "Traslado entre Rubros", "Traslado"},
    };
    s.attachReplacesRow = false;
    s.attachAfterSeparator = true;
    s.branchAlwaysEditable = true;
    return s;
}

BudgetDocSpec makeSpec(const BudgetSide& side)
{
    BudgetDocSpec s;
    s.library = side.library;
    s.formPrefix = side.formPrefix;
    s.keyField = QStringLiteral("Documento");
    s.listCaption = QStringLiteral("Modificaciones al Presupuesto");
    s.verifyCaption = QStringLiteral("Verificar Presupuesto");
    s.printDocCaption = QString();   // one print, no drop-down
    s.excelName = QStringLiteral("Documentos");
    s.mList = side.method("getDocumentos");
    s.mRead = side.method("getDocumento");
    s.mSave = side.method("ActualizarDocumento");
    s.mVoid = side.method("AnularDocumento");
    s.mClose = side.method("AsentarDocumento");
    s.mReopen = side.method("DesAsentarDocumento");
    s.mDetail = side.method("getDetalleDocm");
    s.mLineSave = side.lineSave;
    s.mImport = side.importMethod;
    // "getDocumentoImpr" / "getDocumentoIngImpr".
    s.mPrint = QStringLiteral("getDocumento") + side.ing + QStringLiteral("Impr");
    s.mVerify = side.verifyMethod;
    s.verifyDocuments = QStringLiteral("PRE");
    s.mAttach = side.method("GuardarAnexoDocumento");
    s.attachReplacesRow = side.attachReplacesRow;
    s.attachAfterSeparator = side.attachAfterSeparator;
    s.reportDoc = side.reportDoc;
    s.listSearch = false;
    s.detailCaption = QStringLiteral("Registros");
    s.listIndex = QStringLiteral("FechaDoc");

    StringPairs listTexts;
    StringPairs editorTexts;
    for (const BudgetDocType& t : side.types) {
        listTexts.append({t.code, t.listText});
        editorTexts.append({t.code, t.editorText});
    }
    s.columns = {
        {.name = "tvDatosDocumento", .field = "Documento", .caption = "Documento", .format = "#,##0", .filtering = false},
        {.name = "tvDatosAdjuntos", .field = "Adjuntos", .caption = "", .sorting = false, .filtering = false,
         .hint = "Documento con archivo adjunto", .attachment = true},
        {.name = "tvDatosFechaDoc", .field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
        {.name = "tvDatosTipoDocId", .field = "TipoDocId", .caption = "Tipo Modificación", .texts = listTexts},
        {.name = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción", .sorting = false},
        {.name = "tvDatosDebitos", .field = "Debitos", .caption = "Incorporaciones", .format = kSideMoney, .filtering = false},
        {.name = "tvDatosCreditos", .field = "Creditos", .caption = "Reducciones", .format = kSideMoney, .filtering = false},
        {.name = "tvDatosEstado", .field = "Estado", .caption = "Estado Actual"},
        {.name = "tvDatosCausaAnul", .field = "CausaAnul", .caption = "Causa de la Anulación", .hidden = true},
    };

    s.amountTypeField = QStringLiteral("TipoDocId");
    s.amountWords = {{"IN", "Presupuesto", ""}, {"TR", "Crédito", "Contra-Crédito"}};

    BudgetDocFormSpec& d = s.document;
    d.caption = QStringLiteral("Modificación al Presupuesto");
    d.adjustmentCaption = d.caption;
    d.header = {
        {.caption = "Documento :", .name = "dbDocumento", .field = "Documento", .row = 0, .column = 0},
        {.caption = "Fecha :", .name = "dbFechaDoc", .field = "FechaDoc", .row = 0, .column = 2},
        {.caption = "Descripción :", .name = "dbDescripcion", .field = "Descripcion", .row = 1, .column = 0},
        {.caption = "Incorporaciones :", .name = "dbDebitos", .field = "Debitos", .row = 1, .column = 2},
        {.caption = side.supportLabel, .name = "dbResolucion", .field = "Resolucion", .row = 2, .column = 0},
        {.caption = "Deducciones :", .name = "dbCreditos", .field = "Creditos", .row = 2, .column = 2},
    };
    d.linesCaption = QStringLiteral(" Rubros ");
    d.lines = {
        {.name = "tvDetalleRegistroId", .field = "RegistroId", .caption = "Item", .format = "#,##0"},
        {.name = "tvDetalleCodigoSuc", .field = "CodigoSuc", .caption = "Suc"},
        {.name = "tvDetalleRubroId", .field = "RubroId", .caption = "Rubro"},
        {.name = "tvDetalleNombreRubro", .field = "NombreRubro", .caption = "Nombre del Rubro"},
        {.name = "tvDetalleDebito", .field = "Debito", .caption = "Incorporación", .format = kSideLineMoney},
        {.name = "tvDetalleCredito", .field = "Credito", .caption = "Reducción", .format = kSideLineMoney},
        {.name = "tvDetalleValorPAC", .field = "ValorPAC", .caption = "Total P.A.C.", .format = kSideLineMoney},
    };
    d.linesExcelName = QStringLiteral("Modificacion Presupuesto");
    d.pasteCaption = QStringLiteral("Pegar Presupuesto");
    d.pasteRight = QStringLiteral("CRG");
    d.importForm = QStringLiteral("Carg");
    d.importCaption = QStringLiteral("Importar Presupuesto");
    d.importResult = QStringLiteral("Presupuesto");
    d.importAppends = true;
    d.lineImport = budgetLinesImportSpec(side).import;

    BudgetHeaderSpec& h = s.headerEditor;
    h.caption = side.headerCaption;
    h.page = QStringLiteral(" Modificación al Presupuesto ");
    h.fields = {
        {.caption = "&Fecha :", .name = "dbFechaDoc", .field = "FechaDoc", .kind = BudgetFieldKind::Date},
        {.caption = "&Tipo :", .name = "dbTipoDocId", .field = "TipoDocId", .kind = BudgetFieldKind::Choice,
         .items = editorTexts},
        {.caption = "&Concepto :", .name = "dbDescripcion", .field = "Descripcion", .kind = BudgetFieldKind::Memo,
         .wide = true},
        {.caption = "Soporte :", .name = "dbResolucion", .field = "Resolucion", .kind = BudgetFieldKind::Upper},
    };
    h.required = {{.control = "dbDescripcion", .message = "No se ha especificado un concepto para el Documento"}};
    h.modifyFocus = QStringLiteral("dbTipoDocId");
    h.newValues = {{"TipoDocId", "IN"}};

    s.line = {
        .suffix = QStringLiteral("Movt"),
        .caption = side.lineCaption,
        .page = QStringLiteral(" ") + side.lineCaption + QStringLiteral(" "),
        .readMethod = side.lineRead,
        .sessionBranch = true,
        .incomeItems = side.income,
        .itemMethod = side.itemCheck,
        .notDetailMessage = QStringLiteral("El Rubro especificado no permite el registro de Modificaciones al presupuesto. "
                                           "Verifique que el rubro este configurado como rubro de Detalle"),
        .valueField = QString(),
        .branchCaption = QStringLiteral("&Sucursal :"),
        .itemCaption = side.itemCaption,
        .itemByBranch = false,
        .branchAlwaysEditable = side.branchAlwaysEditable,
        .planFromDocumentMonth = side.planFromDocumentMonth,
        .planHiddenTypes = side.planHiddenTypes,
    };
    s.printPage = QStringLiteral(" Documento ");
    s.printItem = QStringLiteral("Imprimir Documento");
    s.printLabels = {{"Soporte :", "lbResolucion", "Resolucion"}, {"Concepto :", "lbDescripcion", "Descripcion"}};
    s.printButtonTag = side.printButtonTag;
    return s;
}

CatalogImportSpec makeImport(const BudgetSide& side)
{
    CatalogImportSpec c;
    c.caption = side.importCaption;
    c.page = QStringLiteral(" Importar Presupuesto ");
    c.heading = side.importHeading;
    c.templateFile = side.templateFile;
    c.templateName = QStringLiteral("Presupuesto");
    c.fileHelp = QStringLiteral("Seleccione el archivo plano con los rubros y su presupuesto inicial ") + side.budgetOf +
                 QStringLiteral(". La estructura del archivo se puede descargar con el enlace \"Descargar estructura del "
                                "archivo plano\".");
    c.loadCaption = QStringLiteral("Cargar Rubros");
    c.pasteCaption = QStringLiteral("Pegar Rubros");
    c.loadButton = side.loadButton;
    c.pasteButton = side.pasteButton;
    c.clipboardHelp = QStringLiteral("Copie primero las celdas de los rubros en la hoja de cálculo (Ctrl+C) y luego "
                                     "péguelas aquí.");
    c.fileDialogTitle = QStringLiteral("Buscar archivo plano");
    c.fileFilter = QStringLiteral("Todos los Archivos (*.*)|*.*|Archivos de Texto (*.txt)|*.txt|"
                                  "Valores separados por Comas (*.csv)|*.csv");
    c.maxFileBytes = ServerFiles::kMaxAttachBytes;
    c.import = ImportSpec{
        .cls = QStringLiteral("TPresupto"),
        .method = side.importMethod,
        .storedOk = QStringLiteral("Se cargaron %1 registros correctamente y "),
        .storedNone = QStringLiteral("No se cargo ningún registro de Presupuesto y "),
        .refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. "
                                      "Desea ver el detalle de los registros que no fueron cargados?"),
        .errorBase = side.errorBase,
        .line =
            [](const TClientDataSet& r) {
                const auto text = [&r](const char* name) {
                    TField* f = r.FindField(QLatin1String(name));
                    return f ? f->AsString() : QString();
                };
                return text("RubroId") + QStringLiteral("  => ") + text("msgError");
            },
    };
    c.leadKeys = {QStringLiteral("Vigencia"), QStringLiteral("Documento")};
    c.resultName = QStringLiteral("Presupuesto");
    return c;
}

} // namespace

const BudgetSide& expenseBudgetSide()
{
    static const BudgetSide side = makeExpense();
    return side;
}

const BudgetSide& incomeBudgetSide()
{
    static const BudgetSide side = makeIncome();
    return side;
}

const CatalogImportSpec& budgetLinesImportSpec(const BudgetSide& ASide)
{
    static const CatalogImportSpec expense = makeImport(expenseBudgetSide());
    static const CatalogImportSpec income = makeImport(incomeBudgetSide());
    return ASide.income ? income : expense;
}

const BudgetDocSpec& initialExpenseBudgetSpec()
{
    static const BudgetDocSpec spec = makeSpec(expenseBudgetSide());
    return spec;
}

const BudgetDocSpec& initialIncomeBudgetSpec()
{
    static const BudgetDocSpec spec = makeSpec(incomeBudgetSide());
    return spec;
}
