#include "health/patientadmission/frmPatientAdmissionIngrUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormDock.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "health/patientadmission/EpisodeTree.h"
#include "health/patientadmission/EpisodeView.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/TreeList.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace PatientAdmissionRights;
using FormHelpers::fieldInt;
using FormHelpers::fieldText;

TfrmBase* newTfrmPatientAdmissionIngr(QObject* AOwner) { return new TfrmPatientAdmissionIngr(AOwner); }

namespace {


// What choosing a fixed folder docks (by the node's kind).
struct FolderForm {
    int kind;
    enum Lines { Admon, Proc, Evol } lines;
    const char* library;   // empty: the module's own
    const char* className;
    const char* arg;       // Admon: the type sent ("" = the kind); Proc: the order kind; Evol: the form
    bool callback;         // the hub's finish callback
};

const FolderForm kFolderForms[] = {
    {3, FolderForm::Admon, "", "TfrmPatientAdmissionArch", "0", false},
    {4, FolderForm::Admon, "", "TfrmPatientAdmissionMedc", "0", false},
    {5, FolderForm::Proc, "", "TfrmPatientAdmissionAydx", "D", true},
    {6, FolderForm::Proc, "", "TfrmPatientAdmissionAydx", "C", true},
    {9, FolderForm::Proc, "", "TfrmPatientAdmissionAydx", "E", true},
    {23, FolderForm::Proc, "", "TfrmPatientAdmissionAydx", "Q", true},
    {7, FolderForm::Admon, "", "TfrmPatientAdmissionNots", "", false},
    {8, FolderForm::Admon, "", "TfrmPatientAdmissionNots", "", false},
    {19, FolderForm::Admon, "", "TfrmPatientAdmissionNots", "", false},
    {30, FolderForm::Admon, "", "TfrmPatientAdmissionNots", "", false},
    {10, FolderForm::Evol, "", "TfrmPatientAdmissionEvls", "10", true},
    {11, FolderForm::Evol, "", "TfrmPatientAdmissionEvls", "15", true},
    {12, FolderForm::Evol, "", "TfrmPatientAdmissionEvls", "16", true},
    {15, FolderForm::Admon, "", "TfrmPatientAdmissionSign", "0", false},
    {16, FolderForm::Admon, "", "TfrmPatientAdmissionOxig", "0", false},
    {17, FolderForm::Admon, "", "TfrmPatientAdmissionLiqV", "0", false},
    {18, FolderForm::Admon, "TRANSFUSIONFORMS.BPL", "TfrmTransfusionFormsTranView", "0", false},
    {33, FolderForm::Admon, "TRANSFUSIONFORMS.BPL", "TfrmTransfusionFormsResrView", "0", false},
    {34, FolderForm::Admon, "TRANSFUSIONFORMS.BPL", "TfrmTransfusionFormsSolcView", "0", false},
    {20, FolderForm::Admon, "PATIENTSAFETYFORMS.BPL", "TfrmPatientSafetyFormsNerg", "0", false},
    {24, FolderForm::Admon, "PATIENTSAFETYFORMS.BPL", "TfrmPatientSafetyFormsSabn", "0", false},
    {25, FolderForm::Admon, "PATIENTSAFETYFORMS.BPL", "TfrmPatientSafetyFormsVent", "0", false},
    {26, FolderForm::Admon, "PATIENTSAFETYFORMS.BPL", "TfrmPatientSafetyFormsVRsg", "0", false},
    {27, FolderForm::Admon, "PATIENTSAFETYFORMS.BPL", "TfrmPatientSafetyFormsVBrd", "0", false},
    {28, FolderForm::Admon, "PATIENTSAFETYFORMS.BPL", "TfrmPatientSafetyFormsVSeg", "0", false},
    {29, FolderForm::Admon, "PATIENTSAFETYFORMS.BPL", "TfrmPatientSafetyFormsVEvn", "0", false},
    {32, FolderForm::Admon, "PATIENTSAFETYFORMS.BPL", "TfrmPatientSafetyFormsVEnf", "0", false},
    {35, FolderForm::Admon, "PATIENTSAFETYFORMS.BPL", "TfrmPatientSafetyFormsVByL", "0", false},
    {36, FolderForm::Admon, "PATIENTSAFETYFORMS.BPL", "TfrmPatientSafetyFormsVAld", "0", false},
    {37, FolderForm::Admon, "PATIENTSAFETYFORMS.BPL", "TfrmPatientSafetyFormsVKar", "0", false},
};

// Sets a "Name=Value" line, replacing one of that name or adding it.
void setLine(StringList& lines, const QString& name, const QString& value)
{
    const int i = lines.indexOfName(name);
    if (i >= 0)
        lines.setStrings(i, name + QLatin1Char('=') + value);
    else
        lines.add(name + QLatin1Char('=') + value);
}

// What the enabling rules of the hub's actions read: the admission row and the hub's flags.
struct HubRow {
    QString Estado, TipoSerOt, TipoSerId, SexoMF;
    int ConsultaId = 0;
    int ProgPyPId = 0;
    int TipoNovAct = 0;   // the type of the event last opened from the tree
    bool PlanManejo = false;
    bool Parto = false;

