#include "health/diagnosticresults/frmDiagnosticResultsViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "health/diagnosticresults/ListStyles.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>
#include <QSet>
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
    {"tvDatosIngresoId", "IngresoId", "Ingreso"},
    {"tvDatosNovedadId", "NovedadId", "Novedad"},
    {"tvDatosItemId", "ItemId", ""},
    {"tvDatosFechaNov", "FechaNov", "Fecha Solicitud"},
    {"tvDatosCodigoProd", "CodigoProd", "Procedimiento"},
    {"tvDatosNombreProd", "NombreProd", "Nombre del Procedimiento"},
    {"tvDatosNombreTSer", "NombreTSer", "Servicio"},
    {"tvDatosCantidad", "Cantidad", "Cant."},
    {"tvDatosNumeroNit", "NumeroNit", "Historia"},
    {"tvDatosNombreBen", "NombreBen", "Nombre del Tercero"},
    {"tvDatosSexoMF", "SexoMF", "Genero"},
    {"tvDatosFechaNac", "FechaNac", "Nacimiento"},
    {"tvDatosReferencia", "Referencia", "Referencia"},
    {"tvDatosMuestraId", "MuestraId", "Muestra"},
    {"tvDatosEstadoLab", "EstadoLab", "Estado Muestra"},
    {"tvDatosFechaSig", "FechaSig", "Fecha Muestra"},
    {"tvDatosObservacion", "Observacion", "Observación"},
    {"tvDatosEdadMin", "EdadMin", "Edad"},
    {"tvDatosEmbarazada", "Embarazada", "Embar"},
    {"tvDatosCodigoSede", "CodigoSede", "Sede"},
    {"tvDatosEstado", "Estado", "Estado"},
    {"tvDatosNombreUsr", "NombreUsr", "Capturado Por"},
    {"tvDatosFechaCapt", "FechaCapt", "Fecha Captura"},
    {"tvDatosCodigoFdo", "CodigoFdo", "Entidad"},
    {"tvDatosNombreFdo", "NombreFdo", "Nombre Entidad"},
};

struct Items {
    const char* column;
    QList<std::pair<const char*, const char*>> items;  // value, description
};

const QString kSinFormulario = QStringLiteral(
    "No es posible diligenciar el registro. No se encontró un formulario asociado al procedimiento seleccionado");

// A whole number typed as a sample number ("0001234" is 1234); false for anything else.
bool muestraEntera(const QString& AText, qint64& AValue)
{
    bool ok = false;
    const QString t = AText.trimmed();
    AValue = t.toLongLong(&ok);
    return ok && !t.isEmpty() && !t.startsWith(QLatin1Char('+')) && !t.startsWith(QLatin1Char('-'));
}

} // namespace

TfrmDiagnosticResultsView::TfrmDiagnosticResultsView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmDiagnosticResultsView"));
    setCaption(QStringLiteral("Ayudas Diagnósticas"));
    buildComponents();
}

