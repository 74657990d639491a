#include "health/patientadmission/frmPatientAdmissionIngrUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormDock.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "health/patientadmission/EpisodeTree.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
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
}

TfrmPatientAdmissionIngr::~TfrmPatientAdmissionIngr() = default;

void TfrmPatientAdmissionIngr::buildActions()
{
    auto add = [this](const char* name, const char* caption, const char* image) {
        Action* a = FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                           QString::fromLatin1(image));
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
        return a;
    };
    acSalidaSinValorar = add("acSalidaSinValorar", "Salida sin Valorar", "close");
    acOrdenSalida = add("acOrdenSalida", "Orden de Salida (Alta)", "close");
    acAtencionesAnt = add("acAtencionesAnt", "Atenciones Anteriores", "");
    acResultadosLab = add("acResultadosLab", "Resultados de Laboratorio", "");
    auto estado = [this] { return fieldText(dmLocal ? dmLocal->tbIngreso : nullptr, QStringLiteral("Estado")); };

    acOrdenSalida->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("Operacion=0"), QStringLiteral("IngresoId=") + QString::number(FIngresoId)};
        openStacked(QStringLiteral("TfrmPatientAdmissionSald"), kPrograma, params, true);
    });
    acOrdenSalida->setUpdateHandler(
        [estado](Action& a) { a.setEnabled(a.hasExecuteHandler() && estado() == QLatin1String("AC")); });
    acSalidaSinValorar->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("Operacion=0"), QStringLiteral("IngresoId=") + QString::number(FIngresoId)};
        if (TfrmBase* form = CreateNewForm(kPrograma, QStringLiteral("TfrmPatientAdmissionAlta"), &params, finishCallback()))
            form->showModal();
    });
    acSalidaSinValorar->setUpdateHandler([this, estado](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && estado() == QLatin1String("AC")
                     && fieldInt(dmLocal ? dmLocal->tbIngreso : nullptr, QStringLiteral("ConsultaId")) == 0);
    });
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

void TfrmPatientAdmissionIngr::setIniParams()
{
    lbPaciente->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    pcFormas->hide();
    lbTiempo->setText(QString());
    FParamsRefresh->clear();
    TdmBase* dm = dmData();
    if (dm) {
        auto* historia = bmPaciente->findChild<QToolButton*>(QStringLiteral("btHistoriaClinica"));
        FormHelpers::setActionImages(dm, *acManager, {historia->defaultAction()});
        bmPaciente->setImages(dm->ilImages);
        tvHistoria->setImages(dm->ilImages);
    }
    setFocusCtl(tvHistoria);
}

void TfrmPatientAdmissionIngr::VerificarPermisos()
{
    // Without "MED" the stay orders and the discharge order are withheld.
    static const SpecList<PermissionGate> gates = {
        {.rule = rule(Opcion::MED), .withheld = ActionSet(0, {QStringLiteral("acOrdenSalida")})},
    };
    applyGates(*acManager, gates, *dmData());
}

void TfrmPatientAdmissionIngr::resizeEvent(QResizeEvent* e)
{
    TfrmBase::resizeEvent(e);
    const int left = std::clamp(int(std::lround(width() * 0.2)), 220, 350);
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
    TClientDataSet* historia = dmLocal->tbHistoria;
    TClientDataSet* atencion = dmLocal->tbAtencion;
    historia->SetIndexFieldNames(QString());
    atencion->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoDetalle"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld);
        call->getDataSet(atencion, nullptr, QStringLiteral("Atencion"), false, true);
        call->getDataSet(historia, nullptr, QStringLiteral("Detalle"), false, true);
    }
    if (atencion->Active() && atencion->FindField(QStringLiteral("AtencionId")))
        atencion->SetIndexFieldNames(QStringLiteral("AtencionId"));
    if (historia->Active() && historia->FindField(QStringLiteral("AtencionId")) && historia->FindField(QStringLiteral("NovedadIn")))
        historia->SetIndexFieldNames(AIndexHistoria);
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
    CargarArbolHistoria();
    MostrarNovedadIni();
    dsIngreso->SetDataSet(dmLocal->tbIngreso);
}

void TfrmPatientAdmissionIngr::CargarArbolHistoria()
{
    // The nodes go with the tree: nothing may point at them any more.
    FNovedadCur = nullptr;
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
    tvHistoria->setFocusedNode(FNovedadIni);
    FNovedadIni->setSelected(true);
    for (QTreeWidgetItem* n = FNovedadIni; n; n = n->parent())
        n->setExpanded(true);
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
    // The docked form goes before the next one is asked for.
    FDock->release();
    TfrmBase* form = nullptr;
    {
        std::optional<FormRegistry::RequiredMarks> onlyEvents;
        if (AOnlyEvents)
            onlyEvents.emplace(FormRegistry::EventForm);
        form = CreateNewForm(ALibrary, AClass, &AParams, ACallback ? finishCallback() : TProcFrmBase{}, nullptr);
    }
    if (form)
        FDock->dock(form);
}

void TfrmPatientAdmissionIngr::MostrarFormNovedad(TreeListNode* ANode)
{
    TClientDataSet* historia = dmLocal->tbHistoria;
    if (!historia->Active() || !historia->Locate(QStringLiteral("NovedadId"), ANode->Data))
        return;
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