    bool estado(const char* codes) const { return oneOf(Estado, codes); }
    bool servicio(const char* codes) const { return oneOf(TipoSerOt, codes); }
    bool visto() const { return ConsultaId > 0; }
    // AValue is one of the comma-separated codes.
    static bool oneOf(const QString& AValue, const char* ACodes)
    {
        return !AValue.isEmpty() && QString::fromLatin1(ACodes).split(QLatin1Char(',')).contains(AValue);
    }
};

// Which handler an action's rule asks for before its own condition.
enum class Needs { Nothing, Handler, PlanHandler };

struct HubRule {
    const char* action;
    Needs needs;
    bool (*when)(const HubRow&);
};

// The enabling rules of the hub's actions (evaluated when the application is idle).
const HubRule kHubRules[] = {
    {"acPlanManejo", Needs::Handler, [](const HubRow& r) { return r.estado("AC") && (r.visto() || r.PlanManejo); }},
    {"acOrdenMateriales", Needs::Handler, [](const HubRow& r) { return r.estado("AC,SU") && r.visto(); }},
    {"acFormulaMedica", Needs::Handler, [](const HubRow& r) { return r.estado("AC") && r.visto(); }},
    {"acActoQuirurgico", Needs::PlanHandler, [](const HubRow& r) { return r.estado("AC") && r.visto(); }},
    {"acReferencia", Needs::Handler, [](const HubRow& r) { return r.estado("AC") && r.TipoNovAct == 4; }},
    {"acIncapacidad", Needs::Nothing, [](const HubRow& r) { return r.visto(); }},
    {"acDiscapacidad", Needs::Nothing, [](const HubRow& r) { return r.visto(); }},
    {"acObservacion", Needs::Handler, [](const HubRow& r) { return r.servicio("U") && r.visto() && r.estado("AC"); }},
    {"acHospitalizacion", Needs::Handler,
     [](const HubRow& r) { return r.servicio("A,U,O,I") && r.estado("AC") && r.visto(); }},
    {"acUci", Needs::Handler, [](const HubRow& r) { return r.servicio("A,U,O,H") && r.estado("AC") && r.visto(); }},
    {"acSalaParto", Needs::Handler,
     [](const HubRow& r) {
         return r.servicio("A,U,H") && r.visto() && r.estado("AC") && r.SexoMF == QLatin1String("F") && !r.Parto;
     }},
    {"acOrdenSalida", Needs::Handler, [](const HubRow& r) { return r.estado("AC"); }},
    {"acSalidaSinValorar", Needs::Handler, [](const HubRow& r) { return r.estado("AC") && !r.visto(); }},
    {"acResultadoAyudas", Needs::Handler, [](const HubRow& r) { return r.ProgPyPId >= 1 && r.estado("AC"); }},
    {"acConsentimiento", Needs::Handler, [](const HubRow& r) { return r.estado("AC"); }},
    {"acOdontologia", Needs::Handler, [](const HubRow& r) { return r.estado("AC"); }},
    {"acRiesgoCaidas", Needs::Nothing, [](const HubRow& r) { return r.estado("AC"); }},
    {"acEpicrisis", Needs::Handler,
     [](const HubRow& r) { return HubRow::oneOf(r.TipoSerId, "U,H,A,I,E") && r.estado("CE,SU"); }},
    {"acInstrucciones", Needs::Handler, [](const HubRow& r) { return r.estado("AC,SU"); }},
    {"acAtencionesAnt", Needs::Nothing, [](const HubRow&) { return true; }},
    {"acResultadosLab", Needs::Nothing, [](const HubRow&) { return true; }},
};

// The new records opened stacked in the hub's tab with its callback, and their lines
// besides "IngresoId" ("Operacion=0" before or after it).
struct HubOpening {
    const char* action;
    const char* library;   // empty: the module's own
    const char* className;
    bool operacionFirst;
};

const HubOpening kHubOpenings[] = {
    {"acIncapacidad", "MORBIDITYFORMS.BPL", "TfrmMorbidityFormsIncM", true},
    {"acDiscapacidad", "SPECIALTYRECORDFORMS.BPL", "TfrmSpecialtyRecordFormsCDis", true},
    {"acObservacion", "", "TfrmPatientAdmissionObsv", true},
    {"acHospitalizacion", "", "TfrmPatientAdmissionHosp", true},
    {"acUci", "", "TfrmPatientAdmissionTUci", true},
    {"acSalaParto", "", "TfrmPatientAdmissionPart", true},
    {"acOrdenSalida", "", "TfrmPatientAdmissionSald", true},
    {"acRiesgoCaidas", "PATIENTSTATEMENT.BPL", "TfrmPatientStatementRies", false},
    {"acOdontologia", "DENTALFORMS.BPL", "TfrmDentalFormsFluo", false},
};

// A menu button of a bar shown or hidden (a bar shows its widgets through their actions).
void showButton(ToolBar* ABar, QToolButton* AButton, bool AShown)
{
    for (QAction* a : ABar->actions())
        if (ABar->widgetForAction(a) == AButton)
            a->setVisible(AShown);
}

} // namespace

// Painting off while the hub changes (not while it is being created), back with one
// full repaint at the end whatever happens; the connection is closed too.
class TfrmPatientAdmissionIngr::Freeze {
public:
    explicit Freeze(TfrmPatientAdmissionIngr* f) : m_form(f), m_frozen(!f->FLoading)
    {
        if (m_frozen)
            f->setUpdatesEnabled(false);
    }
    ~Freeze()
    {
        if (!m_form)
            return;
        if (m_form->dmLocal && m_form->dmLocal->svrCont)
            m_form->dmLocal->svrCont->CloseConexion();
        if (m_frozen) {
            m_form->setUpdatesEnabled(true);
            m_form->repaint();
        }
    }

private:
    QPointer<TfrmPatientAdmissionIngr> m_form;
    bool m_frozen;
};