TfrmDiagnosticResultsView::~TfrmDiagnosticResultsView()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmDiagnosticResultsView::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      QLatin1String(image));
    };
    acBuscar = action("acBuscar", "Buscar", "find");
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acEditar = action("acEditar", "Ver / Capturar Resultado(s)", "edit");
    acEditar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acImprimir = action("acImprimir", "Imprimir", "print");
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acBucarMuestra = action("acBucarMuestra", "Buscar Muestra", "");
    acBucarMuestra->setShortcut(QKeySequence(Qt::Key_F8));
    acImprimirEtq = action("acImprimirEtq", "Imprimir Etiquetas", "");
    acImprimirEtq->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    acTomarMuestra = action("acTomarMuestra", "Tomar Muestra", "");
    acTomarMuestra->setShortcut(QKeySequence(Qt::Key_F6));
    acRecibirMuestra = action("acRecibirMuestra", "Recibir Muestra", "");
    acRecibirMuestra->setShortcut(QKeySequence(Qt::Key_F7));
    acMuestra = action("acMuestra", "Asignar Muestra", "");
    acExcel = action("acExcel", "Copiar a Excel", "excel");
    acHojaTrab = action("acHojaTrab", "Imprimir Hoja de Trabajo", "");
    acDescargar = action("acDescargar", "Descargar Resultados (pdf)", "");

    tbAyudas = new ToolBar(this, QStringLiteral("tbAyudas"));
    tbAyudas->setWindowTitle(QStringLiteral("Ayudas Diagnósticas"));
    const auto button = [this](QAction* a) { return DocumentList::addButton(*tbAyudas, a); };
    const auto menu = [this](QMenu*& m, const char* name, const char* caption, const char* image) {
        m = new QMenu(QString::fromUtf8(caption), this);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QStringLiteral("ac") + QLatin1String(name).mid(2));
        m->menuAction()->setProperty("imageName", QLatin1String(image));
        if (QToolButton* b = tbAyudas->addActionButton(m->menuAction())) {
            b->setObjectName(QStringLiteral("bt") + QLatin1String(name).mid(2));
            b->setPopupMode(QToolButton::InstantPopup);
        }
    };
    button(acBuscar);
    tbAyudas->addSeparator();
    button(acEditar);
    tbAyudas->addSeparator();
    button(acImprimir);
    menu(mnMuestra, "mnMuestra", "Muestra", "value");
    mnMuestra->addAction(acBucarMuestra);
    mnMuestra->addAction(acImprimirEtq);
    mnMuestra->addSeparator();
    mnMuestra->addAction(acTomarMuestra);
    mnMuestra->addAction(acRecibirMuestra);
    mnMuestra->addSeparator();
    mnMuestra->addAction(acMuestra);
    tbAyudas->addSeparator();
    menu(mnHerramientas, "mnHerramientas", "Herramientas", "tools");
    mnHerramientas->addAction(acExcel);
    mnHerramientas->addAction(acHojaTrab);
    mnHerramientas->addAction(acDescargar);
    mnHerramientas->addSeparator();
    mnInterfaces = mnHerramientas->addMenu(QStringLiteral("Interfaces Laboratorio"));
    mnInterfaces->setObjectName(QStringLiteral("mnInterfaces"));
    layout->addWidget(tbAyudas);
    buildGrid();
    layout->addWidget(tvDatos, 1);
    buildRules();
}

void TfrmDiagnosticResultsView::buildGrid()
{
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const ListColumn& c : kColumns)
        tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
    const auto col = [this](const char* name) { return tvDatos->columnByName(QLatin1String(name)); };
    col("tvDatosNovedadId")->setVisible(false);
    col("tvDatosItemId")->setVisible(false);
    for (const char* fecha : {"tvDatosFechaNov", "tvDatosFechaSig", "tvDatosFechaCapt"})
        col(fecha)->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    col("tvDatosCantidad")->DisplayFormat = QStringLiteral("0");
    const Items items[] = {
        {"tvDatosSexoMF", {{"M", "Masculino"}, {"F", "Femenino"}}},
        {"tvDatosEstadoLab", {{"TM", "Tomada"}, {"RC", "Recibida"}}},
        {"tvDatosEmbarazada", {{"S", "SI"}}},
        {"tvDatosEstado", {{"AC", "Pendiente"}, {"CE", "Capturado"}, {"SU", "En Revisión"}}},
    };
    for (const Items& i : items) {
        GridColumn* c = col(i.column);
        c->Kind = GridCellKind::ImageCombo;
        for (const auto& [value, text] : i.items)
            c->ImageItems.Add(QString::fromUtf8(text), QLatin1String(value));
    }
    col("tvDatosNombreProd")->FooterSummary = GridSummary{SummaryKind::Count, QStringLiteral("0 Solicitud(es)")};
    tvDatos->setMultiSelect(true);
    tvDatos->setFooterVisible(true);
    DiagnosticLists::colourByState(*tvDatos, *this);
    tvDatos->OnCellDblClick = [this](GridColumn*) {
        acEditar->update();
        if (acEditar->isEnabled())
            acEditar->execute();
    };
}

