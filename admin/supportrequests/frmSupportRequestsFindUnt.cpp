// "Buscar PQRSF": the criteria of the help desk's board. Made once by the board and shown
// again on every search, so it keeps what the user chose; on OK it hands the board one
// line per criterion set.
#include "admin/supportrequests/SupportChecks.h"
#include "admin/supportrequests/SupportSessionUnt.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
namespace requestSearch {

class TfrmSupportRequestsFind : public TfrmBase {
public:
    explicit TfrmSupportRequestsFind(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSupportRequestsFind"));
        setCaption(QStringLiteral("Buscar PQRSF"));
        setKeyPreview(true);
        auto* layout = new QVBoxLayout(this);
        SearchRows rows = SearchRows::onPage(layout, QStringLiteral(" Buscar PQRSF "));
        QWidget* page = rows.parent;
        edFechaIni = new DateEdit(page, QStringLiteral("edFechaIni"));
        rows.add("Fecha &Inicial :", edFechaIni);
        edFechaFin = new DateEdit(page, QStringLiteral("edFechaFin"));
        rows.add("Fecha &Final :", edFechaFin);
        edTicketId = new SpinEdit(page, QStringLiteral("edTicketId"));
        edTicketId->setMaximum(2147483647);
        rows.add("Solicitud &Nro :", edTicketId);
        edTicketOt = new SpinEdit(page, QStringLiteral("edTicketOt"));
        edTicketOt->setMaximum(2147483647);
        rows.add("Hasta el :", edTicketOt);
        edSolicita = new LookupComboBox(page, QStringLiteral("edSolicita"));
        lbSolicita = rows.name("lbSolicita");
        rows.add("&Solicitado por :", edSolicita, lbSolicita);
        edEjecuta = new LookupComboBox(page, QStringLiteral("edEjecuta"));
        lbEjecuta = rows.name("lbEjecuta");
        lbEjecutaCaption = rows.add("A&tendido por :", edEjecuta, lbEjecuta);
        for (LookupComboBox* box : {edSolicita, edEjecuta})
            box->Properties().CharCase = TEditCharCase::ecUpperCase;
        cbTipoSol = new ImageComboBox(page, QStringLiteral("cbTipoSol"));
        rows.add("Tipo de Solicitud :", cbTipoSol);
        cbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
        rows.add("&Estado Solicitud :", cbEstado);
        cbDistribuidor = new CheckBox(QStringLiteral("Mostrar todas las Solicitudes (Distribuidores)"), page,
                                      QStringLiteral("cbDistribuidor"));
        rows.grid->addWidget(cbDistribuidor, rows.row++, 1, 1, 2);
        rows.finishPage(*this, layout, btBuscar, btCerrar, [this] { btBuscarClick(); });
        btBuscar->setObjectName(QStringLiteral("btBuscar"));
        resize(520, 380);
        setFocusCtl(edFechaIni);
    }

    void doCreateForm(StringList& AParams) override
    {
        lbSolicita->clear();
        lbEjecuta->clear();
        edFechaFin->setDate(naive::today());
        TdmBase* dm = dmData();
        dmLocal = new TdmSupportRequests(this);
        FSite = SupportSession::open(*dmLocal, *dm, AParams);
        if (FSite.remote())
            for (QWidget* w : {static_cast<QWidget*>(edEjecuta), static_cast<QWidget*>(lbEjecuta), lbEjecutaCaption})
                w->hide();
        if (TClientDataSet* tipos = getClientDataSet(AParams, QStringLiteral("TipoSol")); tipos && tipos->Active()) {
            tipos->First();
            CopyClientDataSet(tipos, dmLocal->tbTipoSol, true);
        }
        cbDistribuidor->setVisible(FSite.FTalvexUsr);
        if (!FSite.FTalvexUsr)
            resize(width(), height() - 34);

        cbTipoSol->Items().Add(QStringLiteral("Todos los PQRSF"), QStringLiteral("-1"));
        TClientDataSet* tipos = dmLocal->tbTipoSol;
        if (tipos->Active())
            for (tipos->First(); !tipos->Eof(); tipos->Next())
                cbTipoSol->Items().Add(tipos->FieldByName(QStringLiteral("NombreTSol"))->AsString(),
                                       tipos->FieldByName(QStringLiteral("TipoSolId"))->AsString());
        cbTipoSol->setItemIndex(0);
        cbEstado->Items().Add(QStringLiteral("Todas los PQRSF"), QStringLiteral("TD"));
        cbEstado->Items().Add(QStringLiteral("PQRSF Abiertos"), QStringLiteral("SA"));
        TClientDataSet* estados = dmLocal->tbEstado;
        for (estados->First(); !estados->Eof(); estados->Next())
            cbEstado->Items().Add(QStringLiteral("Solicitudes ") + estados->FieldByName(QStringLiteral("NombreEst"))->AsString(),
                                  estados->FieldByName(QStringLiteral("Estado"))->AsString());
        cbEstado->setItemIndex(1);

        FFindCont = new TFindCont3(this, dm->getConexion(QStringLiteral("Find")));
        FFindCont->BuscarUsuario(edSolicita);
        FFindCont->BuscarUsuario(edEjecuta);
        CodeCheckEnv env;
        env.conn = dmLocal->svrCont;
        env.dataset = [this](const QString& n) { return dmLocal->dataset(n); };
        env.form = this;
        bindCodeCheck(*edSolicita, supportUserPick(QStringLiteral("edSolicita"), QStringLiteral("lbSolicita")), env);
        bindCodeCheck(*edEjecuta, supportUserPick(QStringLiteral("edEjecuta"), QStringLiteral("lbEjecuta")), env);
        FFindCont->setActive(true);
    }

    void btBuscarClick()
    {
        Results().clear();
        VerificarOnExits();
        putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                                  {"TICKETID", edTicketId, SearchCriterion::Number},
                                  {"TICKETOT", edTicketOt, SearchCriterion::Number},
                                  {"SOLICITAID", edSolicita, SearchCriterion::Code},
                                  {"EJECUTAID", edEjecuta, SearchCriterion::Code},
                                  {"TIPOSOLID", cbTipoSol, SearchCriterion::ChoiceOrAll},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
        Results().add(QStringLiteral("DISTRIBUIDOR=") + (cbDistribuidor->isChecked() ? QStringLiteral("S") : QStringLiteral("N")));
        Close(mrOk);
    }

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    SpinEdit* edTicketId = nullptr;
    SpinEdit* edTicketOt = nullptr;
    LookupComboBox* edSolicita = nullptr;
    QLabel* lbSolicita = nullptr;
    LookupComboBox* edEjecuta = nullptr;
    QLabel* lbEjecuta = nullptr;
    ImageComboBox* cbTipoSol = nullptr;
    ImageComboBox* cbEstado = nullptr;
    CheckBox* cbDistribuidor = nullptr;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    QWidget* lbEjecutaCaption = nullptr;
    TdmSupportRequests* dmLocal = nullptr;
    TFindCont3* FFindCont = nullptr;
    SupportSession FSite;
};

} // namespace requestSearch
} // namespace

using requestSearch::TfrmSupportRequestsFind;
QUORLA_REGISTER_FORM(TfrmSupportRequestsFind);
