#include "health/clinicalrecordforms/frmClinicalRecordFormsNut2Unt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/formengine/scales/Anthropometry.h"
#include "health/formengine/scales/Scales.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QVBoxLayout>

#include <cmath>
#include <optional>

TfrmBase* newTfrmClinicalRecordFormsNut2(QObject* AOwner) { return new TfrmClinicalRecordFormsNut2(AOwner); }

namespace {

using K = LayoutKind;
using FormControls::numberValue;
using FormControls::valueText;

QString n2(const char* s) { return QString::fromUtf8(s); }

const char* const kSiNoN2 = "Si=SI|No=NO";

const CareEventSpec kNutricion2 = [] {
    CareEventSpec s = consultationSpec({.className = "TfrmClinicalRecordFormsNut2",
                                        .caption = "Nutrición y Dietética",
                                        .defaultFormId = 114,
                                        .reportCode = "PATIENTADMISSIONNUTR2",
                                        .lockNoun = "Nutrición y Dietética",
                                        .patientHeader = true});
    s.openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)};
    s.openResults.append(careRows(QStringLiteral("ExploFisica"), QStringLiteral("tbFisico")));
    s.openResults.append(careTable(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"), QStringLiteral("tbDetalleFld")));
    s.saveParams.append(careDataSet(QStringLiteral("ExploFisica"), QStringLiteral("tbFisico")));
    s.saveParams.append(careDataSet(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")));
    s.reportDataSets.append({QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")});
    s.reportDataSets.append({QStringLiteral("ExploFisica"), QStringLiteral("tbFisico")});
    s.toolbar.append(QStringLiteral("acGrafica"));
    return s;
}();

const LayoutRow kExamenN2[] = {
    {K::Page, "tsExamenFisico", " Examen Físico "},
    {K::Group, "gbSignosVitales", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 4, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 4, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 4, 80, "0", 0, true},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 4, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 4, 80, "0"},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 4, 80, "0"},
    {K::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 4, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial  Diástole * :", nullptr, 4, 80, "0"},
    {K::Number, "cintura", "Cintura (cm) :", nullptr, 4, 80, "0"},
    {K::Number, "cadera", "Cadera (cm) :", nullptr, 4, 80, "0"},
    {K::Number, "ICC", "ICC :", nullptr, 4, 80, "0", 0, true},
    {K::Number, "PerimetroCefalico", "Perímetro Cefálico :", nullptr, 4, 80, "0"},
    {K::Number, "SemanaGestacion", "Sem. Gestación :", nullptr, 4, 80, "0"},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 4},
    {K::Group, "gbAspectos", nullptr},
    {K::Memo, "AspectosGeneralesFis", "Aspectos Generales :", nullptr, 4},
    {K::Memo, "RecomendacionAlimentaria", "Recomendaciones Alimentarias :", nullptr, 4},
    {K::Memo, "RecomendacionFisica", "Recomendaciones Actividad Física :", nullptr, 4},
};

const LayoutRow kLaboratorioN2[] = {
    {K::Page, "tsLaboratorio", "Laboratorio y Nutrición"},
    {K::Group, "gbNutricion", "Nutrición"},
    {K::Choice, "Apetito", "Apetito :", kSiNoN2, 5, 0, nullptr, 2},
    {K::Choice, "AlimMicroNutrientes", "Recibe Micronutrientes :", kSiNoN2, 5, 0, nullptr, 2},
    {K::Number, "CdaMicroNutrientes", "Cada Cuanto (horas) :", nullptr, 5, 80, "0"},
    {K::Group, "gbRequerimiento", "Requerimiento Nutricional"},
    {K::Number, "RequeNutriVCT", "VCT (KCAL/DIA) :", nullptr, 5, 80, "0"},
    {K::Number, "RequeNutriCHI", "CHO (%) :", nullptr, 5, 80, "0"},
    {K::Number, "RequeNutriProteina", "Proteína (%) :", nullptr, 5, 80, "0"},
    {K::Number, "RequeNutriGrasa", "Grasa (%) :", nullptr, 5, 80, "0"},
    {K::Group, "gbAsistencia", nullptr},
    {K::Choice, "AsistenciaCtrlPrenatal", "Asiste a Control Prenatal :", kSiNoN2, 5, 0, nullptr, 2},
    {K::Choice, "AsistenciaCtrlVacunacion", "Asiste a Control de Vacunación :", kSiNoN2, 5, 0, nullptr, 2},
    {K::Choice, "AsistirICBF", "Asiste a Programas del ICBF :", kSiNoN2, 5, 0, nullptr, 2},
};

const LayoutRow kHistoriaAlimentariaN2[] = {
    {K::Page, "tsHistoriaAlimentaria", "Historia Alimentaria"},
    {K::Memo, "Masticacion", "Masticación :", nullptr, 5},
    {K::Memo, "Digestion", "Digestión :", nullptr, 5},
    {K::Memo, "HabitoIntestinal", "Hábito Intestinal :", nullptr, 5},
    {K::Memo, "Alergico", "Alergias Alimentarias :", nullptr, 5},
    {K::Memo, "Intolerancia", "Intolerancias :", nullptr, 5},
    {K::Memo, "AlimentRechaza", "Alimentos que Rechaza :", nullptr, 5},
    {K::Memo, "AlimentPreferidos", "Alimentos Preferidos :", nullptr, 5},
    {K::Memo, "AlimentComplementaria", "Alimentación Complementaria :", nullptr, 5},
    {K::Memo, "CambiosAlimentarios", "Cambios Alimentarios :", nullptr, 5},
};

const LayoutRow kAnamnesisN2[] = {
    {K::Page, "tsAnamnesis", "Anamnesis Alimentaria"},
    {K::Group, "gbRegimen", "Regimen Alimenticio"},
    {K::Time, "HoraDesayuno", "DESAYUNO :", nullptr, 5},
    {K::Memo, "AlimentosDesayuno", nullptr, nullptr, 5},
    {K::Time, "HoraMediaMañana", "MEDIA MAÑANA :", nullptr, 5},
    {K::Memo, "AlimentosMediaMañana", nullptr, nullptr, 5},
    {K::Time, "HoraAlmuerzo", "ALMUERZO :", nullptr, 5},
    {K::Memo, "AlimentosAlmuerzo", nullptr, nullptr, 5},
    {K::Time, "HoraMediaTarde", "MEDIA TARDE :", nullptr, 5},
    {K::Memo, "AlimentosMediaTarde", nullptr, nullptr, 5},
    {K::Time, "HoraCena", "CENA :", nullptr, 5},
    {K::Memo, "AlimentosCena", nullptr, nullptr, 5},
    {K::Group, "gbFrecuencia", "Frecuencia de Consumo por Dia"},
};

// The food groups of the day's intake: whether each is eaten and how many times.
const struct {
    const char* consumo;
    const char* frecuencia;
    const char* caption;
} kConsumosN2[] = {
    {"ConsumoFruta", "FrecuenFruta", "Frutas :"},
    {"ConsumoVerdura", "FrecuenVerdura", "Verduras :"},
    {"ConsumoLacteos", "FrecuenLacteos", "Lácteos :"},
    {"ConsumoCarnes", "FrecuenCarnes", "Carnes :"},
    {"ConsumoHuevo", "FrecuenHuevo", "Huevo :"},
    {"ConsumoLeguminosas", "FrecuenLeguminosas", "Leguminosas :"},
    {"ConsumoCerealesRTP", "FrecuenCerealesRTP", "Cereales, Raíces, Tubérculos y Plátanos :"},
    {"ConsumoAzucar", "FrecuenAzucar", "Azúcares :"},
    {"ConsumoGrasas", "FrecuenGrasas", "Grasas :"},
    {"ConsumoBebidasAzuc", "FrecuenBebidasAzuc", "Bebidas Azucaradas :"},
    {"ConsumoChatarra", "FrecuenChatarra", "Comida Chatarra :"},
};

const LayoutRow kExploracionN2[] = {
    {K::Page, "tsExploracion", "Exploración Fisica"},
};

const LayoutRow kDiagnosticoNutricionalN2[] = {
    {K::Memo, "DiagnosticoNutricional", "Diagnóstico Nutricional :", nullptr, 2},
};

// The surveillance page: per indicator its group with the copies of the measures, the
// link to its chart, then its band and class groups.
struct IndicadorN2 {
    const char* group;
    const char* caption;
    const char* copies[2];
    const char* copyCaptions[2];
    const char* link;
    int graficaId;
    GrowthIndicator bands[3];   // the band groups (BmiAdult: the adult's)
    int bandCount;
};

const IndicadorN2 kIndicadoresN2[] = {
    {"gbPesoTalla", "Peso para la Talla(P/T)", {"PesoPT", "TallaPT"}, {"Peso (Kg) :", "Talla (cms) :"}, "LbVerGraficasPT", 0,
     {GrowthIndicator::WeightForHeight}, 1},
    {"gbIMCEdad", "IMC para la Edad(IMC/E)", {"IMCE", nullptr}, {"IMC (kg/m2) :", nullptr}, "LbVerGraficaIMC", 3,
     {GrowthIndicator::BmiForAge, GrowthIndicator::BmiForAgeFrom5, GrowthIndicator::BmiAdult}, 3},
    {"gbTallaEdad", "Talla para la Edad(T/E)", {"TallaTE", nullptr}, {"Talla (cms) :", nullptr}, "LbVerGraficaTE", 1,
     {GrowthIndicator::HeightForAge}, 1},
    {"gbPerimetroEdad", "Perimetro cefálico para la Edad(PC/E)  menores de 5 años", {"PerimetroCef", nullptr},
     {"Perímetro Cefálico :", nullptr}, "LbVerGraficaPC", 2, {GrowthIndicator::HeadForAge}, 1},
    {"gbPesoEdad", "Peso para la Edad P/E menores de 5 años", {"PesoPE", nullptr}, {"Peso (Kg) :", nullptr}, "LbVerGraficaPE", 4,
     {GrowthIndicator::WeightForAge}, 1},
};

const GrowthTable& tablaN2(GrowthIndicator AIndicator)
{
    return *GrowthClassifier::table(GrowthRecord::Consultation, AIndicator);
}

// The band and class groups of the index, by age group (and pregnancy, classes only).
const struct {
    const char* band;
    const char* clas;
    GrowthIndicator indicator;
} kGruposIMCN2[] = {
    {"gIMCMenorA5", "gClasMenorA5", GrowthIndicator::BmiForAge},
    {"gIMCHasta17", "gClas5A17", GrowthIndicator::BmiForAgeFrom5},
    {"gIMCMayor18", "gClasMayor18", GrowthIndicator::BmiAdult},
    {nullptr, "gClasGestantes", GrowthIndicator::BmiForGestation},
};

void addFlagsN2(std::vector<LayoutRow>& out, const char* AGroup, const char* ACaption, const GrowthTable& ATable, bool AClasses)
{
    out.push_back({K::Group, AGroup, ACaption});
    // The highest band first, as the page lists them.
    for (auto it = ATable.bands.rbegin(); it != ATable.bands.rend(); ++it)
        if (const char* flag = AClasses ? it->classFlag : it->flag)
            out.push_back({K::Flag, flag, AClasses ? it->text : it->caption, nullptr, 1, 0, nullptr, 0, true});
}

const std::vector<LayoutRow>& nutrition2Rows()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const IndicadorN2& i : kIndicadoresN2) {
            v.push_back(std::string("gDesv") + (i.group + 2));
            v.push_back(std::string("gClas") + (i.group + 2));
        }
        return v;
    }();
    static const std::vector<LayoutRow> rows = [] {
        std::vector<LayoutRow> out = joinRows({consultationLayoutPart(ConsultationPart::Reason), consultationLayoutPart(ConsultationPart::Accident),
                                                 consultationLayoutPart(ConsultationPart::History), kExamenN2});
        out.push_back({K::Page, "tsVigilancia", "Vigilancia Nutricional"});
        out.push_back({K::Group, "gbGestante", "Gestante"});
        out.push_back({K::Check, "Gestante", "Gestante", nullptr, 3});
        out.push_back({K::Number, "SemGestacion", "Semanas :", nullptr, 3, 80, "0"});
        size_t n = 0;
        for (const IndicadorN2& i : kIndicadoresN2) {
            out.push_back({K::Group, i.group, i.caption});
            for (int c = 0; c < 2; ++c)
                if (i.copies[c])
                    out.push_back({K::Number, i.copies[c], i.copyCaptions[c], nullptr, 3, 80, nullptr, 0, true});
            out.push_back({K::Label, i.link, nullptr, nullptr, 0, 0, "(Ver Gráficas)"});
            if (i.bandCount == 1) {
                addFlagsN2(out, names[n].c_str(), "Desviación Estandar", tablaN2(i.bands[0]), false);
                addFlagsN2(out, names[n + 1].c_str(), "Clasificación Antropométrica", tablaN2(i.bands[0]), true);
            } else {
                for (const auto& g : kGruposIMCN2)
                    if (g.band)
                        addFlagsN2(out, g.band, "Desviación Estandar", tablaN2(g.indicator), false);
                for (const auto& g : kGruposIMCN2)
                    addFlagsN2(out, g.clas, "Clasificación Antropométrica", tablaN2(g.indicator), true);
            }
            n += 2;
        }
        out.insert(out.end(), std::begin(kLaboratorioN2), std::end(kLaboratorioN2));
        out.insert(out.end(), std::begin(kHistoriaAlimentariaN2), std::end(kHistoriaAlimentariaN2));
        out.insert(out.end(), std::begin(kAnamnesisN2), std::end(kAnamnesisN2));
        for (const auto& c : kConsumosN2) {
            out.push_back({K::Choice, c.consumo, c.caption, kSiNoN2, 5, 0, nullptr, 2});
            out.push_back({K::Number, c.frecuencia, "Cantidad :", nullptr, 5, 80, "0"});
        }
        out.insert(out.end(), std::begin(kExploracionN2), std::end(kExploracionN2));
        const std::span<const LayoutRow> diagnostico = consultationLayoutPart(ConsultationPart::Diagnosis);
        out.insert(out.end(), diagnostico.begin(), diagnostico.end());
        out.insert(out.end(), std::begin(kDiagnosticoNutricionalN2), std::end(kDiagnosticoNutricionalN2));
        return out;
    }();
    return rows;
}