void TfrmDiagnosticResultsView::buildRules()
{
    const auto rule = DocumentList::enableWhen;
    for (Action* a : {acBuscar, acBucarMuestra, acExcel, acHojaTrab, acDescargar})
        rule(a, [] { return true; });
    for (Action* a : {acEditar, acImprimir, acImprimirEtq, acTomarMuestra, acRecibirMuestra})
        rule(a, [this] { return oneRow(); });
    rule(acMuestra, [this] { return aRow(); });

    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    acEditar->setExecuteHandler([this](Action&) { acEditarExecute(); });
    acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
    acBucarMuestra->setExecuteHandler([this](Action&) { acBucarMuestraExecute(); });
    acImprimirEtq->setExecuteHandler([this](Action&) { acImprimirEtqExecute(); });
    acTomarMuestra->setExecuteHandler([this](Action&) { acTomarMuestraExecute(false); });
    acRecibirMuestra->setExecuteHandler([this](Action&) { acTomarMuestraExecute(true); });
    acMuestra->setExecuteHandler([this](Action&) { acMuestraExecute(); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("AyudasDiagnosticas")); });
    acHojaTrab->setExecuteHandler([this](Action&) { acHojaTrabExecute(); });
    acDescargar->setExecuteHandler([this](Action&) { acDescargarExecute(); });
}

// ---------------------------------------------------------------- creation and loading

void TfrmDiagnosticResultsView::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir las ayudas diagnósticas."));
    FormHelpers::setActionImages(dm, *acManager, {mnMuestra->menuAction(), mnHerramientas->menuAction()});
    if (dm->ilImages)
        tbAyudas->setImages(dm->ilImages);
    AddMenu(tbAyudas);
    dmLocal = new TdmDiagnosticResults(this);
    dmLocal->setConexion(*dm);
    FFormFind = std::make_unique<SearchDialogBinding>(kDiagnosticResultsLibrary, QStringLiteral("TfrmDiagnosticResultsFind"));
    VerificarPermisos();
    setFocusCtl(tvDatos);
    cargarEquipos();
    doUpdateForm(AParams);
}

void TfrmDiagnosticResultsView::VerificarPermisos()
{
    applyOptionGates(*acManager, *dmData(), kDiagnosticResultsLibrary,
                     {{QStringLiteral("MOD"), {QStringLiteral("acEditar")}},
                      {QStringLiteral("MUE"), {QStringLiteral("acMuestra")}},
                      {QStringLiteral("TMS"), {QStringLiteral("acTomarMuestra"), QStringLiteral("acRecibirMuestra")}}});
}

void TfrmDiagnosticResultsView::cargarEquipos()
{
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEquiposLab"), QStringLiteral("THospital"));
        call->getDataSet(dmLocal->tbEquipo, nullptr, QStringLiteral("result"), true);
    }
    mnInterfaces->clear();
    TClientDataSet* eq = dmLocal->tbEquipo;
    if (!eq->Active())
        return;
    for (eq->First(); !eq->Eof(); eq->Next()) {
        const qint64 id = FormHelpers::fieldLargeInt(eq, QStringLiteral("EquipoId"));
        QAction* a = mnInterfaces->addAction(FormHelpers::fieldText(eq, QStringLiteral("NombreLab")));
        a->setObjectName(QStringLiteral("acEquipo%1").arg(id));
        a->setData(id);
        QPointer<TfrmDiagnosticResultsView> self(this);
        connect(a, &QAction::triggered, this, [self, id] {
            if (self)
                guarded([&] { self->abrirInterface(id); });
        });
    }
    eq->First();
}

