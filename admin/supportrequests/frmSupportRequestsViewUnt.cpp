// "PQRSF": the help desk's board. It lists the site's requests (on this installation's
// server, or on the central support server for a customer site), opens their editor,
// detail, work plan, rating and stage dialogs, runs the work log and the highlight mark,
// and checks every five seconds, off the main thread, for new or escalated requests.
#include "admin/supportrequests/SupportBoardRules.h"
#include "admin/supportrequests/SupportSessionUnt.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QFutureWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace {
namespace board {

const QString kFecha = QStringLiteral("dd/mm/yyyy hh:nn");
const QString kNueva = QStringLiteral("SolicitudNueva");
const QString kAvanceCliente = QStringLiteral("AvanceCliente");

// The columns only support staff see, and those a customer site does not.
const QStringList kStaffColumns{"Tiempo", "NombreEmprEj", "FechaCom", "CausaFallo", "FechaNov"};
const QStringList kSiteHiddenColumns{"Proyecto", "FechaEsc", "NombreEmpr", "Tiempo"};

CellStyle* boardStyle(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn* AColumn);

const CatalogListSpec kView{
    .formClass = "TfrmSupportRequestsView",
    .caption = "PQRSF",
    .editorClass = "TfrmSupportRequestsEdit",
    .contextStrings = {"LicenciaId"},
    .list = {.method = "getSolicitudes",
             .params = {{"LicenciaId", ctx("LicenciaId")}, {"Params", dataset("tbParams")}},
             .target = "tbSolicitudes",
             .sides = {{"TipoSol", "tbTipoSol"}},
             .fieldsTemplate = "tbSolicitudFld"},
    .columns = {{.field = "TicketId", .caption = "Ticket", .width = 60, .align = Qt::AlignRight},
                {.field = "Destacado", .width = 24,
                 .imageMap = {{"0", "favs"}, {"1", "tick"}, {"2", "key"}, {"3", "unlock"}, {"4", "verify"}}},
                {.field = "FechaIng", .caption = "Fecha Captura", .format = kFecha},
                {.field = "FechaEsc", .caption = "F. Escalado", .format = kFecha},
                {.field = "Asunto", .caption = "Asunto", .width = 260},
                {.field = "Proyecto", .caption = "Proyecto"},
                {.field = "TipoSolId", .caption = "Tipo PQRSF",
                 .names = {.dataset = "tbTipoSol", .keyField = "TipoSolId", .nameField = "NombreCorto"}},
                {.field = "CausaFallo", .caption = "Causa Fallo",
                 .valueMap = {{"1", "Calidad de validación"}, {"2", "Calidad de Pruebas"}, {"3", "Calidad de Desarrollo "},
                              {"4", "Código sin Revisión"}, {"99", "Causa no Determinada"}}},
                {.field = "Prioridad", .caption = "Prio", .width = 40, .align = Qt::AlignCenter},
                {.field = "FechaCom", .caption = "Compromiso", .format = "dd/mm/yyyy"},
                {.field = "Tiempo", .caption = "Tiempo", .format = "0.00;(0.00);#"},
                {.field = "CodigoUsr", .caption = "Solictado por", .hidden = true},
                {.field = "NombreUsr", .caption = "Solicitado Por", .width = 160},
                {.field = "NombreEje", .caption = "Atendida por", .width = 160},
                {.field = "FechaRsp", .caption = "Ultima Asignación", .format = kFecha},
                {.field = "Avance", .caption = "Ultimo Avance", .width = 220},
                {.field = "FechaNov", .caption = "Fecha Avance", .format = "dd/mm/yyyy hh:mm"},
                {.field = "EmpresaId", .caption = "Empresa", .hidden = true},
                {.field = "NombreEmpr", .caption = "Nombre de la Empresa / Cliente", .width = 200},
                {.field = "LicenciaNro", .caption = "Licencia"},
                {.field = "NombreEmprEj", .caption = "Nombre Distribuidor", .width = 160},
                {.field = "Estado", .caption = "Estado",
                 .names = {.dataset = "tbEstado", .keyField = "Estado", .nameField = "NombreEst"}},
                {.field = "NombreEstd", .caption = "Etapa Actual"},
                {.field = "Bitacora", .caption = "Bitacora", .hidden = true},
                {.field = "FechaAsg", .caption = "Fecha Asignado", .format = kFecha},
                {.field = "FechaCie", .caption = "Fecha Cierre", .format = kFecha},
                {.field = "Visado", .caption = "Visado"}},
    .editorParams = {opLine(), rowLine("TicketId", "TicketId", "0"), ctxLine("LicenciaId")},
    .keyFields = {"TicketId"},
    .resultName = "Solicitud",
    // Without "CLA" the rating does nothing.
    .gates = {{.rule = fixedRule(kSupportRequestsLibrary, "CLA"), .withheld = ActionSet(0, {"acCalificar"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .editCaption = "Editar",
    .addMenu = true,
    .excelName = "Solicitudes",
    .details = {{.name = "acAvances", .caption = "Avances", .formClass = "TfrmSupportRequestsSolc",
                 .params = {rowLine("TicketId", "TicketId", "0"), ctxLine("LicenciaId")}, .sameForm = true,
                 .image = "note"},
                // Enter goes to "Avances"; the work plan is the button's.
                {.name = "acPlan", .caption = "Plan de Trabajo", .formClass = "TfrmSupportRequestsPlan",
                 .params = {rowLine("TicketId", "TicketId", "0"), ctxLine("LicenciaId")}, .sameForm = true,
                 .shortcut = QKeySequence(), .image = "list"}},
    .style = boardStyle,
    .dataModule = makeSupportRequestsData,
};

class TfrmSupportRequestsView : public CatalogListForm {
public:
    explicit TfrmSupportRequestsView(QObject* AOwner = nullptr)
        : CatalogListForm(kView, AOwner), FFormFind(kSupportRequestsLibrary, QStringLiteral("TfrmSupportRequestsFind"))
    {
        static std::atomic<int> boards{0};
        FBoardNo = ++boards;
        tActualizar = Clock::createTimer(this, 5000);
        tActualizar->setObjectName(QStringLiteral("tActualizar"));
        connect(tActualizar, &ClockTimer::timeout, this, [this] { tActualizarTimer(); });
        connect(&FWatcher, &QFutureWatcher<int>::finished, this, [this] { VerificarNuevasFin(FWatcher.result()); });
    }

    ~TfrmSupportRequestsView() override
    {
        // A check still asking is cut short; its answer goes nowhere.
        FClosing = true;
        tActualizar->stop();
        FWatcher.disconnect(this);
        if (FChecking.load() && svrUpdate)
            svrUpdate->Abort();
        FWatcher.waitForFinished();
        if (svrUpdate)
            svrUpdate->CloseConexion(true);
    }

    TdmSupportRequests* data() const { return static_cast<TdmSupportRequests*>(dmLocal); }

    void doUpdateForm(StringList& AParams) override
    {
        tActualizar->stop();
        FLoading = true;
        const FormHelpers::ScopeExit restart([this] {
            FLoading = false;
            if (!FClosing)
                tActualizar->start();
        });
        tvDatos->BeginUpdate();
        const FormHelpers::ScopeExit unlock([this] { tvDatos->EndUpdate(); });
        CatalogListForm::doUpdateForm(AParams);
    }

    // --- actions
    void acBuscarExecute()
    {
        FFormFind.createLines = {QStringLiteral("LicenciaId=") + FLicenciaId};
        FFormFind.createObjects = {{QStringLiteral("TipoSol"), data()->tbTipoSol}};
        FFormFind.run(*this, data()->tbParams, [this] {
            StringList none;
            doUpdateForm(none);
        });
    }

    void acNuevasExecute()
    {
        TClientDataSet* params = data()->tbParams;
        params->EmptyDataSet();
        params->Append();
        params->FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("NW"));
        params->Post();
        StringList none;
        doUpdateForm(none);
    }

    void openModal(const QString& AClass, StringList& AParams)
    {
        QPointer<TfrmSupportRequestsView> self(this);
        TfrmBase* form = CreateNewForm(kSupportRequestsLibrary, AClass, &AParams, [self](QObject* s, StringList& r) {
            if (self)
                self->EditFinish(s, r);
        });
        if (form)
            form->showModal();
        if (self)
            updateActions();
    }

    void acCalificarExecute()
    {
        StringList params;
        params.add(QStringLiteral("Operacion=0"));
        params.add(QStringLiteral("TicketId=%1").arg(ticketId()));
        params.add(QStringLiteral("LicenciaId=") + FLicenciaId);
        params.addObject(QStringLiteral("TipoSol"), data()->tbTipoSol);
        openModal(QStringLiteral("TfrmSupportRequestsCalf"), params);
    }

    void acEstadoExecute()
    {
        StringList params;
        params.add(QStringLiteral("TicketId=%1").arg(ticketId()));
        openModal(QStringLiteral("TfrmSupportRequestsEstd"), params);
    }

    // Starts (IniciarBitacoraSol) or ends (FinalizarBitacoraSol) the work log; the
    // returned row replaces the request's.
    void bitacora(const QString& AMethod)
    {
        {
            TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("TicketId"), ticketId());
            // A reply without the row changes no request: the row of an earlier call
            // would go over this one or take back that one's later changes.
            takeReplyTable(call.client(), data()->tbTrabajo);
        }
        replaceRow();
    }

    void ActualizarDestacado()
    {
        if (!hasRequest())
            return;
        const int mark = SupportBoard::nextDestacado(data()->tbSolicitudes->FieldByName(QStringLiteral("Destacado"))->Value());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarDestacado"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("TicketId"), ticketId());
            call->AddParam(QStringLiteral("Destacado"), mark);
            takeReplyTable(call.client(), data()->tbTrabajo);
        }
        replaceRow();
    }

    void tvDatosCellDblClick(GridColumn* AColumn)
    {
        if (!GridHaveRecords(tvDatos))
            return;
        if (AColumn && AColumn->FieldName() == QLatin1String("Destacado")) {
            ActualizarDestacado();
            return;
        }
        Action* avances = detailAction(QStringLiteral("acAvances"));
        avances->update();
        if (avances->isEnabled())
            avances->execute();
    }

    // --- the new-request check
    void tActualizarTimer()
    {
        tActualizar->stop();
        // One check at a time: a tick while one runs is skipped (it re-arms the timer).
        if (FClosing || !svrUpdate || FChecking.exchange(true))
            return;
        TFieldDefs defs;
        defs.Assign(data()->tbParams->FieldDefs());
        TTCPClient* conn = svrUpdate;
        const QString licencia = FLicenciaId;
        FWatcher.setFuture(QtConcurrent::run([conn, licencia, defs]() -> int { return VerificarNuevas(*conn, licencia, defs); }));
    }

    // Off the main thread: how many new or escalated requests there are, -1 when the
    // check failed.
    static int VerificarNuevas(TTCPClient& AConn, const QString& ALicenciaId, const TFieldDefs& ADefs)
    {
        try {
            TClientDataSet nuevas;
            nuevas.FieldDefs().Assign(ADefs);
            nuevas.CreateDataSet();
            nuevas.Append();
            nuevas.FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("NW"));
            nuevas.Post();
            AConn.setCursorDefault();
            TTCPClientCall call(AConn, QStringLiteral("getSolicitudes"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("LicenciaId"), ALicenciaId);
            call->AddParam(QStringLiteral("Params"), &nuevas);
            TClientDataSet result;
            call->getDataSet(&result);
            return result.Active() ? result.RecordCount() : 0;
        } catch (...) {
            return -1;
        }
    }

    // On the main thread, once the check ended.
    void VerificarNuevasFin(int ACount)
    {
        FChecking = false;
        if (FClosing)
            return;
        if (ACount >= 0 && btNuevas) {
            btNuevas->setText(QString::number(ACount) + QStringLiteral(" Nuevas / Escaladas"));
            acNuevas->setText(btNuevas->text());
            acNuevas->setVisible(ACount > 0);
        }
        if (!FLoading)
            tActualizar->start();
    }

    ClockTimer* tActualizar = nullptr;
    Action* acNuevas = nullptr;
    QToolButton* btNuevas = nullptr;
    QString FLicenciaId;
    int FUsuarioId = 0;
    bool FTalvexUsr = false;

protected:
    void createActions() override
    {
        tbMenu->setWindowTitle(QStringLiteral("Menú Principal"));
        const auto make = [this](const char* name, const char* caption, const char* image, int tag = 0) {
            return FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                          QString::fromLatin1(image), tag);
        };
        const auto siempre = [](Action& a) { a.setEnabled(a.hasExecuteHandler()); };
        const auto conFila = [this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); };
        const auto enAtencion = [this](const char* ABitacora) {
            return GridHaveRecords(tvDatos) && field("Estado") == QLatin1String("AC") &&
                   field("Bitacora") == QLatin1String(ABitacora);
        };

        // The board deletes nothing: "Anular" stands in its place and does nothing.
        withholdActions(*acManager, ActionSet(Act::Delete));
        acEliminar->setVisible(false);
        acNuevo->setHint(QStringLiteral("Nueva PQRSF"));
        addSearchAction([this] { acBuscarExecute(); });

        acActividad = make("acActividad", "Actividad Interna", "new", 5);
        acActividad->setExecuteHandler([this](Action& a) { openEditor(a.Tag()); });
        acActividad->setUpdateHandler(siempre);
        addBarButton(acActividad, QStringLiteral("btActividad"), false);
        acAnular = make("acAnular", "Anular", "delete");
        acAnular->setUpdateHandler(siempre);
        addBarButton(acAnular, QStringLiteral("btAnular"));
        for (const char* name : {"acAvances", "acPlan"})
            if (auto* bt = findChild<QToolButton*>(QStringLiteral("bt") + QString::fromLatin1(name).mid(2)))
                bt->hide();
        addBarButton(detailAction(QStringLiteral("acAvances")), QStringLiteral("btAvances2"));
        addBarButton(detailAction(QStringLiteral("acPlan")), QStringLiteral("btPlan2"));

        acAtender = make("acAtender", "Atender esta PQRSF", "play");
        acAtender->setShortcut(QKeySequence(Qt::Key_F4));
        acAtender->setExecuteHandler([this](Action&) { bitacora(QStringLiteral("IniciarBitacoraSol")); });
        acAtender->setUpdateHandler([enAtencion](Action& a) { a.setEnabled(a.hasExecuteHandler() && enAtencion("")); });
        acLiberar = make("acLiberar", "Liberar Atención del PQRSF", "cancel");
        acLiberar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
        acLiberar->setExecuteHandler([this](Action&) { bitacora(QStringLiteral("FinalizarBitacoraSol")); });
        acLiberar->setUpdateHandler([enAtencion](Action& a) { a.setEnabled(a.hasExecuteHandler() && enAtencion("S")); });
        acDestacar = make("acDestacar", "Destacar el PQRSF", "favs");
        acDestacar->setShortcut(QKeySequence(Qt::Key_F7));
        acDestacar->setExecuteHandler([this](Action&) { ActualizarDestacado(); });
        acDestacar->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos) && field("Estado") == QLatin1String("AC") &&
                         fieldInt("EjecutaId") == FUsuarioId);
        });
        acEstado = make("acEstado", "Clasificar el PQRSF", "detail");
        acEstado->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        acEstado->setExecuteHandler([this](Action&) { acEstadoExecute(); });
        acEstado->setUpdateHandler(siempre);
        acCalificar = make("acCalificar", "Calificar el PQRSF", "edit");
        acCalificar->setExecuteHandler([this](Action&) { acCalificarExecute(); });
        acCalificar->setUpdateHandler(conFila);
        if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
            tools->addSeparator();
            for (Action* a : {acAtender, acLiberar, acDestacar, acEstado})
                tools->addAction(a);
            tools->addSeparator();
            tools->addAction(acCalificar);
        }

        // Shown once the check finds new or escalated requests.
        acNuevas = make("acNuevas", "Nuevas", "");
        acNuevas->setExecuteHandler([this](Action&) { acNuevasExecute(); });
        acNuevas->setUpdateHandler(siempre);
        btNuevas = addBarButton(acNuevas, QStringLiteral("btNuevas"));
        btNuevas->setToolButtonStyle(Qt::ToolButtonTextOnly);
        acNuevas->setVisible(false);

        tvDatos->OnCellDblClick = [this](GridColumn* c) { tvDatosCellDblClick(c); };
        tvDatos->OnGetCellCursor = [](const GridRecord& r, GridColumn* c) {
            return c && c->FieldName() == QLatin1String("Destacado") && r.Values(QStringLiteral("TicketId")).isValid()
                       ? Qt::PointingHandCursor
                       : Qt::ArrowCursor;
        };
        buildPanes();
    }

    void afterCreate(StringList& AParams) override
    {
        (void)AParams;
        TdmBase* dm = dmData();
        TdmSupportRequests* dmLocalData = data();
        FUsuarioId = dm->sessionInt(QStringLiteral("UsuarioId"));
        FTalvexUsr = SupportSession::staffUser(*dm);
        acActividad->setVisible(dm->getPermiso(kSupportRequestsLibrary, QStringLiteral("SOP")));
        // The styles the board adds to the session's (kept when another board made them).
        CellStyle* nueva = dm->AddAppStyle(kNueva, QColor(), QColor());
        nueva->Font.setBold(true);
        nueva->HasFont = true;
        btNuevas->setFont(nueva->Font);
        btNuevas->setProperty("styleName", kNueva);
        dm->AddAppStyle(kAvanceCliente, QColor(255, 165, 0), Qt::white);

        // Which site this installation is: the central one attends its own requests.
        {
            TTCPClientCall call(*dmLocalData->svrCont, QStringLiteral("getLicenciaProductoSol"), QStringLiteral("TConsole"));
            call->getDataSet(dmLocalData->tbTrabajo);
        }
        const QString svr = FormHelpers::fieldText(dmLocalData->tbTrabajo, QStringLiteral("LicenciaSvr"));
        FLicenciaId = svr == QLatin1String("SI")
                          ? QString()
                          : FormHelpers::fieldText(dmLocalData->tbTrabajo, QStringLiteral("LicenciaNro")).trimmed();
        setCtx(QStringLiteral("LicenciaId"), FLicenciaId);

        for (const QString& f : kStaffColumns)
            if (GridColumn* c = tvDatos->columnByField(f))
                c->setVisible(FTalvexUsr);
        svrUpdate = dm->getConexion(QStringLiteral("UpdateSol%1").arg(FBoardNo));
        if (!FLicenciaId.isEmpty()) {
            dmLocalData->svrCont = SupportSession::getConexionRemota(*dm);
            for (const QString& f : kSiteHiddenColumns)
                if (GridColumn* c = tvDatos->columnByField(f))
                    c->setVisible(false);
            acActividad->setVisible(false);
            // The check asks the same central server, on a connection of its own.
            svrUpdate->svrParams().setText(dmLocalData->svrCont->svrParams().text());
            svrUpdate->setSessionId(QString());
        }
        dmLocalData->svrUpdate = svrUpdate;
    }

    StringList editorParamList(int AOperation) const override
    {
        StringList params = CatalogListForm::editorParamList(AOperation);
        params.addObject(QStringLiteral("TipoSol"), data()->tbTipoSol);
        return params;
    }