TfrmPatientAdmissionIngr::TfrmPatientAdmissionIngr(QObject* AOwner)
    : TfrmBase(AOwner), FParamsRefresh(std::make_unique<StringList>())
{
    setObjectName(QStringLiteral("frmPatientAdmissionIngr"));
    setCaption(QStringLiteral("Atención Médica"));
    resize(1100, 700);
    dsIngreso = new TDataSource(QStringLiteral("dsIngreso"), this);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    buildActions();

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    spHistoria = new QSplitter(Qt::Horizontal, this);
    spHistoria->setObjectName(QStringLiteral("spHistoria"));
    root->addWidget(spHistoria);

    pnHistoria = new QWidget(spHistoria);
    pnHistoria->setObjectName(QStringLiteral("pnHistoria"));
    auto* left = new QVBoxLayout(pnHistoria);
    left->setContentsMargins(2, 2, 2, 2);
    auto* cabecera = new QWidget(pnHistoria);
    cabecera->setObjectName(QStringLiteral("pnCabecera"));
    auto* head = new QVBoxLayout(cabecera);
    head->setContentsMargins(2, 2, 2, 2);
    lbPaciente = new Label(QString(), cabecera, QStringLiteral("lbPaciente"));
    lbPaciente->setWordWrap(true);
    auto* row = new QHBoxLayout;
    lbSexoEdad = new Label(QString(), cabecera, QStringLiteral("lbSexoEdad"));
    lbTiempo = new Label(QString(), cabecera, QStringLiteral("lbTiempo"));
    lbTiempo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(lbSexoEdad, 1);
    row->addWidget(lbTiempo);
    lbEnfoqueDif = new Label(QString(), cabecera, QStringLiteral("lbEnfoqueDif"));
    head->addWidget(lbPaciente);
    head->addLayout(row);
    head->addWidget(lbEnfoqueDif);
    left->addWidget(cabecera);
    buildAtencion();
    left->addWidget(bmAtencion);

    tvHistoria = new TreeList(pnHistoria, QStringLiteral("tvHistoria"));
    tvHistoria->addColumn(QString(), 190);
    tvHistoria->addColumn(QString(), 80);
    for (int i = 0; i < 3; ++i)
        tvHistoria->addColumn(QString(), 60, false);
    tvHistoria->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvHistoria->setStyleSheet(QStringLiteral("QTreeView::item { padding-top: 1px; padding-bottom: 2px; }"));
    tvHistoria->OnClick = [this](TreeListNode*) { tvHistoriaClick(); };
    connect(tvHistoria, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        auto* node = static_cast<TreeListNode*>(current);
        lbDetalle->setText(node ? node->Texts(4) : QString());
    });
    left->addWidget(tvHistoria, 1);
    lbDetalle = new Label(QString(), pnHistoria, QStringLiteral("lbDetalle"));
    lbDetalle->setWordWrap(true);
    left->addWidget(lbDetalle);

    pcFormas = new PageControl(spHistoria, QStringLiteral("pcFormas"));
    pcFormas->setTabsVisible(false);
    pcFormas->addSheet(QStringLiteral("tsVacio"), QString());
    pcFormas->hide();
    spHistoria->addWidget(pnHistoria);
    spHistoria->addWidget(pcFormas);
    spHistoria->setStretchFactor(1, 1);
    FDock = new FormDock(pcFormas, 0);

    tmHistoria = Clock::createTimer(this, 1000);
    tmHistoria->setObjectName(QStringLiteral("tHistoriaTimer"));
    connect(tmHistoria, &ClockTimer::timeout, this, [this] { tHistoriaTimer(); });
}

TfrmPatientAdmissionIngr::~TfrmPatientAdmissionIngr() = default;

