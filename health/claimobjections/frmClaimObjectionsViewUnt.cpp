#include "health/claimobjections/frmClaimObjectionsViewUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/attachments/AttachmentCards.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "health/claimobjections/dmClaimObjectionsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct ListColumn {
    const char* name;
    const char* field;
    const char* caption;
};

// The list's columns, in order.
const ListColumn kColumns[] = {
    {"tvDatosRadicaId", "RadicaId", "Radicado"},
    {"tvDatosGlosaId", "GlosaId", "Glosa"},
    {"tvDatosNroAnexos", "NroAnexos", ""},
    {"tvDatosFechaGls", "FechaGls", "Fecha Glosa"},
    {"tvDatosTipoDocId", "TipoDocId", "T.D."},
    {"tvDatosDocumento", "Documento", "Factura"},
    {"tvDatosDescripcion", "Descripcion", "Descripción"},
    {"tvDatosValorGlosa", "ValorGlosa", "Valor Glosa"},
    {"tvDatosAceptadoGl", "AceptadoGl", "Aceptado"},
    {"tvDatosSaldoGlosa", "SaldoGlosa", "Saldo Glosa"},
    {"tvDatosValorAceptado", "ValorAceptado", "Valor Aceptado"},
    {"tvDatosCodigoFdo", "CodigoFdo", "Entidad"},
    {"tvDatosNombreFdo", "NombreFdo", "Nombre Entidad"},
    {"tvDatosContratoNro", "ContratoNro", "Contrato"},
    {"tvDatosCodigoGls", "CodigoGls", "Codigo"},
    {"tvDatosNombreTGls", "NombreTGls", "Tipo Glosa"},
    {"tvDatosCodigoProd", "CodigoProd", "Servicio"},
    {"tvDatosNombreProd", "NombreProd", "Nombre servicio"},
    {"tvDatosEstado", "Estado", "Estado"},
    {"tvDatosNombreEstd", "NombreEstd", "Causa Estado"},
    {"tvDatosActaConc", "ActaConc", "Acta Conciliación"},
    {"tvDatosFechaActa", "FechaActa", "Fecha Novedad"},
    {"tvDatosNroDocControl", "NroDocControl", "Reconocimiento"},
    {"tvDatosNroDocCierre", "NroDocCierre", "Doc. Cierre"},
    {"tvDatosTipoCierre", "TipoCierre", "Tipo Cierre"},
};

const char* const kMoney = "#,##0.00;(#,##0.00);#";

const QString kAbrirEstado = QStringLiteral("Para utilizar la opción Abrir glosas, todas las glosas seleccionadas deben estar Cerradas");
const QString kCerrarEstado =
    QStringLiteral("Para utilizar la opción de Cerrar glosas, todas las glosas seleccionadas deben estar abiertas");
const QString kMasivoEstado =
    QStringLiteral("Para utilizar la opción de Cargue masivo de glosas,las glosas seleccionadas deben estar abiertas");

const QString kVouchersLibrary = QStringLiteral("AccountingVouchers.BPL");

} // namespace

TfrmClaimObjectionsView::TfrmClaimObjectionsView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClaimObjectionsView"));
    setCaption(QStringLiteral("Glosas"));
    buildComponents();
}

