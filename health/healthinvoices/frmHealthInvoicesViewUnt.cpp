// The working list of health documents of one kind (plain, capitated, multi-user
// invoices, dispatches, credit and debit notes, quotations), opened with the line
// TIPOFACTURA. From it the user searches, creates, edits, voids, revives, deletes and
// duplicates documents, closes them through the payment and reopens them, runs the tax
// authority's steps on the selected rows, manages the attached files, prints, mails and
// downloads documents and reaches the per-document tools. Every change comes back from
// the server as rows, which the list puts over its own by key.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/DocumentListForm.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "sales/common/DocumentRules.h"

#include <QMenu>
#include <QPointer>

namespace {

const QString kMoneyFormat = QStringLiteral(",0.00;-,0.00");

// The program a kind of list asks its options on from server "4.0" (below it, the library's).
const std::pair<const char*, const char*> kKindPrograms[] = {{"C", "FC"}, {"M", "FM"}, {"T", "PF"}, {"D", "NC"}, {"N", "ND"}};

const std::pair<const char*, const char*> kKindCaptions[] = {
    {"C", "Facturas Capitadas"}, {"M", "Facturas MultiUsuario"}, {"P", "Facturas de Salud - Despachos"},
    {"D", "Notas Crédito"},      {"N", "Notas Débito"},          {"T", "Cotización en Ventas"}};

// The tax authority's answers the list shows, in the health spelling.
StringPairs responseTexts()
{
    StringPairs out;
    for (const char* code : {"100", "200", "7200002", "7200004", "7200005", "310", "150"})
        out.append({QString::fromLatin1(code), invoicing::responseText(QString::fromLatin1(code), invoicing::ResponseSpelling::Health)});
    return out;
}

const QList<TFieldDef> kSelectionFields{TFieldDef(QStringLiteral("TipoDocId"), ftString, 4),
                                        TFieldDef(QStringLiteral("Documento"), ftInteger),
                                        TFieldDef(QStringLiteral("IngresoId"), ftInteger)};

} // namespace

class TfrmHealthInvoicesView : public DocumentListForm {
public:
    explicit TfrmHealthInvoicesView(QObject* AOwner = nullptr) : DocumentListForm(AOwner) { build(table()); }
    ~TfrmHealthInvoicesView() override = default;

protected:
    void beforeCreate(StringList& AParams) override
    {
        FTipoFactura = AParams.values(QStringLiteral("TIPOFACTURA")).trimmed().toUpper();
        if (FTipoFactura.isEmpty())
            for (int i = 0; i < AParams.count(); ++i)
                if (AParams.names(i).compare(QStringLiteral("TIPOFACTURA"), Qt::CaseInsensitive) == 0)
                    FTipoFactura = AParams.valueFromIndex(i).trimmed().toUpper();
    }

    void afterCreate(StringList&) override
    {
        mailMarks();
        FModulo = programOf(*dmData());
        if (auto* find = searchBinding())
            find->createLines = {QStringLiteral("TipoFactura=") + FTipoFactura};
        applyRights();
        ConfigurarForm();
    }

    QString gateProgram() const override { return FModulo; }