void TfrmPatientAdmissionIngr::buildActions()
{
    struct ActionRow {
        Action* TfrmPatientAdmissionIngr::*member;
        const char* name;
        const char* caption;
        const char* image;
        int tag;
    };
    const ActionRow rows[] = {
        {&TfrmPatientAdmissionIngr::acSalidaSinValorar, "acSalidaSinValorar", "Salida sin Valorar", "close", 0},
        {&TfrmPatientAdmissionIngr::acOrdenSalida, "acOrdenSalida", "Orden de Salida (Alta)", "close", 0},
        {&TfrmPatientAdmissionIngr::acAtencionesAnt, "acAtencionesAnt", "Atenciones Anteriores", "", 0},
        {&TfrmPatientAdmissionIngr::acResultadosLab, "acResultadosLab", "Resultados de Laboratorio", "", 0},
        {&TfrmPatientAdmissionIngr::acPlanManejo, "acPlanManejo", "Plan de manejo", "edit", 80},
        {&TfrmPatientAdmissionIngr::acActoQuirurgico, "acActoQuirurgico", "Acto Quirúrgico", "edit", 81},
        {&TfrmPatientAdmissionIngr::acFormulaMedica, "acFormulaMedica", "Formula Médica", "", 70},
        {&TfrmPatientAdmissionIngr::acOrdenMateriales, "acOrdenMateriales", "Orden de Materiales", "", 77},
        {&TfrmPatientAdmissionIngr::acReferencia, "acReferencia", "Referencia / ContraReferencia", "", 0},
        {&TfrmPatientAdmissionIngr::acIncapacidad, "acIncapacidad", "Incapacidad Médica", "", 0},
        {&TfrmPatientAdmissionIngr::acDiscapacidad, "acDiscapacidad", "Informe de Discapacidad", "", 0},
        {&TfrmPatientAdmissionIngr::acObservacion, "acObservacion", "Enviar a Observación", "find", 0},
        {&TfrmPatientAdmissionIngr::acHospitalizacion, "acHospitalizacion", "Enviar a Hospitalización", "", 0},
        {&TfrmPatientAdmissionIngr::acUci, "acUci", "Enviar a U.C.I.", "", 0},
        {&TfrmPatientAdmissionIngr::acSalaParto, "acSalaParto", "Enviar a Sala de Parto", "", 0},
        {&TfrmPatientAdmissionIngr::acResultadoAyudas, "acResultadoAyudas", "Resultado Ayudas Diagnósticas", "", 0},
        {&TfrmPatientAdmissionIngr::acConsentimiento, "acConsentimiento", "Consentimiento Informado", "", 0},
        {&TfrmPatientAdmissionIngr::acRiesgoCaidas, "acRiesgoCaidas", "Valoración Riesgo de Caidas", "", 0},
        {&TfrmPatientAdmissionIngr::acOdontologia, "acOdontologia", "Registro Individual de Odontologia", "", 0},
        {&TfrmPatientAdmissionIngr::acEpicrisis, "acEpicrisis", "Formulario de Epicrisis", "", 0},
        {&TfrmPatientAdmissionIngr::acInstrucciones, "acInstrucciones", "Instrucciones de Egreso", "", 0},
    };
    for (const ActionRow& r : rows)
        this->*r.member = FormHelpers::addAction(*acManager, this, QString::fromLatin1(r.name), QString::fromUtf8(r.caption),
                                                 QString::fromLatin1(r.image), r.tag);

    // The enabling rules, from the one table.
    for (const HubRule& r : kHubRules) {
        Action* a = acManager->find(QString::fromLatin1(r.action));
        a->setUpdateHandler([this, r](Action& act) {
            bool ok = r.needs == Needs::Nothing || (r.needs == Needs::Handler && act.hasExecuteHandler())
                      || (r.needs == Needs::PlanHandler && acPlanManejo->hasExecuteHandler());
            if (ok) {
                TClientDataSet* ing = dmLocal ? dmLocal->tbIngreso : nullptr;
                HubRow row;
                row.Estado = fieldText(ing, QStringLiteral("Estado"));
                row.TipoSerOt = fieldText(ing, QStringLiteral("TipoSerOt"));
                row.TipoSerId = fieldText(ing, QStringLiteral("TipoSerId"));
                row.SexoMF = fieldText(ing, QStringLiteral("SexoMF"));
                row.ConsultaId = fieldInt(ing, QStringLiteral("ConsultaId"));
                row.ProgPyPId = fieldInt(ing, QStringLiteral("ProgPyPId"));
                row.TipoNovAct = FTipoNovAct;
                row.PlanManejo = FPlanManejo;
                row.Parto = FParto;
                ok = r.when(row);
            }
            act.setEnabled(ok);
        });
    }

    // The order kinds of the management plan: the character of the action's Tag.
    for (Action* a : {acPlanManejo, acOrdenMateriales, acFormulaMedica, acActoQuirurgico})
        a->setExecuteHandler([this](Action& act) {
            StringList params{QStringLiteral("Operacion=0"), QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                              QStringLiteral("TipoOrden=") + QChar(act.Tag())};
            openStacked(QStringLiteral("TfrmPatientAdmissionOrdn"), kPrograma, params, true);
        });
    for (const HubOpening& o : kHubOpenings)
        acManager->find(QString::fromLatin1(o.action))->setExecuteHandler([this, o](Action&) {
            const QString operacion = QStringLiteral("Operacion=0");
            const QString ingreso = QStringLiteral("IngresoId=") + QString::number(FIngresoId);
            StringList params;
            params.add(o.operacionFirst ? operacion : ingreso);
            params.add(o.operacionFirst ? ingreso : operacion);
            openStacked(QString::fromLatin1(o.className), *o.library ? QString::fromLatin1(o.library) : kPrograma,
                        params, true);
        });
    acSalidaSinValorar->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("Operacion=0"), QStringLiteral("IngresoId=") + QString::number(FIngresoId)};
        if (TfrmBase* form = CreateNewForm(kPrograma, QStringLiteral("TfrmPatientAdmissionAlta"), &params, finishCallback()))
            form->showModal();
    });
    acReferencia->setExecuteHandler([this](Action&) {
        // Only from a referral-capable event (type 4) opened in the tree: it is the parent.
        if (FTipoNovAct != 4)
            return;
        StringList params{QStringLiteral("Operacion=0"), QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                          QStringLiteral("NovedadIn=") + QString::number(FNovedadAct)};
        openStacked(QStringLiteral("TfrmClinicalRecordFormsRems"), QStringLiteral("CLINICALRECORDFORMS.BPL"), params, true);
    });
    acResultadoAyudas->setExecuteHandler([this](Action&) {
        abrirFormatoExistente(QStringLiteral("getNovedadTipoNovedad"), 7, QStringLiteral("CLINICALRECORDFORMS.BPL"),
                              QStringLiteral("TfrmClinicalRecordFormsExam"));
    });
    acEpicrisis->setExecuteHandler([this](Action&) {
        // The recorded epicrisis is modified with the medical right, as its own "Modificar
        // Epicrisis" asks; without it it is shown read only.
        abrirFormatoExistente(QStringLiteral("getNovedadEpicrisis"), 0, kPrograma,
                              QStringLiteral("TfrmPatientAdmissionEpic"), FModificaEpicrisis);
    });
    acConsentimiento->setExecuteHandler([this](Action&) { ConsentimientoInformado(); });
    acInstrucciones->setExecuteHandler([this](Action&) { InstruccionesEgreso(); });
    acAtencionesAnt->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                          QStringLiteral("HistoriaId=") + fieldText(dmLocal->tbIngreso, QStringLiteral("HistoriaId"))};
        openStacked(QStringLiteral("TfrmPatientAdmissionHist"), kPrograma, params, true);
    });
    acResultadosLab->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("HistoriaId=") + fieldText(dmLocal->tbIngreso, QStringLiteral("HistoriaId"))};
        openStacked(QStringLiteral("TfrmClinicalHistoryFormsHlab"), QStringLiteral("CLINICALHISTORYFORMS.BPL"), params,
                    true);
    });

    bmPaciente = new ToolBar(this, QStringLiteral("bmPaciente"));
    bmPaciente->setWindowTitle(QStringLiteral("Paciente"));
    bmPaciente->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bmPaciente->addAction(acSalidaSinValorar);
    bmPaciente->addAction(acOrdenSalida);
    bmPaciente->addSeparator();
    FormHelpers::addMenuButton(bmPaciente, QStringLiteral("btHistoriaClinica"), QStringLiteral("Historia Clínica"),
                               {acAtencionesAnt, acResultadosLab}, QStringLiteral("detail"));
    bmPaciente->hide();
}

