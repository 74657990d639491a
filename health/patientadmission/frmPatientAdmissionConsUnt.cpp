#include "health/patientadmission/frmPatientAdmissionConsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormDock.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "health/common/AgeMath.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/ConsultationForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/scales/Anthropometry.h"
#include "health/formengine/scales/Scales.h"
#include "health/patientadmission/ConsultationRecord.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionCons(QObject* AOwner) { return new TfrmPatientAdmissionCons(AOwner); }

namespace {

// The consultation's opening results, then the admission's vital signs.
SpecList<CareResult> consultaResults()
{
    SpecList<CareResult> results = consultationOpenResults();
    results.append(careTable(QStringLiteral("SignosVitales"), QStringLiteral("tbSignoVital")));
    return results;
}

const CareEventSpec kConsultaSpec{
    .className = QStringLiteral("TfrmPatientAdmissionCons"),
    .caption = QStringLiteral("Consulta Médica"),
    .library = kPrograma,
    .defaultFormId = 2,
    .openMethod = QStringLiteral("getParamsFormConsulta"),
    .openResults = consultaResults(),
    .loadMethod = QStringLiteral("getNovedadDataConsulta"),
    .loadMerges = consultationLoadMerges(),
    .saveMethod = QStringLiteral("guardarNovedadConsulta"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                   careParam(CareParam::FechaIni), careParam(CareParam::FechaAtn), careParam(CareParam::DatosForm),
                   careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                   careDataSet(QStringLiteral("Sistema"), QStringLiteral("tbSistema"))},
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONCONS"),
    .reportDataSets = consultationReportDataSets(),
    .ordersReportCode = QStringLiteral("PATIENTADMISSIONORDN"),
    .copyMethod = QStringLiteral("getUltConsulta"),
    .copyQuestion = QStringLiteral("Este proceso copia la información de la última Consulta. Es su responsabilidad "
                                   "modificar, eliminar o confirmar los datos copiados. ¿Confirma que desea copiar la "
                                   "información de la última Evolución?"),
    .lockNoun = QStringLiteral("la Consulta"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .responsableStates = {QStringLiteral("AC"), QStringLiteral("SU")},
    .rights = {{.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno"), QStringLiteral("acDisenoSoat")}},
               {.option = Opcion::PRN,
                .actions = {QStringLiteral("acImprimir"), QStringLiteral("acPreliminar"), QStringLiteral("acImpSoat"),
                            QStringLiteral("acPrelSoat")}},
               {.option = Opcion::MED, .actions = {QStringLiteral("acEditar")}},
               {.option = Opcion::MES, .actions = {QStringLiteral("acResponsable")}},
               {.option = Opcion::CUC, .actions = {QStringLiteral("acCopiarUltEvol")}, .hideButtons = true},
               {.option = Opcion::ACT}},
    .checks = ConsultationRecord::checks(),
    .diagnoses = careDiagnoses(),
    .prefill = {CarePrefill::ProgramDefaults, CarePrefill::AdmissionData, CarePrefill::PreviousRecord,
                CarePrefill::MemberDefaults, CarePrefill::StampRecord},
    .autosave = true,
    .focusControl = QStringLiteral("FinalidadConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("acImpOrden")},
};

// Measured again at every consultation: a copied value starts at 0.
const char* const kMedidasNuevas[] = {"Temperatura", "FrecuenciaCard", "FrecuenciaResp", "Fetocardia",
                                      "PresionArtS", "PresionArtD", "PerimetroCefalico"};

// The admission's last vital-sign reading (TipoSerOt "A"): its field and the control.
const struct {
    const char* field;
    const char* control;
} kSignosIngreso[] = {{"Peso", "Peso"},           {"Talla", "Talla"},
                      {"IndiceMC", "IMC"},        {"Temperatura", "Temperatura"},
                      {"FrecCard", "FrecuenciaCard"}, {"FrecResp", "FrecuenciaResp"},
                      {"PresSist", "PresionArtS"}, {"PresDias", "PresionArtD"}};

// The obstetric counts that make the gestations (and those that only run the sum).
const char* const kConteos[] = {"PartosNormal", "Cesarias", "Abortos", "Ectopicos",
                                "PartosMuertos", "Mortinatos", "Macrosomicos"};

// The date and time pairs joined before the save.
const char* const kFechasHora[] = {"FechaOcurrencia", "FechaNotifPol", "FechaNotifFam", "FechaNotifInst"};

const QString kSi = QStringLiteral("SI");

} // namespace

TfrmPatientAdmissionCons::TfrmPatientAdmissionCons(QObject* AOwner) : CareEventForm(kConsultaSpec, AOwner)
{
    dsSistema = new TDataSource(QStringLiteral("dsSistema"), this);
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    buildPages(RecordLayout(ConsultationRecord::layout()));
    tsBasicos = findChild<TabSheet*>(QStringLiteral("tsBasicos"));
    tsSistema = findChild<TabSheet*>(QStringLiteral("tsSistema"));
    tsFisico = findChild<TabSheet*>(QStringLiteral("tsFisico"));
    tsNutricional = findChild<TabSheet*>(QStringLiteral("tsNutricional"));
    tsDiagnostico = findChild<TabSheet*>(QStringLiteral("tsDiagnostico"));

    // The grids take the room of their pages (the zones' below the signs).
    tvSistema = FindingsGrid::build(tsSistema, QStringLiteral("tvSistema"), dsSistema, QStringLiteral("Sistema"));
    tvSistema->setMinimumHeight(320);
    if (QVBoxLayout* content = RecordLayout::pageContent(tsSistema))
        content->insertWidget(0, tvSistema, 1);
    tvFisico = FindingsGrid::build(tsFisico, QStringLiteral("tvFisico"), dsFisico, QStringLiteral("Zona"));
    tvFisico->setMinimumHeight(260);
    if (QVBoxLayout* content = RecordLayout::pageContent(tsFisico))
        content->insertWidget(content->count() - 1, tvFisico, 1);

    // The attention time with the companion's data; the separator above the violence group.
    if (auto* form = qobject_cast<QFormLayout*>(ctl("gbAcompanante")->layout())) {
        dbHoraAtn->setParent(ctl("gbAcompanante"));
        dbHoraAtn->show();
        auto* label = new QLabel(QStringLiteral("Fecha  de la Atención :"), ctl("gbAcompanante"));
        label->setObjectName(QStringLiteral("lbHoraAtn"));
        form->insertRow(1, label, dbHoraAtn);
    }
    if (QVBoxLayout* content = RecordLayout::pageContent(tsBasicos)) {
        auto* separador = new QLabel(content->parentWidget());
        separador->setObjectName(QStringLiteral("lbSeparador2"));
        separador->setFrameShape(QFrame::HLine);
        content->insertWidget(content->indexOf(ctl("GrupoViolencia")), separador);
    }

    // The weeks at birth show their unit; each anthropometric group its chart link.
    if (auto* form = qobject_cast<QFormLayout*>(ctl("gbMenor2")->layout())) {
        auto* unidad = new QLabel(QStringLiteral("Semanas"), ctl("gbMenor2"));
        unidad->setObjectName(QStringLiteral("lbSemanasNacer"));
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(ctl("SemGestacionNacer"), &row, &role);
        form->insertRow(row + 1, QString(), unidad);
    }
    for (const ConsultationRecord::ChartGroup& g : ConsultationRecord::chartGroups()) {
        auto* link = new QLabel(QStringLiteral("(Ver Gráficas)"), ctl(g.group));
        link->setObjectName(QString::fromLatin1(g.link));
        link->setProperty("Tag", g.chart);
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        if (auto* form = qobject_cast<QFormLayout*>(ctl(g.group)->layout()))
            form->addRow(link);
        const int chart = g.chart;
        FormHelpers::onLeftClick(link, [this, chart] { lbVerGraficasClick(chart); });
    }

    acImpSoat = addAction(QStringLiteral("acImpSoat"), QStringLiteral("Atención SOAT"), QStringLiteral("print"), 0);
    acPrelSoat = addAction(QStringLiteral("acPrelSoat"), QStringLiteral("Presentación Preliminar"), QString(), 1);
    acDisenoSoat = addAction(QStringLiteral("acDisenoSoat"), QStringLiteral("Modificar Diseño"), QString(), 2);
    for (Action* a : {acImpSoat, acPrelSoat, acDisenoSoat})
        a->setExecuteHandler([this](Action& act) { acImpSoatExecute(act.Tag()); });
    acGraficas = addAction(QStringLiteral("acGraficas"), QStringLiteral("Gráficas"), QStringLiteral("graph"));
    acGraficas->setExecuteHandler([this](Action&) { acGraficasExecute(); });

    // The gestations, the measures' calculators and the breastfeeding's unit.
    for (const char* name : kConteos)
        FormControls::onChange(ctl(name), this, [this] {
            auto count = [this](const char* n) -> std::optional<double> {
                double v = 0;
                if (!FormControls::numberValue(ctl(n), v))
                    return std::nullopt;
                return v;
            };
            FormControls::setValue(ctl("Gestaciones"), Scales::gestations({.normales = count("PartosNormal"),
                                                                           .cesareas = count("Cesarias"),
                                                                           .abortos = count("Abortos"),
                                                                           .ectopicos = count("Ectopicos"),
                                                                           .mortinatos = count("Mortinatos"),
                                                                           .muertos = count("PartosMuertos")}));
        });
    for (const char* name : {"Peso", "Talla", "TallaTE", "Gestante", "SemGestacion"})
        FormControls::onChange(ctl(name), this, [this] { PesoPropertiesChange(); });
    FormControls::onChange(ctl("PerimetroCefalico"), this, [this] { PerimetroCefalicoPropertiesChange(); });
    FormControls::onChange(ctl("LactanciaMaterna"), this, [this] { lactanciaMaternaClick(); });
    FRules = new AnswerRules(this, ConsultationRecord::rules());
    lactanciaMaternaClick();
}

TfrmPatientAdmissionCons::~TfrmPatientAdmissionCons()
{
    // The notes go first: nothing of theirs outlives the consultation.
    FNotesDock.reset();
}

QWidget* TfrmPatientAdmissionCons::ctl(const char* AName) const
{
    return FormControls::control(const_cast<TfrmPatientAdmissionCons*>(this), QString::fromLatin1(AName));
}

QString TfrmPatientAdmissionCons::value(const char* AName) const
{
    return FormControls::valueText(ctl(AName));
}

double TfrmPatientAdmissionCons::number(const char* AName) const
{
    double v = 0;
    return FormControls::numberValue(ctl(AName), v) ? v : 0;
}

TfrmBase* TfrmPatientAdmissionCons::FFormCont() const
{
    return FNotesDock ? FNotesDock->form() : nullptr;
}

ClinicalDataModule* TfrmPatientAdmissionCons::createDataModule()
{
    auto* dm = new TdmPatientAdmission(this);
    for (const char* name : {"tbSistema", "tbFisico"}) {
        QList<TFieldDef> fields = FindingsGrid::fields();
        if (qstrcmp(name, "tbFisico") == 0)
            fields.append({QStringLiteral("Valor"), ftMemo});
        dm->addDataSet({.name = QString::fromLatin1(name), .fields = fields})->OnNewRecord = FindingsGrid::startNormal;
    }
    dm->addDataSet({.name = QStringLiteral("tbNotas")});
    dm->addDataSet({.name = QStringLiteral("tbDatoGrf"), .fields = ClinicalDataModule::datoGrfFields()});

    // A zone turned normal takes its default finding; turned abnormal it loses it.
    TClientDataSet* fisico = &dm->requireDataSet(QStringLiteral("tbFisico"));
    fisico->BeforeEdit = [this](TClientDataSet& ds) {
        FIndicadorAnterior = ds.FieldByName(QStringLiteral("Indicador"))->AsString();
    };
    fisico->BeforePost = [this](TClientDataSet&) { zoneIndicatorChanged(); };
    return dm;
}

void TfrmPatientAdmissionCons::zoneIndicatorChanged()
{
    if (!formReady() || FOperation == rcCon)
        return;
    TClientDataSet* fisico = dataset(QStringLiteral("tbFisico"));
    const QString indicador = fisico->FieldByName(QStringLiteral("Indicador"))->AsString();
    TField* valor = fisico->FindField(QStringLiteral("Valor"));
    if (!valor || indicador == FIndicadorAnterior)
        return;
    FIndicadorAnterior = indicador;
    if (valor->AsString() == fisico->FieldByName(QStringLiteral("Nombre"))->AsString())
        return;
    TField* resultado = fisico->FieldByName(QStringLiteral("Resultado"));
    if (indicador == kSi && resultado->AsString().isEmpty())
        resultado->SetValue(valor->AsString());
    else if (indicador == QLatin1String("NO") && resultado->AsString() == valor->AsString())
        resultado->SetValue(QString());
}

void TfrmPatientAdmissionCons::setIniParams()
{
    CareEventForm::setIniParams();
    if (btImpOrden)
        btImpOrden->setObjectName(QStringLiteral("dxBarButton4"));
    // After the record's and the orders' prints: the SOAT attention, then the charts.
    FormHelpers::addMenuButton(mnAtencion, QStringLiteral("btImpSoat"), QStringLiteral("Atención SOAT"),
                               {acImpSoat, acPrelSoat, nullptr, acDisenoSoat}, QStringLiteral("print"));
    mnAtencion->addSeparator();
    auto* graficas = new QToolButton(mnAtencion);
    graficas->setObjectName(QStringLiteral("btGraficas"));
    graficas->setDefaultAction(acGraficas);
    graficas->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mnAtencion->addWidget(graficas);
    if (TdmBase* dm = dmData())
        FormHelpers::setActionImages(dm, *acManager, {});
}

void TfrmPatientAdmissionCons::memberRights()
{
    for (Action* a : {acImpSoat, acPrelSoat, acDisenoSoat, acGraficas})
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
}

void TfrmPatientAdmissionCons::afterOpeningCall()
{
    dsSistema->SetDataSet(dataset(QStringLiteral("tbSistema")));
    dsFisico->SetDataSet(dataset(QStringLiteral("tbFisico")));
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    FEdadAA = FormHelpers::fieldInt(ingreso, QStringLiteral("EdadAA"));
    FSexoMF = ingresoText(QStringLiteral("SexoMF"));
    TField* nac = ingreso->Active() ? ingreso->FindField(QStringLiteral("FechaNac")) : nullptr;
    TField* ent = ingreso->Active() ? ingreso->FindField(QStringLiteral("FechaEnt")) : nullptr;
    FEdadMM = nac && ent && !nac->IsNull() && !ent->IsNull() ? AgeMath::monthsBetween(nac->AsDateTime(), ent->AsDateTime())
                                                              : 0;
}

void TfrmPatientAdmissionCons::CrearRegistroNuevo()
{
    // The rules wait for the pre-filled values; the calculators do not run on them.
    auto hold = FRules->holdForLoad();
    CareEventForm::CrearRegistroNuevo();
}

void TfrmPatientAdmissionCons::memberProgramDefaults(TClientDataSet& APrograma)
{
    ConfigurarDiagnostico(APrograma);
}

void TfrmPatientAdmissionCons::memberDefaults()
{
    for (const char* name : kMedidasNuevas)
        FormControls::setValue(ctl(name), 0);
    // Zones whose default finding differs from their name start with it as the annotation.
    TClientDataSet* fisico = dataset(QStringLiteral("tbFisico"));
    if (fisico->Active() && fisico->FindField(QStringLiteral("Valor"))) {
        for (fisico->First(); !fisico->Eof(); fisico->Next()) {
            const QString valor = fisico->FieldByName(QStringLiteral("Valor"))->AsString();
            if (valor != fisico->FieldByName(QStringLiteral("Nombre"))->AsString()) {
                fisico->Edit();
                fisico->FieldByName(QStringLiteral("Resultado"))->SetValue(valor);
                fisico->Post();
            }
        }
        fisico->First();
    }
    if (value("FinalidadConsulta").isEmpty())
        FormControls::setValue(ctl("FinalidadConsulta"), QStringLiteral("10"));
    if (value("CausaExtConsulta").isEmpty())
        FormControls::setValue(ctl("CausaExtConsulta"), QStringLiteral("13"));
    if (FSexoMF != QLatin1String("F"))
        FormControls::setValue(ctl("CancerCervix"), QStringLiteral("NA"));
    // A consultation of the outpatient service takes the admission's last vital signs.
    TClientDataSet* signos = dataset(QStringLiteral("tbSignoVital"));
    if (ingresoText(QStringLiteral("TipoSerOt")) == QLatin1String("A") && signos->Active() && !signos->IsEmpty()) {
        signos->First();
        for (const auto& s : kSignosIngreso)
            if (TField* f = signos->FindField(QString::fromLatin1(s.field)))
                FormControls::setValue(ctl(s.control), f->IsNull() ? 0.0 : f->AsFloat());
    }
}

void TfrmPatientAdmissionCons::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    dockNotes();
}

void TfrmPatientAdmissionCons::dockNotes()
{
    // The notes of the record, a page of the consultation; the one before goes first.
    FNotesDock.reset();
    const QString notas = QStringLiteral("TfrmPatientAdmissionNots");
    if (!FormRegistry::isRegistered(notas))
        return;
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId), QStringLiteral("AtencionId=0"),
                      QStringLiteral("TipoNovId=19"), QStringLiteral("NovedadId=") + QString::number(FNovedadId)};
    TfrmBase* form = CreateNewForm(kPrograma, notas, &params, {}, this);
    if (!form)
        return;
    form->setCaption(QStringLiteral("Anotación"));
    FNotesDock = std::make_unique<FormDock>(pcAtencion, 0);
    FNotesDock->dock(form);
    // Before the record's page.
    const int from = pcAtencion->indexOf(form);
    const int to = pcAtencion->indexOf(tsAtencion);
    if (from >= 0 && to >= 0 && from != to)
        pcAtencion->tabBar()->moveTab(from, to);
    pcAtencion->setCurrentIndex(0);
}