const LayoutChange kCambiosN2[] = {
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "NeoNatales", "Neonatales :", nullptr, 3}},
    {LayoutOp::Change, "tsDiagnostico", {K::Page, nullptr, "Diagnóstico"}},
    {LayoutOp::Change, "DiagnosticoMedico", {K::Memo, nullptr, nullptr, nullptr, 2}},
};

} // namespace

TfrmClinicalRecordFormsNut2::TfrmClinicalRecordFormsNut2(QObject* AOwner) : ClinicalConsultationForm(kNutricion2, AOwner)
{
    acGrafica = addAction(QStringLiteral("acGrafica"), QStringLiteral("Gráficas Crecimiento"), QStringLiteral("graph"));
    acGrafica->setExecuteHandler([this](Action&) { acGraficaExecute(); });

    mnNutricion = addNutritionBar();

    buildPages(RecordLayout(nutrition2Rows(), kCambiosN2));
    for (const IndicadorN2& i : kIndicadoresN2) {
        QWidget* link = FormControls::control(this, n2(i.link));
        const int id = i.graficaId;
        link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        link->setCursor(Qt::PointingHandCursor);
        FormHelpers::onLeftClick(link, [this, id] { verGrafica(id); });
    }

    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    dsLaboratorio = new TDataSource(QStringLiteral("dsLaboratorio"), this);
    auto top = [](QWidget* page, QWidget* grid) {
        if (QVBoxLayout* content = RecordLayout::pageContent(page))
            content->insertWidget(0, grid, 1);
    };
    QWidget* tsLaboratorio = FormControls::control(this, QStringLiteral("tsLaboratorio"));
    gvLaboratorio = new GridView(tsLaboratorio, QStringLiteral("gvLaboratorio"));
    gvLaboratorio->setMinimumHeight(240);
    FLab = new LabResultsGrid(gvLaboratorio);
    FLab->createColumns(false);
    if (GridColumn* fecha = gvLaboratorio->columnByField(QStringLiteral("FechaLab")))
        fecha->setVisible(false);
    gvLaboratorio->setDataSource(dsLaboratorio);
    top(tsLaboratorio, gvLaboratorio);
    QWidget* tsExploracion = FormControls::control(this, QStringLiteral("tsExploracion"));
    gvFisico = FindingsGrid::build(tsExploracion, QStringLiteral("gvFisico"), dsFisico, QStringLiteral("Zona"));
    top(tsExploracion, gvFisico);

    RecordCalculators::bindObstetricCounts(this);
    for (const char* name : {"Peso", "Talla", "Gestante", "SemGestacion"})
        FormControls::onChange(FormControls::control(this, n2(name)), this, [this] { PesoPropertiesEditValueChanged(); });
    FormControls::onChange(FormControls::control(this, QStringLiteral("PerimetroCefalico")), this,
                           [this] { PerimetroCefalicoPropertiesEditValueChanged(); });
    for (const char* name : {"cintura", "cadera"})
        FormControls::onChange(FormControls::control(this, n2(name)), this, [this] { cinturaPropertiesEditValueChanged(); });
    FormControls::onChange(FormControls::control(this, QStringLiteral("CausaExtConsulta")), this,
                           [this] { CausaExtConsultaPropertiesChange(); });
    // Each quantity counts only when its group is eaten (AlimMicroNutrientesClick).
    FormControls::onChange(FormControls::control(this, QStringLiteral("AlimMicroNutrientes")), this, [this] { MostrarDatosForm(); });
    for (const auto& c : kConsumosN2)
        FormControls::onChange(FormControls::control(this, n2(c.consumo)), this, [this] { MostrarDatosForm(); });
    CausaExtConsultaPropertiesChange();
}

