// The treasury document list.
#include "accounting/treasurydocuments/frmTreasuryDocumentsViewUnt.h"

#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QBuffer>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct ListColumn {
    const char* name;
    const char* field;
    const char* caption;
};

const ListColumn kColumns[] = {
    {"tvDatosNumeroDocCalc", "NumeroDocCalc", "Documento"},
    {"tvDatosIndAnexo", "IndAnexo", ""},
    {"tvDatosFechaDoc", "FechaDoc", "Fecha"},
    {"tvDatosNumeroNit", "NumeroNit", "Tercero"},
    {"tvDatosNombreTerc", "NombreTerc", "Nombre del Tercero"},
    {"tvDatosDescripcion", "Descripcion", "Descripción"},
    {"tvDatosTotalDocMon", "TotalDocMon", "Valor Neto"},
    {"tvDatosSaldoDocMon", "SaldoDocMon", "Saldo Documento"},
    {"tvDatosMonedaId", "MonedaId", "Mon"},
    {"tvDatosSoporte", "Soporte", "Soporte"},
    {"tvDatosVencimiento", "Vencimiento", "Vence"},
    {"tvDatosNombreUsr", "NombreUsr", "Creado Por "},
    {"tvDatosEstado", "Estado", "Estado"},
    {"tvDatosCausaAnul", "CausaAnul", "Causa de la Anulación"},
    {"tvDatosEstadoId", "Estado", "Estado"},
};

// How each scope names the list and changes its columns.
struct ScopeList {
    const char* alcance;
    const char* caption;
    const char* neto;       // caption of the net column
    const char* netoField;  // and its field
    const char* saldo;      // caption of the balance column, "" = hidden
    const char* saldoField;
    bool receipt;           // the support hidden and the author shown
};

const ScopeList kListScopes[] = {
    {"CC", "Documentos por Cobrar", "Valor Neto", "TotalDocMon", "Saldo Documento", "SaldoDocMon", false},
    {"CP", "Documentos por Pagar", "Valor Neto", "TotalDocMon", "Saldo Documento", "SaldoDocMon", false},
    {"RC", "Recibos de Caja", "Valor Recibido", "TotalPagMon", "Valor Aplicado", "ValorDocMon", true},
    {"CE", "Comprobante de Pago", "Valor Pagado", "TotalDocMon", "", "SaldoDocMon", true},
};

// The bank files are kept apart in Temp.
const QString kPlanosBanco = QStringLiteral("PlanosBanco");

} // namespace

TfrmTreasuryDocumentsView::TfrmTreasuryDocumentsView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTreasuryDocumentsView"));
    setCaption(QStringLiteral("Documentos"));
    buildComponents();
}