void TfrmPatientAdmissionCons::CargarDatosForm()
{
    auto hold = FRules->holdForLoad();
    CareEventForm::CargarDatosForm();
}

void TfrmPatientAdmissionCons::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    const QString servicio = ingresoText(QStringLiteral("TipoSerId"));
    const bool mujer = FSexoMF == QLatin1String("F");
    tsNutricional->setTabVisible(servicio == QLatin1String("E"));
    ctl("chSinSignos")->setVisible(servicio == QLatin1String("U"));
    ctl("SinSignos")->setVisible(servicio != QLatin1String("U"));
    ctl("gbGestacion")->setVisible(mujer);
    const QString edad = QString::number(FEdadMM) + QStringLiteral(" Meses");
    for (const ConsultationRecord::ChartGroup& g : ConsultationRecord::chartGroups()) {
        FormControls::setValue(ctl(g.edad), edad);
        FormControls::setValue(ctl(g.sexo), ingresoText(QStringLiteral("SexoCalc")));
    }
    if (FOperation != rcCon) {
        for (const char* name : {"CancerCervix", "AntGinecologico", "Fetocardia", "gbGestante"}) {
            ctl(name)->setEnabled(mujer);
            if (QLabel* label = FormControls::labelOf(ctl(name)))
                label->setEnabled(mujer);
        }
        ctl("gbMenor2")->setEnabled(FEdadAA < 2);
    }
    OcultarPanelesIMC();
    // The SOAT print follows the cause shown.
    if (auto* soat = findChild<QToolButton*>(QStringLiteral("btImpSoat")))
        mnAtencion->setWidgetVisible(soat, value("CausaExtConsulta") == QLatin1String("02"));
}