TfrmClinicalRecordFormsNut2::~TfrmClinicalRecordFormsNut2() = default;

ClinicalDataModule* TfrmClinicalRecordFormsNut2::createDataModule()
{
    auto* dm = new TdmClinicalRecordForms(this);
    dm->addDataSets({{.name = QStringLiteral("tbFisico"), .fields = FindingsGrid::fields()},
                     {.name = QStringLiteral("tbLaboratorio")}});
    dm->requireDataSet(QStringLiteral("tbFisico")).OnNewRecord = FindingsGrid::startNormal;
    return dm;
}

void TfrmClinicalRecordFormsNut2::setIniParams()
{
    ClinicalConsultationForm::setIniParams();
    setGridParams(gvLaboratorio);
    FLab->bindResultColumn(FLab->resultColumn());
    // A number result that is no number is refused on its cell, as in the laboratory's own form.
    FLab->checkNumbers();
    pcAtencion->setCurrentWidget(FormControls::control(this, QStringLiteral("tsDatosConsulta")));
}

void TfrmClinicalRecordFormsNut2::doCreateForm(StringList& AParams)
{
    FOpening = true;
    auto done = FormHelpers::ScopeExit([this] { FOpening = false; });
    ClinicalConsultationForm::doCreateForm(AParams);
    dsFisico->SetDataSet(dataset(QStringLiteral("tbFisico")));
    dsLaboratorio->SetDataSet(dataset(QStringLiteral("tbLaboratorio")));
}