TfrmTreasuryDocumentsView::~TfrmTreasuryDocumentsView()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmTreasuryDocumentsView::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      QLatin1String(image), tag);
    };
    acBuscar = action("acBuscar", "Buscar", "find");
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acNuevo = action("acNuevo", "Nuevo", "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditar = action("acEditar", "Editar", "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    acAnular = action("acAnular", "Anular", "cancel", 3);
    acAnularDoc = action("acAnularDoc", "Anular Documento", "cancel", 3);
    acAnularDoc->setShortcut(QKeySequence(Qt::Key_Delete));
    acEliminar = action("acEliminar", "Eliminar Documento", "delete");
    acEliminar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    acDetalle = action("acDetalle", "Registros", "detail");
    acDetalle->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    const VoucherSteps::CloseActions close = VoucherSteps::addCloseActions(
        *acManager, this, [this] { return row(QStringLiteral("Estado")) == QLatin1String("CE"); });
    acAsentar = close.acAsentar;
    acDesAsentar = close.acDesAsentar;
    acContabilizar = close.acContabilizar;
    acImprimir = action("acImprimir", "Imprimir", "print");
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acExcel = action("acExcel", "Copiar a Excel", "excel");
    acNumero = action("acNumero", "Cambiar Número de Documento", "");
    acDispersion = action("acDispersion", "Generar Archivo para Pago (Dispersión)", "");
    acAdjuntar = action("acAdjuntar", "Adjuntar Soporte", "attach");

    // The bar stays on the list; it is not merged into the shell's.
    tbDocumentos = new ToolBar(this, QStringLiteral("tbDocumentos"));
    tbDocumentos->setWindowTitle(QStringLiteral("Documentos"));
    const auto button = [this](QAction* a) { return DocumentList::addButton(*tbDocumentos, a); };
    button(acBuscar);
    button(acNuevo);
    button(acEditar);
    tbDocumentos->addSeparator();
    mnAnular = new QMenu(this);
    mnAnular->setObjectName(QStringLiteral("mnAnular"));
    mnAnular->addAction(acAnularDoc);
    mnAnular->addAction(acEliminar);
    QToolButton* anular = button(acAnular);
    anular->setMenu(mnAnular);
    anular->setPopupMode(QToolButton::MenuButtonPopup);
    tbDocumentos->addSeparator();
    button(acDetalle);
    button(acContabilizar);
    button(acImprimir);
    tbDocumentos->addSeparator();
    mnHerramientas = new QMenu(QStringLiteral("Herramientas"), this);
    mnHerramientas->setObjectName(QStringLiteral("mnHerramientas"));
    mnHerramientas->addAction(acExcel);
    mnHerramientas->addSeparator();
    mnHerramientas->addAction(acNumero);
    mnHerramientas->addAction(acDispersion);
    mnHerramientas->addSeparator();
    mnHerramientas->addAction(acAdjuntar);
    mnHerramientas->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
    mnHerramientas->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    if (QToolButton* tools = tbDocumentos->addActionButton(mnHerramientas->menuAction())) {
        tools->setObjectName(QStringLiteral("btHerramientas"));
        tools->setPopupMode(QToolButton::InstantPopup);
    }
    layout->addWidget(tbDocumentos);

    buildGrid();
    layout->addWidget(tvDatos, 1);
    buildRules();
}

void TfrmTreasuryDocumentsView::buildGrid()
{
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const ListColumn& c : kColumns)
        tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
    const auto col = [this](const char* name) { return tvDatos->columnByName(QLatin1String(name)); };
    GridColumn* anexo = col("tvDatosIndAnexo");
    anexo->Kind = GridCellKind::ImageCombo;
    anexo->Options.Focusing = false;
    anexo->Options.Filtering = false;
    anexo->setWidth(24);
    col("tvDatosFechaDoc")->Alignment = Qt::AlignCenter;
    col("tvDatosFechaDoc")->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    col("tvDatosDescripcion")->Options.Sorting = false;
    for (const char* money : {"tvDatosTotalDocMon", "tvDatosSaldoDocMon"}) {
        col(money)->DisplayFormat = QStringLiteral(",0.00;-,0.00");
        col(money)->Options.Sorting = false;
    }
    col("tvDatosMonedaId")->Alignment = Qt::AlignCenter;
    col("tvDatosSoporte")->Options.Sorting = false;
    col("tvDatosNombreUsr")->setVisible(false);
    GridColumn* estado = col("tvDatosEstado");
    estado->Kind = GridCellKind::ImageCombo;
    for (const char* code : {"AC", "CE", "AN"})
        estado->ImageItems.Add(VoucherRules::stateName(QLatin1String(code)), QLatin1String(code));
    col("tvDatosCausaAnul")->setVisible(false);
    col("tvDatosEstadoId")->setVisible(false);

    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn*) -> CellStyle* {
        TdmBase* dm = dmData();
        if (!dm)
            return nullptr;
        const QString estado = r.Values(QStringLiteral("Estado")).toString();
        if (estado == QLatin1String("AC"))
            return dm->getStyle(QStringLiteral("StateSU"));
        if (estado == QLatin1String("AN"))
            return dm->getStyle(QStringLiteral("StateAN"));
        return nullptr;
    };
    tvDatos->OnGetCellCursor = [](const GridRecord& r, GridColumn* c) {
        return c->objectName() == QLatin1String("tvDatosIndAnexo") && r.Values(QStringLiteral("IndAnexo")).toInt() == 1
                   ? Qt::PointingHandCursor
                   : Qt::ArrowCursor;
    };
    tvDatos->OnCellDblClick = [this](GridColumn* c) { tvDatosCellDblClick(c); };
}