void TfrmPatientAdmissionCons::OcultarPanelesIMC()
{
    for (const char* name : ConsultationRecord::kImcGroups) {
        auto* box = qobject_cast<QGroupBox*>(ctl(name));
        box->hide();
        box->setTitle(QString());
    }
    ctl("lbGraficaIMC")->hide();
    const bool gestante = value("Gestante") == kSi;
    auto showPair = [this](const char* desviacion, const char* clasificacion) {
        if (desviacion) {
            qobject_cast<QGroupBox*>(ctl(desviacion))->setTitle(QStringLiteral("Desviación Estandar"));
            ctl(desviacion)->show();
        }
        qobject_cast<QGroupBox*>(ctl(clasificacion))->setTitle(QStringLiteral("Clasificación Antropométrica"));
        ctl(clasificacion)->show();
    };
    switch (Anthropometry::bmiGroup(FEdadAA, gestante)) {
    case Anthropometry::BmiGroup::Pregnant: showPair(nullptr, "gClasGestantes"); break;
    case Anthropometry::BmiGroup::UnderFive:
        showPair("gIMCMenorA5", "gClasMenorA5");
        ctl("lbGraficaIMC")->show();
        break;
    case Anthropometry::BmiGroup::FiveTo17:
        showPair("gIMCHasta17", "gClas5A17");
        ctl("lbGraficaIMC")->show();
        break;
    case Anthropometry::BmiGroup::Adult: showPair("gIMCMayor18", "gClasMayor18"); break;
    }
}