void TfrmClinicalRecordFormsNut2::afterOpeningCall()
{
    ClinicalConsultationForm::afterOpeningCall();
    FEdadAA = FormHelpers::fieldInt(dataset(QStringLiteral("tbIngreso")), QStringLiteral("EdadAA"));
    FSexoMF = ingresoText(QStringLiteral("SexoMF"));
    FEdadMM = monthsAtEntry();
    addChartPointDataSet();
    // Each laboratory row gets its reference text and its list editor.
    TClientDataSet* lab = dataset(QStringLiteral("tbLaboratorio"));
    if (lab->Active())
        for (lab->First(); !lab->Eof(); lab->Next()) {
            lab->Edit();
            FLab->prepareRow(*lab);
            lab->Post();
        }
}

void TfrmClinicalRecordFormsNut2::memberDefaults()
{
    ClinicalConsultationForm::memberDefaults();
    clearVitalSigns();
}

void TfrmClinicalRecordFormsNut2::CargarDatosForm()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    dsFisico->SetDataSet(dataset(QStringLiteral("tbFisico")));
    dsLaboratorio->SetDataSet(dataset(QStringLiteral("tbLaboratorio")));
    {
        TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("FormId"), FFormId);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("ExploFisica"), false, true);
        if (trabajo->Active() && trabajo->FindField(QStringLiteral("Codigo")))
            ClinicalDataModule::ActualizarDataTbl(trabajo, dataset(QStringLiteral("tbFisico")), QStringLiteral("Codigo"));
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Laboratorio"), false, true);
        // ActualizarDataLab: a saved result updates its variable's row; any other is appended.
        if (trabajo->Active())
            FLab->mergeSaved(trabajo, LabResultsGrid::Unmatched::Append);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    MostrarDatosForm();
}