void TfrmPatientAdmissionIngr::buildAtencion()
{
    bmAtencion = new ToolBar(pnHistoria, QStringLiteral("bmAtencion"));
    bmAtencion->setWindowTitle(QStringLiteral("Atención"));
    bmAtencion->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FormHelpers::addMenuButton(bmAtencion, QStringLiteral("btActividades"), QStringLiteral("Actividades"),
                               {acPlanManejo, acFormulaMedica, acInstrucciones, acReferencia, acIncapacidad, acEpicrisis,
                                nullptr, acHospitalizacion, acUci, nullptr, acConsentimiento, acRiesgoCaidas},
                               QStringLiteral("new"));
    FormHelpers::addMenuButton(bmAtencion, QStringLiteral("btOrdenes"), QStringLiteral("Ordenes"),
                               {acPlanManejo, acActoQuirurgico, acReferencia, acIncapacidad, acFormulaMedica, nullptr,
                                acOrdenMateriales, nullptr, acObservacion, acHospitalizacion, acUci, nullptr, acSalaParto},
                               QStringLiteral("new"));
    FormHelpers::addMenuButton(bmAtencion, QStringLiteral("btFormatos"), QStringLiteral("Formatos"),
                               {acResultadoAyudas, acConsentimiento, acRiesgoCaidas, acOdontologia, nullptr, acEpicrisis,
                                acDiscapacidad},
                               QStringLiteral("edit"));
}

void TfrmPatientAdmissionIngr::MostrarMenusServicio()
{
    const bool quirurgico = fieldText(dmLocal->tbIngreso, QStringLiteral("TipoSerOt")) == QLatin1String("A");
    auto button = [this](const char* name) { return bmAtencion->findChild<QToolButton*>(QString::fromLatin1(name)); };
    showButton(bmAtencion, button("btActividades"), quirurgico);
    showButton(bmAtencion, button("btOrdenes"), !quirurgico);
    showButton(bmAtencion, button("btFormatos"), !quirurgico);
}

void TfrmPatientAdmissionIngr::abrirFormatoExistente(const QString& AMetodo, int ATipoNovId, const QString& ALibrary,
                                                     const QString& AClass, bool AModifica)
{
    TClientDataSet* rows = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, AMetodo, QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        if (ATipoNovId > 0)
            call->AddParam(QStringLiteral("TipoNovId"), ATipoNovId);
        call->getDataSet(rows);
    }
    const bool existe = rows->Active() && !rows->IsEmpty();
    if (existe)
        rows->First();
    const int novedad = existe ? fieldInt(rows, QStringLiteral("NovedadId")) : 0;
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(novedad),
                      QStringLiteral("Operacion=") + QLatin1String(!existe ? "0" : AModifica ? "1" : "6")};
    openStacked(AClass, ALibrary, params, true);
}

void TfrmPatientAdmissionIngr::ConsentimientoInformado()
{
    // The consent format is picked first; nothing opens when the picker is cancelled.
    StringList pick{QStringLiteral("RETURN=SI")};
    QString formato;
    bool elegido = false;
    const int result = FormHelpers::showModalForm(*this, QStringLiteral("HEALTHSETTINGS.BPL"),
                                                  QStringLiteral("TfrmHealthSettingsCInf"), pick,
                                                  [&](StringList& results) {
                                                      formato = results.values(QStringLiteral("result")).trimmed();
                                                      elegido = true;
                                                  });
    if (result != mrOk || !elegido)
        return;
    bool ok = false;
    const int id = formato.toInt(&ok);
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("FormatoId=") + QString::number(ok ? id : 0)};
    openStacked(QStringLiteral("TfrmPatientStatementCInf"), QStringLiteral("PATIENTSTATEMENT.BPL"), params, false);
}