void TfrmPatientAdmissionCons::lactanciaMaternaClick()
{
    if (auto* label = findChild<QLabel*>(QStringLiteral("lbTiempoLactancia")))
        label->setText(value("LactanciaMaterna") == QLatin1String("E") ? QStringLiteral("Número Días :")
                                                                          : QStringLiteral("Número Meses :"));
}

// ---------------------------------------------------------------- calculators

bool TfrmPatientAdmissionCons::calculating() const
{
    // Not while the record opens or loads, nor on the copies the calculators write.
    return formReady() && FOperation != rcCon && !FInCalculator && !isTearingDown();
}

void TfrmPatientAdmissionCons::fetchCurves()
{
    auto* dm = static_cast<TdmPatientAdmission*>(dmLocal);
    if (dm->tbParamsGrf->Active() || FSexoMF.isEmpty())
        return;
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsGrafCyDxSexoMF"), spec().serverClass);
    call->AddParam(QStringLiteral("Sexo"), FSexoMF);
    call->getDataSet(dm->tbParamsGrf);
}

void TfrmPatientAdmissionCons::PesoPropertiesChange()
{
    if (!calculating())
        return;
    FInCalculator = true;
    auto done = FormHelpers::ScopeExit([this] { FInCalculator = false; });
    const bool gestante = value("Gestante") == kSi;
    OcultarPanelesIMC();
    double imc = 0;
    try {
        double peso = 0;
        double talla = 0;
        const bool read = FormControls::numberValue(ctl("Peso"), peso) && FormControls::numberValue(ctl("Talla"), talla);
        if (read && peso > 0 && talla > 0) {
            imc = Scales::bodyMassIndex(peso, talla);
            fetchCurves();
            const Anthropometry::Patient paciente{
                .months = FEdadMM, .years = FEdadAA, .pregnant = gestante, .weeks = number("SemGestacion")};
            Anthropometry::show(this, Anthropometry::classifyMeasures(static_cast<TdmPatientAdmission*>(dmLocal)->tbParamsGrf,
                                                                      paciente, peso, talla, imc));
        }
    } catch (...) {
        // A value that is not a number or the curves' failure: no index, nothing classified.
        imc = 0;
    }
    FormControls::setValue(ctl("IMC"), imc);
    for (const char* copia : {"PesoPT", "PesoPE"})
        FormControls::setValue(ctl(copia), value("Peso"));
    for (const char* copia : {"TallaPT", "TallaTE"})
        FormControls::setValue(ctl(copia), value("Talla"));
    FormControls::setValue(ctl("IMCE"), value("IMC"));
    if (dmLocal && dmLocal->svrCont)
        dmLocal->svrCont->CloseConexion();
}