private:
    // The description and the last progress of the focused request, under the grid.
    void buildPanes()
    {
        auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
        auto* splitter = new QSplitter(Qt::Vertical, this);
        splitter->setObjectName(QStringLiteral("spDetalle"));
        delete layout->replaceWidget(tvDatos, splitter);   // the old item is ours to free
        splitter->addWidget(tvDatos);
        auto* panes = new QWidget(splitter);
        panes->setObjectName(QStringLiteral("pnDetalle"));
        auto* row = new QHBoxLayout(panes);
        row->setContentsMargins(0, 0, 0, 0);
        dsSolicitud = new TDataSource(this);
        const auto pane = [&](const char* box, const char* caption, const char* memo, const char* fieldName) {
            auto* group = new QGroupBox(QString::fromUtf8(caption), panes);
            group->setObjectName(QString::fromLatin1(box));
            auto* v = new QVBoxLayout(group);
            auto* m = new Memo(group, QString::fromLatin1(memo));
            m->setEditorReadOnly(true);
            m->setDataBinding(dsSolicitud, QString::fromLatin1(fieldName));
            v->addWidget(m);
            row->addWidget(group, 1);
        };
        pane("gbDescripcion", " Descripción ", "dbDescripcion", "Descripcion");
        pane("gbAvance", " Ultimo Avance Realizado ", "dbAvance", "Avance");
        splitter->addWidget(panes);
        splitter->setStretchFactor(0, 3);
        splitter->setStretchFactor(1, 1);
        layout->setStretchFactor(splitter, 1);
        dsSolicitud->SetDataSet(data() ? data()->tbSolicitudes : nullptr);
    }

    void afterLoad() override
    {
        if (dsSolicitud && !dsSolicitud->DataSet())
            dsSolicitud->SetDataSet(data()->tbSolicitudes);
    }

    int ticketId() const { return hasRequest() ? fieldInt("TicketId") : 0; }
    bool hasRequest() const
    {
        TClientDataSet* ds = data()->tbSolicitudes;
        return ds->Active() && !ds->IsEmpty();
    }
    QString field(const char* AName) const
    {
        return hasRequest() ? FormHelpers::fieldText(data()->tbSolicitudes, QString::fromLatin1(AName)) : QString();
    }
    int fieldInt(const char* AName) const
    {
        return hasRequest() ? FormHelpers::fieldInt(data()->tbSolicitudes, QString::fromLatin1(AName)) : 0;
    }

    // The request's row takes the one the call returned; a reply without a row leaves
    // it as it was, never blanked.
    void replaceRow() { CatalogListForm::replaceRow(QStringLiteral("TicketId")); }

    SearchDialogBinding FFormFind;
    QFutureWatcher<int> FWatcher;
    TTCPClient* svrUpdate = nullptr;
    TDataSource* dsSolicitud = nullptr;
    Action* acActividad = nullptr;
    Action* acAnular = nullptr;
    Action* acAtender = nullptr;
    Action* acLiberar = nullptr;
    Action* acDestacar = nullptr;
    Action* acEstado = nullptr;
    Action* acCalificar = nullptr;
    int FBoardNo = 0;
    std::atomic<bool> FChecking{false};
    bool FLoading = false;
    bool FClosing = false;

};