void TfrmTreasuryDocumentsView::buildRules()
{
    const auto rule = DocumentList::enableWhen;
    const auto estado = [this] { return row(QStringLiteral("Estado")); };
    const auto origenZero = [this] { return row(QStringLiteral("OrigenId")).toInt() == 0; };
    const auto always = [] { return true; };
    rule(acBuscar, always);
    rule(acNuevo, always);
    rule(acEditar, [this] { return oneRow(); });
    rule(acAnular, [this, estado] { return oneRow() && estado() == QLatin1String("AC"); });
    // "Anular Documento" follows "Anular" and its right.
    rule(acAnularDoc, [this, estado] { return acAnular->hasExecuteHandler() && oneRow() && estado() == QLatin1String("AC"); });
    rule(acEliminar, [this, estado] { return oneRow() && estado() != QLatin1String("CE"); });
    rule(acDetalle, [this] { return oneRow(); });
    rule(acAsentar, [this, estado, origenZero] { return oneRow() && estado() == QLatin1String("AC") && origenZero(); });
    rule(acDesAsentar, [this, estado, origenZero] { return oneRow() && estado() == QLatin1String("CE") && origenZero(); });
    rule(acImprimir, [this, estado] {
        return oneRow() && (estado() == QLatin1String("CE") || estado() == QLatin1String("AN"));
    });
    rule(acExcel, always);
    rule(acNumero, [this] { return oneRow(); });
    // A voided payment is never sent to the bank.
    rule(acDispersion, [this, estado] {
        return oneRow() && FAlcance == QLatin1String("CE") && estado() != QLatin1String("AN");
    });
    rule(acAdjuntar, [this] { return oneRow(); });

    acBuscar->setExecuteHandler([this](Action&) {
        FFormFind->run(*this, dmLocal->tbParams, [this] {
            StringList none;
            doUpdateForm(none);
        });
    });
    for (Action* a : {acNuevo, acEditar, acAnular, acAnularDoc})
        a->setExecuteHandler([this](Action& self) { openHeaderEditor(self.Tag()); });
    acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    acDetalle->setExecuteHandler([this](Action&) { acDetalleExecute(); });
    acAsentar->setExecuteHandler([this](Action&) { asentar(QStringLiteral("AsentarDocumentoTes")); });
    acDesAsentar->setExecuteHandler([this](Action&) { asentar(QStringLiteral("DesAsentarDocumentoTes")); });
    acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Documentos")); });
    acNumero->setExecuteHandler([this](Action&) { acNumeroExecute(); });
    acDispersion->setExecuteHandler([this](Action&) { acDispersionExecute(); });
    acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
}

// ---------------------------------------------------------------- creation and loading

void TfrmTreasuryDocumentsView::setIniParams()
{
    for (const ScopeList& s : kListScopes) {
        if (FAlcance != QLatin1String(s.alcance))
            continue;
        setCaption(QString::fromUtf8(s.caption));
        GridColumn* neto = tvDatos->columnByName(QStringLiteral("tvDatosTotalDocMon"));
        neto->setCaption(QString::fromUtf8(s.neto));
        neto->setFieldName(QLatin1String(s.netoField));
        GridColumn* saldo = tvDatos->columnByName(QStringLiteral("tvDatosSaldoDocMon"));
        if (*s.saldo)
            saldo->setCaption(QString::fromUtf8(s.saldo));
        saldo->setFieldName(QLatin1String(s.saldoField));
        saldo->setVisible(*s.saldo != 0);
        tvDatos->columnByName(QStringLiteral("tvDatosSoporte"))->setVisible(!s.receipt);
        tvDatos->columnByName(QStringLiteral("tvDatosNombreUsr"))->setVisible(s.receipt);
    }
    setGridParams(tvDatos);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
    if (dm && dm->ilImages) {
        tbDocumentos->setImages(dm->ilImages);
        GridColumn* anexo = tvDatos->columnByName(QStringLiteral("tvDatosIndAnexo"));
        anexo->Images = dm->ilImages;
        anexo->ImageItems.Clear();
        const int image = dm->getImageIndex(QStringLiteral("attachs"));
        anexo->ImageItems.Add(image >= 0 ? QString() : QStringLiteral("Adjunto"), QStringLiteral("1"), image);
    }
    setFocusCtl(tvDatos);
}

void TfrmTreasuryDocumentsView::doCreateForm(StringList& AParams)
{
    FAlcance = AParams.values(QStringLiteral("ALCANCE"));
    setIniParams();
    dmLocal = new TdmTreasuryDocuments(this);
    FFormFind = std::make_unique<SearchDialogBinding>(kTreasuryDocumentsBpl, QStringLiteral("TfrmTreasuryDocumentsFind"));
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir los documentos de tesorería."));
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    doUpdateForm(AParams);
}