void TfrmClinicalRecordFormsNut2::MostrarDatosForm()
{
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    FormControls::control(this, QStringLiteral("gbGestacion"))->setVisible(isWoman());
    OcultarPanelesIMC();
    if (FOperation == rcCon)
        return;
    for (const char* name : {"CancerCervix", "CancerSeno", "gbGestante"})
        FormControls::control(this, n2(name))->setEnabled(isWoman());
    // A quantity counts only when its group says "SI"; otherwise it is 0 and locked.
    auto pair = [this](const char* AOption, const char* AQuantity) {
        const bool si = valueText(FormControls::control(this, n2(AOption))) == QLatin1String("SI");
        QWidget* cantidad = FormControls::control(this, n2(AQuantity));
        cantidad->setEnabled(si);
        if (!si)
            FormControls::setValue(cantidad, 0);
    };
    pair("AlimMicroNutrientes", "CdaMicroNutrientes");
    for (const auto& c : kConsumosN2)
        pair(c.consumo, c.frecuencia);
}

void TfrmClinicalRecordFormsNut2::CausaExtConsultaPropertiesChange()
{
    showAccidentGroups();
}

void TfrmClinicalRecordFormsNut2::ValidarDatosEntrada()
{
    CareEventForm::ValidarDatosEntrada();
    checkAccident();
    checkMeasures();
}