CellStyle* boardStyle(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn* AColumn)
{
    TdmBase* dm = AForm.dmData();
    if (!dm)
        return nullptr;
    const auto& board = static_cast<TfrmSupportRequestsView&>(AForm);
    const QString estado = ARecord.Values(QStringLiteral("Estado")).toString();
    if (board.FTalvexUsr && AColumn) {
        if (AColumn->FieldName() == QLatin1String("TicketId") &&
            SupportBoard::ticketOverdue(estado, ARecord.Values(QStringLiteral("TipoSolId")).toInt(),
                                        ARecord.Values(QStringLiteral("FechaNov")).toDateTime(),
                                        ARecord.Values(QStringLiteral("FechaIng")).toDateTime(), Clock::instance().now()))
            return dm->getStyle(kAvanceCliente);
        if (AColumn->FieldName() == QLatin1String("Destacado") && estado == QLatin1String("AC") &&
            ARecord.Values(QStringLiteral("Visado")).toString() == QLatin1String("S"))
            return dm->getStyle(kAvanceCliente);
    }
    const QString style = SupportBoard::rowStyle(estado, ARecord.Values(QStringLiteral("Bitacora")).toString());
    return style.isEmpty() ? nullptr : dm->getStyle(style);
}

} // namespace board
} // namespace

using board::TfrmSupportRequestsView;
QUORLA_REGISTER_FORM(TfrmSupportRequestsView);
