// "PQRSF": one request of the help desk with its annotations, by tab (progress, daily
// records, development committee, audit), and the actions that move it through its
// states: the person in charge, the commitment date, return, escalation, and the
// closure asked, accepted or refused. Opened from the board docked in its tab.
#include "admin/supportrequests/SupportSessionUnt.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
namespace requestDetail {

QString solicitud(CatalogListForm& AForm, const char* AField)
{
    return AForm.str(QStringLiteral("tbSolicitud"), QString::fromLatin1(AField));
}

CellStyle* annotationStyle(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn* AColumn);

const CatalogListSpec kSolc{
    .formClass = "TfrmSupportRequestsSolc",
    .caption = "PQRSF",
    .editorClass = "TfrmSupportRequestsComm",
    .contextKeys = {"TicketId"},
    .contextStrings = {"LicenciaId"},
    .list = {.method = "getAnotacionesSol",
             .params = {ctx("TicketId")},
             .target = "tbAvances",
             .sides = {{"Solicitud", "tbSolicitud"}},
             .fieldsTemplate = "tbAvancesFld"},
    .columns = {{.field = "FechaIng", .caption = "Fecha / Hora", .format = "dd/mm/yyyy hh:nn", .width = 110},
                {.field = "IndAnexo", .width = 24, .imageMap = {{"1", "attachs"}}},
                {.field = "TipoAudId", .caption = "Etapa Ciclo Desarrollo",
                 .names = {.dataset = "tbEtapa", .keyField = "TipoAudId", .nameField = "NombreAud"}, .width = 200},
                {.field = "Descripcion", .caption = "Descripción", .width = 420},
                {.field = "NombreEje", .caption = "Autorizado Por", .hidden = true},
                {.field = "NombreUsr", .caption = "Capturado por", .width = 160},
                {.field = "Publico", .caption = "Publico", .hidden = true},
                {.field = "TipoNovId", .caption = "Tipo", .hidden = true},
                {.field = "ActaId", .caption = "Acta", .width = 60}},
    .keyFields = {"ComentarId"},
    .resultName = "Anotacion",
    .dblClick = CatalogListSpec::Dbl::None,
    .editCaption = "Modificar",
    .excelName = "AvancesSolicitud",
    .style = annotationStyle,
    .dataModule = makeSupportRequestsData,
    .header = {{.caption = "PQRSF :", .value = [](CatalogListForm& f) { return solicitud(f, "TicketId"); }},
               {.caption = "Asunto :", .value = [](CatalogListForm& f) { return solicitud(f, "Asunto"); }}},
};

// The annotation kind of a tab, by the word its name holds.
int tabKind(const QString& ATab)
{
    if (ATab.contains(QLatin1String("Daily")))
        return 9;
    if (ATab.contains(QLatin1String("Comit")))
        return 12;
    if (ATab.contains(QStringLiteral("Auditoría")))
        return 10;
    return 0;
}

// The dialog that records an annotation of that kind.
QString dialogOf(int AKind)
{
    switch (AKind) {
    case 2:
        return QStringLiteral("TfrmSupportRequestsResp");
    case 10:
        return QStringLiteral("TfrmSupportRequestsAudt");
    case 11:
        return QStringLiteral("TfrmSupportRequestsCamb");
    default:
        return QStringLiteral("TfrmSupportRequestsComm");
    }
}

class TfrmSupportRequestsSolc : public CatalogListForm {
public:
    explicit TfrmSupportRequestsSolc(QObject* AOwner = nullptr) : CatalogListForm(kSolc, AOwner) {}

    TdmSupportRequests* data() const { return static_cast<TdmSupportRequests*>(dmLocal); }