QString TfrmTreasuryDocumentsView::programCode() const
{
    TdmBase* dm = dmData();
    return dm ? treasuryProgramCode(*dm, FAlcance) : kTreasuryDocumentsBpl;
}

void TfrmTreasuryDocumentsView::VerificarPermisos()
{
    applyOptionGates(*acManager, *dmData(), programCode(),
                     {{QStringLiteral("MOD"), {QStringLiteral("acNuevo"), QStringLiteral("acAdjuntar")}},
                      {QStringLiteral("ANL"), {QStringLiteral("acAnular")}},
                      {QStringLiteral("DEL"), {QStringLiteral("acEliminar")}},
                      {QStringLiteral("CON"), {QStringLiteral("acAsentar")}},
                      {QStringLiteral("DES"), {QStringLiteral("acDesAsentar")}},
                      {QStringLiteral("NRO"), {QStringLiteral("acNumero")}}});
}

void TfrmTreasuryDocumentsView::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    TClientDataSet* docs = dmLocal->tbDocumentos;
    DocumentList::Reload reload(*tvDatos, *dsDatos, *docs, *acManager);
    tvDatos->columnByName(QStringLiteral("tvDatosCausaAnul"))
        ->setVisible(FormHelpers::fieldText(dmLocal->tbParams, QStringLiteral("Estado")) == QLatin1String("AN"));
    // The server's order; the list starts on its first row.
    if (docs->Active())
        docs->SetIndexFieldNames(QString());
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentosTes"), QStringLiteral("TContable"));
    call->AddParam(QStringLiteral("Alcance"), FAlcance);
    call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
    call->getDataSet(docs, dmLocal->tbDocsFld, QStringLiteral("result"), true);
}

// ---------------------------------------------------------------- values

QString TfrmTreasuryDocumentsView::row(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbDocumentos, AField) : QString();
}

bool TfrmTreasuryDocumentsView::oneRow() const
{
    return GridHaveRecords(tvDatos);
}

StringList TfrmTreasuryDocumentsView::keyParams() const
{
    const bool hay = dmLocal->tbDocumentos->Active() && !dmLocal->tbDocumentos->IsEmpty();
    StringList params;
    params.add(QStringLiteral("TipoDocId=") + row(QStringLiteral("TipoDocId")));
    params.add(QStringLiteral("Documento=") + (hay ? row(QStringLiteral("Documento")) : QStringLiteral("0")));
    return params;
}

// ---------------------------------------------------------------- document actions

void TfrmTreasuryDocumentsView::openHeaderEditor(int AOperacion)
{
    QString cls;
    if (FAlcance == QLatin1String("CC") || FAlcance == QLatin1String("CP"))
        cls = QStringLiteral("TfrmTreasuryDocumentsEdit");
    else if (FAlcance == QLatin1String("RC") || FAlcance == QLatin1String("CE"))
        cls = QStringLiteral("TfrmTreasuryDocumentsPago");
    else
        return;
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("Alcance=") + FAlcance);
    params.addStrings(keyParams());
    const bool added =
        VoucherSteps::editDocument(*this, kTreasuryDocumentsBpl, cls, params, *dmLocal->tbDocumentos, QStringLiteral("Documento"));
    // A new document opens at once in its window, on the row just appended.
    if (AOperacion == 0 && added)
        acDetalle->execute();
}

void TfrmTreasuryDocumentsView::DocumentoEditFinish(StringList& AResults, const VoucherSteps::RowAnchor& AAnchor)
{
    VoucherSteps::applyEditorRecord(*dmLocal->tbDocumentos, AResults, QStringLiteral("Documento"), AAnchor);
}

void TfrmTreasuryDocumentsView::acDetalleExecute()
{
    StringList params = keyParams();
    const VoucherSteps::RowAnchor anchor(*dmLocal->tbDocumentos, VoucherSteps::kDocumentKey);
    QPointer<TfrmTreasuryDocumentsView> self(this);
    OpenNewForm(programCode(), QStringLiteral("TfrmTreasuryDocumentsDocm"), &params,
                [self, anchor](QObject*, StringList& r) {
                    if (self)
                        self->DocumentoEditFinish(r, anchor);
                },
                true);
}

