#include "health/clinicalrecordforms/frmClinicalRecordFormsNutrUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/scales/Anthropometry.h"
#include "health/formengine/scales/Scales.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include <cmath>
#include <iterator>

TfrmBase* newTfrmClinicalRecordFormsNutr(QObject* AOwner) { return new TfrmClinicalRecordFormsNutr(AOwner); }

namespace {

using K = LayoutKind;
using FormControls::numberValue;
using FormControls::valueText;

const char* const kSiNo = "Si=SI|No=NO";

const CareEventSpec kNutricion = [] {
    CareEventSpec s = consultationSpec({.className = "TfrmClinicalRecordFormsNutr",
                                        .caption = "Nutrición y Dietética",
                                        .defaultFormId = 93,
                                        .reportCode = "PATIENTADMISSIONNUTR",
                                        .lockNoun = "La Nutrición y Dietética",
                                        .eventFirst = true,
                                        .patientHeader = true});
    s.toolbar.append(QStringLiteral("acGraficas"));
    return s;
}();

const LayoutRow kExamenFisico[] = {
    {K::Page, "tsExamenFisico", " Examen Físico "},
    {K::Group, "gbSignosVitales", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "cintura", "Cintura (cm) :", nullptr, 6, 80, "0"},
    {K::Number, "cadera", "Cadera (cm) * :", nullptr, 6, 80, "0"},
    {K::Number, "ICC", "ICC :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial  Diástole * :", nullptr, 6, 80, "0"},
    {K::Number, "SemanaGestacion", "Sem. Gestación * :", nullptr, 3, 80, "0"},
    {K::Number, "PerimetroCefal", "Perímetro Cefálico  :", nullptr, 6, 80, "0"},
    {K::Number, "PerimetroBrazo", "Perímetro Brazo  :", nullptr, 6, 80, "0"},
    {K::Number, "PerimetroMuñeca", "Perímetro Muñeca  :", nullptr, 6, 80, "0"},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Group, "gbAspectos", nullptr},
    {K::Memo, "AspectosGeneralesFis", "Aspectos Generales :", nullptr, 2},
    {K::Memo, "RecomendacionAlimentaria", "Recomendaciones Alimentarias :", nullptr, 2},
    {K::Memo, "RecomendacionFisica", "Recomendaciones Actividad Física :", nullptr, 2},
};