    void doUpdateForm(StringList& AParams) override
    {
        if (TdmBase* dm = dmData())
            FUsuarioId = dm->sessionInt(QStringLiteral("UsuarioId"));
        TClientDataSet* avances = data()->tbAvances;
        avances->SetFiltered(false);
        avances->SetFilter(QString());
        avances->SetIndexFieldNames(QString());
        tvDatos->BeginUpdate();
        const FormHelpers::ScopeExit unlock([this] { tvDatos->EndUpdate(); });
        CatalogListForm::doUpdateForm(AParams);
    }

    // The annotations of the tab shown: its kind, and for customers only the public ones.
    void tsFiltroChange()
    {
        FNombreTab = tsFiltro->currentIndex() >= 0 ? tsFiltro->tabText(tsFiltro->currentIndex()).trimmed() : QString();
        const int kind = tabKind(FNombreTab);
        if (GridColumn* acta = tvDatos->columnByField(QStringLiteral("ActaId")))
            acta->setVisible(kind == 9 || kind == 12);
        if (GridColumn* etapa = tvDatos->columnByField(QStringLiteral("TipoAudId")))
            etapa->setVisible(kind == 10);
        QString filter = kind == 0 ? QStringLiteral("NOT TipoNovId IN (9)") : QStringLiteral("TipoNovId = %1").arg(kind);
        if (!FSite.FTalvexUsr)
            filter += QStringLiteral(" AND Publico = 'S' ");
        TClientDataSet* avances = data()->tbAvances;
        if (avances->Active()) {
            avances->SetFilter(filter);
            avances->SetFiltered(true);
            avances->First();
        }
        tvDatos->refresh();
        updateActions();
    }

    // New (0), modify (1) or delete (2) an annotation: the dialog of the tab's kind for a
    // new one, of the focused annotation's kind otherwise.
    void openAnnotation(int AOperation)
    {
        StringList params;
        params.add(QStringLiteral("Operacion=%1").arg(AOperation));
        params.add(QStringLiteral("TicketId=%1").arg(ctx(QStringLiteral("TicketId"))));
        params.add(QStringLiteral("ComentarId=%1").arg(focusedComentarId()));
        params.add(QStringLiteral("LicenciaId=") + FSite.LicenciaId);
        int kind = 0;
        if (AOperation == 0) {
            kind = tabKind(FNombreTab);
            params.add(QStringLiteral("TipoNovId=%1").arg(kind));
        } else {
            kind = hasAnnotation() ? FormHelpers::fieldInt(data()->tbAvances, QStringLiteral("TipoNovId")) : 0;
        }
        openDialog(dialogOf(kind), params);
    }

    // A state change: its note in the annotation editor, of the action's kind.
    void openStateChange(int AKind)
    {
        StringList params;
        params.add(QStringLiteral("Operacion=0"));
        params.add(QStringLiteral("TicketId=%1").arg(ctx(QStringLiteral("TicketId"))));
        params.add(QStringLiteral("LicenciaId=") + FSite.LicenciaId);
        params.add(QStringLiteral("TipoNovId=%1").arg(AKind));
        openDialog(QStringLiteral("TfrmSupportRequestsComm"), params);
    }

    void acResponsableExecute()
    {
        StringList params;
        params.add(QStringLiteral("Operacion=0"));
        params.add(QStringLiteral("TicketId=%1").arg(ctx(QStringLiteral("TicketId"))));
        params.add(QStringLiteral("ComentarId=%1").arg(focusedComentarId()));
        openDialog(QStringLiteral("TfrmSupportRequestsResp"), params);
    }

    void acActualizarAvanceExecute()
    {
        StringList params;
        params.add(QStringLiteral("Operacion=1"));
        params.add(QStringLiteral("TicketId=%1").arg(ctx(QStringLiteral("TicketId"))));
        params.add(QStringLiteral("ComentarId=%1").arg(focusedComentarId()));
        openDialog(QStringLiteral("TfrmSupportRequestsAvan"), params);
    }

