// The social-work assessment ("Trabajo Social", FormId 144): housing and who lives with
// the patient, four family members, family relations, life history, the family APGAR,
// risk and protective factors, the eco-map drawn on the care-route editor docked as a
// page, and the analysis. No diagnosis, vital signs or checks: the save sends what was
// written. The eco-map travels as the Base64 text of the hidden memo "ecomapa".
#include "health/formengine/CareEventForm.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/scales/CareRouteScales.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "health/specialtyrecordforms/EcoMapPage.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"
#include "health/specialtyrecordforms/dmSpecialtyRecordFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/report/Report.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace {
namespace tsoc {

using K = LayoutKind;

const char* const kEstadoCivil = "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI";
const char* const kNivelEducativo =
    "No Definido=1|Preescolar=2|Básica Primaria=3|Básica Secundaria(Bachillerato Básico)=4|"
    "Media Académica o Clásica(Bachillerato Básico)=5|Media Técnica (Bachillerato Técnico)=6|Normalista=7|"
    "Técnico Profesional=8|Tecnológica=9|Profesional=10|Especializacion=11|Maestría=12|Doctorado=13";
const char* const kApgar = " Nunca=0| Casi nunca=1| Algunas veces=2| Casi siempre=3| Siempre=4";

const LayoutRow kVivienda[] = {
    {K::Page, "tsVivienda", "1. Condiciones Habitacionales "},
    {K::Group, "gbViveCon", " Vive Con :"},
    {K::Check, "ConviveP", "Padre", nullptr, 3},
    {K::Check, "ConviveM", "Madre", nullptr, 3},
    {K::Number, "ViveHnos", "Hermanos :", nullptr, 6, 80, "0"},
    {K::Number, "ViveHijUniAct", "Hijos unión actual :", nullptr, 6, 80, "0"},
    {K::Number, "ViveHijUniAnt", "Hijos uniones anteriores :", nullptr, 6, 80, "0"},
    {K::Memo, "ViveFamExt", "Familia Extensa (especificar) :", nullptr, 3},
    {K::Memo, "ViveOtrasPers", "Otras personas (especificar) :", nullptr, 3},
    {K::Memo, "ViveSolo", "Solo (a) (especificar el tiempo) :", nullptr, 3},
    {K::Group, "gbVivienda", nullptr},
    {K::Choice, "Acompañante", "La vivienda es :",
     "Propia del jefe de familia=P|Refugio Temporal=R|Propia de otro miembro del hogar=O|Inquilinato=I|"
     "Independiente en arriendo=A|Casa de un amigo=C|Usufructo=U|No sabe, o no informa=N",
     3, 0, nullptr, 2},
    {K::Page, "tsMiembros", "2. Miembros de familia"},
};

// The four family members' blocks, alike but for the digit ending each name.
std::vector<LayoutRow> memberRows()
{
    // The names live as long as the table (built once).
    static std::vector<std::string> names;
    names.reserve(4 * 9);
    std::vector<LayoutRow> rows;
    auto name = [](const char* base, int n) { return (names.emplace_back(std::string(base) + std::to_string(n))).c_str(); };
    for (int n = 1; n <= 4; ++n) {
        rows.push_back({K::Group, name("gbFamiliar", n), nullptr});
        rows.push_back({K::Text, name("NombreFam", n), "Nombre :", nullptr, 1});
        rows.push_back({K::Text, name("ParentescoFam", n), "Parentesco :", nullptr, 1});
        rows.push_back({K::Text, name("ActividEcFam", n), "Actividad Económica  :", nullptr, 1});
        rows.push_back({K::Text, name("DireccionFam", n), "Lugar de Residencia :", nullptr, 1});
        rows.push_back({K::Number, name("EdadFam", n), "Edad :", nullptr, 6, 80, "0"});
        rows.push_back({K::List, name("EstadoCivFam", n), "Estado Civil  :", kEstadoCivil, 3});
        rows.push_back({K::List, name("NivelEdFam", n), "Nivel Educativo :", kNivelEducativo, 3});
        rows.push_back({K::Memo, name("ConsideracionFam", n), "Otras Consideraciones :", nullptr, 2});
    }
    return rows;
}

const LayoutRow kDinamica[] = {
    {K::Page, "tsFiliacion", "3. Filiación "},
    {K::Memo, "Filiacion", "Relación Filial :", nullptr, 1},
    {K::Group, "gbCicloVital", "Consideraciones a la etapa del ciclo vital del usuario en su familia "},
    {K::Memo, "Comunicacion", "Comunicación :", nullptr, 1},
    {K::Memo, "Normas", "Normas :", nullptr, 1},
    {K::Memo, "Limites", "Limites :", nullptr, 1},
    {K::Memo, "AreaFormatLab", "Area Formativo - Laboral :", nullptr, 1},
    {K::Memo, "Autonomia", "Autonomia :", nullptr, 1},

    {K::Page, "tsHistorial", " 4. Historial evolutivo  "},
    {K::Group, "gbHistorial", "Historial evolutivo (Desarrollo, educación, cuidado de los padres)"},
    {K::Memo, "Gestacion", "Gestación :", nullptr, 3},
    {K::Memo, "Nacimiento", "Nacimiento :", nullptr, 3},
    {K::Memo, "Niñez", "Niñez :", nullptr, 3},
    {K::Memo, "Adolescencia", "Adolescencia :", nullptr, 3},
    {K::Memo, "Escolaridad", "Escolaridad :", nullptr, 3},

    {K::Page, "tsAntecedentes", " 5. Antecedentes  "},
    {K::Memo, "Antecedentes", "Antecedentes (Médicos, Legales, Ocio: Hábitos, Personales y Familiares)   ", nullptr, 3},
    {K::Memo, "Problematica", "¿Como ha abordado su familia la problemática? (Percepción, posibles soluciones) ", nullptr, 3},

    {K::Page, "tsDinamica", "6. Dinámica familiar y comunitariao"},
    {K::Group, "gbApgar", "APGAR familiar"},
    {K::Choice, "ApgarP1", "Me satisface la ayuda que recibo de mi familia cuando tengo algun problema y/o necesidad", kApgar, 3,
     0, nullptr, 5},
    {K::Choice, "ApgarP2", "Me satisface como en mi familia hablamos y compartimos nuestros problemas. ", kApgar, 3, 0, nullptr, 5},
    {K::Choice, "ApgarP3", "Me satisface como mi familia acepta  y apoya mi deseo de emprender nuevas actividades", kApgar, 3, 0,
     nullptr, 5},
    {K::Choice, "ApgarP4", "Me satisface como mi familia expresa afecto y responde a mis emociones tales como rabia, tristeza, amor.",
     kApgar, 3, 0, nullptr, 5},
    // The fifth statement with what it asks about, one line each.
    {K::Choice, "ApgarP5",
     "Me satisface como compartimos en mi familia: \na) El tiempo de estar juntos\nb) Los espacios en casa\nc) El dinero", kApgar,
     3, 0, nullptr, 5},
    {K::Number, "TotalApgarDF", "Puntaje :", nullptr, 3, 80, "0", 0, true},
    {K::Text, "ResultadoApgaDF", nullptr, nullptr, 3, 0, nullptr, 0, true},

    // The factor grids fill their pages.
    {K::Page, "tsRiesgo", " 7. Factores de Riesgo"},
    {K::Page, "tsProtector", "8. Factores Protectores"},

    {K::Page, "tsAnalisis", " 10. Análisis "},
    {K::Memo, "Esperadelserv", "¿Qué espera de esta intervención? :", nullptr, 1},
    {K::Memo, "Analisisfinal", "Análisis Final :", nullptr, 1},
    {K::Memo, "ecomapa", "ECO Mapa :", nullptr, 3},
};

const std::vector<LayoutRow>& tsocRows()
{
    static const std::vector<LayoutRow> kMiembros = memberRows();
    static const std::vector<LayoutRow> kRows = joinRows({kVivienda, kMiembros, kDinamica});
    return kRows;
}

const CareEventSpec kTSocSpec{
    .className = QStringLiteral("TfrmSpecialtyRecordFormsTSoc"),
    .caption = QStringLiteral("Trabajo Social"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .defaultFormId = 144,
    .openMethod = QStringLiteral("getParamsFormConsulta"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careRows(QStringLiteral("Riesgo"), QStringLiteral("tbRiesgo")),
                    careRows(QStringLiteral("Protector"), QStringLiteral("tbProtector")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataConsulta"),
    .loadParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)},
    .loadMerges = {{QStringLiteral("Riesgo"), QStringLiteral("tbRiesgo"), QStringLiteral("Codigo")},
                   {QStringLiteral("Protector"), QStringLiteral("tbProtector"), QStringLiteral("Codigo")}},
    .saveMethod = QStringLiteral("guardarNovedadConsulta"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Riesgo"), QStringLiteral("tbRiesgo")),
                                        careDataSet(QStringLiteral("Protector"), QStringLiteral("tbProtector"))}),
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONTSOC"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Ordenes"), QStringLiteral("tbDetalle")},
                                            {QStringLiteral("Riesgo"), QStringLiteral("tbRiesgo")},
                                            {QStringLiteral("Protector"), QStringLiteral("tbProtector")}}),
    .ordersReportCode = QStringLiteral("PATIENTADMISSIONORDN"),
    .lockNoun = QStringLiteral("Trabajo Social"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .responsableStates = {QStringLiteral("AC"), QStringLiteral("SU")},
    .notificationReminder = false,
    .rights = careConsultationRights(),
    .prefill = {CarePrefill::AdmissionData, CarePrefill::PreviousRecord},
    .attentionTime = false,
    .registroPage = false,
    .viewSkin = false,
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("acImpOrden")},
};