    void loadRows() override
    {
        const bool electronic = FormHelpers::companyHasModule(dmData(), QStringLiteral("13"));
        if (auto* menu = findChild<QMenu*>(QStringLiteral("mnFacturaE")))
            menu->menuAction()->setVisible(electronic);
        tvDatos->columnByField(QStringLiteral("Response"))->setVisible(electronic);
        tvDatos->columnByField(QStringLiteral("CausaAnul"))
            ->setVisible(FormHelpers::fieldText(dm()->tbParams, QStringLiteral("Estado")) == QLatin1String("AN"));
        TTCPClientCall call(connection(), QStringLiteral("getFacturasVentaHsp"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Params"), dm()->tbParams);
        // This search's rows alone: a reply without them lists none of the search before.
        takeReplyRows(call.client(), dm()->tbFacturas, dm()->tbFacturaFld, QStringLiteral("result"), true);
    }

    void cellDblClick(GridColumn* AColumn) override
    {
        if (AColumn && AColumn->FieldName() == QLatin1String("Response")) {
            if (text(QStringLiteral("Presentada")) == QLatin1String("S"))
                ShowMessage(text(QStringLiteral("Comments")));
            return;
        }
        DocumentListForm::cellDblClick(AColumn);
    }

private:
    TdmHealthInvoices* dm() const { return data<TdmHealthInvoices>(); }
    bool quotations() const { return FTipoFactura == QLatin1String("T"); }
    bool notes() const { return FTipoFactura == QLatin1String("D") || FTipoFactura == QLatin1String("N"); }
    bool single() const { return tvDatos->selectedRecordCount() < 2; }
    QString rowKind() const { return text(QStringLiteral("TipoFactura")); }

    QString programOf(const TdmBase& ASession) const
    {
        for (const auto& [kind, suffix] : kKindPrograms)
            if (FTipoFactura == QLatin1String(kind))
                return variant(QStringLiteral("HEALTHINVOICES"), QLatin1String(suffix), QStringLiteral("RUN"))
                    .programCode(ASession);
        return healthInvoicesLibrary();
    }

    DocumentListSpec table()
    {
        using namespace DocBar;
        const auto one = [this](std::initializer_list<const char*> AStates, std::function<bool()> AMore = {}) {
            QStringList states;
            for (const char* s : AStates)
                states << QLatin1String(s);
            return [this, states, AMore] {
                return single() && (states.isEmpty() || states.contains(state())) && (!AMore || AMore());
            };
        };
        const auto response = [this](std::initializer_list<const char*> ACodes) {
            QStringList codes;
            for (const char* c : ACodes)
                codes << QLatin1String(c);
            return [this, codes] { return codes.contains(text(QStringLiteral("Response"))) && state() == QLatin1String("CE"); };
        };
        const auto step = [this](const char* AMethod) { return [this, m = QString::fromLatin1(AMethod)] { pasoDIAN(m); }; };
        const auto modal = [this](const char* AClass, int AOperacion, bool AFinish) {
            return [this, cls = QString::fromLatin1(AClass), AOperacion, AFinish] {
                StringList lines = keyLines();
                if (AOperacion >= 0)
                    lines.add(QStringLiteral("Operacion=%1").arg(AOperacion));
                openModal(cls, lines, AFinish ? QStringLiteral("Factura") : QString());
            };
        };
        const auto print = [this](int AFormato) { return [this, AFormato] { imprimir(AFormato, {}); }; };

        SpecList<ActionRow> actions{
            {.name = "acNuevo", .caption = "Nuevo", .image = "new", .tag = 0, .keys = {Qt::Key_Insert},
             .run = [this] { editar(0); }},
            {.name = "acDuplicar", .caption = "Duplicar Factura", .keys = {Qt::CTRL | Qt::Key_Insert}, .needs = Needs::Row,
             .when = one({}), .run = [this] { duplicar(); }},
            {.name = "acEditar", .caption = "Editar", .image = "edit", .tag = 1, .keys = {Qt::CTRL | Qt::Key_Return},
             .needs = Needs::Row, .when = one({}), .run = [this] { editar(1); }},
            {.name = "acAnular", .caption = "Anular", .image = "cancel", .tag = 3, .needs = Needs::Row,
             .when = one({"AC"}), .run = [this] { editar(3); }},
            {.name = "acAnularDoc", .caption = "Anular Documento", .image = "cancel", .tag = 3,
             .keys = {QKeySequence(Qt::Key_Delete)}, .needs = Needs::Row, .rightOf = "acAnular", .when = one({"AC"}),
             .run = [this] { editar(3); }},
            {.name = "acEliminar", .caption = "Eliminar Documento", .image = "delete", .keys = {Qt::CTRL | Qt::Key_Delete},
             .needs = Needs::Row, .rightOf = "acAnular", .when = one({"AC"}), .run = [this] { eliminar(); }},
            {.name = "acDesAnular", .caption = "Reversar Anulación", .image = "undelete", .needs = Needs::Row,
             .when = one({"AN"}), .run = [this] { desAnular(); }, .hideWhenOff = true},
            {.name = "acDetalle", .caption = "Detalle Factura", .image = "detail", .keys = {Qt::Key_Return, Qt::Key_Enter},
             .needs = Needs::Row, .when = one({}), .run = [this] { detalle(); }},
            {.name = "acCerrar", .caption = "Cerrar Factura", .image = "Book", .keys = {Qt::Key_F2}, .needs = Needs::Row,
             .when = one({"AC"}), .run = [this] { cerrar(); }},
            {.name = "acAbrir", .caption = "Abrir Factura", .image = "unBook", .keys = {Qt::Key_F3}, .needs = Needs::Row,
             .when = one({}, [this] {
                 return state() == QLatin1String("CE") ||
                        (text(QStringLiteral("Alcance")) == QLatin1String("PF") && state() == QLatin1String("CT"));
             }),
             .run = [this] { abrir(); }},
            {.name = "acImprimir", .caption = "Imprimir", .image = "print", .keys = {Qt::CTRL | Qt::Key_P},
             .needs = Needs::Rows, .run = print(0)},
            {.name = "acImprimirDoc", .caption = "Imprimir Documento", .image = "print", .needs = Needs::Rows, .run = print(0)},
            {.name = "acCorreo", .caption = "Enviar por Correo Electrónico", .tag = 1,
             .needs = Needs::Rows, .run = print(1)},
            {.name = "acOrden", .caption = "Imprimir Orden de Entrega", .needs = Needs::Rows,
             .run = [this] { imprimir(0, QStringLiteral("ORDEN")); }},
            {.name = "acHistoria", .caption = "Descargar Facturas (Historia)", .needs = Needs::Rows,
             .run = [this] { descargarHistoria(); }},
            {.name = "acFirmarPresentar", .caption = "Firmar y Presentar", .needs = Needs::Rows,
             .when = [this, response] { return FPresentar && response({""})(); }, .run = step("PresentarFacturasDIAN")},
            {.name = "acFirmar", .caption = "Firmar el Documento", .needs = Needs::Rows, .when = response({""}),
             .run = step("FirmarFacturasDIAN")},
            {.name = "acPresentar", .caption = "Presentar el Documento", .keys = {Qt::CTRL | Qt::ALT | Qt::Key_F2},
             .needs = Needs::Rows, .when = response({"100"}), .run = step("EnviarFacturasDIAN")},
            {.name = "acVerificar", .caption = "Verificar Estado del Documento", .needs = Needs::Rows,
             .when = response({"150", "200"}), .run = step("VerificarFacturasDIAN")},
            {.name = "acDescargar", .caption = "Descargar Facturas (Adjuntos)", .tag = 2, .needs = Needs::Rows,
             .when = [this] { return text(QStringLiteral("Response")) == QLatin1String("7200002"); }, .run = print(2)},
            {.name = "acFormaPago", .caption = "Ver Forma de Pago", .keys = {Qt::Key_F8}, .needs = Needs::Row,
             .when = one({"CE"}), .run = modal("TfrmHealthInvoicesPago", 6, false)},
            {.name = "acCostear", .caption = "Costear Factura Capitada", .needs = Needs::Row,
             .when = one({"CE"}, [this] { return FTipoFactura == QLatin1String("C"); }),
             .run = [this] { sinRespuesta(QStringLiteral("CostearFacturaCapitada")); }},
            {.name = "acConvertir", .caption = "Convertir a Capitada", .needs = Needs::Row,
             .when = one({}, [this] {
                 return (FTipoFactura.isEmpty() || FTipoFactura == QLatin1String("C")) && state() != QLatin1String("AN");
             }),
             .run = [this] { convertir(); }},
            {.name = "acReLiquidar", .caption = "ReLiquidar Factura", .needs = Needs::Row,
             .when = one({"AC"}, [this] { return rowKind() != QLatin1String("D"); }),
             .run = [this] { sinRespuesta(QStringLiteral("ActualizarDetalleFactHSP")); }},
            {.name = "acCuotaMod", .caption = "Asignar Cuota Moderadora", .keys = {Qt::CTRL | Qt::Key_T}, .needs = Needs::Row,
             .when = one({"AC"}, [this] { return rowKind() != QLatin1String("M"); }),
             .run = modal("TfrmHealthInvoicesCMod", -1, true)},
            {.name = "acRecalcular", .caption = "Recalcular Interfaz contable", .needs = Needs::Row,
             .when = one({"CE"}, [this] { return rowKind() != QLatin1String("D"); }),
             .run = [this] { rowCall(QStringLiteral("THospital"), QStringLiteral("ActContabilidadFactVenta"), {}, *dm()->tbTrabajo); }},
            {.name = "acNumero", .caption = "Cambiar Número de Documento", .needs = Needs::Row, .when = one({}),
             .run = [this] {
                 openModal(QStringLiteral("TfrmAccountingVouchersCNum"), keyLines(), QStringLiteral("Documento"),
                           QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
             }},
            {.name = "acAutorizacion", .caption = "Especificar Autorizacion", .needs = Needs::Row, .when = one({"CE"}),
             .run = modal("TfrmHealthInvoicesAutr", 1, true)},
            {.name = "acMipres", .caption = "Actualizar Información MIPRES", .needs = Needs::Row, .when = one({"CE"}),
             .run = modal("TfrmHealthInvoicesMipr", 1, true)},
            {.name = "acPEDT", .caption = "Actividades PEDT (Resolución 202)", .keys = {Qt::CTRL | Qt::Key_R},
             .needs = Needs::Row,
             .when = one({}, [this] {
                 return (FTipoFactura.isEmpty() || FTipoFactura == QLatin1String("C") || FTipoFactura == QLatin1String("P")) &&
                        state() != QLatin1String("AN");
             }),
             .run = [this] { actividadesPEDT(); }},
            {.name = "acAdjuntar", .caption = "Adjuntar Archivo", .image = "attach", .needs = Needs::Row, .when = one({}),
             .run = [this] { adjuntar(); }},
        };

        return {
            .objectName = "frmHealthInvoicesView",
            .caption = "Facturas de Salud",
            .program = healthInvoicesLibrary(),
            .dataModule = [](QObject* o) -> ModuleData* { return new TdmHealthInvoices(o); },
            .noSession = "No hay una sesión activa para abrir las facturas de salud.",
            .rows = "tbFacturas",
            .emptyKey = {"", "0"},
            .bar = "tbFacturas",
            .barTitle = "Facturas",
            .mergeBar = true,
            .actions = actions,
            .toggles = {{.name = "acCerrarAbrir", .first = "acCerrar", .second = "acAbrir",
                         .useSecond = [this] { return state() == (quotations() ? QLatin1String("CT") : QLatin1String("CE")); }}},
            .items = {button("acBuscar"),
                      button("acNuevo", {"acDuplicar"}),
                      button("acEditar"),
                      button("acAnular", {"acAnularDoc", "acEliminar"}),
                      button("acDesAnular"),
                      button("acDetalle"),
                      button("acCerrarAbrir"),
                      button("acImprimir", {"acImprimirDoc", "acCorreo", "acOrden", "acHistoria"}),
                      menu("mnFacturaE", "Factura E.",
                           {"acFirmarPresentar", "acFirmar", "acPresentar", "acVerificar", "acDescargar"}, "xml"),
                      menu("mnHerramientas", "Herramientas",
                           {"acFormaPago", "acExcel", "acCostear", "acConvertir", "acReLiquidar", "acCuotaMod", "acRecalcular",
                            "acNumero", "acAutorizacion", "acMipres", "acPEDT"},
                           "tools")},
            .columns = {{.field = "TipoDocId", .caption = "T.D."},
                        {.field = "Documento", .caption = "Documento"},
                        {.field = "IndAnexo"},
                        {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
                        {.field = "Presentada", .width = 24, .imageMap = {{"C", "mailC"}, {"E", "mailE"}, {"N", "mailN"}}},
                        {.field = "Response", .caption = "DIAN (FE)", .valueMap = responseTexts()},
                        {.field = "NumeroNit", .caption = "Historia"},
                        {.field = "NombreBen", .caption = "Nombres y Apellidos"},
                        {.field = "CodigoFdo", .caption = "Entidad"},
                        {.field = "NitFondo", .caption = "Nit de la Entidad"},
                        {.field = "NombreFdo", .caption = "Nombre de la Entidad"},
                        {.field = "CodigoSede", .caption = "Sede"},
                        {.field = "NombreSede", .caption = "Nombre Sede"},
                        {.field = "Soporte", .caption = "Soporte", .hidden = true},
                        {.field = "ContratoNro", .caption = "Contrato Número"},
                        {.field = "FechaIni", .caption = "FechaIni", .format = "dd/mm/yyyy", .hidden = true},
                        {.field = "FechaFin", .caption = "FechaFin", .format = "dd/mm/yyyy", .hidden = true},
                        {.field = "ValorTOT", .caption = "Sub Total", .format = kMoneyFormat},
                        {.field = "ValorAsg", .caption = "Aseguradora", .format = kMoneyFormat},
                        {.field = "ValorModCalc", .caption = "Cuota Moderadora", .format = kMoneyFormat},
                        {.field = "ValorUSR", .caption = "Valor Usuario", .format = kMoneyFormat},
                        {.field = "MonedaId", .caption = "Mon"},
                        {.field = "CodigoBod", .caption = "Bodega"},
                        {.field = "Descripcion", .caption = "Descripción"},
                        {.field = "Estado", .caption = "Estado Factura",
                         .valueMap = {{"AC", "Factura Abierta"}, {"CE", "Factura Cerrada"}, {"AN", "Factura Anulada"}}},
                        {.field = "CausaAnul", .caption = "Causa de la Anulación"},
                        {.field = "CodigoPyP", .caption = "Prog"},
                        {.field = "NombreUsr", .caption = "Facturador Por"},
                        {.field = "AutorizaNro", .caption = "Autorización"},
                        {.field = "FechaRad", .caption = "Radicado", .format = "dd/mm/yyyy"},
                        {.field = "Prefactura", .caption = "Prefactura"},
                        {.field = "CUFE", .caption = "CUFE"},
                        {.field = "IngresoId", .caption = "Ingreso"}},
            .multiSelect = true,
            .stateStyles = {{"AC", "StateSU"}, {"AN", "StateAN"}},
            .files = DocumentFiles::Pane,
            .mark = "IndAnexo",
            .fileColumns = attachmentFileColumns(),
            .filesNeedId = true,
            .fileRemoveQuestion = "Retirar el archivo seleccionado de los Adjuntos?",
            .search = "TfrmHealthInvoicesFind",
            .excel = "Facturas",
        };
    }

    void applyRights()
    {
        TdmBase& session = *dmData();
        FPresentar = session.getPermiso(FModulo, QStringLiteral("CON"));
        applyOptionGates(*acManager, session, FModulo,
                         {{QStringLiteral("MOD"), {"acNuevo", "acDuplicar", "acAdjuntar", "acConvertir"}},
                          {QStringLiteral("ANL"), {"acAnular", "acAnularDoc", "acEliminar"}},
                          {QStringLiteral("DNL"), {"acDesAnular"}},
                          {QStringLiteral("CON"), {"acCerrar", "acFirmarPresentar"}},
                          {QStringLiteral("DES"), {"acAbrir", "acRecalcular"}},
                          {QStringLiteral("NRO"), {"acNumero"}}});
        if (FTipoFactura == QLatin1String("M"))
            action(QStringLiteral("acConvertir"))->setExecuteHandler(nullptr);
    }

    // The mail state's picture, or its words where the session has no picture for it.
    void mailMarks()
    {
        TdmBase* session = dmData();
        GridColumn* column = tvDatos->columnByField(QStringLiteral("Presentada"));
        if (!column)
            return;
        column->ImageItems.Clear();
        const char* const kMarks[][3] = {{"C", "Enviando Correo", "mailC"}, {"E", "Enviado por Correo", "mailE"},
                                         {"N", "Error de Correo", "mailN"}};
        for (const auto& m : kMarks) {
            const int image = session && session->ilImages ? session->getImageIndex(QLatin1String(m[2])) : -1;
            column->ImageItems.Add(image >= 0 ? QString() : QString::fromUtf8(m[1]), QLatin1String(m[0]), image);
        }
    }

    void relabel(const char* AAction, const char* ACaption, const char* AHint = nullptr)
    {
        if (Action* a = action(QLatin1String(AAction))) {
            if (ACaption)
                a->setText(QString::fromUtf8(ACaption));
            if (AHint)
                a->setHint(QString::fromUtf8(AHint));
        }
    }

    void ConfigurarForm()
    {
        for (const auto& [kind, caption] : kKindCaptions)
            if (FTipoFactura == QLatin1String(kind))
                setCaption(QString::fromUtf8(caption));
        const auto column = [this](const char* AField) { return tvDatos->columnByField(QLatin1String(AField)); };
        const bool insurers = FTipoFactura == QLatin1String("C") || FTipoFactura == QLatin1String("M");
        column("FechaIni")->setVisible(insurers);
        column("FechaFin")->setVisible(insurers);
        if (insurers) {
            for (const char* f : {"NumeroNit", "NombreBen", "ValorAsg"})
                column(f)->setVisible(false);
            GridColumn* usuario = column("ValorUSR");
            usuario->setFieldName(QStringLiteral("ValorTOT"));
            usuario->setCaption(QStringLiteral("Valor Total"));
        }
        if (FTipoFactura == QLatin1String("C"))
            relabel("acConvertir", "Convertir a Evento");
        if (FTipoFactura == QLatin1String("M"))
            column("ValorModCalc")->setVisible(false);
        if (notes()) {
            const bool credit = FTipoFactura == QLatin1String("D");
            relabel("acDetalle", "Detalle Nota");
            relabel("acCerrar", "Cerrar Nota");
            relabel("acAbrir", "Abrir Nota");
            relabel("acDuplicar", credit ? "Duplicar Nota Crédito" : "Duplicar Nota Débito");
            relabel("acImprimirDoc", credit ? "Imprimir Nota Crédito" : "Imprimir Nota Débito");
            column("Soporte")->setVisible(true);
        }
        if (quotations()) {
            relabel("acCerrar", "Cerrar Cotización");
            relabel("acAbrir", "Abrir Cotización");
            relabel("acDetalle", "Detalle Cotización", "Detalle de la Cotización");
            relabel("acEliminar", "Eliminar Cotización");
            relabel("acImprimirDoc", "Imprimir Cotización");
            relabel("acBuscar", nullptr, "Buscar Cotizaciones");
            relabel("acNuevo", nullptr, "Nueva Cotización");
            relabel("acEditar", nullptr, "Modificar Cotización");
            relabel("acAnular", nullptr, "Anular la Cotización");
            for (const char* name : {"acFormaPago", "acCostear", "acConvertir", "acCuotaMod", "acRecalcular", "acNumero",
                                     "acAutorizacion", "acMipres", "acPEDT", "acOrden", "acHistoria"})
                action(QLatin1String(name))->setVisible(false);
        }
    }

    // ---------------------------------------------------------------- actions

    QString editorClass(const QString& AKind) const
    {
        if (AKind == QLatin1String("C") || AKind == QLatin1String("M"))
            return QStringLiteral("TfrmHealthInvoicesCapt");
        if (AKind == QLatin1String("D") || AKind == QLatin1String("N"))
            return QStringLiteral("TfrmHealthInvoicesDevl");
        return QStringLiteral("TfrmHealthInvoicesEdit");
    }

    // New (0), edit (1) and void (3) in the header editor of the kind; a new document
    // saved opens at once in the invoice window.
    void editar(int AOperacion)
    {
        StringList lines = operation(AOperacion);
        lines.add(QStringLiteral("TipoFactura=") + FTipoFactura);
        const QString cls = editorClass(AOperacion == 0 ? FTipoFactura : rowKind());
        if (editDocument(cls, lines, QStringLiteral("Factura")) && AOperacion == 0)
            detalle();
    }

    void detalle()
    {
        StringList lines = keyLines();
        lines.add(QStringLiteral("TipoFactura=") + FTipoFactura);
        openDocked(QStringLiteral("TfrmHealthInvoicesFact"), lines, QStringLiteral("Factura"));
    }

    QString key() const { return DocKey::ofRow(*list()).text(); }

    bool ask(const QString& AQuestion) const { return MessageDlg(AQuestion, mtWarning, mbYesNo, mbNo) == mrYes; }

    void eliminar()
    {
        const DocKey doc = DocKey::ofRow(*list());
        if (!ask(QStringLiteral("La factura de venta ") + doc.text() + QStringLiteral(" será ELIMINADA definitivamente. ") +
                 QStringLiteral("Confirma Eliminar la Factura de venta ") + doc.text() + QStringLiteral("?")))
            return;
        const DocumentList::RowAnchor from = anchor();
        {
            TTCPClientCall call(connection(), QStringLiteral("EliminarDocumento"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("TipoDocId"), doc.tipoDocId);
            call->AddParam(QStringLiteral("Documento"), QString::number(doc.documento));
            call->ExecuteUpdate();
        }
        removeRow(from);
    }

    void removeRow(const DocumentList::RowAnchor& AFrom)
    {
        if (AFrom.relocate(*list()))
            list()->Delete();
        changed();
    }

    void desAnular()
    {
        const QString k = key();
        if (!ask(QStringLiteral("El documento ") + k + QStringLiteral(" será \"Revivido\". Confirma reversar la anulación del documento ") +
                 k + QStringLiteral("?")))
            return;
        rowCall(QStringLiteral("TInventar"), QStringLiteral("DesAnularVenta"), {}, *dm()->tbTrabajo);
    }

    void convertir()
    {
        const QString k = key();
        const bool toEvent = FTipoFactura == QLatin1String("C");
        if (!ask(QStringLiteral("Confirma convertir la factura de venta ") + k +
                 (toEvent ? QStringLiteral(" a EVENTO") : QStringLiteral(" a CAPITADA")) + QStringLiteral("?")))
            return;
        const DocumentList::RowAnchor from = anchor();
        {
            TTCPClientCall call(connection(), QStringLiteral("ConvertirFacturaA"), QStringLiteral("THospital"));
            addKeyParams(call.client());
            call->AddParam(QStringLiteral("TipoFactura"), FTipoFactura);
            call->ExecuteUpdate();
        }
        removeRow(from);
    }

    void duplicar()
    {
        {
            TTCPClientCall call(connection(), QStringLiteral("DuplicarFacturaVentaHSP"), QStringLiteral("THospital"));
            addKeyParams(call.client());
            // Only the copy made now joins the list: a reply without it adds none.
            takeReplyTable(call.client(), dm()->tbTrabajo, nullptr, QStringLiteral("result"), true);
        }
        appendRows(dm()->tbTrabajo);
    }

    void sinRespuesta(const QString& AMethod)
    {
        TTCPClientCall call(connection(), AMethod, QStringLiteral("THospital"));
        addKeyParams(call.client());
        call->ExecuteUpdate();
    }

    void cerrar()
    {
        if (!quotations()) {
            StringList lines = keyLines();
            lines.add(QStringLiteral("Operacion=1"));
            openModal(QStringLiteral("TfrmHealthInvoicesPago"), lines, QStringLiteral("Factura"));
            return;
        }
        {
            TTCPClientCall call(connection(), QStringLiteral("LiquidarFacturaVentaHsp"), QStringLiteral("THospital"));
            addKeyParams(call.client());
            call->getDataSet(dm()->tbTrabajo, nullptr, QStringLiteral("result"), true);
        }
        rowCall(QStringLiteral("THospital"), QStringLiteral("CerrarCotizacion"), {}, *dm()->tbTrabajo);
    }

    void abrir()
    {
        rowCall(QStringLiteral("THospital"), quotations() ? QStringLiteral("AbrirCotizacion") : QStringLiteral("AbrirFacturaVenta"),
                {}, *dm()->tbTrabajo);
    }

    std::unique_ptr<SelectionDataset> seleccion() const
    {
        auto docs = std::make_unique<SelectionDataset>(QStringLiteral("Documentos"), kSelectionFields);
        docs->fill(*tvDatos, SelectionDataset::Order::Selected);
        // A row without an admission sends 0.
        for (docs->First(); !docs->Eof(); docs->Next())
            if (TField* ingreso = docs->FieldByName(QStringLiteral("IngresoId")); ingreso->IsNull()) {
                docs->Edit();
                ingreso->SetAsInteger(0);
                docs->Post();
            }
        docs->First();
        return docs;
    }

    // Sign, present, verify: the selected documents in one call, the reply's rows over theirs.
    void pasoDIAN(const QString& AMethod)
    {
        std::unique_ptr<SelectionDataset> docs = seleccion();
        if (docs->IsEmpty())
            return;
        selectionCall(QStringLiteral("TInventar"), AMethod, *docs, *dm()->tbTrabajo, true, false);
    }

    // Print (0), mail (1) or download (2) the selected documents; a mailed document's row
    // shows its new state as soon as it is sent.
    void imprimir(int AFormato, const QString& AAlcance)
    {
        std::unique_ptr<SelectionDataset> docs = seleccion();
        StringList lines;
        lines.addObject(QStringLiteral("Documentos"), docs.get());
        lines.addObject(QStringLiteral("Documento"), list());
        if (!AAlcance.isEmpty()) {
            lines.add(QStringLiteral("Alcance=") + AAlcance);
            FormHelpers::showModalForm(*this, healthInvoicesLibrary(), QStringLiteral("TfrmHealthInvoicesIFcs"), lines);
            return;
        }
        lines.add(QStringLiteral("TipoFactura=") + FTipoFactura);
        lines.add(QStringLiteral("Formato=%1").arg(AFormato));
        QPointer<TfrmHealthInvoicesView> self(this);
        FormHelpers::showModalForm(*this, healthInvoicesLibrary(), QStringLiteral("TfrmHealthInvoicesIFcs"), lines,
                                   [self](StringList& r) {
                                       if (self)
                                           self->actualizarRegistros(getClientDataSet(r, QStringLiteral("Facturas")));
                                   });
    }

    void actualizarRegistros(TClientDataSet* AReply)
    {
        if (!AReply || !AReply->Active())
            return;
        tvDatos->setUpdatesEnabled(false);
        mergeRowsByKey(AReply, list(), spec().key);
        tvDatos->setUpdatesEnabled(true);
        changed();
    }

    void descargarHistoria()
    {
        FHistoria = seleccion();
        StringList lines;
        lines.addObject(QStringLiteral("Documentos"), FHistoria.get());
        OpenNewForm(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("TfrmPatientAdmissionImpV"), &lines, {});
    }

    void actividadesPEDT()
    {
        const QDateTime fecha = list()->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime();
        const QString periodo = QString::number(fecha.date().year() * 100 + fecha.date().month());
        const qint64 historia = number(QStringLiteral("HistoriaId"));
        TClientDataSet* reply = dm()->tbTrabajo;
        {
            TTCPClientCall call(connection(), QStringLiteral("getActividad4505r"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("PeriodoId"), periodo);
            call->AddParam(QStringLiteral("HistoriaId"), int64_t(historia));
            // This patient's activities alone: another patient's never open them for editing.
            takeReplyTable(call.client(), reply, nullptr, QStringLiteral("result"), true);
        }
        const bool exists = reply->Active() && !reply->IsEmpty() && reply->FindField(QStringLiteral("HistoriaId")) &&
                            !reply->FieldByName(QStringLiteral("HistoriaId"))->IsNull();
        StringList lines;
        lines.add(QStringLiteral("PeriodoId=") + periodo);
        lines.add(QStringLiteral("HistoriaId=%1").arg(historia));
        lines.add(QStringLiteral("Operacion=%1").arg(exists ? 1 : 0));
        if (!exists)
            lines.add(QStringLiteral("HistoriaOt=%1").arg(historia));
        FormHelpers::showModalForm(*this, QStringLiteral("PREVENTIONACTIVITYFILES.BPL"),
                                   QStringLiteral("TfrmPreventionActivityFilesRias"), lines);
    }

    void adjuntar()
    {
        const QString file = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Archivo"), QString(),
                                                                          QStringLiteral("Todos los Archivos (*.*)|*.*"));
        if (file.isEmpty())
            return;
        const DocKey doc = DocKey::ofRow(*list());
        const DocumentList::RowAnchor from = anchor();
        {
            TTCPClientCall call(connection(), QStringLiteral("ActualizarSoporteDocumento"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("TipoDocId"), doc.tipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(doc.documento));
            const auto attached = ServerFiles::attachFile(call.client(), file);
            // Only this document's row goes over its row: a reply without it changes none.
            takeReplyTable(call.client(), dm()->tbTrabajo, nullptr, QStringLiteral("result"), true);
        }
        DocumentList::copyFirstRow(*dm()->tbTrabajo, *list(), from);
        changed();
    }

    QString FTipoFactura;
    QString FModulo;
    bool FPresentar = false;
    std::unique_ptr<SelectionDataset> FHistoria;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesView);