void TfrmPatientAdmissionIngr::InstruccionesEgreso()
{
    // The notes of type 39 take the form area; the tree's node stays as it is, and choosing
    // it again brings its own form back.
    pcFormas->show();
    Freeze freeze(this);
    FNovedadCur = nullptr;
    MostrarFormAdmon(kPrograma, QStringLiteral("TfrmPatientAdmissionNots"), 39, false);
}

void TfrmPatientAdmissionIngr::tHistoriaTimer()
{
    try {
        TClientDataSet* ing = dmLocal ? dmLocal->tbIngreso : nullptr;
        if (fieldText(ing, QStringLiteral("TipoSerId")) != QLatin1String("E")
            || fieldInt(ing, QStringLiteral("ConsultaId")) == 0)
            return;
        // While open, up to the server's time now; once closed, up to the exit.
        QDateTime fin;
        if (fieldText(ing, QStringLiteral("Estado")) != QLatin1String("AC")) {
            TField* salida = ing->FindField(QStringLiteral("FechaSal"));
            if (!salida || salida->IsNull())
                return;
            fin = salida->AsDateTime();
        } else {
            fin = naive::now().addMSecs(-qRound64(FDeltaTiempo * 86400000.0));
        }
        TField* atencion = ing->FindField(QStringLiteral("FechaAtn"));
        if (!atencion || atencion->IsNull())
            return;
        const qint64 secs = atencion->AsDateTime().secsTo(fin);
        // A consultation starting after the end time shows nothing; past 99'59" the label stays.
        if (secs < 0 || secs >= 6000)
            return;
        lbTiempo->setText(QStringLiteral("%1':%2\"")
                              .arg(secs / 60, 2, 10, QLatin1Char('0'))
                              .arg(secs % 60, 2, 10, QLatin1Char('0')));
    } catch (...) {
        // The clock never troubles the user: the label keeps its text.
    }
}

void TfrmPatientAdmissionIngr::setIniParams()
{
    lbPaciente->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    pcFormas->hide();
    lbTiempo->setText(QString());
    FParamsRefresh->clear();
    TdmBase* dm = dmData();
    if (dm) {
        auto* historia = bmPaciente->findChild<QToolButton*>(QStringLiteral("btHistoriaClinica"));
        QList<QAction*> menus{historia->defaultAction()};
        for (const char* name : {"btActividades", "btOrdenes", "btFormatos"})
            menus << bmAtencion->findChild<QToolButton*>(QString::fromLatin1(name))->defaultAction();
        FormHelpers::setActionImages(dm, *acManager, menus);
        bmAtencion->setImages(dm->ilImages);
        bmPaciente->setImages(dm->ilImages);
        tvHistoria->setImages(dm->ilImages);
    }
    setFocusCtl(tvHistoria);
}

void TfrmPatientAdmissionIngr::VerificarPermisos()
{
    static const SpecList<PermissionGate> gates = {
        {.rule = rule(Opcion::MED),
         .withheld = ActionSet(0, {QStringLiteral("acObservacion"), QStringLiteral("acHospitalizacion"),
                                   QStringLiteral("acUci"), QStringLiteral("acOrdenSalida"), QStringLiteral("acResultadoAyudas"),
                                   QStringLiteral("acSalaParto"), QStringLiteral("acIncapacidad"),
                                   QStringLiteral("acFormulaMedica")})},
        {.rule = rule(Opcion::AMD), .withheld = ActionSet(0, {QStringLiteral("acOrdenMateriales")})},
    };
    TdmBase& dm = *dmData();
    const QList<PermissionGate> refused = applyGates(*acManager, gates, dm);
    // Without "MED" the management plan needs "PLN" (and the surgical act goes with it).
    const bool sinMed = std::any_of(refused.begin(), refused.end(),
                                    [](const PermissionGate& g) { return g.rule.option == Opcion::MED; });
    if (sinMed && !rule(Opcion::PLN).granted(dm))
        withholdActions(*acManager, ActionSet(0, {QStringLiteral("acPlanManejo")}));
    FModificaEpicrisis = !sinMed;
}

void TfrmPatientAdmissionIngr::resizeEvent(QResizeEvent* e)
{
    TfrmBase::resizeEvent(e);
    const int left = EpisodeTree::anchoPanel(width());
    spHistoria->setSizes({left, std::max(0, width() - left)});
}

// ---------------------------------------------------------------- loading

void TfrmPatientAdmissionIngr::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmPatientAdmission(this);
    setIniParams();
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
    AddMenu(bmPaciente);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    tmHistoria->start();
    FLoading = true;
    struct Reset {
        TfrmPatientAdmissionIngr* f;
        ~Reset() { f->FLoading = false; }
    } reset{this};
    StringList none;
    doUpdateForm(none);
}