void TfrmDiagnosticResultsView::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    DocumentList::Reload reload(*tvDatos, *dsDatos, *dmLocal->tbDatos, *acManager);
    reload.afterwards = [this] {
        if (tvDatos->recordCount() > 0)
            tvDatos->focusRecNo(1);
    };
    // The server's order is kept.
    if (dmLocal->tbDatos->Active())
        dmLocal->tbDatos->SetIndexFieldNames(QString());
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAyudasDiagnosticas"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
    // A reply without rows lists none, never the rows of the search before.
    takeReplyTable(call.client(), dmLocal->tbDatos, dmLocal->tbIngresoFld);
}

void TfrmDiagnosticResultsView::reload()
{
    StringList none;
    doUpdateForm(none);
}

// ---------------------------------------------------------------- values

QString TfrmDiagnosticResultsView::row(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbDatos, AField) : QString();
}

qint64 TfrmDiagnosticResultsView::rowId(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldLargeInt(dmLocal->tbDatos, AField) : 0;
}

bool TfrmDiagnosticResultsView::oneRow() const
{
    return GridHaveRecords(tvDatos);
}

bool TfrmDiagnosticResultsView::aRow() const
{
    return GridHaveRecords(tvDatos, true);
}

void TfrmDiagnosticResultsView::filtro(const QList<std::pair<QString, QVariant>>& AValues)
{
    TClientDataSet* p = dmLocal->tbParams;
    p->EmptyDataSet();
    p->Append();
    for (const auto& [name, value] : AValues)
        p->FieldByName(name)->SetValue(value);
    p->Post();
}

void TfrmDiagnosticResultsView::copiarFila(TClientDataSet* AReply)
{
    if (!AReply || !AReply->Active() || AReply->IsEmpty())
        return;
    AReply->First();
    UpdateRecordCDS(AReply, dmLocal->tbDatos, rcMod);
    tvDatos->refresh();
}

// ---------------------------------------------------------------- actions

void TfrmDiagnosticResultsView::acBuscarExecute()
{
    FFormFind->run(*this, dmLocal->tbParams, [this] { reload(); });
}

void TfrmDiagnosticResultsView::acEditarExecute()
{
    const qint64 ingreso = rowId(QStringLiteral("IngresoId"));
    const qint64 novedad = rowId(QStringLiteral("NovedadId"));
    const qint64 item = rowId(QStringLiteral("ItemId"));
    const qint64 producto = rowId(QStringLiteral("ProductoId"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFormItemRegistroNov"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), int64_t(ingreso));
        call->AddParam(QStringLiteral("NovedadId"), int64_t(novedad));
        call->AddParam(QStringLiteral("ItemId"), int64_t(item));
        // Without its row the request has no form: never the form of the request asked before.
        takeReplyTable(call.client(), dmLocal->tbTrabajo);
    }
    TClientDataSet* t = dmLocal->tbTrabajo;
    const qint64 novedadDet = FormHelpers::fieldLargeInt(t, QStringLiteral("NovedadDet"));
    const QString formId = FormHelpers::fieldText(t, QStringLiteral("FormId"));
    const QString bpl = FormHelpers::fieldText(t, QStringLiteral("bplFile"));
    const QString clase = FormHelpers::fieldText(t, QStringLiteral("ClassForm"));
    StringList params;
    params.add(QStringLiteral("IngresoId=%1").arg(ingreso));
    params.add(QStringLiteral("NovedadId=%1").arg(novedadDet));
    params.add(QStringLiteral("Operacion=%1").arg(novedadDet != 0 ? 1 : 0));
    params.add(QStringLiteral("FormId=") + formId);
    params.add(QStringLiteral("NovedadIn=%1").arg(novedad));
    params.add(QStringLiteral("ItemId=%1").arg(item));
    params.add(QStringLiteral("ProductoId=%1").arg(producto));
    if (clase.isEmpty())
        throw AppError(kSinFormulario);
    QPointer<TfrmDiagnosticResultsView> self(this);
    OpenNewForm(bpl, clase, &params,
                [self](QObject* s, StringList& r) {
                    if (self)
                        self->CapturaFinish(s, r);
                },
                true);
}

void TfrmDiagnosticResultsView::CapturaFinish(QObject*, StringList& Results)
{
    if (Results.count() == 0 || !dmLocal->tbDatos->Active() || dmLocal->tbDatos->IsEmpty())
        return;
    // The capture has saved its result: the request is read again once the capture form has
    // closed, so a read that fails is shown without holding the saved result open to be
    // saved a second time.
    const qint64 ingreso = rowId(QStringLiteral("IngresoId"));
    const qint64 novedad = rowId(QStringLiteral("NovedadId"));
    const qint64 item = rowId(QStringLiteral("ItemId"));
    postDeferred([this, ingreso, novedad, item] {
        filtro({{QStringLiteral("IngresoId"), ingreso}, {QStringLiteral("NovedadId"), novedad}, {QStringLiteral("ItemId"), item}});
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAyudasDiagnosticas"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
            takeReplyTable(call.client(), dmLocal->tbTrabajo);
        }
        copiarFila(dmLocal->tbTrabajo);
        acManager->updateNow();
    });
}