void TfrmPatientAdmissionCons::PerimetroCefalicoPropertiesChange()
{
    if (!calculating())
        return;
    FInCalculator = true;
    auto done = FormHelpers::ScopeExit([this] {
        FInCalculator = false;
        if (dmLocal && dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
    });
    FormControls::setValue(ctl("PerimetroCef"), value("PerimetroCefalico"));
    const double perimetro = number("PerimetroCefalico");
    if (!(perimetro > 0))
        return;
    // A server error here reaches the user.
    fetchCurves();
    const Anthropometry::Patient paciente{.months = FEdadMM, .years = FEdadAA};
    Anthropometry::show(this, Anthropometry::classifyHead(static_cast<TdmPatientAdmission*>(dmLocal)->tbParamsGrf,
                                                          paciente, perimetro));
}

void TfrmPatientAdmissionCons::lbVerGraficasClick(int AGraficaId)
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatoGrf"));
    if (!datos->Active())
        datos->CreateDataSet();
    datos->EmptyDataSet();
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    if (FOperation == rcAdd) {
        datos->Append();
        TField* entrada = ingreso->Active() && !ingreso->IsEmpty() ? ingreso->FindField(QStringLiteral("FechaEnt")) : nullptr;
        if (entrada && !entrada->IsNull())
            datos->FieldByName(QStringLiteral("FechaReg"))->SetAsDateTime(entrada->AsDateTime());
        datos->FieldByName(QStringLiteral("Peso"))->SetAsFloat(number("Peso"));
        datos->FieldByName(QStringLiteral("Talla"))->SetAsFloat(number("Talla"));
        datos->FieldByName(QStringLiteral("IMC"))->SetAsFloat(number("IMC"));
        datos->FieldByName(QStringLiteral("ParamId"))->SetAsFloat(FEdadMM);
        datos->FieldByName(QStringLiteral("Perimetrocefalico"))->SetAsFloat(AGraficaId == 1 ? 0.0 : number("PerimetroCefalico"));
        datos->Post();
    }
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("EdadMM=") + QString::number(FEdadMM)};
    params.addObject(QStringLiteral("Datos"), datos);
    params.add(QStringLiteral("GraficaId=") + QString::number(AGraficaId));
    FormHelpers::showModalForm(*this,
                               AGraficaId == 1 ? QStringLiteral("CLINICALHISTORYFORMS.BPL") : QStringLiteral("CAREROUTEFORMS.BPL"),
                               QStringLiteral("TfrmCareRouteFormsPrimGrfc"), params);
}