void TfrmPatientAdmissionIngr::cargarIngreso(const QString& AIndexHistoria)
{
    EpisodeView::cargarDetalle(*dmLocal, FIngresoId, AIndexHistoria);
    const QDateTime sys = dmLocal->tbIngreso->Active() && !dmLocal->tbIngreso->IsEmpty()
                                  && dmLocal->tbIngreso->FindField(QStringLiteral("FechaSys"))
                              ? dmLocal->tbIngreso->FieldByName(QStringLiteral("FechaSys"))->AsDateTime()
                              : QDateTime();
    dmLocal->FFechaSys = sys;
    FDeltaTiempo = sys.isValid() ? naive::toSerial(naive::now()) - naive::toSerial(sys) : 0;
}

void TfrmPatientAdmissionIngr::mostrarCabecera()
{
    TClientDataSet* ing = dmLocal->tbIngreso;
    auto text = [ing](const char* field) { return fieldText(ing, QString::fromLatin1(field)); };
    setCaption(QStringLiteral("Ingreso ") + QString::number(FIngresoId));
    const QString paciente = text("NombreBen") + QStringLiteral(" (") + text("TipoDoc") + QLatin1Char('-')
                             + text("NumeroNit") + QLatin1Char(')');
    lbPaciente->setText(paciente);
    lbPaciente->setToolTip(paciente);
    lbSexoEdad->setText(text("SexoCalc") + QStringLiteral(" - (") + text("EdadMin") + QLatin1Char(')'));
    const QString enfoque = text("EnfoqueDif");
    lbEnfoqueDif->setText(enfoque == QLatin1String("9S")    ? QStringLiteral("9 Sentencias de la CID")
                          : enfoque == QLatin1String("VCA") ? QStringLiteral("Victima del Conflicto Armado")
                                                            : QString());
}

void TfrmPatientAdmissionIngr::doUpdateForm(StringList&)
{
    Freeze freeze(this);
    FParto = false;
    cargarIngreso(QStringLiteral("AtencionId;NovedadIn;FechaAtn"));
    mostrarCabecera();
    MostrarMenusServicio();
    CargarArbolHistoria();
    MostrarNovedadIni();
    dsIngreso->SetDataSet(dmLocal->tbIngreso);
    tHistoriaTimer();
    acManager->updateNow();
}

void TfrmPatientAdmissionIngr::CargarArbolHistoria()
{
    // The nodes go with the tree: nothing may point at them any more.
    FNovedadCur = nullptr;
    FNovedadAct = 0;
    FTipoNovAct = 0;
    tvHistoria->setUpdatesEnabled(false);
    EpisodeTree tree(*tvHistoria, *dmLocal->tbHistoria);
    tree.CargarArbolHistoria(*dmLocal->tbAtencion, fieldText(dmLocal->tbIngreso, QStringLiteral("TipoSerOt")));
    tvHistoria->setUpdatesEnabled(true);
    FNovedadIni = tree.FNovedadIni;
    FPlanManejo = tree.FPlanManejo;
    FParto = FParto || tree.FParto;
    // Reading the order kinds' events leaves the event cursor after the last row.
    if (tree.FOrdenesLeidas && dmLocal->tbHistoria->Active())
        dmLocal->tbHistoria->Last();
}

TreeListNode* TfrmPatientAdmissionIngr::BuscarNovedadArbol(int ANovedadId) const
{
    return EpisodeTree::BuscarNovedadArbol(*tvHistoria, ANovedadId);
}

void TfrmPatientAdmissionIngr::MostrarNovedadIni()
{
    if (!FNovedadIni)
        return;
    EpisodeTree::mostrarNodo(*tvHistoria, FNovedadIni);
    // While the hub opens, a form that cannot be docked is told and the hub opens all the
    // same: the other events stay within reach.
    if (FLoading)
        guarded([this] { tvHistoriaClick(); });
    else
        tvHistoriaClick();
}

// ---------------------------------------------------------------- choosing and docking

TfrmBase* TfrmPatientAdmissionIngr::FFormCont() const
{
    return FDock->form();
}

void TfrmPatientAdmissionIngr::tvHistoriaClick()
{
    TreeListNode* node = tvHistoria->focusedNode();
    if (!node || node == FNovedadCur)
        return;
    FNovedadCur = node;
    pcFormas->show();
    Freeze freeze(this);
    const int kind = node->Kind;
    if (kind == 0) {
        MostrarFormNovedad(node);
        return;
    }
    for (const FolderForm& f : kFolderForms) {
        if (f.kind != kind)
            continue;
        const QString library = *f.library ? QString::fromLatin1(f.library) : kPrograma;
        const QString cls = QString::fromLatin1(f.className);
        switch (f.lines) {
        case FolderForm::Admon:
            MostrarFormAdmon(library, cls, *f.arg ? QString::fromLatin1(f.arg).toInt() : kind, f.callback);
            break;
        case FolderForm::Proc: MostrarFormProc(QString::fromLatin1(f.arg)); break;
        case FolderForm::Evol: MostrarFormEvol(node->Data.toInt(), QString::fromLatin1(f.arg).toInt()); break;
        }
        return;
    }
}

void TfrmPatientAdmissionIngr::dockForm(const QString& ALibrary, const QString& AClass, StringList& AParams,
                                        bool ACallback, bool AOnlyEvents)
{
    EpisodeView::dockForm(*this, *FDock, ALibrary, AClass, AParams, ACallback ? finishCallback() : TProcFrmBase{},
                          AOnlyEvents);
}