const LayoutRow kVigilancia[] = {
    {K::Page, "tsVigilancia", "Vigilancia Nutricional"},
    {K::Group, "gbNutricion", "Nutrición"},
    {K::Label, "lbProgramaSAN", nullptr, nullptr, 0, 0,
     "Pertenece a un Programa de Seguridad Alimentaria y Nutricional (SAN) :"},
    {K::Choice, "ProgramaSAN", "Programa SAN :",
     "Ninguno=1|Varios=2|Almuerzo Ración Servida=3|Ancianato Municipal=4|Mercado Ración para Preparar=5|"
     "Subsidio Económico=6|Hogar Tradicional=7|Madres de Familia=8",
     3, 0, nullptr, 4},
    {K::Choice, "EducacionNutricional", "Se Brinda Educación Nutricional :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "ActividadFisica", "Actividad Física :", "Ninguna=0|Ligera=1|Moderada=2|Pesada=3", 3, 0, nullptr, 4},
    {K::Label, "lbSuplementacion", nullptr, nullptr, 0, 0, "Recibe Suplementación Alimenticia :"},
    {K::Choice, "SupCalcio", "Calcio :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "SupHierro", "Hierro :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "SupZinc", "Zinc :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "SupVitaminaA", "Vitamina A :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "FTLC", "Se Suministró Formula Terapéutica Lista Para Consumir (FTLC) :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "FT75", "Se Suministró Leche Terapéutica (FT75):", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "OrdenaCompNutricional", "Ordena Complementos Nutricionales :", kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "ComplNutricional", "Cuales :", nullptr, 3},
    {K::Choice, "EdemaNutricional", "Edema Nutricional :",
     "Edema leve (+)=1|Edema moderado (++)=2|Edema severo (+++)=3|Ninguno=0", 3, 0, nullptr, 4},
    {K::Choice, "PielReseca", "Piel Reseca :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "CambiosPigmenPiel", "Cambios Pigmentarios en la Piel :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "LesionesCabello", "Lesiones del Cabello :", kSiNo, 3, 0, nullptr, 2},
    {K::Label, "lbDesarrolloMotor", nullptr, nullptr, 0, 0, "Desarrollo Motor:"},
    {K::Choice, "DesAplica", "Aplica :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "DesSentado", "Sentado sin apoyo :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "DesCamina", "Camina con ayuda :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "DesParado", "Parado con ayuda :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "DesParadoSolo", "Parado solo :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "DesGatea", "Gatea :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "DesCaminaSolo", "Camina solo :", kSiNo, 3, 0, nullptr, 2},
    {K::Group, "gbLactancia", "Lactancia materna"},
    {K::Number, "SemGestacionNacer", "Semanas   Gestación :", nullptr, 3, 80},
    {K::Choice, "Prematuro", "Prematuro:", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "LactanciaMaterna", "Lactancia Materna :", "Exclusiva=E|Complementaria=C", 3, 0, nullptr, 2},
    {K::Number, "TiempoLactancia", "Días :", nullptr, 3, 80},
};

// The adult index is classed by fixed limits, the same for everyone over 17 who is not
// pregnant: the consultation's adult bands against its adult cuts.
const GrowthTable& tablaAdulto()
{
    return *GrowthClassifier::table(GrowthRecord::Consultation, GrowthIndicator::BmiAdult);
}

const GrowthTable& tabla(GrowthIndicator AIndicator)
{
    return *GrowthClassifier::table(GrowthRecord::Nutrition, AIndicator);
}

// The growth groups: each indicator's group with its copies and the patient's age and
// sex, its band flags and its class flags (the body-mass index has one pair of groups
// per age group and a class group for pregnancy).
struct GrupoCrecimiento {
    const char* group;
    const char* caption;
    const char* copies[2];
    const char* copyCaptions[2];
    const char* edad;
    const char* sexo;
    const char* link;   // "(Ver Gráficas)" without action; nullptr: the form adds its own
};

const GrupoCrecimiento kGrupos[] = {
    {"gbPesoTalla", "Peso para la Talla(P/T)", {"PesoPT", "TallaPT"}, {"Peso (Kg) :", "Talla (cms) :"}, "EdadPT", "SexoPT",
     "LbVerGraficasPT"},
    {"gbTallaEdad", "Talla para la Edad(T/E)", {"TallaTE", nullptr}, {"Talla (cms) :", nullptr}, "EdadTE", "SexoTE", nullptr},
    {"gbIMCEdad", "IMC para la Edad(IMC/E)", {"IMCE", nullptr}, {"IMC (kg/m2) :", nullptr}, "EdadIMC", "SexoIMC",
     "LbVerGraficaIMC"},
};

struct GrupoBandas {
    const char* group;
    const char* caption;
    const GrowthTable* table;
    bool classes;   // the class flags; else the band flags
};

const std::vector<GrupoBandas>& gruposBandas(int AGrupo)
{
    static const std::vector<GrupoBandas> grupos[] = {
        {{"gDesvPT", "Desviación Estandar", &tabla(GrowthIndicator::WeightForHeight), false},
         {"gClasPT", "Clasificación Antropométrica", &tabla(GrowthIndicator::WeightForHeight), true}},
        {{"gDesvTE", "Desviación Estandar", &tabla(GrowthIndicator::HeightForAge), false},
         {"gClasTE", "Clasificación Antropométrica", &tabla(GrowthIndicator::HeightForAge), true}},
        {{"gIMCMenorA5", "Desviación Estandar", &tabla(GrowthIndicator::BmiForAge), false},
         {"gIMCHasta17", "Desviación Estandar", &tabla(GrowthIndicator::BmiForAgeFrom5), false},
         {"gIMCMayor18", "Desviación Estandar", &tablaAdulto(), false},
         {"gClasGestantes", "Clasificación Antropométrica", &tabla(GrowthIndicator::BmiForGestation), true},
         {"gClasMenorA5", "Clasificación Antropométrica", &tabla(GrowthIndicator::BmiForAge), true},
         {"gClas5A17", "Clasificación Antropométrica", &tabla(GrowthIndicator::BmiForAgeFrom5), true},
         {"gClasMayor18", "Clasificación Antropométrica", &tablaAdulto(), true}},
    };
    return grupos[AGrupo];
}

// The record's pages: the consultation's reason, then the accident data; the shared
// history with the neonatal memo; the examination, the surveillance and growth page, and
// the shared diagnoses.
const std::vector<LayoutRow>& nutritionRows()
{
    static const std::vector<LayoutRow> rows = [] {
        std::vector<LayoutRow> out = joinRows({consultationLayoutPart(ConsultationPart::Reason), consultationLayoutPart(ConsultationPart::Accident),
                                                 consultationLayoutPart(ConsultationPart::History), kExamenFisico, kVigilancia});
        for (size_t g = 0; g < std::size(kGrupos); ++g) {
            const GrupoCrecimiento& grupo = kGrupos[g];
            out.push_back({K::Group, grupo.group, grupo.caption});
            for (int i = 0; i < 2; ++i)
                if (grupo.copies[i])
                    out.push_back({K::Number, grupo.copies[i], grupo.copyCaptions[i], nullptr, 6, 80, nullptr, 0, true});
            out.push_back({K::Label, grupo.edad, "Edad :"});
            out.push_back({K::Label, grupo.sexo, "Sexo :"});
            if (grupo.link)
                out.push_back({K::Label, grupo.link, nullptr, nullptr, 0, 0, "(Ver Gráficas)"});
            for (const GrupoBandas& b : gruposBandas(int(g))) {
                out.push_back({K::Group, b.group, b.caption});
                // The highest band first, as the page lists them.
                for (auto it = b.table->bands.rbegin(); it != b.table->bands.rend(); ++it) {
                    const char* flag = b.classes ? it->classFlag : it->flag;
                    if (flag)
                        out.push_back({K::Flag, flag, b.classes ? it->text : it->caption, nullptr, 1, 0, nullptr, 0, true});
                }
            }
        }
        const std::span<const LayoutRow> diagnostico = consultationLayoutPart(ConsultationPart::Diagnosis);
        out.insert(out.end(), diagnostico.begin(), diagnostico.end());
        return out;
    }();
    return rows;
}

const LayoutChange kCambiosNutricion[] = {
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "NeoNatales", "Neonatales :", nullptr, 3}},
    {LayoutOp::Change, "tsDiagnostico", {K::Page, nullptr, "Diagnóstico"}},
    {LayoutOp::Change, "DiagnosticoMedico", {K::Memo, nullptr, nullptr, nullptr, 1}},
};