void TfrmDiagnosticResultsView::acImprimirExecute()
{
    StringList params;
    params.add(QStringLiteral("IngresoId=%1").arg(rowId(QStringLiteral("IngresoId"))));
    params.add(QStringLiteral("NovedadId=%1").arg(rowId(QStringLiteral("NovedadDet"))));
    params.addObject(QStringLiteral("Ingreso"), dmLocal->tbDatos);
    FormHelpers::showModalForm(*this, kDiagnosticResultsLibrary, QStringLiteral("TfrmDiagnosticResultsIRst"), params);
}

void TfrmDiagnosticResultsView::acBucarMuestraExecute()
{
    QString muestra = FMuestraId;
    MessageService::instance().inputQuery(QStringLiteral("Muestra"), QStringLiteral("Muestra:"), muestra);
    FMuestraId = muestra;
    qint64 numero = 0;
    if (!muestraEntera(muestra, numero))
        return;
    filtro({{QStringLiteral("MuestraId"), QString::number(numero)}});
    reload();
}

void TfrmDiagnosticResultsView::acImprimirEtqExecute()
{
    StringList params;
    params.add(QStringLiteral("MuestraId=") + row(QStringLiteral("MuestraId")));
    FormHelpers::showModalForm(*this, kDiagnosticResultsLibrary, QStringLiteral("TfrmDiagnosticResultsILab"), params);
}

void TfrmDiagnosticResultsView::acTomarMuestraExecute(bool ARecibir)
{
    {
        TTCPClientCall call(*dmLocal->svrCont,
                            ARecibir ? QStringLiteral("recibirMuestraAyudaDx") : QStringLiteral("tomarMuestraAyudaDx"),
                            QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), int64_t(rowId(QStringLiteral("IngresoId"))));
        call->AddParam(QStringLiteral("NovedadId"), int64_t(rowId(QStringLiteral("NovedadId"))));
        call->AddParam(QStringLiteral("ItemId"), int64_t(rowId(QStringLiteral("ItemId"))));
        // A reply without the row leaves the request as it was, not with the row of an earlier call.
        takeReplyTable(call.client(), dmLocal->tbTrabajo);
    }
    copiarFila(dmLocal->tbTrabajo);
}