    // The annotation and the request as the dialog left them.
    void ItemEditFinish(StringList& AResults)
    {
        if (AResults.count() == 0)
            return;
        const TRecOperation op = getRecOperation(AResults);
        UpdateRecordEdit(data()->tbAvances, AResults, QStringLiteral("Anotacion"), op, QStringLiteral("ComentarId"));
        // The request is never removed with its annotation: its row is refreshed.
        UpdateRecordEdit(data()->tbSolicitud, AResults, QStringLiteral("Solicitud"), op == rcDel || op == rcAdd ? rcMod : op);
        for (int i = 0; i < spec().header.size(); ++i)
            headerValue(i)->setText(spec().header.at(i).value(*this));
        tvDatos->refresh();
        updateActions();
    }

    void acAdjuntarExecute()
    {
        if (!hasAnnotation())
            return;
        const QString fileName = MessageService::instance().getOpenFileName(
            QStringLiteral("Adjuntar Soporte"), QString(), QStringLiteral("Todos los Archivos (*.*)|*.*"));
        if (fileName.isEmpty())
            return;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarSoporteAvance"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("TicketId"), ctx(QStringLiteral("TicketId")));
            call->AddParam(QStringLiteral("ComentarId"), focusedComentarId());
            const auto file = ServerFiles::attachFile(call.client(), fileName);
            takeReplyTable(call.client(), data()->tbTrabajo);
        }
        // A reply without a row leaves the annotation's row as it was, never blanked nor
        // taken by the row of an earlier call.
        replaceRow(QStringLiteral("ComentarId"));
    }

    // The annotation's attached file, into Temp under its own name.
    void openAttachment()
    {
        const int anexos = hasAnnotation() ? FormHelpers::fieldInt(data()->tbAvances, QStringLiteral("AnexosId")) : 0;
        if (anexos == 0)
            return;
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("EmpresaId"), 2);
        call->AddParam(QStringLiteral("ArchivoId"), anexos);
        call->AddParam(QStringLiteral("ItemId"), 1);
        const QString nombre = call->getValueStr(QStringLiteral("Nombre"));
        ServerFiles::downloadToTemp(call.client(), nombre, QStringLiteral("Archivo"));
    }

    QTabBar* tsFiltro = nullptr;
    ToolBar* tbPrincipal = nullptr;