QString nutrText(const char* s) { return QString::fromUtf8(s); }

double nutrNumber(QWidget* form, const char* name)
{
    double v = 0;
    return numberValue(FormControls::control(form, nutrText(name)), v) ? v : 0;
}

} // namespace

TfrmClinicalRecordFormsNutr::TfrmClinicalRecordFormsNutr(QObject* AOwner) : ClinicalConsultationForm(kNutricion, AOwner)
{
    acGraficas = addAction(QStringLiteral("acGraficas"), QStringLiteral("Gráficas Crecimiento"), QStringLiteral("graph"));
    acGraficas->setExecuteHandler([this](Action&) { acGraficasExecute(); });

    mnNutricion = addNutritionBar();

    buildPages(RecordLayout(nutritionRows(), kCambiosNutricion));
    addLink(QStringLiteral("gbSignosVitales"), QStringLiteral("lbGraficaCrecimiento"), QStringLiteral("Ver gráfica de Crecimiento"),
            [this] { acGraficasExecute(); });
    addLink(QStringLiteral("gbSignosVitales"), QStringLiteral("lbGraficaGestante"), QStringLiteral("Ver gráfica de Gestante"),
            [this] { lbGraficaGestanteClick(); });
    addLink(QStringLiteral("gbTallaEdad"), QStringLiteral("LbVerGraficaTE"), QStringLiteral("(Ver Gráficas)"),
            [this] { LbVerGraficaTEClick(); });

    RecordCalculators::bindObstetricCounts(this);
    // Bound from the start: a saved record's measures class as they are loaded.
    for (const char* name : {"Peso", "Talla", "SemanaGestacion", "TallaTE"})
        FormControls::onChange(FormControls::control(this, nutrText(name)), this, [this] { PesoPropertiesEditValueChanged(); });
    for (const char* name : {"cintura", "cadera", "PerimetroCefal", "PerimetroBrazo", "PerimetroMuñeca"})
        FormControls::onChange(FormControls::control(this, nutrText(name)), this, [this] { cinturaPropertiesEditValueChanged(); });
    FormControls::onChange(FormControls::control(this, QStringLiteral("CausaExtConsulta")), this,
                           [this] { CausaExtConsultaPropertiesChange(); });
    CausaExtConsultaPropertiesChange();
}