// ---------------------------------------------------------------- saving and printing

void TfrmPatientAdmissionCons::ValidarDatosEntrada()
{
    // Each date of the violence group takes the time of its time box.
    for (const char* name : kFechasHora)
        FormControls::joinDateAndTime(this, QString::fromLatin1(name));
    CareEventForm::ValidarDatosEntrada();
}

void TfrmPatientAdmissionCons::saveCheckConditions(SaveChecks& AChecks)
{
    // The box that excuses the signs: the emergency's "no signs", else the teleconsultation's.
    const bool urgencias = ingresoText(QStringLiteral("TipoSerId")) == QLatin1String("U");
    const bool signos = value(urgencias ? "chSinSignos" : "SinSignos") != kSi;
    AChecks.when("signos", signos)
        .when("signosAdulto", signos && FEdadAA >= 15)
        .rule("sinAlergia", [this] { return value("Alergico").isEmpty(); })
        .rule("alergiaSinAntecedente",
              [this] { return value("Alergico") == kSi && value("AntAlergicos").trimmed().isEmpty(); });
    ConsultationRecord::findingsRules(AChecks, tvSistema, tsSistema, tvFisico, tsFisico);
}

void TfrmPatientAdmissionCons::beforePrint()
{
    // The admission's clinical-history notes print with the record.
    loadAdmissionNotes();
}

void TfrmPatientAdmissionCons::acImpSoatExecute(int ATag)
{
    printSoat(ATag);
}

void TfrmPatientAdmissionCons::acGraficasExecute()
{
    openPreventionCharts();
}