protected:
    void createActions() override
    {
        tbMenu->setWindowTitle(QStringLiteral("Avances"));
        const auto make = [this](const char* name, const char* caption, const char* image, int tag = 0) {
            return FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                          QString::fromLatin1(image), tag);
        };
        for (Action* a : {acNuevo, acEditar, acEliminar})
            a->setExecuteHandler([this](Action& act) { openAnnotation(act.Tag()); });
        acNuevo->setUpdateHandler([this](Action& a) {
            const QString e = estado();
            const bool any = (FClasificar || FSite.remote()) &&
                             QStringList{"CA", "CL", "NV", "AC", "DV", "CE"}.contains(e);
            const bool own = ejecuta() && QStringList{"AC", "DV", "CA"}.contains(e);
            a.setEnabled(a.hasExecuteHandler() && !e.isEmpty() && (any || own));
        });
        acEditar->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && acNuevo->hasExecuteHandler() && hasAnnotation() && FSite.FTalvexUsr);
        });
        acEliminar->setUpdateHandler(
            [this](Action& a) { a.setEnabled(a.hasExecuteHandler() && hasAnnotation() && FClasificar); });

        acResponsable = make("acResponsable", "Responsable", "user4");
        acResponsable->setExecuteHandler([this](Action&) { acResponsableExecute(); });
        acResponsable->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && FClasificar && !FSite.remote() && tipo() > 0 &&
                         QStringList{"CA", "CL", "AC", "NV", "DV"}.contains(estado()));
        });
        const auto state = [this, make](const char* name, const char* caption, int kind, std::function<bool()> rule) {
            Action* a = make(name, caption, "", kind);
            a->setExecuteHandler([this](Action& act) { openStateChange(act.Tag()); });
            a->setUpdateHandler([rule](Action& act) { act.setEnabled(act.hasExecuteHandler() && rule()); });
            return a;
        };
        const QStringList abierta{"CA", "CL", "NV", "AC"};
        acCompromiso = state("acCompromiso", "Fecha Compromiso", 8, [] { return true; });
        // Shown only while it can be used.
        acCompromiso->setUpdateHandler([this](Action& a) {
            const bool on = a.hasExecuteHandler() && estado() == QLatin1String("AC");
            a.setEnabled(on);
            a.setVisible(on);
        });
        acDevolver = state("acDevolver", "Devolver", 6, [this, abierta] {
            return hasAnnotation() && abierta.contains(estado()) && (FClasificar || (ejecuta() && nivel() == 2));
        });
        acEscalar = state("acEscalar", "Escalar 2do Nivel", 7, [this, abierta] {
            return hasAnnotation() && abierta.contains(estado()) && nivel() <= 1 && ejecuta();
        });
        acSolicitarCierre = state("acSolicitarCierre", "Solicitar Cierre", 3,
                                  [this] { return ejecuta() && !FSite.remote() && estado() == QLatin1String("AC"); });
        const auto cierre = [this] {
            return estado() == QLatin1String("SC") &&
                   (FClasificar || FSite.remote() || (FUsuarioId != 0 && solicitudInt("SolicitaId") == FUsuarioId));
        };
        acAceptarCierre = state("acAceptarCierre", "Aceptar Cierre", 4, cierre);
        acRechazarCierre = state("acRechazarCierre", "Rechazar Cierre", 5, cierre);

        // The main bar, merged by the shell.
        tbPrincipal = new ToolBar(this, QStringLiteral("tbPrincipal"));
        tbPrincipal->setWindowTitle(QStringLiteral("Menú Principal"));
        tbPrincipal->addSeparator();
        tbPrincipal->addActionButton(acResponsable);
        tbPrincipal->addActionButton(acCompromiso);
        tbPrincipal->addSeparator();
        tbPrincipal->addActionButton(acDevolver);
        tbPrincipal->addActionButton(acEscalar);
        tbPrincipal->addSeparator();
        tbPrincipal->addActionButton(acSolicitarCierre);
        tbPrincipal->addSeparator();
        tbPrincipal->addActionButton(acAceptarCierre);
        tbPrincipal->addActionButton(acRechazarCierre);

        acAdjuntar = make("acAdjuntar", "Adjuntar Soporte", "attach");
        acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
        acAdjuntar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && hasAnnotation()); });
        acActualizarAvance = make("acActualizarAvance", "Actualizar Avance", "edit");
        acActualizarAvance->setExecuteHandler([this](Action&) { acActualizarAvanceExecute(); });
        acActualizarAvance->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && hasAnnotation()); });
        if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
            tools->addAction(acAdjuntar);
            tools->addSeparator();
            tools->addAction(acActualizarAvance);
        }

        // Main bar and header on top, then the tabs, the grid's bar and the grid.
        tsFiltro = new QTabBar(this);
        tsFiltro->setObjectName(QStringLiteral("tsFiltro"));
        tsFiltro->addTab(QStringLiteral(" Avance "));
        auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
        layout->removeWidget(tbMenu);
        layout->insertWidget(0, tbPrincipal);
        layout->insertWidget(2, tsFiltro);
        layout->insertWidget(3, tbMenu);
        connect(tsFiltro, &QTabBar::currentChanged, this, [this] { tsFiltroChange(); });

        tvDatos->OnCellDblClick = [this](GridColumn* c) {
            if (c && c->FieldName() == QLatin1String("IndAnexo"))
                openAttachment();
        };
        tvDatos->OnGetCellCursor = [](const GridRecord& r, GridColumn* c) {
            return c && c->FieldName() == QLatin1String("IndAnexo") && r.Values(QStringLiteral("IndAnexo")).toInt() == 1
                       ? Qt::PointingHandCursor
                       : Qt::ArrowCursor;
        };
    }

    void afterCreate(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        FSite = SupportSession::open(*data(), *dm, AParams);
        AddMenu(tbPrincipal);
        if (FSite.remote()) {
            for (Action* a : {acEscalar, acDevolver, acResponsable})
                a->setVisible(false);
        } else {
            applyOptionGates(*acManager, *dm, kSupportRequestsLibrary,
                             {{QStringLiteral("MOD"), {QStringLiteral("acNuevo")}},
                              {QStringLiteral("CMP"), {QStringLiteral("acCompromiso")}}});
            FClasificar = dm->getPermiso(kSupportRequestsLibrary, QStringLiteral("CLA"));
        }
        FNombreTab.clear();
    }

    void afterLoad() override
    {
        // The staff's tabs, added once.
        if (FSite.FTalvexUsr && tsFiltro->count() < 2) {
            const QSignalBlocker quiet(tsFiltro);
            tsFiltro->addTab(QStringLiteral(" Daily "));
            if (tipo() == 5) {
                tsFiltro->addTab(QStringLiteral(" Comité Desarrollo "));
                tsFiltro->addTab(QStringLiteral(" Auditoría "));
            }
        }
        tsFiltroChange();
    }