TfrmClinicalRecordFormsNutr::~TfrmClinicalRecordFormsNutr() = default;

void TfrmClinicalRecordFormsNutr::afterOpeningCall()
{
    ClinicalConsultationForm::afterOpeningCall();
    FEdadAA = FormHelpers::fieldInt(dataset(QStringLiteral("tbIngreso")), QStringLiteral("EdadAA"));
    FSexoMF = ingresoText(QStringLiteral("SexoMF"));
    FEdadMM = monthsAtEntry();
    addChartPointDataSet();
}

void TfrmClinicalRecordFormsNutr::memberDefaults()
{
    ClinicalConsultationForm::memberDefaults();
    clearVitalSigns();
}

void TfrmClinicalRecordFormsNutr::ConsultarRegistro()
{
    ClinicalConsultationForm::ConsultarRegistro();
    // Past the company's edit time the edit copy stays off (the button shows).
    if (dmLocal->InactivarEditar() == QLatin1String("S"))
        acEditar->setUpdateHandler([](Action& a) { a.setEnabled(false); });
}

void TfrmClinicalRecordFormsNutr::MostrarDatosForm()
{
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    const QString edad = ingresoText(QStringLiteral("EdadMin"));
    const QString sexo = ingresoText(QStringLiteral("SexoCalc"));
    for (const GrupoCrecimiento& g : kGrupos) {
        FormControls::setValue(FormControls::control(this, nutrText(g.edad)), edad);
        FormControls::setValue(FormControls::control(this, nutrText(g.sexo)), sexo);
    }
    FormControls::control(this, QStringLiteral("gbGestacion"))->setVisible(isWoman());
    OcultarPanelesIMC();
    if (FOperation == rcCon)
        return;
    for (const char* name : {"CancerCervix", "CancerSeno"})
        FormControls::control(this, nutrText(name))->setEnabled(isWoman());
}

void TfrmClinicalRecordFormsNutr::CausaExtConsultaPropertiesChange()
{
    showAccidentGroups();
}

void TfrmClinicalRecordFormsNutr::ValidarDatosEntrada()
{
    CareEventForm::ValidarDatosEntrada();
    checkAccident();
    checkMeasures();
}

void TfrmClinicalRecordFormsNutr::beforeSave()
{
    mergeAccidentTimes();
}

void TfrmClinicalRecordFormsNutr::cinturaPropertiesEditValueChanged()
{
    updateWaistHipIndex();
}

bool TfrmClinicalRecordFormsNutr::pregnant() const
{
    return nutrNumber(const_cast<TfrmClinicalRecordFormsNutr*>(this), "SemanaGestacion") > 0;
}

void TfrmClinicalRecordFormsNutr::OcultarPanelesIMC()
{
    for (const GrupoBandas& b : gruposBandas(2))
        FormControls::control(this, nutrText(b.group))->hide();
    QWidget* link = FormControls::control(this, QStringLiteral("LbVerGraficaIMC"));
    link->hide();
    QStringList shown;
    if (pregnant())
        shown = {QStringLiteral("gClasGestantes")};
    else if (FEdadAA < 5)
        shown = {QStringLiteral("gIMCMenorA5"), QStringLiteral("gClasMenorA5")};
    else if (FEdadAA <= 17)
        shown = {QStringLiteral("gIMCHasta17"), QStringLiteral("gClas5A17")};
    else
        shown = {QStringLiteral("gIMCMayor18"), QStringLiteral("gClasMayor18")};
    for (const QString& name : shown)
        FormControls::control(this, name)->show();
    link->setVisible(FEdadAA < 18);
}

void TfrmClinicalRecordFormsNutr::Desviacion(GrowthIndicator AIndicator, const QString& ACurve, double AX, double AValue)
{
    const GrowthTable& t = tabla(AIndicator);
    const bool loaded = loadGrowthCurves();
    GrowthClassifier::showBand(this, t, -1);
    if (!loaded)
        return;
    if (const auto cuts = GrowthClassifier::cutsAt(*dataset(QStringLiteral("tbParamsGrf")), ACurve, AX))
        GrowthClassifier::showBand(this, t, GrowthClassifier::classify(t, *cuts, AValue));
}