void TfrmClinicalRecordFormsNut2::beforeSave()
{
    mergeAccidentTimes();
}

void TfrmClinicalRecordFormsNut2::cinturaPropertiesEditValueChanged()
{
    updateWaistHipIndex();
}

bool TfrmClinicalRecordFormsNut2::pregnant() const
{
    return valueText(FormControls::control(const_cast<TfrmClinicalRecordFormsNut2*>(this), QStringLiteral("Gestante")))
           == QLatin1String("SI");
}

void TfrmClinicalRecordFormsNut2::OcultarPanelesIMC()
{
    for (const auto& g : kGruposIMCN2) {
        if (g.band)
            FormControls::control(this, n2(g.band))->hide();
        FormControls::control(this, n2(g.clas))->hide();
    }
    QWidget* link = FormControls::control(this, QStringLiteral("LbVerGraficaIMC"));
    link->hide();
    const Anthropometry::BmiGroup grupo = Anthropometry::bmiGroup(FEdadAA, pregnant());
    const int i = grupo == Anthropometry::BmiGroup::Pregnant  ? 3
                  : grupo == Anthropometry::BmiGroup::UnderFive ? 0
                  : grupo == Anthropometry::BmiGroup::FiveTo17  ? 1
                                                                : 2;
    if (kGruposIMCN2[i].band)
        FormControls::control(this, n2(kGruposIMCN2[i].band))->show();
    FormControls::control(this, n2(kGruposIMCN2[i].clas))->show();
    link->setVisible(i < 2);
}

