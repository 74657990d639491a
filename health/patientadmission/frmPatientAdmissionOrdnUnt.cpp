#include "health/patientadmission/frmPatientAdmissionOrdnUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/common/OrderProductCheck.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/OrderLineText.h"
#include "health/patientadmission/OrderLineCapture.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;
using FormHelpers::fieldInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

TfrmBase* newTfrmPatientAdmissionOrdn(QObject* AOwner) { return new TfrmPatientAdmissionOrdn(AOwner); }

namespace {

const QString kPlanNoEncontrado = QStringLiteral("El código de Medicamento/Procedimiento especificado no fue encontrado");
const QString kPlanNoDisponible = QStringLiteral("El código de Medicamento/Procedimiento no esta disponible para plan de manejo");
const QString kPlanSinConsulta = QStringLiteral(
    "No es posible determinar la consulta que genera el Plan de Manejo. Verifique que una consulta o evolución haya "
    "sido diligenciada para el servicio en el cual se encuentra el paciente");
const QString kPlanNoMaterial = QStringLiteral("El código especificado no corresponde a un Material");
const QString kPlanSinProducto = QStringLiteral("No se ha especificado un medicamento / procedimiento");
const QString kPlanSinCantidad = QStringLiteral("No se ha especificado un valor para Cantidad o el valor especificado no es válido");

const CareEventSpec kOrdnSpec{
    .className = QStringLiteral("TfrmPatientAdmissionOrdn"),
    .caption = QStringLiteral("Plan de Manejo"),
    .library = kPrograma,
    .defaultFormId = 4,
    .openMethod = QStringLiteral("getPlanManejoParams"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Contrato"), QStringLiteral("tbContrato")),
                    careTable(QStringLiteral("Consulta"), QStringLiteral("tbConsulta")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careCombo(QStringLiteral("TipoDoc"), QStringLiteral("TipoDocAcomp"), QStringLiteral("NombreTipoDc"),
                              QStringLiteral("TipoDocId")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"),
                              QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"),
                              QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataOrden"),
    .saveMethod = QStringLiteral("guardarNovPlanManejo"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::DatosForm),
                   careDataSet(QStringLiteral("Detalle"), QStringLiteral("tbDetalle")),
                   careDataSet(QStringLiteral("Prodant"), QStringLiteral("tbProdant")),
                   careMember(QStringLiteral("TipoOrden")), careMember(QStringLiteral("Ambulatorio"))},
    .printMethod = QStringLiteral("getNovedadImpr"),
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONORDN"),
    .reportDataSets = {{QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                       {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")}},
    .lockNoun = QStringLiteral("EL Plan de Manejo"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::OpenRecord,
    .responsableStates = {QStringLiteral("AC"), QStringLiteral("SU")},
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = {{.option = Opcion::MED},
               {.option = Opcion::AMD},
               {.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno"), QStringLiteral("acDisenoRef")}},
               {.option = Opcion::PRN,
                .actions = {QStringLiteral("acImprimir"), QStringLiteral("acPreliminar"), QStringLiteral("acImprimirRef"),
                            QStringLiteral("acPreliminarRef")}}},
    .diagnoses = careDiagnoses(3),
    .historyBar = false,
    .attentionTime = false,
    .focusControl = QStringLiteral("dbCodigoProc"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("|acImprimir"), QStringLiteral("acImprimirRef"),
                QStringLiteral("|acLaboratorio")},
};

const SpecList<CareReportData> kPlanNoPosDataSets{{QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                                              {QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                                              {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                                              {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                                              {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")},
                                              {QStringLiteral("Prodant"), QStringLiteral("tbProdant")}};

// The controls of the hidden referral pages: saved with the form's data like the others.
struct PlanHiddenControl {
    const char* name;
    enum Kind { Text, Memo, Lookup, Combo, Number, Name } kind;
    int tag;
};
const PlanHiddenControl kPlanReferral[] = {
    {"TipoDocAcomp", PlanHiddenControl::Combo, 1},       {"DocumentoAcomp", PlanHiddenControl::Text, 1},
    {"Apellido1Acomp", PlanHiddenControl::Text, 1},      {"Apellido2Acomp", PlanHiddenControl::Text, 1},
    {"Nombre1Acomp", PlanHiddenControl::Text, 1},        {"Nombre2Acomp", PlanHiddenControl::Text, 1},
    {"DireccionAcomp", PlanHiddenControl::Text, 1},      {"TlefonoAcomp", PlanHiddenControl::Text, 1},
    {"CiudadAcomp", PlanHiddenControl::Lookup, 1},       {"NombreCiudadAcomp", PlanHiddenControl::Name, 1},
    {"NombreDeptoAcomp", PlanHiddenControl::Name, 1},    {"MedicoRemite", PlanHiddenControl::Lookup, 1},
    {"NombreMedicoRem", PlanHiddenControl::Name, 1},     {"NombreEspecialidad", PlanHiddenControl::Name, 1},
    {"RegistroMedico", PlanHiddenControl::Name, 1},      {"MedicoRemite2", PlanHiddenControl::Lookup, 1},
    {"NombreMedicoRem2", PlanHiddenControl::Name, 1},    {"NombreEspecialidad2", PlanHiddenControl::Name, 1},
    {"RegistroMedico2", PlanHiddenControl::Name, 1},     {"Referencia", PlanHiddenControl::Text, 1},
    {"Remision", PlanHiddenControl::Text, 1},            {"TipoTraslado", PlanHiddenControl::Combo, 1},
    {"EspecialidadDestino", PlanHiddenControl::Combo, 1}, {"ExamenFisico", PlanHiddenControl::Memo, 1},
    {"AyudasDX", PlanHiddenControl::Memo, 1},            {"Tratamiento", PlanHiddenControl::Memo, 1},
    {"InfClinicaRelevante", PlanHiddenControl::Memo, 1}, {"Peso", PlanHiddenControl::Number, 6},
    {"FrecuenciaResp", PlanHiddenControl::Number, 6},    {"FrecuenciaCard", PlanHiddenControl::Number, 6},
    {"Temperatura", PlanHiddenControl::Number, 6},       {"PresionArtS", PlanHiddenControl::Number, 6},
    {"PresionArtD", PlanHiddenControl::Number, 6},       {"Talla", PlanHiddenControl::Number, 6},
    {"IMC", PlanHiddenControl::Number, 6},               {"CausaExtConsulta", PlanHiddenControl::Combo, 2},
    {"FinalidadConsulta", PlanHiddenControl::Combo, 2},  {"DiagnosticoPpal", PlanHiddenControl::Lookup, 2},
    {"NomDiagnosticoPpal", PlanHiddenControl::Name, 2},  {"TipoDiagnostico", PlanHiddenControl::Combo, 2},
    {"DiagnosticoRel1", PlanHiddenControl::Lookup, 2},   {"NomDiagnosticoRel1", PlanHiddenControl::Name, 2},
    {"DiagnosticoRel2", PlanHiddenControl::Lookup, 2},   {"NomDiagnosticoRel2", PlanHiddenControl::Name, 2},
    {"DiagnosticoRel3", PlanHiddenControl::Lookup, 2},   {"NomDiagnosticoRel3", PlanHiddenControl::Name, 2},
    {"DiagnosticoMedico", PlanHiddenControl::Memo, 2},
};

// A grid's toolbar of actions.
QWidget* planActionBar(QWidget* parent, const char* name, const QString& title, std::initializer_list<Action*> actions)
{
    auto* bar = new ToolBar(parent, QString::fromLatin1(name));
    bar->setWindowTitle(title);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (Action* a : actions)
        if (a)
            bar->addAction(a);
        else
            bar->addSeparator();
    return bar;
}

void setPlanText(TClientDataSet* ds, const char* field, const QString& value)
{
    if (TField* f = ds->FindField(QString::fromLatin1(field)))
        f->SetAsString(value);
}

} // namespace

TfrmPatientAdmissionOrdn::TfrmPatientAdmissionOrdn(QObject* AOwner) : CareEventForm(kOrdnSpec, AOwner)
{
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsProducto = new TDataSource(QStringLiteral("dsProducto"), this);
    dsProdant = new TDataSource(QStringLiteral("dsProdant"), this);
    dsProductoA = new TDataSource(QStringLiteral("dsProductoA"), this);

    acEditar->setText(QStringLiteral("Modificar Orden"));
    // The edit copy opens with the order's kind; its save reloads this view.
    acEditar->setExecuteHandler([this](Action&) {
        StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                          QStringLiteral("NovedadId=") + QString::number(FNovedadId),
                          QStringLiteral("TipoOrden=") + FTipoOrden, QStringLiteral("Operacion=1")};
        QPointer<TfrmPatientAdmissionOrdn> self(this);
        OpenNewForm(kPrograma, kOrdnSpec.className, &params,
                    [self](QObject* s, StringList& r) {
                        if (self)
                            self->AtencionEditFinish(s, r);
                    },
                    true);
    });
    acImprimir->setText(QStringLiteral("Imprimir Orden"));
    acLaboratorio->setText(QStringLiteral("Enviar a Laboratorio"));
    acLaboratorio->setProperty("imageName", QStringLiteral("book"));
    acLaboratorio->setExecuteHandler([this](Action&) { acLaboratorioExecute(); });
    acLaboratorio->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && dmLocal && ingresoText(QStringLiteral("Estado")) == QLatin1String("AC"));
    });
    for (Action* a : {acImprimir, acPreliminar, acDiseno})
        a->setExecuteHandler([this](Action& act) { printOrder(act.Tag()); });
    acImprimirRef = addAction(QStringLiteral("acImprimirRef"), QStringLiteral("Imprmir Justificación No POS"),
                              QStringLiteral("print"), 0);
    acPreliminarRef = addAction(QStringLiteral("acPreliminarRef"), QStringLiteral("Presentación Preliminar"), QString(), 1);
    acDisenoRef = addAction(QStringLiteral("acDisenoRef"), QStringLiteral("Modificar Diseño"), QString(), 2);
    for (Action* a : {acImprimirRef, acPreliminarRef, acDisenoRef})
        a->setExecuteHandler([this](Action& act) { acImprimirRefExecute(act.Tag()); });
    acImprimirRef->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && tvOrden->hasFocusedRow() && currentLineNoPos());
    });

    acAgregar = addAction(QStringLiteral("acAgregar"), QStringLiteral("Agregar al Plan de Manejo"), QStringLiteral("add"));
    acEliminar = addAction(QStringLiteral("acEliminar"), QStringLiteral("Retirar del Plan de Manejo"), QStringLiteral("delete"));
    acEditarProc = addAction(QStringLiteral("acEditarProc"), QStringLiteral("Modificar Prescripción / Observación"),
                             QStringLiteral("edit"));
    acAgregarAnt = addAction(QStringLiteral("acAgregarAnt"), QStringLiteral("Agregar al Listado"), QStringLiteral("add"));
    acEditarProcAnt = addAction(QStringLiteral("acEditarProcAnt"), QStringLiteral("Modificar Listado"), QStringLiteral("edit"));
    acEliminarAnt = addAction(QStringLiteral("acEliminarAnt"), QStringLiteral("Retirar del Listado"), QStringLiteral("delete"));
    acAgregar->setExecuteHandler([this](Action&) { acAgregarExecute(); });
    acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    acEditarProc->setExecuteHandler([this](Action&) { acEditarProcExecute(false); });
    acAgregarAnt->setExecuteHandler([this](Action&) { acAgregarAntExecute(); });
    acEditarProcAnt->setExecuteHandler([this](Action&) { acEditarProcExecute(true); });
    acEliminarAnt->setExecuteHandler([this](Action&) { acEliminarAntExecute(); });
    for (Action* a : {acEliminar, acEditarProc})
        a->setUpdateHandler([this](Action& act) { act.setEnabled(act.hasExecuteHandler() && tvOrden->hasFocusedRow()); });
    for (Action* a : {acEliminarAnt, acEditarProcAnt})
        a->setUpdateHandler(
            [this](Action& act) { act.setEnabled(act.hasExecuteHandler() && tvAnteriores->hasFocusedRow()); });

    buildBasicos();
    buildNoPos();
    buildReferral();
    useSummaryPage(QStringLiteral(" Resumen Atención "));
}

TfrmPatientAdmissionOrdn::~TfrmPatientAdmissionOrdn()
{
    // The city binder is freed with the form's binders, before the controls (TfrmBase).
    for (TDataSource* ds : {dsDetalle, dsProducto, dsProdant, dsProductoA})
        ds->SetDataSet(nullptr);
}

ClinicalDataModule* TfrmPatientAdmissionOrdn::createDataModule()
{
    auto* dm = new TdmPatientAdmission(this);
    dm->addDataSets({{.name = QStringLiteral("tbConsulta")}});
    return dm;
}

TdmPatientAdmission* TfrmPatientAdmissionOrdn::dm() const
{
    return static_cast<TdmPatientAdmission*>(dmLocal);
}

TClientDataSet* TfrmPatientAdmissionOrdn::detalle() const
{
    return dmLocal ? dataset(QStringLiteral("tbDetalle")) : nullptr;
}

// ---------------------------------------------------------------- building

void TfrmPatientAdmissionOrdn::buildBasicos()
{
    tsBasicos = addPage(QStringLiteral("tsBasicos"), QStringLiteral(" Medicamento / Procedimiento "));
    auto* page = new QVBoxLayout(tsBasicos);
    QWidget* p = tsBasicos;

    auto* top = new QGridLayout;
    Justificacion = new Memo(p, QStringLiteral("Justificacion"));
    Justificacion->setTag(1);
    Justificacion->setMaximumHeight(60);
    top->addWidget(new Label(QStringLiteral("Justificación :"), p, QStringLiteral("lbJustificacion")), 0, 0, Qt::AlignTop);
    top->addWidget(Justificacion, 0, 1, 1, 3);
    Ambulatorio = new CheckBox(QStringLiteral("Orden médica Ambulatoria"), p, QStringLiteral("Ambulatorio"));
    Ambulatorio->setTag(1);
    lbFechaEntrega = new Label(QStringLiteral("Fecha de Entrega de los medicamentos :"), p, QStringLiteral("lbFechaEntrega"));
    FechaEntrega = new DateEdit(p, QStringLiteral("FechaEntrega"));
    FechaEntrega->setTag(1);
    top->addWidget(Ambulatorio, 1, 1);
    top->addWidget(lbFechaEntrega, 1, 2);
    top->addWidget(FechaEntrega, 1, 3);
    top->setColumnStretch(1, 1);
    page->addLayout(top);
    connect(Ambulatorio, &QCheckBox::clicked, this, [this] {
        FechaEntrega->setVisible(Ambulatorio->Checked());
        lbFechaEntrega->setVisible(Ambulatorio->Checked());
    });

    pnServicio = new QWidget(p);
    pnServicio->setObjectName(QStringLiteral("pnServicio"));
    auto* servicio = new QHBoxLayout(pnServicio);
    servicio->setContentsMargins(0, 0, 0, 0);
    FCaptura = std::make_unique<OrderLineCapture>(pnServicio, dsProducto, OrderLineCapture::Routes::Capture);
    servicio->addWidget(FCaptura->panel, 1);
    auto* lado = new QVBoxLayout;
    auto* agregar = new QToolButton(pnServicio);
    agregar->setObjectName(QStringLiteral("btAgregar"));
    agregar->setDefaultAction(acAgregar);
    agregar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    lado->addWidget(agregar);
    gbOpciones = new QGroupBox(QStringLiteral("Opciones"), pnServicio);
    gbOpciones->setObjectName(QStringLiteral("gbOpciones"));
    auto* opciones = new QVBoxLayout(gbOpciones);
    lbUltimoPlan = new LinkLabel(QStringLiteral("Ultimo(s) plan(es) de Manejo"), gbOpciones, QStringLiteral("lbUltimoPlan"));
    lbListaExamenes = new LinkLabel(QStringLiteral("Lista de Exámenes"), gbOpciones, QStringLiteral("lbListaExamenes"));
    opciones->addWidget(lbUltimoPlan);
    opciones->addWidget(lbListaExamenes);
    lado->addWidget(gbOpciones);
    lado->addStretch(1);
    servicio->addLayout(lado);
    page->addWidget(pnServicio);
    lbUltimoPlan->OnClick = [this] {
        guarded([this] {
            StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                              QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId"))};
            openPicker(QStringLiteral("TfrmPatientAdmissionOrdA"), params);
        });
    };
    lbListaExamenes->OnClick = [this] {
        guarded([this] {
            StringList params{QStringLiteral("Regimen=") + fieldText(dm()->tbContrato, QStringLiteral("Regimen")),
                              QStringLiteral("ProcedimPOS=") + fieldText(detalle(), QStringLiteral("ProcedimPOS"))};
            openPicker(QStringLiteral("TfrmPatientAdmissionExam"), params);
        });
    };
    lbConsulta = new Label(QString(), p, QStringLiteral("lbConsulta"));
    page->addWidget(lbConsulta);

    // The edit-line button begins a group of its own.
    mnServicio = planActionBar(p, "mnServicio", QStringLiteral("Servicio"), {acEliminar, nullptr, acEditarProc});
    page->addWidget(mnServicio);
    tvOrden = new GridView(p, QStringLiteral("tvOrden"));
    tvOrden->setDataSource(dsDetalle);
    struct Col {
        const char* name;
        const char* field;
        const char* caption;
        int width;
    };
    const Col columns[] = {{"tvOrdenItemId", "ItemId", "Item", 40},
                           {"tvOrdenCodigoProd", "CodigoProd", "Procedimiento", 90},
                           {"tvOrdenNombreCalc", "NombreCalc", "Nombre Medicamento / Procedimiento", 420},
                           {"tvOrdenCantidad", "Cantidad", "Cantidad", 70},
                           {"tvOrdenProcedimPOS", "ProcedimPOS", "POS", 40}};
    for (const Col& c : columns)
        tvOrden->addColumn(QString::fromLatin1(c.name), QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width);
    tvOrden->columnByName(QStringLiteral("tvOrdenNombreCalc"))->Kind = GridCellKind::MultiLineText;
    tvOrden->columnByName(QStringLiteral("tvOrdenCantidad"))->DisplayFormat = QStringLiteral("#,##0.00");
    tvOrden->columnByName(QStringLiteral("tvOrdenProcedimPOS"))->Kind = GridCellKind::Check;
    tvOrden->OnFocusedRecordChanged = [this] { showNoPosPage(); };
    page->addWidget(tvOrden, 1);
}

void TfrmPatientAdmissionOrdn::buildNoPos()
{
    tsGeneralNoPos = addPage(QStringLiteral("tsGeneralNoPos"), QStringLiteral(" Datos Generales No POS"));
    auto* page = new QVBoxLayout(tsGeneralNoPos);
    QWidget* p = tsGeneralNoPos;
    auto memo = [&](const char* name, const QString& caption) {
        page->addWidget(new Label(caption, p, QStringLiteral("lb") + QString::fromLatin1(name)));
        auto* m = new Memo(p, QString::fromLatin1(name));
        m->setTag(1);
        m->setMaximumHeight(48);
        page->addWidget(m);
        return m;
    };
    auto group = [&](const char* name, const QString& caption, const QStringList& items) {
        auto* g = new RadioGroup(caption, p, QString::fromLatin1(name));
        g->setItems(items);
        g->setTag(1);
        page->addWidget(g);
        return g;
    };
    const QStringList siNo{QStringLiteral("Si=SI"), QStringLiteral("No=NO")};
    DescripcioncasoNoPos = memo("DescripcioncasoNoPos",
                                QStringLiteral("Descripción del Caso Clínico (Breve resumen de la Historia Clínica): "));
    DescripcionantcasoNoPos = memo(
        "DescripcionantcasoNoPos",
        QStringLiteral("Tratamientos Realizados (Resumen de las prescripciones previas relacionadas con el caso clínico):"));
    RiesgoInminenteNoPOS = group("RiesgoInminenteNoPOS",
                                 QStringLiteral("Existe riesgo inminente para la vida y la salud del paciente :"), siNo);
    Justificacionriesgoinmi = memo(
        "Justificacionriesgoinmi",
        QStringLiteral("* Si existe riesgo inminente para la vida y la salud del paciente por favor justifíquelo: "));
    AgotadoMedPOS = group("AgotadoMedPOS",
                          QStringLiteral("Se han agotado las posibilidades Terapéuticas existentes en el POS:     "), siNo);
    AutorizacionInvimaNoPos = group(
        "AutorizacionInvimaNoPos",
        QStringLiteral("Está autorizada por el INVIMA la comercialización y expendio en Colombia para este Diagnóstico: "),
        {QStringLiteral("Si=SI"), QStringLiteral("No=NO"), QStringLiteral("No Sabe=NS")});

    pnServicioAnt = new QWidget(p);
    pnServicioAnt->setObjectName(QStringLiteral("pnServicioAnt"));
    auto* g = new QGridLayout(pnServicioAnt);
    g->setContentsMargins(0, 0, 0, 0);
    QWidget* a = pnServicioAnt;
    dbCodigoProcAnt = new LookupComboBox(a, QStringLiteral("dbCodigoProcAnt"));
    dbCodigoProcAnt->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbCodigoProcAnt->setDataBinding(dsProductoA, QStringLiteral("CodigoProd"));
    auto* nombre = new Label(QString(), a, QStringLiteral("lbNombreProcAnt"));
    nombre->setDataBinding(dsProductoA, QStringLiteral("NombreProd"));
    dbCantidadAnt = new CalcEdit(a, QStringLiteral("dbCantidadAnt"));
    dbCantidadAnt->setDataBinding(dsProductoA, QStringLiteral("Cantidad"));
    dbCantidadAnt->setMaximumWidth(90);
    auto* unidad = new Label(QString(), a, QStringLiteral("lbUnidadAnt"));
    unidad->setDataBinding(dsProductoA, QStringLiteral("UnidadInv"));
    dbPrescripcionAnt = new Memo(a, QStringLiteral("dbPrescripcionAnt"));
    dbPrescripcionAnt->setDataBinding(dsProductoA, QStringLiteral("Descripcion"));
    dbPrescripcionAnt->setMaximumHeight(48);
    auto* agregar = new QToolButton(a);
    agregar->setObjectName(QStringLiteral("btAgregarAnt"));
    agregar->setDefaultAction(acAgregarAnt);
    agregar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    g->addWidget(new Label(QStringLiteral("Medicamento :"), a, QStringLiteral("lbCodigoProcAnt")), 0, 0);
    g->addWidget(dbCodigoProcAnt, 0, 1);
    g->addWidget(nombre, 0, 2, 1, 2);
    g->addWidget(new Label(QStringLiteral("Cantidad :"), a, QStringLiteral("lbCantidadAnt")), 1, 0);
    g->addWidget(dbCantidadAnt, 1, 1);
    g->addWidget(unidad, 1, 2);
    g->addWidget(agregar, 1, 3);
    g->addWidget(new Label(QStringLiteral("Prescripción :"), a, QStringLiteral("lbPrescripcionAnt")), 2, 0, Qt::AlignTop);
    g->addWidget(dbPrescripcionAnt, 2, 1, 1, 3);
    g->setColumnStretch(2, 1);
    page->addWidget(pnServicioAnt);

    mnAnteriores = planActionBar(p, "mnAnteriores", QStringLiteral("Anteriores"), {acEditarProcAnt, acEliminarAnt});
    page->addWidget(mnAnteriores);
    tvAnteriores = new GridView(p, QStringLiteral("tvAnteriores"));
    tvAnteriores->setDataSource(dsProdant);
    tvAnteriores->addColumn(QStringLiteral("tvAnterioresItemId"), QStringLiteral("ItemId"), QStringLiteral("Item"), 40);
    tvAnteriores->addColumn(QStringLiteral("tvAnterioresCodigoProd"), QStringLiteral("CodigoProd"),
                            QStringLiteral("Procedimiento"), 90);
    tvAnteriores->addColumn(QStringLiteral("tvAnterioresNombreCalc"), QStringLiteral("NombreCalc"),
                            QStringLiteral("Nombre Medicamento / Procedimiento"), 420)
        ->Kind = GridCellKind::MultiLineText;
    tvAnteriores->addColumn(QStringLiteral("tvAnterioresCantidad"), QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 70)
        ->DisplayFormat = QStringLiteral("#,##0.00");
    page->addWidget(tvAnteriores, 1);
}

void TfrmPatientAdmissionOrdn::buildReferral()
{
    tsReferencia = addPage(QStringLiteral("tsReferencia"), QStringLiteral("Formato Referencia "));
    tsRemision = addPage(QStringLiteral("tsRemision"), QStringLiteral(" Formato Remisión "));
    auto* g = new QGridLayout(tsReferencia);
    QWidget* p = tsReferencia;
    int row = 0;
    for (const PlanHiddenControl& c : kPlanReferral) {
        const QString name = QString::fromLatin1(c.name);
        QWidget* w = nullptr;
        DataEditor* e = nullptr;
        switch (c.kind) {
        case PlanHiddenControl::Text: {
            auto* t = new TextEdit(p, name);
            t->setCharCase(TEditCharCase::ecUpperCase);
            w = t, e = t;
            break;
        }
        case PlanHiddenControl::Memo: {
            auto* m = new Memo(p, name);
            w = m, e = m;
            break;
        }
        case PlanHiddenControl::Lookup: {
            auto* l = new LookupComboBox(p, name);
            l->Properties().CharCase = TEditCharCase::ecUpperCase;
            w = l, e = l;
            break;
        }
        case PlanHiddenControl::Combo: {
            auto* i = new ImageComboBox(p, name);
            w = i, e = i;
            break;
        }
        case PlanHiddenControl::Number: {
            auto* n = new CalcEdit(p, name);
            w = n, e = n;
            break;
        }
        case PlanHiddenControl::Name: {
            auto* l = new Label(QString(), p, name);
            w = l, e = l;
            break;
        }
        }
        e->setTag(c.tag);
        g->addWidget(new Label(name, p), row / 2, (row % 2) * 2);
        g->addWidget(w, row / 2, (row % 2) * 2 + 1);
        ++row;
    }
    auto* traslado = findChild<ImageComboBox*>(QStringLiteral("TipoTraslado"));
    traslado->Items().Add(QStringLiteral("Básico"), QStringLiteral("B"));
    traslado->Items().Add(QStringLiteral("Medicalizado"), QStringLiteral("M"));
    auto* tipo = findChild<ImageComboBox*>(QStringLiteral("TipoDiagnostico"));
    tipo->Items().Add(QStringLiteral("Impresión Diagnóstica"), QStringLiteral("1"));
    tipo->Items().Add(QStringLiteral("Confirmado Nuevo"), QStringLiteral("2"));
    tipo->Items().Add(QStringLiteral("Confirmado Repetido"), QStringLiteral("3"));
    Embarazada = new CheckBox(QStringLiteral("Mujer Embarazada remitida por cuidados especiales"), tsRemision,
                              QStringLiteral("Embarazada"));
    (new QVBoxLayout(tsRemision))->addWidget(Embarazada);
}

// ---------------------------------------------------------------- opening

void TfrmPatientAdmissionOrdn::setIniParams()
{
    CareEventForm::setIniParams();
    setGridParams(tvOrden);
    setGridParams(tvAnteriores);
    for (TabSheet* t : {tsReferencia, tsRemision})
        t->setTabVisible(false);
    tsGeneralNoPos->setTabVisible(false);
    // The justification's print has its own drop-down beside the order's.
    if (auto* button = findChild<QToolButton*>(QStringLiteral("btImprimirRef"))) {
        auto* menu = new QMenu(button);
        for (Action* a : {acImprimirRef, acPreliminarRef, acDisenoRef})
            menu->addAction(a);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    if (TdmBase* dm = dmData())
        FormHelpers::setActionImages(dm, *acManager);
}

void TfrmPatientAdmissionOrdn::readMemberParams(const StringList& AParams)
{
    FTipoOrden = AParams.values(QStringLiteral("TipoOrden")).trimmed();
    FFormIdDado = AParams.values(QStringLiteral("FormId")).trimmed().toInt() > 0;
    FAutorizadoMED = right(Opcion::MED);
    FAutorizadoAMD = right(Opcion::AMD);
    bindLookups();
}

void TfrmPatientAdmissionOrdn::bindLookups()
{
    FFindHosp->BuscarProcedimiento(FCaptura->dbCodigoProc, 0);
    FFindHosp->BuscarProcedimiento(dbCodigoProcAnt, 0);
    for (const char* name : {"MedicoRemite", "MedicoRemite2"})
        FFindHosp->BuscarPersonal(findChild<LookupComboBox*>(QString::fromLatin1(name)));
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarCiudad(findChild<LookupComboBox*>(QStringLiteral("CiudadAcomp")));
    FFindCont->setActive(true);

    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& name) { return dmLocal->dataset(name); };
    env.form = this;
    // The order line's product: looked up with its balance, then admitted to this order.
    CodeCheck producto = orderProductCheck(QStringLiteral("dbCodigoProc"), {kPlanNoEncontrado, kPlanNoDisponible},
                                           [this] { return QString::number(FIngresoId); });
    producto.after = [this](TClientDataSet& reply, DataEditor&) {
        const QString refusal = dbCodigoProcPropertiesValidate(reply);
        if (!refusal.isEmpty())
            throw AppError(refusal);
    };
    bindCodeCheck(*FCaptura->dbCodigoProc, std::move(producto), env);
    // A prior treatment: any product but one without pharmacy quantity (and a material in
    // an order of materials).
    CodeCheck anterior = productCheck(QStringLiteral("dbCodigoProcAnt"), {kPlanNoEncontrado, kPlanNoDisponible});
    anterior.assign = {};
    anterior.after = [this](TClientDataSet& reply, DataEditor&) {
        TClientDataSet* buffer = dm()->tbProductoA;
        if (buffer->State() == dsBrowse)
            buffer->Edit();
        for (int i = 0; i < reply.FieldCount(); ++i)
            if (TField* f = buffer->FindField(reply.Fields(i)->FieldName()); f && f->FieldName() != QLatin1String("ItemId"))
                copyFieldValue(reply.Fields(i), f);
        const QString tipo = fieldText(&reply, QStringLiteral("TipoRegId"));
        if ((FTipoOrden == QLatin1String("M") && tipo != QLatin1String("T")) || tipo == QLatin1String("X"))
            throw AppError(kPlanNoMaterial);
    };
    bindCodeCheck(*dbCodigoProcAnt, std::move(anterior), env);
    // The referring professionals and the companion's city of the hidden pages.
    for (const char* suffix : {"", "2"}) {
        const QString s = QString::fromLatin1(suffix);
        CodeCheck medico = professionalCheck(QStringLiteral("MedicoRemite") + s, HealthTexts::UsuarioNoValido);
        medico.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
        medico.after = [this, s](TClientDataSet& reply, DataEditor&) {
            for (const auto& [label, field] : {std::pair{"NombreMedicoRem", "NombreUsr"}, std::pair{"NombreEspecialidad", "NombreEsp"},
                                               std::pair{"RegistroMedico", "TarjetaNro"}})
                if (auto* l = findChild<Label*>(QString::fromLatin1(label) + s))
                    l->setText(fieldText(&reply, QString::fromLatin1(field)));
        };
        bindCodeCheck(*findChild<LookupComboBox*>(QStringLiteral("MedicoRemite") + s), std::move(medico), env);
    }
    CodeCheck ciudad;
    ciudad.objectName = QStringLiteral("CiudadAcomp");
    ciudad.cls = QStringLiteral("TContable");
    ciudad.method = QStringLiteral("getCiudad");
    ciudad.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CiudadId")}};
    ciudad.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("La ciudad especificada no es una ciudad válida")}};
    ciudad.labelObject = QStringLiteral("NombreCiudadAcomp");
    ciudad.labelField = QStringLiteral("NombreCiudad");
    ciudad.after = [this](TClientDataSet& reply, DataEditor&) {
        findChild<Label*>(QStringLiteral("NombreDeptoAcomp"))->setText(fieldText(&reply, QStringLiteral("Region")));
    };
    bindCodeCheck(*findChild<LookupComboBox*>(QStringLiteral("CiudadAcomp")), std::move(ciudad), env);

    FCaptura->dbEspecialId->setImages(dmData() ? dmData()->ilImages : nullptr);
    tvOrden->OnCellDblClick = [this](GridColumn*) {
        if (acEditarProc->isEnabled() && acEditarProc->hasExecuteHandler())
            guarded([this] { acEditarProcExecute(false); });
    };
}

void TfrmPatientAdmissionOrdn::afterOpeningCall()
{
    // The plan's diagnoses are the consultation's, in every mode.
    TClientDataSet* novedad = dmLocal->tbNovedad;
    TClientDataSet* consulta = dataset(QStringLiteral("tbConsulta"));
    if (novedad->Active() && !novedad->IsEmpty() && consulta->Active() && !consulta->IsEmpty()) {
        novedad->Edit();
        for (const char* f : {"DiagnostSal", "DiagnostSal1", "DiagnostSal2", "DiagnostSal3", "NombreDiag", "NombreDiag1",
                              "NombreDiag2", "NombreDiag3"})
            if (TField* target = novedad->FindField(QString::fromLatin1(f)))
                if (TField* source = consulta->FindField(QString::fromLatin1(f)))
                    copyFieldValue(source, target);
        novedad->Post();
    }
    if (FTipoOrden.isEmpty())
        FTipoOrden = fieldText(novedad, QStringLiteral("TipoOrden"));
    if (!FFormIdDado)
        FFormId = FTipoOrden == QLatin1String("M") ? 22 : kOrdnSpec.defaultFormId;
    // Specialties of the capture panel and of the referral's destination.
    TClientDataSet* tb = dm()->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEspecilidadesMed"), QStringLiteral("THospital"));
        tb->Close();
        call->getDataSet(tb);
    }
    OrderLineCapture::fillSpecialties(findChild<ImageComboBox*>(QStringLiteral("EspecialidadDestino")), *tb,
                                      QStringLiteral("CodigoEsp"));
    OrderLineCapture::fillSpecialties(FCaptura->dbEspecialId, *tb, QStringLiteral("EspecialId"));
}

void TfrmPatientAdmissionOrdn::CrearRegistroNuevo()
{
    TClientDataSet* consulta = dataset(QStringLiteral("tbConsulta"));
    if (!consulta->Active() || consulta->IsEmpty())
        throw AppError(kPlanSinConsulta);
    CareEventForm::CrearRegistroNuevo();
    Ambulatorio->setChecked(ingresoText(QStringLiteral("TipoSerId")) == QLatin1String("E") && FTipoOrden == QLatin1String("P"));
    loadOrder();
}

void TfrmPatientAdmissionOrdn::ModificarRegistro()
{
    CareEventForm::ModificarRegistro();
}

void TfrmPatientAdmissionOrdn::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    pnServicio->hide();
    pnServicioAnt->hide();
    mnServicio->hide();
    mnAnteriores->hide();
}

void TfrmPatientAdmissionOrdn::MostrarDatosForm()
{
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    if (FTipoOrden.isEmpty())
        FTipoOrden = fieldText(dmLocal->tbNovedad, QStringLiteral("TipoOrden"));
    // "Modificar Orden" by the kind: the materials' right for materials, the medical one
    // for plans and formulas; none for a kind the form does not know.
    const bool known = QStringList{"M", "P", "F", "Q"}.contains(FTipoOrden);
    if (!known || (FTipoOrden == QLatin1String("M") && !FAutorizadoAMD)
        || ((FTipoOrden == QLatin1String("P") || FTipoOrden == QLatin1String("F")) && !FAutorizadoMED))
        acEditar->setExecuteHandler({});
    Embarazada->setEnabled(ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F"));
    if (FOperation > rcMod)
        for (Action* a : {acAgregar, acEliminar, acEditarProc})
            a->setExecuteHandler({});
    applyKind();
}

void TfrmPatientAdmissionOrdn::CargarDatosForm()
{
    loadOrder();
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    const bool ambulatorio = Ambulatorio->Checked();
    FechaEntrega->setVisible(ambulatorio);
    lbFechaEntrega->setVisible(ambulatorio);
    showNoPosPage();
}

void TfrmPatientAdmissionOrdn::loadOrder()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* lineas = detalle();
    TClientDataSet* anteriores = dm()->tbProdant;
    {
        auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
        TTCPClientCall call(*dmLocal->svrCont, kOrdnSpec.loadMethod, QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        datos->SetIndexFieldNames(QString());
        for (TDataSource* ds : {dsDetalle, dsProducto, dsProdant, dsProductoA})
            ds->SetDataSet(nullptr);
        lineas->SetIndexFieldNames(QString());
        anteriores->SetIndexFieldNames(QString());
        lineas->BeforePost = orderRowBeforePost;
        anteriores->BeforePost = orderRowBeforePost;
        call->getDataSet(datos);
        // The view reads the plan again once its edit copy has saved: a reply without the
        // lines or the earlier treatments leaves none, never those read before (the grids
        // and print designs keep the tables' fields).
        takeReplyRows(call.client(), lineas, dm()->tbPlanFld, QStringLiteral("Detalle"), false, true);
        takeReplyRows(call.client(), anteriores, dm()->tbPlanFld, QStringLiteral("ProdAnt"), false, true);
    }
    for (TClientDataSet* list : {lineas, anteriores}) {
        if (!list->Active()) {
            // With the fields the order prints by, so an order without lines prints too.
            list->FieldDefs().Clear();
            list->FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
            list->FieldDefs().Add(QStringLiteral("CodigoProd"), ftString, 20);
            list->FieldDefs().Add(QStringLiteral("NombreProd"), ftString, 120);
            list->FieldDefs().Add(QStringLiteral("NombreCalc"), ftMemo);
            list->FieldDefs().Add(QStringLiteral("GrupoSerId"), ftInteger);
            list->FieldDefs().Add(QStringLiteral("EspecialId"), ftInteger);
            list->FieldDefs().Add(QStringLiteral("NivelComp"), ftInteger);
            list->CreateDataSet();
        }
        list->SetIndexFieldNames(QStringLiteral("ItemId"));
    }
    auto highest = [](TClientDataSet* list) {
        int top = 0;
        for (list->First(); !list->Eof(); list->Next())
            top = std::max(top, fieldInt(list, QStringLiteral("ItemId")));
        list->First();
        return top;
    };
    FLastItemId = highest(lineas);
    FLastItemIdAnt = highest(anteriores);
    CreateFromDataSet(lineas, dm()->tbProducto);
    CreateFromDataSet(anteriores, dm()->tbProductoA);
    FPresplanmanejo = false;
    if (TField* params = dmLocal->tbEmpresa->Active() ? dmLocal->tbEmpresa->FindField(QStringLiteral("Params")) : nullptr) {
        const StringList lines(params->AsString().split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts));
        FPresplanmanejo = lines.values(QStringLiteral("presplanmanejo")).trimmed() == QLatin1String("S");
    }
    ConfigurarCaptura();
    dsDetalle->SetDataSet(lineas);
    dsProdant->SetDataSet(anteriores);
    dsProducto->SetDataSet(dm()->tbProducto);
    dsProductoA->SetDataSet(dm()->tbProductoA);
    LimpiarCamposCaptura();
    LimpiarCamposCapturaAnt();
    TClientDataSet* consulta = dataset(QStringLiteral("tbConsulta"));
    if (consulta->Active() && !consulta->IsEmpty()) {
        const QDateTime fecha = consulta->FindField(QStringLiteral("FechaAtn"))
                                    ? consulta->FieldByName(QStringLiteral("FechaAtn"))->AsDateTime()
                                    : QDateTime();
        lbConsulta->setText(QStringLiteral("Consulta ") + fieldText(consulta, QStringLiteral("NombreEspRsp"))
                            + QStringLiteral(" por ") + fieldText(consulta, QStringLiteral("PersonalNom"))
                            + QStringLiteral(" - ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), fecha));
        lbConsulta->setStyleSheet(fieldInt(consulta, QStringLiteral("PersonalId")) != FUsuarioId
                                      ? QStringLiteral("color: red;")
                                      : QString());
    }
    showNoPosPage();
}

void TfrmPatientAdmissionOrdn::ConfigurarCaptura()
{
    pcAtencion->setCurrentWidget(tsBasicos);
    applyKind();
    const bool nuevo = FOperation == rcAdd || FOperation == rcMod;
    FechaEntrega->setVisible(Ambulatorio->Checked());
    lbFechaEntrega->setVisible(Ambulatorio->Checked());
    Ambulatorio->setEnabled(FTipoOrden != QLatin1String("Q") && FTipoOrden != QLatin1String("M"));
    if (FOperation == rcMod && fieldText(dmLocal->tbNovedad, QStringLiteral("Estado")) != QLatin1String("AC")) {
        pnServicio->hide();
        mnServicio->hide();
        setControlReadOnly(tsBasicos, true);
        btAceptar->setEnabled(false);
        // Nor do its lines change: adding, removing and editing one (a double click too)
        // go with the capture panel and the bar.
        for (Action* a : {acAgregar, acEliminar, acEditarProc})
            a->setExecuteHandler({});
    }
    (void)nuevo;
}

void TfrmPatientAdmissionOrdn::applyKind()
{
    const bool materiales = FTipoOrden == QLatin1String("M");
    if (materiales) {
        setCaption(QStringLiteral("Orden de Materiales"));
        tsBasicos->setCaption(QStringLiteral(" Materiales "));
        FCaptura->lbCodigoProc->setText(QStringLiteral("Material :"));
        FCaptura->lbPrescripcion->setText(QStringLiteral("Descripción :"));
        acAgregar->setText(QStringLiteral("Agregar a la Orden"));
        acEliminar->setText(QStringLiteral("Retirar de la Orden"));
        tvOrden->columnByName(QStringLiteral("tvOrdenCodigoProd"))->setCaption(QStringLiteral("Material"));
        tvOrden->columnByName(QStringLiteral("tvOrdenNombreCalc"))->setCaption(QStringLiteral("Nombre del Material"));
    }
    gbOpciones->setVisible(!materiales && FTipoOrden != QLatin1String("Q"));
}

// ---------------------------------------------------------------- capture

QString TfrmPatientAdmissionOrdn::labelCaption() const
{
    return FCaptura->lbCodigoProc->text();
}

bool TfrmPatientAdmissionOrdn::currentLineNoPos() const
{
    TClientDataSet* d = detalle();
    return d && d->Active() && !d->IsEmpty() && fieldText(d, QStringLiteral("ProcedimPOS")) == QLatin1String("N");
}

void TfrmPatientAdmissionOrdn::showNoPosPage()
{
    tsGeneralNoPos->setTabVisible(currentLineNoPos());
}

QString TfrmPatientAdmissionOrdn::productRefusal(TClientDataSet& AProducto, QString& APos) const
{
    const QString l = labelCaption();
    const int nivel = fieldInt(&AProducto, QStringLiteral("NivelComp"));
    if (fieldInt(dm()->tbContrato, QStringLiteral("NivelComp")) < nivel)
        return QStringLiteral("No es posible agregar el ") + l + QStringLiteral(" a la Orden. ")
               + QStringLiteral("El contrato de salud no cubre ") + l + QStringLiteral(" de nivel de atención ")
               + QString::number(nivel);
    if (FTipoOrden == QLatin1String("M") && fieldText(&AProducto, QStringLiteral("TipoRegId")) != QLatin1String("T"))
        return kPlanNoMaterial;
    const QString regimen = fieldText(dm()->tbContrato, QStringLiteral("Regimen"));
    APos = QStringLiteral("S");
    if ((regimen == QLatin1String("1") && fieldText(&AProducto, QStringLiteral("RegimenCont")) != QLatin1String("S"))
        || (regimen == QLatin1String("2") && fieldText(&AProducto, QStringLiteral("RegimenSubs")) != QLatin1String("S")))
        APos = QStringLiteral("N");
    if (FTipoOrden == QLatin1String("Q") && fieldText(&AProducto, QStringLiteral("Concepto")) != QLatin1String("04"))
        return QStringLiteral("El código especificado no corresponde a un Acto Quirúrgico");
    TClientDataSet* d = detalle();
    if (d->Active() && !d->IsEmpty()) {
        const QString actual = fieldText(d, QStringLiteral("ProcedimPOS"));
        if (actual != APos)
            return QStringLiteral("No es posible agregar el ") + l + QStringLiteral(" a la Orden. ")
                   + QStringLiteral("No se permite ") + l + QStringLiteral(" POS y No POS en la misma Orden");
        if (actual == QLatin1String("N"))
            return QStringLiteral("No es posible agregar producto a la Orden. Solo se permite un Medicamento No POS por Orden");
    }
    return QString();
}

QString TfrmPatientAdmissionOrdn::dbCodigoProcPropertiesValidate(TClientDataSet& AProducto)
{
    TClientDataSet* buffer = dm()->tbProducto;
    const int item = fieldInt(buffer, QStringLiteral("ItemId"));
    if (buffer->State() == dsBrowse)
        buffer->Edit();
    for (int i = 0; i < AProducto.FieldCount(); ++i)
        if (TField* f = buffer->FindField(AProducto.Fields(i)->FieldName()))
            copyFieldValue(AProducto.Fields(i), f);
    if (TField* f = buffer->FindField(QStringLiteral("ItemId")))
        f->SetAsInteger(item);
    setPlanText(buffer, "UnidadVta", fieldText(&AProducto, QStringLiteral("UnidadInv")));
    QString pos;
    const QString refusal = productRefusal(AProducto, pos);
    if (!refusal.isEmpty())
        return refusal;
    const QString tipo = fieldText(&AProducto, QStringLiteral("TipoRegId"));
    FCaptura->showPharmacyQuantity(tipo != QLatin1String("X"));
    setPlanText(buffer, "ProcedimPOS", pos);
    setPlanText(buffer, "UndFrec", QStringLiteral("H"));
    const bool especialidad = fieldText(&AProducto, QStringLiteral("Concepto")) == QLatin1String("01");
    FCaptura->showSpecialty(especialidad);
    const Currency saldo = fieldMoney(&AProducto, QStringLiteral("SaldoBod"));
    FCaptura->showBalance(saldo > Currency() ? CurrToStrF(saldo, 2, true) + QLatin1Char(' ')
                                                   + fieldText(&AProducto, QStringLiteral("UnidadInv"))
                                             : QString());
    const bool medicamento = tipo == QLatin1String("M");
    FCaptura->dbUnidad->setEnabled(medicamento);
    FCaptura->enableMedication(medicamento);
    FCaptura->loadUnits();
    if (tipo == QLatin1String("X"))
        postDeferred([this] { setFocusCtl(FCaptura->dbPrescripcion); });
    return QString();
}

void TfrmPatientAdmissionOrdn::acAgregarExecute()
{
    OrderLineCapture& c = *FCaptura;
    auto refuse = [this](QWidget* focus, const QString& message) {
        setFocusCtl(focus);
        throw AppError(message);
    };
    // A product the checks refused stays in the box (and its fields in the buffer): it is
    // looked up again, so a refused product never enters the order.
    recheckCodeBox(*c.dbCodigoProc);
    c.dbCodigoProc->postEditValue();
    TClientDataSet* buffer = dm()->tbProducto;
    if (FTipoOrden == QLatin1String("Q") && fieldText(buffer, QStringLiteral("Concepto")) != QLatin1String("04"))
        refuse(c.dbCodigoProc, QStringLiteral("El código especificado no corresponde a un Procedimiento"));
    if (fieldText(buffer, QStringLiteral("CodigoProd")).trimmed().isEmpty()
        || fieldText(buffer, QStringLiteral("NombreProd")).isEmpty())
        refuse(c.dbCodigoProc, kPlanSinProducto);
    const Currency zero;
    if (c.dbDosis->isEnabled() && !(fieldMoney(buffer, QStringLiteral("Dosis")) > zero))
        refuse(c.dbDosis, QStringLiteral("No se ha especificado el valor para la Dosis o el valor especificado no es válido"));
    if (c.dbCantidad->isVisibleTo(this) && !(fieldMoney(buffer, QStringLiteral("Cantidad")) > zero))
        refuse(c.dbCantidad, kPlanSinCantidad);
    if (FPresplanmanejo && c.dbFrecuencia->isEnabled()) {
        if (!(fieldMoney(buffer, QStringLiteral("Frecuencia")) > zero))
            refuse(c.dbFrecuencia, QStringLiteral("No se ha especificaco cada cuanto se administrara el medicamento"));
        if (!(fieldMoney(buffer, QStringLiteral("Duracion")) > zero))
            refuse(c.dbDuracion, QStringLiteral("No se ha especificado la duracion administración del medicamento"));
        if (fieldText(buffer, QStringLiteral("viaAdmon")).trimmed().isEmpty())
            refuse(c.dbAdministracion, QStringLiteral("No se ha especificado la via de administración del medicamento"));
        if (fieldText(buffer, QStringLiteral("Descripcion")).trimmed().isEmpty())
            refuse(c.dbPrescripcion, QStringLiteral("No se ha especificado una Prescripción"));
    }
    if (buffer->State() != dsBrowse)
        buffer->Post();
    TClientDataSet* lineas = detalle();
    AppendRecordCDS(buffer, lineas);
    FLastItemId = std::max(FLastItemId, fieldInt(lineas, QStringLiteral("ItemId")));
    LimpiarCamposCaptura();
    setFocusCtl(c.dbCodigoProc);
    showNoPosPage();
}

int TfrmPatientAdmissionOrdn::nextItemId() const
{
    int top = FLastItemId;
    TClientDataSet* d = detalle();
    if (d && d->Active()) {
        const int keep = d->RecNo();
        for (d->First(); !d->Eof(); d->Next())
            top = std::max(top, fieldInt(d, QStringLiteral("ItemId")));
        if (keep > 0)
            d->SetRecNo(keep);
    }
    return top + 1;
}

void TfrmPatientAdmissionOrdn::LimpiarCamposCaptura()
{
    OrderLineCapture& c = *FCaptura;
    c.loadRoutes();
    TClientDataSet* buffer = dm()->tbProducto;
    if (!buffer->Active())
        return;
    buffer->EmptyDataSet();
    buffer->Append();
    if (TField* f = buffer->FindField(QStringLiteral("ItemId")))
        f->SetAsInteger(nextItemId());
    if (TField* f = buffer->FindField(QStringLiteral("Cantidad")))
        f->SetAsCurrency(Currency());
    buffer->Post();
    c.showSpecialty(false);
    c.showBalance(QString());
    c.enableMedication(false);
    c.dbDosis->setEnabled(true);
    c.dbUnidad->setEnabled(true);
    c.showPharmacyQuantity(true);
}

void TfrmPatientAdmissionOrdn::LimpiarCamposCapturaAnt()
{
    TClientDataSet* buffer = dm()->tbProductoA;
    if (!buffer->Active())
        return;
    int top = FLastItemIdAnt;
    TClientDataSet* anteriores = dm()->tbProdant;
    for (anteriores->First(); !anteriores->Eof(); anteriores->Next())
        top = std::max(top, fieldInt(anteriores, QStringLiteral("ItemId")));
    anteriores->Last();
    buffer->EmptyDataSet();
    buffer->Append();
    if (TField* f = buffer->FindField(QStringLiteral("ItemId")))
        f->SetAsInteger(top + 1);
    if (TField* f = buffer->FindField(QStringLiteral("Cantidad")))
        f->SetAsCurrency(Currency::fromInt(1));
    buffer->Post();
}

void TfrmPatientAdmissionOrdn::acAgregarAntExecute()
{
    recheckCodeBox(*dbCodigoProcAnt);
    dbCodigoProcAnt->postEditValue();
    TClientDataSet* buffer = dm()->tbProductoA;
    if (fieldText(buffer, QStringLiteral("CodigoProd")).trimmed().isEmpty()
        || fieldText(buffer, QStringLiteral("NombreProd")).isEmpty()) {
        setFocusCtl(dbCodigoProcAnt);
        throw AppError(kPlanSinProducto);
    }
    if (dbCantidadAnt->isVisibleTo(this) && !(fieldMoney(buffer, QStringLiteral("Cantidad")) > Currency())) {
        setFocusCtl(dbCantidadAnt);
        throw AppError(kPlanSinCantidad);
    }
    if (buffer->State() != dsBrowse)
        buffer->Post();
    AppendRecordCDS(buffer, dm()->tbProdant);
    FLastItemIdAnt = std::max(FLastItemIdAnt, fieldInt(dm()->tbProdant, QStringLiteral("ItemId")));
    LimpiarCamposCapturaAnt();
    setFocusCtl(dbCodigoProcAnt);
}

void TfrmPatientAdmissionOrdn::acEliminarExecute()
{
    TClientDataSet* d = detalle();
    if (d->IsEmpty())
        return;
    d->Delete();
    showNoPosPage();
}

void TfrmPatientAdmissionOrdn::acEliminarAntExecute()
{
    if (!dm()->tbProdant->IsEmpty())
        dm()->tbProdant->Delete();
}

void TfrmPatientAdmissionOrdn::acEditarProcExecute(bool AAnteriores)
{
    TClientDataSet* list = AAnteriores ? dm()->tbProdant : detalle();
    if (list->IsEmpty())
        return;
    StringList params;
    params.addObject(QStringLiteral("Producto"), list);
    QPointer<TfrmPatientAdmissionOrdn> self(this);
    TfrmBase* editor = CreateNewForm(kPrograma, QStringLiteral("TfrmPatientAdmissionOrdE"), &params,
                                     [self, list](QObject*, StringList& r) {
                                         if (self)
                                             UpdateRecordEdit(list, r, QStringLiteral("Producto"), rcNone,
                                                              QStringLiteral("ItemId"));
                                     });
    if (editor)
        editor->showModal();
}

void TfrmPatientAdmissionOrdn::openPicker(const QString& AClass, StringList& AParams)
{
    QPointer<TfrmPatientAdmissionOrdn> self(this);
    TfrmBase* picker = CreateNewForm(kPrograma, AClass, &AParams, [self](QObject* s, StringList& r) {
        if (self)
            self->HistoriaPlanFinish(s, r);
    });
    if (picker)
        picker->showModal();
}

void TfrmPatientAdmissionOrdn::HistoriaPlanFinish(QObject*, StringList& AParams)
{
    if (AParams.isEmpty())
        return;
    TClientDataSet* ordenes = getClientDataSet(AParams, QStringLiteral("Ordenes"));
    if (!ordenes || !ordenes->Active())
        return;
    TClientDataSet* lineas = detalle();
    TClientDataSet* producto = dm()->tbTrabajo;
    QStringList refused;
    auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
    for (ordenes->First(); !ordenes->Eof(); ordenes->Next()) {
        const QString codigo = fieldText(ordenes, QStringLiteral("CodigoProd"));
        // Each line is admitted as a typed one would be: the product as it stands now,
        // its level, kind and benefit plan against this order.
        QString refusal;
        QString pos;
        try {
            {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoXCodigoBal"), QStringLiteral("THospital"));
                call->AddParam(QStringLiteral("CodigoProd"), codigo);
                call->AddParam(QStringLiteral("IngresoId"), QString::number(FIngresoId));
                producto->Close();
                call->getDataSet(producto);
            }
            if (!producto->Active() || producto->IsEmpty())
                refusal = kPlanNoEncontrado;
            else if (fieldText(producto, QStringLiteral("Estado")) != QLatin1String("AC"))
                refusal = kPlanNoDisponible;
            else
                refusal = productRefusal(*producto, pos);
        } catch (const std::exception& e) {
            refusal = QString::fromUtf8(e.what());
        }
        if (!refusal.isEmpty()) {
            refused << codigo + QStringLiteral(" ") + fieldText(ordenes, QStringLiteral("NombreProd")) + QStringLiteral(": ")
                           + refusal;
            continue;
        }
        const int item = nextItemId();
        lineas->Append();
        // The earlier plan's keys stay with it.
        for (int i = 0; i < ordenes->FieldCount(); ++i)
            if (TField* f = lineas->FindField(ordenes->Fields(i)->FieldName());
                f && f->FieldName() != QLatin1String("IngresoId") && f->FieldName() != QLatin1String("NovedadId"))
                copyFieldValue(ordenes->Fields(i), f);
        // What the picker's row lacks, the product gives.
        for (int i = 0; i < producto->FieldCount(); ++i)
            if (TField* f = lineas->FindField(producto->Fields(i)->FieldName()); f && f->IsNull())
                copyFieldValue(producto->Fields(i), f);
        lineas->FieldByName(QStringLiteral("ItemId"))->SetAsInteger(item);
        setPlanText(lineas, "ProcedimPOS", pos);
        lineas->Post();
        FLastItemId = std::max(FLastItemId, item);
    }
    LimpiarCamposCaptura();
    showNoPosPage();
    if (!refused.isEmpty())
        ShowMessage(QStringLiteral("No se agregaron a la Orden los siguientes productos:\n") + refused.join(QLatin1Char('\n')));
}

// ---------------------------------------------------------------- saving, printing

void TfrmPatientAdmissionOrdn::ValidarDatosEntrada()
{
    if (currentLineNoPos() && Justificacion->Text().trimmed().isEmpty()) {
        setFocusCtl(Justificacion);
        throw AppError(QStringLiteral("No se ha especificado Justificación Clínica para el Plan de Manejo"));
    }
}

QVariant TfrmPatientAdmissionOrdn::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("TipoOrden"))
        return FTipoOrden;
    if (AName == QLatin1String("Ambulatorio"))
        return Ambulatorio->Checked() ? QStringLiteral("S") : QStringLiteral("N");
    return CareEventForm::memberValue(AName);
}

void TfrmPatientAdmissionOrdn::printOrder(int ATag)
{
    TClientDataSet* d = detalle();
    d->DisableControls();
    auto restore = FormHelpers::ScopeExit([d] {
        d->SetIndexFieldNames(QStringLiteral("ItemId"));
        d->First();
        d->EnableControls();
    });
    d->SetIndexFieldNames(QStringLiteral("GrupoSerId;EspecialId;NivelComp"));
    printRecord(FTipoOrden == QLatin1String("M") ? QStringLiteral("PATIENTADMISSIONMATR") : kOrdnSpec.reportCode,
                kOrdnSpec.reportDataSets, ATag, true);
}

void TfrmPatientAdmissionOrdn::acImprimirRefExecute(int ATag)
{
    printRecord(QStringLiteral("PATIENTADMISSIONNPOS"), kPlanNoPosDataSets, ATag, true);
}

void TfrmPatientAdmissionOrdn::acLaboratorioExecute()
{
    if (MessageDlg(QStringLiteral("Confirma que desea enviar los examenes para ser procesados por el laboratorio "),
                   mtConfirmation, mbYesNo)
        != mrYes)
        return;
    auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GuardarSolicitudLab"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
    call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
    call->ExecuteUpdate();
}