void TfrmTreasuryDocumentsView::acNumeroExecute()
{
    StringList params = keyParams();
    const VoucherSteps::RowAnchor anchor(*dmLocal->tbDocumentos, VoucherSteps::kDocumentKey);
    FormHelpers::showModalForm(*this, QStringLiteral("AccountingVouchers.BPL"), QStringLiteral("TfrmAccountingVouchersCNum"),
                               params, [this, anchor](StringList& r) { DocumentoEditFinish(r, anchor); });
}

void TfrmTreasuryDocumentsView::acImprimirExecute()
{
    StringList params = keyParams();
    params.add(QStringLiteral("Alcance=") + FAlcance);
    FormHelpers::showModalForm(*this, kTreasuryDocumentsBpl, QStringLiteral("TfrmTreasuryDocumentsIDoc"), params);
}

void TfrmTreasuryDocumentsView::acEliminarExecute()
{
    VoucherSteps::deleteDocument(*dmLocal->svrCont, *dmLocal->tbDocumentos);
}

void TfrmTreasuryDocumentsView::asentar(const QString& AMethod)
{
    const VoucherSteps::RowAnchor anchor(*dmLocal->tbDocumentos, VoucherSteps::kDocumentKey);
    VoucherSteps::documentCall(*dmLocal->svrCont, AMethod, row(QStringLiteral("TipoDocId")),
                               row(QStringLiteral("Documento")).toLongLong(), dmLocal->tbTrabajo);
    VoucherSteps::copyFirstRow(*dmLocal->tbTrabajo, *dmLocal->tbDocumentos, anchor);
    acManager->updateNow();
}

// ---------------------------------------------------------------- attachments

void TfrmTreasuryDocumentsView::tvDatosCellDblClick(GridColumn* AColumn)
{
    if (AColumn && AColumn->objectName() == QLatin1String("tvDatosIndAnexo")) {
        abrirAdjunto();
        return;
    }
    acDetalle->execute();
}

void TfrmTreasuryDocumentsView::abrirAdjunto()
{
    const qint64 anexos = row(QStringLiteral("AnexosId")).toLongLong();
    if (anexos <= 0)
        return;
    VoucherSteps::openAttachment(*dmLocal->svrCont, anexos);
}

void TfrmTreasuryDocumentsView::acAdjuntarExecute()
{
    if (VoucherSteps::attachSupport(*dmLocal->svrCont, *dmLocal->tbDocumentos, *dmLocal->tbTrabajo))
        acManager->updateNow();
}

// ---------------------------------------------------------------- bank dispersion file

void TfrmTreasuryDocumentsView::acDispersionExecute()
{
    const QString folder = GetTempDirectory() + kPlanosBanco;
    VerificarCarpeta(folder);
    const QString tipo = row(QStringLiteral("TipoDocId"));
    const qint64 documento = row(QStringLiteral("Documento")).toLongLong();
    const QString descripcion = row(QStringLiteral("Descripcion"));
    QString cuenta;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetallePagoPlano"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), tipo);
        call->AddParam(QStringLiteral("Documento"), int64_t(documento));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        cuenta = call->getValueStr(QStringLiteral("CuentaId"), false);
    }
    QByteArray archivo;
    QString banco;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarArchivoPlanoBanco"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentaId"), cuenta);
        call->AddParam(QStringLiteral("TipoPago"), QStringLiteral("PROV"));
        call->AddParam(QStringLiteral("DescPago"), descripcion);
        call->AddParam(QStringLiteral("Registros"), dmLocal->tbTrabajo);
        call->ExecuteUpdate();
        QBuffer memory(&archivo);
        memory.open(QIODevice::WriteOnly);
        call->getStream(memory, QStringLiteral("Archivo"));
        banco = call->getValueStr(QStringLiteral("NombreBanco"), false);
    }
    // The content and layout are the bank's, as the server wrote them: saved unchanged.
    ServerFiles::saveAsNew(archivo, kPlanosBanco, banco + QLatin1Char('_') + tipo + QString::number(documento),
                           QStringLiteral("txt"));
    DesktopService::instance().openFolder(folder);
}

QUORLA_REGISTER_FORM(TfrmTreasuryDocumentsView);