TfrmClaimObjectionsView::~TfrmClaimObjectionsView()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmClaimObjectionsView::buildComponents()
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
    acBuscar = action("acBuscar", "Buscar", "Find");
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acNuevo = action("acNuevo", "Nuevo", "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditar = action("acEditar", "Editar", "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    acAnular = action("acAnular", "Anular", "delete", 2);
    acAnular->setShortcut(QKeySequence(Qt::Key_Delete));
    acDetalle = action("acDetalle", "Detalle", "detail");
    acDetalle->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acCerrarGls = action("acCerrarGls", "Cerrar Glosa", "Book");
    acCerrarGls->setShortcut(QKeySequence(Qt::Key_F2));
    acAbrirGls = action("acAbrirGls", "Abrir Glosa", "unBook");
    acAbrirGls->setShortcut(QKeySequence(Qt::Key_F3));
    acGlosaAC = new StateToggleAction(QStringLiteral("acGlosaAC"), acCerrarGls, acAbrirGls,
                                      [this] { return row(QStringLiteral("Estado")) == QLatin1String("CE"); }, this);
    acManager->add(acGlosaAC);
    acExcel = action("acExcel", "Copiar a Excel", "excel");
    acDetalleMsv = action("acDetalleMsv", "Detalle Masivo", "detail");
    acCargue = action("acCargue", "Importar Glosas", "");
    acAdjuntar = action("acAdjuntar", "Adjuntar Soporte", "attach");

    tbGlosas = new ToolBar(this, QStringLiteral("tbGlosas"));
    tbGlosas->setWindowTitle(QStringLiteral("Glosas"));
    const auto button = [this](QAction* a) { return DocumentList::addButton(*tbGlosas, a); };
    button(acBuscar);
    tbGlosas->addSeparator();
    button(acNuevo);
    button(acEditar);
    tbGlosas->addSeparator();
    button(acAnular);
    tbGlosas->addSeparator();
    button(acDetalle);
    tbGlosas->addSeparator();
    button(acGlosaAC);
    tbGlosas->addSeparator();
    mnHerramientas = new QMenu(QStringLiteral("Herramientas"), this);
    mnHerramientas->setObjectName(QStringLiteral("mnHerramientas"));
    mnHerramientas->addAction(acExcel);
    mnHerramientas->addSeparator();
    mnHerramientas->addAction(acDetalleMsv);
    mnHerramientas->addAction(acCargue);
    mnHerramientas->addSeparator();
    mnHerramientas->addAction(acAdjuntar);
    mnHerramientas->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
    mnHerramientas->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    if (QToolButton* tools = tbGlosas->addActionButton(mnHerramientas->menuAction())) {
        tools->setObjectName(QStringLiteral("btHerramientas"));
        tools->setPopupMode(QToolButton::InstantPopup);
    }
    layout->addWidget(tbGlosas);

    buildGrid();
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("spArchivos"));
    split->addWidget(tvDatos);
    FArchivos = new AttachmentCards(*this, split);
    split->addWidget(FArchivos);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    FArchivos->OnOpenCard = [this] {
        if (dmLocal)
            FArchivos->openFocused(*dmLocal->svrCont);
    };
    layout->addWidget(split, 1);
    buildRules();
}

void TfrmClaimObjectionsView::buildGrid()
{
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const ListColumn& c : kColumns)
        tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
    const auto col = [this](const char* name) { return tvDatos->columnByName(QLatin1String(name)); };
    GridColumn* anexo = col("tvDatosNroAnexos");
    anexo->Kind = GridCellKind::ImageCombo;
    anexo->Options.Filtering = false;
    anexo->setWidth(24);
    col("tvDatosFechaGls")->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    col("tvDatosFechaGls")->Alignment = Qt::AlignCenter;
    col("tvDatosFechaActa")->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    for (const char* money : {"tvDatosValorGlosa", "tvDatosAceptadoGl", "tvDatosSaldoGlosa", "tvDatosValorAceptado"})
        col(money)->DisplayFormat = QLatin1String(kMoney);
    for (const char* summed : {"tvDatosValorGlosa", "tvDatosAceptadoGl", "tvDatosSaldoGlosa"})
        col(summed)->FooterSummary = GridSummary{SummaryKind::Sum, QLatin1String(kMoney)};
    col("tvDatosValorAceptado")->setVisible(false);
    GridColumn* estado = col("tvDatosEstado");
    estado->Kind = GridCellKind::ImageCombo;
    estado->ImageItems.Add(QStringLiteral("Abierta"), QStringLiteral("AC"));
    estado->ImageItems.Add(QStringLiteral("Cerrada"), QStringLiteral("CE"));
    estado->ImageItems.Add(QStringLiteral("Anulada"), QStringLiteral("AN"));
    GridColumn* cierre = col("tvDatosTipoCierre");
    cierre->Kind = GridCellKind::ImageCombo;
    cierre->ImageItems.Add(QStringLiteral("Acta de Conciliacón"), QStringLiteral("A"));
    cierre->ImageItems.Add(QStringLiteral("Levantamiento por respuesta a glosa"), QStringLiteral("L"));
    cierre->ImageItems.Add(QStringLiteral("Extemporaneidad o Vencimientos de Términos"), QStringLiteral("E"));
    tvDatos->setMultiSelect(true);
    tvDatos->setFooterVisible(true);

    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        if (!dm)
            return nullptr;
        if (c && (c->objectName() == QLatin1String("tvDatosNroDocControl") ||
                  c->objectName() == QLatin1String("tvDatosNroDocCierre")))
            return dm->getStyle(QStringLiteral("LinkStyle"));
        const QString e = r.Values(QStringLiteral("Estado")).toString();
        if (e == QLatin1String("CE"))
            return dm->getStyle(QStringLiteral("StateCE"));
        if (e == QLatin1String("SU"))
            return dm->getStyle(QStringLiteral("StateSU"));
        return nullptr;
    };
    tvDatos->OnGetCellCursor = [](const GridRecord&, GridColumn* c) {
        const QString n = c ? c->objectName() : QString();
        return n == QLatin1String("tvDatosNroDocControl") || n == QLatin1String("tvDatosNroDocCierre")
                   ? Qt::PointingHandCursor
                   : Qt::ArrowCursor;
    };
    tvDatos->OnCellDblClick = [this](GridColumn* c) { tvDatosCellDblClick(c); };
    // Moving to another row hides the attachments a second later.
    tvDatos->OnFocusedRecordChanged = [this] {
        if (FArchivos && FArchivos->isVisible())
            FArchivos->tArchivo->request();
    };
}