void TfrmClinicalRecordFormsNutr::DesviacionIMC(const QString& ACurve, double AX, double AValue)
{
    const bool loaded = loadGrowthCurves();
    const std::vector<GrupoBandas>& grupos = gruposBandas(2);
    for (const GrupoBandas& b : grupos)
        GrowthClassifier::showBand(this, *b.table, -1);
    if (!loaded)
        return;
    OcultarPanelesIMC();
    const bool gestante = pregnant();
    if (FEdadAA > 17 && !gestante)
        GrowthClassifier::showBand(this, tablaAdulto(),
                                   GrowthClassifier::classify(tablaAdulto(), Anthropometry::kAdultCuts, AValue));
    const auto cuts = GrowthClassifier::cutsAt(*dataset(QStringLiteral("tbParamsGrf")), ACurve, AX);
    if (!cuts)
        return;
    const GrowthTable* t = gestante ? &tabla(GrowthIndicator::BmiForGestation)
                           : FEdadAA < 5 ? &tabla(GrowthIndicator::BmiForAge)
                           : FEdadAA <= 17 ? &tabla(GrowthIndicator::BmiForAgeFrom5)
                                           : nullptr;
    if (t)
        GrowthClassifier::showBand(this, *t, GrowthClassifier::classify(*t, *cuts, AValue));
}

void TfrmClinicalRecordFormsNutr::PesoPropertiesEditValueChanged()
{
    // The copies below change TallaTE, one of the handler's own inputs.
    if (FClassifying)
        return;
    FClassifying = true;
    auto done = FormHelpers::ScopeExit([this] { FClassifying = false; });
    double peso = 0;
    double talla = 0;
    double imc = 0;
    if (numberValue(FormControls::control(this, QStringLiteral("Peso")), peso)
        && numberValue(FormControls::control(this, QStringLiteral("Talla")), talla) && peso > 0 && talla > 0) {
        try {
            imc = Scales::bodyMassIndex(peso, talla);
            // The curves by the months at entry: "02" below 24, then "25"; height and index
            // from 60 months "18". A pregnant woman's index by her gestational week.
            const bool joven = FEdadMM < 24;
            const QString sufijo = joven ? QStringLiteral("02") : FEdadMM < 60 ? QStringLiteral("25") : QStringLiteral("18");
            Desviacion(GrowthIndicator::WeightForHeight, joven ? QStringLiteral("C02") : QStringLiteral("C25"), talla, peso);
            if (pregnant())
                DesviacionIMC(QStringLiteral("G01"), nutrNumber(this, "SemanaGestacion"), imc);
            else
                DesviacionIMC(QStringLiteral("I") + sufijo, FEdadMM, imc);
            Desviacion(GrowthIndicator::HeightForAge, QStringLiteral("T") + sufijo, FEdadMM, talla);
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
    } copias[] = {{"Peso", "PesoPT"}, {"Talla", "TallaPT"}, {"Talla", "TallaTE"}, {"IMC", "IMCE"}};
    for (const auto& c : copias) {
        const QString v = valueText(FormControls::control(this, nutrText(c.from)));
        FormControls::setValue(FormControls::control(this, nutrText(c.to)), v.isEmpty() ? QVariant() : QVariant(v));
    }
}

void TfrmClinicalRecordFormsNutr::acGraficasExecute()
{
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId"))};
    OpenNewForm(QStringLiteral("PREVENTIONFORMS.BPL"), QStringLiteral("TfrmPreventionFormsMen5Grfs"), &params, {}, true);
}

void TfrmClinicalRecordFormsNutr::lbGraficaGestanteClick()
{
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId)};
    OpenNewForm(QStringLiteral("PREVENTIONFORMS.BPL"), QStringLiteral("TfrmPreventionFormsPreNGrfs"), &params, {}, true);
}

void TfrmClinicalRecordFormsNutr::LbVerGraficaTEClick()
{
    TClientDataSet* datos = chartPoint(FEdadMM, 0);
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("EdadMM=") + QString::number(FEdadMM)};
    params.addObject(QStringLiteral("Datos"), datos);
    params.add(QStringLiteral("GraficaId=1"));
    FormHelpers::showModalForm(*this, QStringLiteral("CLINICALHISTORYFORMS.BPL"), QStringLiteral("TfrmCareRouteFormsPrimGrfc"),
                               params);
}