public:
    QString FNombreTab;
    bool FClasificar = false;
    SupportSession FSite;

private:
    void openDialog(const QString& AClass, StringList& AParams)
    {
        QPointer<TfrmSupportRequestsSolc> self(this);
        TfrmBase* form = CreateNewForm(kSupportRequestsLibrary, AClass, &AParams, [self](QObject*, StringList& r) {
            if (self)
                self->ItemEditFinish(r);
        });
        if (form)
            form->showModal();
        if (self)
            updateActions();
    }

    bool hasAnnotation() const { return GridHaveRecords(tvDatos); }
    int focusedComentarId() const
    {
        return hasAnnotation() ? FormHelpers::fieldInt(data()->tbAvances, QStringLiteral("ComentarId")) : 0;
    }
    QString estado() const { return FormHelpers::fieldText(data()->tbSolicitud, QStringLiteral("Estado")); }
    int solicitudInt(const char* AField) const
    {
        TClientDataSet* s = data()->tbSolicitud;
        return s->Active() && !s->IsEmpty() ? FormHelpers::fieldInt(s, QString::fromLatin1(AField)) : 0;
    }
    int tipo() const { return solicitudInt("TipoSolId"); }
    int nivel() const { return solicitudInt("NivelId"); }
    bool ejecuta() const { return FUsuarioId != 0 && solicitudInt("EjecutaId") == FUsuarioId; }

    Action* acResponsable = nullptr;
    Action* acCompromiso = nullptr;
    Action* acDevolver = nullptr;
    Action* acEscalar = nullptr;
    Action* acSolicitarCierre = nullptr;
    Action* acAceptarCierre = nullptr;
    Action* acRechazarCierre = nullptr;
    Action* acAdjuntar = nullptr;
    Action* acActualizarAvance = nullptr;
    int FUsuarioId = 0;
};

CellStyle* annotationStyle(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    TdmBase* dm = AForm.dmData();
    const auto& detail = static_cast<TfrmSupportRequestsSolc&>(AForm);
    if (!dm || detail.FNombreTab.contains(QStringLiteral("Auditoría")))
        return nullptr;
    const QVariant publico = ARecord.Values(QStringLiteral("Publico"));
    if (!publico.isValid())
        return nullptr;
    CellStyle* style = publico.toString() == QLatin1String("N") ? dm->getStyle(QStringLiteral("StateSU")) : nullptr;
    if (ARecord.Values(QStringLiteral("TipoNovId")).toInt() == 9)
        style = dm->getStyle(QStringLiteral("StateCA"));
    return style;
}

} // namespace requestDetail
} // namespace

using requestDetail::TfrmSupportRequestsSolc;
QUORLA_REGISTER_FORM(TfrmSupportRequestsSolc);