void TfrmClaimObjectionsView::buildRules()
{
    const auto rule = DocumentList::enableWhen;
    const auto estado = [this] { return row(QStringLiteral("Estado")); };
    rule(acBuscar, [] { return true; });
    rule(acNuevo, [] { return true; });
    rule(acEditar, [this] { return oneRow(); });
    rule(acAnular, [this, estado] { return oneRow() && estado() == QLatin1String("AC"); });
    rule(acDetalle, [this] { return oneRow(); });
    rule(acCerrarGls, [this, estado] { return aRow() && estado() == QLatin1String("AC"); });
    rule(acAbrirGls, [this, estado] { return aRow() && estado() == QLatin1String("CE"); });
    rule(acDetalleMsv, [this] { return tvDatos->selectedRecordCount() >= 2; });
    rule(acCargue, [] { return true; });
    rule(acAdjuntar, [this] { return oneRow(); });
    rule(acExcel, [] { return true; });

    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    for (Action* a : {acNuevo, acEditar, acAnular})
        a->setExecuteHandler([this](Action& self) { acNuevoExecute(self.Tag()); });
    acDetalle->setExecuteHandler([this](Action&) { acDetalleExecute(); });
    acCerrarGls->setExecuteHandler([this](Action&) { acCerrarGlsExecute(); });
    acAbrirGls->setExecuteHandler([this](Action&) { acAbrirGlsExecute(); });
    acDetalleMsv->setExecuteHandler([this](Action&) { acDetalleMsvExecute(); });
    acCargue->setExecuteHandler([this](Action&) { acCargueExecute(); });
    acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Glosas")); });
}

// ---------------------------------------------------------------- creation and loading

void TfrmClaimObjectionsView::setIniParams()
{
    setGridParams(tvDatos);
    FArchivos->setVisible(false);
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
    if (dm && dm->ilImages) {
        tbGlosas->setImages(dm->ilImages);
        GridColumn* anexo = tvDatos->columnByName(QStringLiteral("tvDatosNroAnexos"));
        anexo->Images = dm->ilImages;
        anexo->ImageItems.Clear();
        anexo->ImageItems.Add(QStringLiteral("Adjunto"), QStringLiteral("1"), dm->getImageIndex(QStringLiteral("AttachS")));
    }
    setFocusCtl(tvDatos);
}

void TfrmClaimObjectionsView::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmClaimObjections(this);
    FFormFind = std::make_unique<SearchDialogBinding>(kClaimObjectionsLibrary, QStringLiteral("TfrmClaimObjectionsFind"));
    FArchivos->setDataSet(dmLocal->tbArchivo);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir las glosas."));
    AddMenu(tbGlosas);
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    doUpdateForm(AParams);
}

void TfrmClaimObjectionsView::VerificarPermisos()
{
    applyOptionGates(*acManager, *dmData(), kClaimObjectionsLibrary,
                     {{QStringLiteral("MOD"), {QStringLiteral("acNuevo")}},
                      {QStringLiteral("ANL"), {QStringLiteral("acAnular")}},
                      {QStringLiteral("CRG"), {QStringLiteral("acCargue")}},
                      {QStringLiteral("CON"), {QStringLiteral("acCerrarGls")}},
                      {QStringLiteral("ABR"), {QStringLiteral("acAbrirGls")}},
                      {QStringLiteral("MSV"), {QStringLiteral("acDetalleMsv")}}});
}