// A factor starts unmarked.
void startAbsent(TClientDataSet& ADataSet)
{
    if (TField* f = ADataSet.FindField(QStringLiteral("Indicador")))
        f->SetAsString(QStringLiteral("NO"));
}

class TfrmSpecialtyRecordFormsTSoc : public CareEventForm {
public:
    explicit TfrmSpecialtyRecordFormsTSoc(QObject* AOwner) : CareEventForm(kTSocSpec, AOwner)
    {
        acEditar->setText(QStringLiteral("Modificar Atención"));
        dsRiesgo = new TDataSource(QStringLiteral("dsRiesgo"), this);
        dsPrortector = new TDataSource(QStringLiteral("dsPrortector"), this);
        buildPages(RecordLayout(tsocRows()));
        FEcoMapa = std::make_unique<EcoMapPage>(*this, *pcAtencion);
        // Each member's age in years.
        for (int n = 1; n <= 4; ++n) {
            const std::string unidad = "lbEdadFam" + std::to_string(n) + "Anios";
            QWidget* edad = FormControls::control(this, QStringLiteral("EdadFam%1").arg(n));
            FormControls::showUnitBeside(edad, unidad.c_str(), "Años");
        }
        tvRiesgo = addFactorGrid("tsRiesgo", "tvRiesgo", dsRiesgo);
        tvProtector = addFactorGrid("tsProtector", "tvProtector", dsPrortector);
        // The map's text is kept out of sight.
        QWidget* memo = FormControls::control(this, QStringLiteral("ecomapa"));
        memo->hide();
        if (QLabel* label = FormControls::labelOf(memo))
            label->hide();
        // The bar of the previous attentions, merged into the main bar while the form is active.
        mnHistoria->setWindowTitle(QStringLiteral("Nutrición"));
        acLaboratorio->setVisible(false);
        btnCopiarUltCns->hide();
        AddMenu(mnHistoria);
        FApgar = new ScaleBinding(
            this, {"ApgarP1", "ApgarP2", "ApgarP3", "ApgarP4", "ApgarP5"},
            [](const QStringList& v) { return FamilyApgar::score(v); }, {.score = "TotalApgarDF", .label = "ResultadoApgaDF"});
    }