void TfrmDiagnosticResultsView::acMuestraExecute()
{
    QString muestra;
    if (!MessageService::instance().inputQuery(QStringLiteral("Muestra"), QStringLiteral("Muestra:"), muestra) ||
        muestra.isEmpty())
        return;
    auto* registros = new SelectionDataset(QStringLiteral("tbRegistros"),
                                           {TFieldDef(QStringLiteral("IngresoId"), ftInteger),
                                            TFieldDef(QStringLiteral("NovedadId"), ftInteger),
                                            TFieldDef(QStringLiteral("ItemId"), ftInteger)},
                                           this);
    FSeleccion.reset(registros);
    registros->fill(*tvDatos, SelectionDataset::Order::Selected);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarMuestra"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registros"), static_cast<TClientDataSet*>(registros));
        call->AddParam(QStringLiteral("Muestra"), muestra);
        call->ExecuteUpdate();
    }
    // Only after the server took it: the rows of the same three keys show the number.
    TClientDataSet* list = dmLocal->tbDatos;
    const int at = list->RecNo();
    tvDatos->BeginUpdate();
    {
        struct Finally {
            GridView* grid;
            ~Finally() { grid->EndUpdate(); }
        } finally{tvDatos};
        const QString keys = QStringLiteral("IngresoId;NovedadId;ItemId");
        for (registros->First(); !registros->Eof(); registros->Next()) {
            const QVariantList values{qlonglong(registros->FieldByName(QStringLiteral("IngresoId"))->AsLargeInt()),
                                      qlonglong(registros->FieldByName(QStringLiteral("NovedadId"))->AsLargeInt()),
                                      qlonglong(registros->FieldByName(QStringLiteral("ItemId"))->AsLargeInt())};
            if (!list->Locate(keys, values))
                continue;
            list->Edit();
            list->FieldByName(QStringLiteral("MuestraId"))->SetAsString(muestra);
            list->Post();
        }
        if (at > 0)
            list->SetRecNo(at);
    }
    tvDatos->refresh();
}

void TfrmDiagnosticResultsView::acHojaTrabExecute()
{
    OpenNewForm(kDiagnosticResultsLibrary, QStringLiteral("TfrmDiagnosticResultsHTra"), nullptr, nullptr, true);
}

void TfrmDiagnosticResultsView::acDescargarExecute()
{
    FIngresos = std::make_unique<TClientDataSet>(QStringLiteral("tbIngresos"));
    FIngresos->FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
    FIngresos->CreateDataSet();
    QSet<qint64> vistos;
    const std::vector<int> filas = tvDatos->filteredRecNos();
    TClientDataSet* list = dmLocal->tbDatos;
    const int at = list->RecNo();
    for (int recNo : filas) {
        list->SetRecNo(recNo);
        const qint64 ingreso = FormHelpers::fieldLargeInt(list, QStringLiteral("IngresoId"));
        if (vistos.contains(ingreso))
            continue;
        vistos.insert(ingreso);
        FIngresos->Append();
        FIngresos->FieldByName(QStringLiteral("IngresoId"))->SetAsLargeInt(ingreso);
        FIngresos->Post();
    }
    if (at > 0)
        list->SetRecNo(at);
    StringList params;
    params.add(QStringLiteral("Registros=%1").arg(filas.size()));
    params.addObject(QStringLiteral("Ingresos"), FIngresos.get());
    FormHelpers::showModalForm(*this, kDiagnosticResultsLibrary, QStringLiteral("TfrmDiagnosticResultsIRst"), params);
}

void TfrmDiagnosticResultsView::abrirInterface(qint64 AEquipoId)
{
    TClientDataSet* eq = dmLocal->tbEquipo;
    if (!eq->Active() || !eq->Locate(QStringLiteral("EquipoId"), AEquipoId))
        return;
    const QString codigo = FormHelpers::fieldText(eq, QStringLiteral("CodigoLab"));
    StringList params;
    params.add(QStringLiteral("EquipoLab=") + codigo);
    OpenNewForm(kDiagnosticResultsLibrary, QStringLiteral("TfrmDiagnosticResults") + codigo, &params, nullptr, true);
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsView);