void TfrmClaimObjectionsView::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    DocumentList::Reload reload(*tvDatos, *dsDatos, *dmLocal->tbDatos, *acManager);
    // The list starts on its first row.
    reload.afterwards = [this] {
        if (tvDatos->recordCount() > 0)
            tvDatos->focusRecNo(1);
    };
    dmLocal->getGlosas();
}

void TfrmClaimObjectionsView::reload()
{
    StringList none;
    doUpdateForm(none);
}

// ---------------------------------------------------------------- values

QString TfrmClaimObjectionsView::row(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbDatos, AField) : QString();
}

qint64 TfrmClaimObjectionsView::rowId(const QString& AField) const
{
    return row(AField).toLongLong();
}

bool TfrmClaimObjectionsView::oneRow() const
{
    return GridHaveRecords(tvDatos);
}

bool TfrmClaimObjectionsView::aRow() const
{
    return GridHaveRecords(tvDatos, true);
}

// ---------------------------------------------------------------- actions

void TfrmClaimObjectionsView::acBuscarExecute()
{
    FFormFind->run(*this, dmLocal->tbParams, [this] { reload(); });
}

void TfrmClaimObjectionsView::acNuevoExecute(int AOperacion)
{
    const bool hay = dmLocal->tbDatos->Active() && !dmLocal->tbDatos->IsEmpty();
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("GlosaId=%1").arg(AOperacion == 0 || !hay ? 0 : rowId(QStringLiteral("GlosaId"))));
    // A new objection starts in the filing of the focused row.
    params.add(QStringLiteral("RadicaId=%1").arg(hay ? rowId(QStringLiteral("RadicaId")) : 0));
    FormHelpers::showModalForm(*this, kClaimObjectionsLibrary, QStringLiteral("TfrmClaimObjectionsEdit"), params,
                               [this](StringList& r) { GlosaEditFinish(this, r); });
}

void TfrmClaimObjectionsView::GlosaEditFinish(QObject*, StringList& Results)
{
    if (Results.count() == 0)
        return;
    UpdateRecordEdit(dmLocal->tbDatos, Results, QStringLiteral("Glosa"), rcNone);
    acManager->updateNow();
}

void TfrmClaimObjectionsView::acDetalleExecute()
{
    StringList params;
    params.add(QStringLiteral("GlosaId=%1").arg(rowId(QStringLiteral("GlosaId"))));
    QPointer<TfrmClaimObjectionsView> self(this);
    OpenNewForm(kClaimObjectionsLibrary, QStringLiteral("TfrmClaimObjectionsGlos"), &params,
                [self](QObject* s, StringList& r) {
                    if (self)
                        self->GlosaEditFinish(s, r);
                },
                true);
}

void TfrmClaimObjectionsView::seleccion(const QString& AEstado, const QString& AMessage)
{
    // The dataset is rebuilt for every action: one integer GlosaId per selected row, in
    // the order the rows were selected.
    auto* glosas = new SelectionDataset(QStringLiteral("tbGlosas"), {TFieldDef(QStringLiteral("GlosaId"), ftInteger)}, this);
    FSeleccion.reset(glosas);
    glosas->fill(*tvDatos, SelectionDataset::Order::Selected, [&](const GridRecord& r) {
        if (r.Values(QStringLiteral("Estado")).toString() != AEstado)
            throw AppError(AMessage);
    });
}

void TfrmClaimObjectionsView::acCerrarGlsExecute()
{
    seleccion(QStringLiteral("AC"), kCerrarEstado);
    StringList params;
    params.addObject(QStringLiteral("Glosas"), FSeleccion.get());
    FormHelpers::showModalForm(*this, kClaimObjectionsLibrary, QStringLiteral("TfrmClaimObjectionsCGls"), params,
                               [this](StringList& r) { CerrarGlosaFinish(this, r); });
}

void TfrmClaimObjectionsView::acDetalleMsvExecute()
{
    seleccion(QStringLiteral("AC"), kMasivoEstado);
    StringList params;
    params.addObject(QStringLiteral("Glosas"), FSeleccion.get());
    params.add(QStringLiteral("Operacion=0"));
    FormHelpers::showModalForm(*this, kClaimObjectionsLibrary, QStringLiteral("TfrmClaimObjectionsMsv"), params,
                               [this](StringList& r) { CerrarGlosaFinish(this, r); });
}