void TfrmPatientAdmissionIngr::MostrarFormNovedad(TreeListNode* ANode)
{
    TClientDataSet* historia = dmLocal->tbHistoria;
    if (!historia->Active() || !historia->Locate(QStringLiteral("NovedadId"), ANode->Data))
        return;
    FNovedadAct = ANode->Data.toInt();
    FTipoNovAct = fieldInt(historia, QStringLiteral("TipoNovId"));
    StringList params;
    for (int i = 0; i < FParamsRefresh->count(); ++i)
        params.add((*FParamsRefresh)[i]);
    setLine(params, QStringLiteral("IngresoId"), QString::number(FIngresoId));
    setLine(params, QStringLiteral("NovedadId"), QString::number(ANode->Data.toInt()));
    setLine(params, QStringLiteral("Operacion"), QStringLiteral("6"));
    setLine(params, QStringLiteral("HistoriaId"), fieldText(dmLocal->tbIngreso, QStringLiteral("HistoriaId")));
    // The server's row names the form: only a clinical event form is docked.
    dockForm(fieldText(historia, QStringLiteral("bplFile")), fieldText(historia, QStringLiteral("ClassForm")), params,
             true, true);
}

void TfrmPatientAdmissionIngr::MostrarFormAdmon(const QString& ALibrary, const QString& AClass, int ATipoNovId,
                                                bool ACallback)
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId), QStringLiteral("AtencionId=0"),
                      QStringLiteral("TipoNovId=") + QString::number(ATipoNovId)};
    dockForm(ALibrary, AClass, params, ACallback, false);
}

void TfrmPatientAdmissionIngr::MostrarFormProc(const QString& ATipoOrden)
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("TipoOrden=") + ATipoOrden};
    dockForm(kPrograma, QStringLiteral("TfrmPatientAdmissionAydx"), params, true, false);
}

void TfrmPatientAdmissionIngr::MostrarFormEvol(int AAtencionId, int AFormId)
{
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("AtencionId=") + QString::number(AAtencionId),
                      QStringLiteral("FormId=") + QString::number(AFormId)};
    dockForm(kPrograma, QStringLiteral("TfrmPatientAdmissionEvls"), params, true, false);
}

void TfrmPatientAdmissionIngr::openStacked(const QString& AClass, const QString& ALibrary, StringList& AParams,
                                           bool ACallback)
{
    OpenNewForm(ALibrary, AClass, &AParams, ACallback ? finishCallback() : TProcFrmBase{}, true);
}

// ---------------------------------------------------------------- refresh after a child form

TProcFrmBase TfrmPatientAdmissionIngr::finishCallback()
{
    // A hub that is gone hears nothing.
    QPointer<TfrmPatientAdmissionIngr> self(this);
    return [self](QObject* sender, StringList& results) {
        if (self)
            self->NovedadEditFinish(sender, results);
    };
}

void TfrmPatientAdmissionIngr::NovedadEditFinish(QObject* Sender, StringList& AParams)
{
    TClientDataSet* novedad = getClientDataSet(AParams, QStringLiteral("Novedad"));
    if (!novedad)
        return;
    FParamsRefresh->clear();
    for (int i = 0; i < AParams.count(); ++i)
        if (AParams[i].compare(QStringLiteral("Novedad"), Qt::CaseInsensitive) != 0 && !AParams.objects(i))
            FParamsRefresh->add(AParams[i]);
    const bool hasRow = novedad->Active() && !novedad->IsEmpty();
    if (hasRow) {
        if (TField* tipo = novedad->FindField(QStringLiteral("TipoNovId")); tipo && !tipo->IsNull() && tipo->AsInteger() == 23)
            FPlanManejo = true;
    }
    TField* id = hasRow ? novedad->FindField(QStringLiteral("NovedadId")) : nullptr;
    FParamsRefresh->add(QStringLiteral("NovedadId=") + QString::number(id && !id->IsNull() ? id->AsInteger() : 0));
    FDockedClosed = Sender && Sender == FDock->form();
    // The refresh runs once the closing form has finished closing.
    postDeferred([this] { MostrarNovedadEditFinish(); });
}

void TfrmPatientAdmissionIngr::MostrarNovedadEditFinish()
{
    if (FParamsRefresh->count() == 0)
        return;
    struct Done {
        TfrmPatientAdmissionIngr* f;
        ~Done()
        {
            f->FParamsRefresh->clear();
            f->FDockedClosed = false;
        }
    } done{this};
    const TRecOperation op = getRecOperation(*FParamsRefresh);
    const int id = FParamsRefresh->values(QStringLiteral("NovedadId")).trimmed().toInt();
    if (id == 0)
        return;
    switch (op) {
    case rcAdd: {
        {
            Freeze freeze(this);
            cargarIngreso(QStringLiteral("AtencionId;NovedadIn"));
            mostrarCabecera();
            CargarArbolHistoria();
        }
        FNovedadIni = BuscarNovedadArbol(id);
        MostrarNovedadIni();
        break;
    }
    case rcMod:
        FNovedadIni = BuscarNovedadArbol(id);
        MostrarNovedadIni();
        break;
    case rcDel: {
        // A docked form that deleted its event has closed and frees itself.
        if (FDockedClosed)
            FDock->forget();
        {
            Freeze freeze(this);
            cargarIngreso(QStringLiteral("AtencionId;NovedadIn"));
            mostrarCabecera();
            CargarArbolHistoria();
        }
        MostrarNovedadIni();
        break;
    }
    default: break;
    }
}