    ~TfrmSpecialtyRecordFormsTSoc() override
    {
        dsRiesgo->SetDataSet(nullptr);
        dsPrortector->SetDataSet(nullptr);
    }

    void CrearRegistroNuevo() override
    {
        FEcoMapa->setEnabled(true);
        CareEventForm::CrearRegistroNuevo();
    }

    void ModificarRegistro() override
    {
        CareEventForm::ModificarRegistro();
        FEcoMapa->setEnabled(true);
    }

    void ConsultarRegistro() override
    {
        CareEventForm::ConsultarRegistro();
        // The previous attentions stay at hand in every mode.
        mnHistoria->show();
        FEcoMapa->setEnabled(false);
    }

    void CargarDatosForm() override
    {
        {
            auto hold = FApgar->holdForLoad();
            CareEventForm::CargarDatosForm();
        }
        FEcoMapa->setValue();
    }

    // The map is read into its memo first, so that it is saved with the rest.
    void ValidarDatosEntrada() override
    {
        FEcoMapa->getValue();
        CareEventForm::ValidarDatosEntrada();
    }

    // The docked eco-map editor.
    std::unique_ptr<EcoMapPage> FEcoMapa;
    GridView* tvRiesgo = nullptr;
    GridView* tvProtector = nullptr;
    TDataSource* dsRiesgo = nullptr;
    TDataSource* dsPrortector = nullptr;

protected:
    ClinicalDataModule* createDataModule() override
    {
        auto* dm = new TdmSpecialtyRecordForms(this);
        for (const char* name : {"tbRiesgo", "tbProtector"})
            dm->addDataSet({.name = QString::fromLatin1(name), .fields = FindingsGrid::fields()})->OnNewRecord = startAbsent;
        return dm;
    }

    void afterOpeningCall() override
    {
        dsRiesgo->SetDataSet(dataset(QStringLiteral("tbRiesgo")));
        dsPrortector->SetDataSet(dataset(QStringLiteral("tbProtector")));
        // The care-route eco-map editor, as the page before the analysis.
        FEcoMapa->dock(QStringLiteral("9. EcoMapa"), QStringLiteral("tsAnalisis"));
    }

    void beforeReportOutput(report::Report& AReport) override
    {
        if (FEcoMapa->editor())
            AReport.setPicture(QStringLiteral("ecomapa"), FEcoMapa->picture());
    }

private:
    GridView* addFactorGrid(const char* APage, const char* AName, TDataSource* ASource)
    {
        auto* page = findChild<TabSheet*>(QString::fromLatin1(APage));
        GridView* grid = FindingsGrid::build(page, QString::fromLatin1(AName), ASource, QStringLiteral("Factor"));
        grid->setMinimumHeight(320);
        if (QVBoxLayout* content = RecordLayout::pageContent(page))
            content->insertWidget(0, grid, 1);
        return grid;
    }

    ScaleBinding* FApgar = nullptr;
};

} // namespace tsoc
} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsTSoc(QObject* AOwner)
{
    return new tsoc::TfrmSpecialtyRecordFormsTSoc(AOwner);
}