void TfrmClaimObjectionsView::acAbrirGlsExecute()
{
    seleccion(QStringLiteral("CE"), kAbrirEstado);
    const QString pregunta = QStringLiteral("Se seleccionarón  ") + QString::number(FSeleccion->RecordCount()) +
                             QStringLiteral(" glosas") + QStringLiteral("Confirma que desea abrirlas?");
    if (MessageService::instance().messageDlg(pregunta, mtConfirmation, mbYesNo) != mrYes)
        return;
    tvDatos->BeginUpdate();
    struct Finally {
        GridView* grid;
        ~Finally() { grid->EndUpdate(); }
    } finally{tvDatos};
    dmLocal->AbrirGlosas(*FSeleccion);
    acManager->updateNow();
}

void TfrmClaimObjectionsView::CerrarGlosaFinish(QObject*, StringList& Results)
{
    if (Results.count() == 0)
        return;
    dmLocal->aplicarGlosas(getClientDataSet(Results, QStringLiteral("Glosas")));
    tvDatos->refresh();
    acManager->updateNow();
}

void TfrmClaimObjectionsView::acCargueExecute()
{
    QPointer<TfrmClaimObjectionsView> self(this);
    OpenNewForm(kClaimObjectionsLibrary, QStringLiteral("TfrmClaimObjectionsCarg"), nullptr,
                [self](QObject* s, StringList& r) {
                    if (self)
                        self->GlosasCargueFinish(s, r);
                },
                true);
}

void TfrmClaimObjectionsView::GlosasCargueFinish(QObject*, StringList& Results)
{
    if (Results.count() == 0)
        return;
    TClientDataSet* rows = getClientDataSet(Results, QStringLiteral("Glosas"));
    if (!rows || !rows->Active() || rows->IsEmpty())
        return;
    TClientDataSet* list = dmLocal->tbDatos;
    tvDatos->BeginUpdate();
    {
        struct Finally {
            GridView* grid;
            ~Finally() { grid->EndUpdate(); }
        } finally{tvDatos};
        if (!list->Active())
            CreateFromDataSet(rows, list);
        for (rows->First(); !rows->Eof(); rows->Next())
            UpdateRecordCDS(rows, list, rcAdd);
    }
    acManager->updateNow();
}

// ---------------------------------------------------------------- double click, vouchers

void TfrmClaimObjectionsView::tvDatosCellDblClick(GridColumn* AColumn)
{
    const QString name = AColumn ? AColumn->objectName() : QString();
    if (name == QLatin1String("tvDatosNroAnexos")) {
        MostrarAdjuntos();
        return;
    }
    acDetalle->update();
    if (acDetalle->isEnabled())
        acDetalle->execute();
    if (name == QLatin1String("tvDatosNroDocControl"))
        abrirComprobante(QStringLiteral("TipoDocGls"), QStringLiteral("DocumentoGls"));
    else if (name == QLatin1String("tvDatosNroDocCierre"))
        abrirComprobante(QStringLiteral("TipoDocGlsC"), QStringLiteral("DocumentoGlsC"));
}

void TfrmClaimObjectionsView::abrirComprobante(const QString& ATipoField, const QString& ADocField)
{
    const qint64 documento = rowId(ADocField);
    // A row without that voucher has nothing to open.
    if (documento <= 0)
        return;
    StringList params;
    params.add(QStringLiteral("TipoDocId=") + row(ATipoField));
    params.add(QStringLiteral("Documento=%1").arg(documento));
    OpenNewForm(kVouchersLibrary, QStringLiteral("TfrmAccountingVouchersDocm"), &params, nullptr, true);
}

// ---------------------------------------------------------------- attachments

void TfrmClaimObjectionsView::MostrarAdjuntos()
{
    FArchivos->tArchivo->cancel();
    struct Finally {
        AttachmentCards* cards;
        // The page shows even when the call failed.
        ~Finally() { cards->showCards(); }
    } finally{FArchivos};
    dmLocal->getAdjuntosGlosa(rowId(QStringLiteral("GlosaId")));
}

void TfrmClaimObjectionsView::acAdjuntarExecute()
{
    if (!oneRow())
        return;
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Archivo"), QString(),
                                                                    QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (path.isEmpty())
        return;
    dmLocal->GuardarAnexoGlosa(rowId(QStringLiteral("GlosaId")), path);
    TClientDataSet* list = dmLocal->tbDatos;
    if (TField* anexos = list->FindField(QStringLiteral("NroAnexos"))) {
        list->Edit();
        anexos->SetAsInteger(1);
        list->Post();
    }
    tvDatos->refresh();
    MostrarAdjuntos();
}

QUORLA_REGISTER_FORM(TfrmClaimObjectionsView);