void TfrmClinicalRecordFormsNut2::PesoPropertiesEditValueChanged()
{
    if (FClassifying)
        return;
    FClassifying = true;
    auto done = FormHelpers::ScopeExit([this] { FClassifying = false; });
    const double peso = numberOf("Peso");
    const double talla = numberOf("Talla");
    double imc = 0;
    OcultarPanelesIMC();
    if (peso > 0 && talla > 0) {
        try {
            imc = Scales::bodyMassIndex(peso, talla);
            const bool loaded = loadGrowthCurves();
            const Anthropometry::Patient p{
                .months = FEdadMM, .years = FEdadAA, .pregnant = pregnant(), .weeks = numberOf("SemGestacion")};
            Anthropometry::show(this, Anthropometry::classifyMeasures(dataset(QStringLiteral("tbParamsGrf")), p, peso, talla, imc));
            // An adult's fixed bands (cut at 35 for the second grade) whenever there are curves.
            if (loaded && Anthropometry::bmiGroup(FEdadAA, p.pregnant) == Anthropometry::BmiGroup::Adult) {
                const GrowthTable& adulto = tablaN2(GrowthIndicator::BmiAdult);
                GrowthClassifier::showBand(this, adulto,
                                           GrowthClassifier::classify(adulto, GrowthClassifier::kPreconceptionAdultCuts, imc));
            }
        } catch (...) {
            // A failed classification (the curves' call included) is not shown: the index
            // goes back to 0 and the record stays as typed.
            imc = 0;
        }
    }
    FormControls::setValue(FormControls::control(this, QStringLiteral("IMC")), imc);
    const struct {
        const char* from;
        const char* to;
    } copias[] = {{"Peso", "PesoPT"}, {"Peso", "PesoPE"}, {"Talla", "TallaPT"}, {"Talla", "TallaTE"}, {"IMC", "IMCE"}};
    for (const auto& c : copias)
        FormControls::setValue(FormControls::control(this, n2(c.to)), valueText(FormControls::control(this, n2(c.from))));
}

void TfrmClinicalRecordFormsNut2::PerimetroCefalicoPropertiesEditValueChanged()
{
    FormControls::setValue(FormControls::control(this, QStringLiteral("PerimetroCef")),
                           valueText(FormControls::control(this, QStringLiteral("PerimetroCefalico"))));
    const double perimetro = numberOf("PerimetroCefalico");
    if (perimetro <= 0)
        return;
    try {
        loadGrowthCurves();
        const Anthropometry::Patient p{.months = FEdadMM, .years = FEdadAA, .pregnant = pregnant()};
        Anthropometry::show(this, Anthropometry::classifyHead(dataset(QStringLiteral("tbParamsGrf")), p, perimetro));
    } catch (...) {
        // Without the curves the class stays unmarked; the measure is kept as typed.
    }
}

void TfrmClinicalRecordFormsNut2::acGraficaExecute()
{
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("EdadMM=") + QString::number(FEdadMM)};
    OpenNewForm(QStringLiteral("CAREROUTEFORMS.BPL"), QStringLiteral("TfrmCareRouteFormsPrimGrfs"), &params, {}, true);
}

void TfrmClinicalRecordFormsNut2::verGrafica(int AGraficaId)
{
    TClientDataSet* datos = chartPoint(FEdadMM, AGraficaId == 1 ? 0 : numberOf("PerimetroCefalico"));
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("EdadMM=") + QString::number(FEdadMM)};
    params.addObject(QStringLiteral("Datos"), datos);
    params.add(QStringLiteral("GraficaId=") + QString::number(AGraficaId));
    FormHelpers::showModalForm(*this, QStringLiteral("CAREROUTEFORMS.BPL"), QStringLiteral("TfrmCareRouteFormsPrimGrfc"), params);
}
