// The basic family-orientation attention ("Atención Básica Orientación Familiar", FormId
// 164): the patient's personal and social data with the occupation, city and
// neighbourhood look-ups, four family members, the reason and current illness, the
// intervention, the Zarit caregiver-burden scale, the family APGAR, the concept and plan,
// the eco-map drawn on the care-route editor docked as a page, and the coded diagnoses.
// A new record starts from the admission's care programme (its presets, the patient's
// earlier answers and own data); the last record of the admission can be copied in.
#include "framework/lookupcore/FindContUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/OpeningGuard.h"
#include "health/formengine/PersonalDataLists.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/scales/CareRouteScales.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "health/specialtyrecordforms/EcoMapPage.h"
#include "health/specialtyrecordforms/SpecialtyAssessmentForm.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace {
namespace ofam {

using K = LayoutKind;

const char* const kApgar = " Nunca=0| Casi nunca=1| Algunas veces=2| Casi siempre=3| Siempre=4";

const LayoutRow kDatosConsulta[] = {
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 3},
    {K::List, "NivelEducativo", "Nivel Educativo * :", PersonalDataLists::kNivelEducativo, 3},
    {K::List, "PertenenciaEtnica", "Pertenencia Étnica * :", PersonalDataLists::kPertenenciaEtnica, 3},
    {K::List, "EstadoCivil", "Estado Civil * :", "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI", 3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico * :", PersonalDataLists::kNivelSocioeconomico, 3},
    {K::UpperText, "Procedencia", "Procedencia * :", nullptr, 3},
    {K::List, "GrupoSanguineo", "Grupo Sanguíneo :", "A+|A-|B+|B-|AB+|AB-|O+|O-", 3},
    {K::Lookup, "Ciudad", "Ciudad * :", nullptr, 3, 100},
    {K::Label, "lbNombreCiudad", nullptr, nullptr, 3},
    {K::List, "Barrio", "Barrio :", nullptr, 3},
    {K::UpperText, "Direccion", "Dirección :", nullptr, 1},
    {K::UpperText, "Telefono", "Teléfono :", nullptr, 1},
    // Members 1 and 2 in the left column, 3 and 4 in the right one.
    {K::Group, "gbFamilia", "Miembros de la Familia", nullptr, 0, 0, nullptr, 2},
    {K::Text, "NombreFam1", "Nombre :", nullptr, 1},
    {K::Text, "ParentescoFam1", "Parentesco :", nullptr, 1},
    {K::Text, "NombreFam2", "Nombre :", nullptr, 1},
    {K::Text, "ParentescoFam2", "Parentesco :", nullptr, 1},
    {K::Text, "NombreFam3", "Nombre :", nullptr, 1},
    {K::Text, "ParentescoFam3", "Parentesco :", nullptr, 1},
    {K::Text, "NombreFam4", "Nombre :", nullptr, 1},
    {K::Text, "ParentescoFam4", "Parentesco :", nullptr, 1},
    {K::Group, "gbConsulta", nullptr},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 1},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 1},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},

    {K::Page, "tsIntervencion", " Intervención "},
    {K::Memo, "Intervencion", "Intervención :", nullptr, 1},
};

const char* const kZarit[Zarit::kItems] = {
    "1- ¿Cree que su familiar solicita más ayuda de la que realmente necesita?",
    "2- ¿Cree que debido al tiempo que dedica a su familiar ya no dispone de tiempo suficiente para usted?",
    "3- ¿Se siente agobiado entre cuidar a su familiar y atender además otras responsabilidades en su trabajo o familia?",
    "4- ¿Se siente avergonzado por la conducta de su familiar?",
    "5-¿Se siente enfadado cuando está cerca de su familiar?",
    "6- ¿Piensa que su familiar afecta negativamente a su relación con otros miembros de su familia?",
    "7- ¿Tiene miedo de lo que el futuro depare a su familiar?",
    "8- ¿Cree que su familiar depende de usted?",
    "9- ¿Se siente tenso cuando está cerca de su familiar?",
    "10- ¿Cree que su salud se ha resentido por cuidar a su familiar?",
    "11- ¿Cree que no tiene tanta intimidad como le gustaría debido a su familiar?",
    "12- ¿Cree que su vida social se ha resentido por cuidar a su familiar?",
    "13- ¿Se siente incómodo por desatender a sus amistades debido a su familiar?",
    "14- ¿Cree que su familiar parece esperar que usted sea la persona que le cuide, como si usted fuera la única persona de "
    "quien depende?",
    "15- ¿Cree que no tiene suficiente dinero para cuidar a su familiar además de sus otros gastos?",
    "16- ¿Cree que será incapaz de cuidarle/a por mucho más tiempo?",
    "17- ¿Siente que ha perdido el control de su vida desde la enfermedad de su familiar?",
    "18- ¿Desearía poder dejar el cuidado de su familiar a otros?",
    "19- ¿Se siente indeciso sobre qué hacer con su familiar?",
    "20- ¿Cree que debería hacer más por su familiar?",
    "21- ¿Cree que podría cuidar mejor de su familiar?",
    "22- Globalmente, ¿qué grado de carga experimenta por el hecho de cuidar a su familiar?",
};

std::vector<LayoutRow> zaritRows()
{
    // The names live as long as the table (built once).
    static std::vector<std::string> names;
    names.reserve(Zarit::kItems);
    std::vector<LayoutRow> rows;
    rows.push_back({K::Page, "tsExamen", " Escala de Zarit "});
    rows.push_back({K::Group, "gbZarit", nullptr});
    rows.push_back({.kind = K::Label, .name = "lblZaritIntro",
                    .initial = "La escala de ZARIT, Es un instrumento que cuantifica el grado de sobrecarga que padecen los "
                               "cuidadores de las personas dependientes. Responda cada pregunta según la frecuencia con "
                               "que lo siente."});
    rows.push_back({.kind = K::Label, .name = "lblZaritColumnas",
                    .initial = "0 = Nunca    1 = Casi Nunca    2 = A Veces    3 = Bastantes Veces    4 = Casi Siempre"});
    for (int i = 0; i < Zarit::kItems; ++i)
        rows.push_back({.kind = K::Choice, .name = names.emplace_back("Zarit" + std::to_string(i + 1)).c_str(),
                        .caption = kZarit[i], .items = "0=0|1=1|2=2|3=3|4=4", .tag = 1, .columns = 5});
    rows.push_back({.kind = K::Number, .name = "PuntajeZarit", .caption = "Puntaje total :", .tag = 3, .width = 80,
                    .disabled = true});
    rows.push_back({.kind = K::Label, .name = "lblZaritNota",
                    .initial = "Puntuación máxima de 88 puntos. No existen normas ni puntos de corte establecidos; suele "
                               "considerarse indicativa de \"no sobrecarga\" una puntuación inferior a 46 y de \"sobrecarga "
                               "intensa\" una puntuación superior a 56."});
    return rows;
}

const LayoutRow kResto[] = {
    {K::Page, "tsApgar", " APGAR Familiar "},
    {K::Group, "gbApgar", "APGAR familiar"},
    {K::Choice, "ApgarP1", "Me satisface la ayuda que recibo de mi familia cuando tengo algun problema y/o necesidad", kApgar, 1,
     0, nullptr, 5},
    {K::Choice, "ApgarP2", "Me satisface como en mi familia hablamos y compartimos nuestros problemas. ", kApgar, 1, 0, nullptr, 5},
    {K::Choice, "ApgarP3", "Me satisface como mi familia acepta  y apoya mi deseo de enprender nuevas actividades", kApgar, 1, 0,
     nullptr, 5},
    {K::Choice, "ApgarP4", "Me satisface como mi familia expresa afecto y responde a mis emociones tales como rabia, tristeza, amor.",
     kApgar, 1, 0, nullptr, 5},
    {K::Choice, "ApgarP5",
     "Me satisface como compartimos en mi familia: \na) El tiempo de estar juntos\nb) Los espacios en casa\nc) El dinero", kApgar,
     1, 0, nullptr, 5},
    {K::Number, "TotalApgarDF", "Puntaje :", nullptr, 3, 80, nullptr, 0, true},
    {K::Text, "ResultadoApgaDF", nullptr, nullptr, 3, 0, nullptr, 0, true},

    {K::Page, "tsASA", "Concepto/Plan de manejo"},
    {K::Memo, "ConceptoMedico", "Concepto médico * :", nullptr, 1},
    {K::Memo, "PlanManejo", "Plan de Manejo :", nullptr, 1},
};

const LayoutRow kDiagnosticoMedico[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {K::Memo, "ecomapa", nullptr, nullptr, 3},
    {K::Memo, "Familiograma", nullptr, nullptr, 3},
};

const LayoutRow kPaginaDiagnostico[] = {{K::Page, "tsDiagnostico", "Diagnóstico"}};

const std::vector<LayoutRow>& ofamRows()
{
    static const std::vector<LayoutRow> kZaritRows = zaritRows();
    static const std::vector<LayoutRow> kRows =
        joinRows({kDatosConsulta, kZaritRows, kResto, kPaginaDiagnostico, HistoryRows::consultationDiagnoses(), kDiagnosticoMedico});
    return kRows;
}

// The personal data required, checked before the concept and coding; the scales, the
// family, the intervention, the plan, the map and the related diagnoses are optional.
const SaveCheck kDatosPersonales[] = {
    {SaveCheck::Required, "Ocupacion", "No se ha especificado la ocupación"},
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado el nivel educativo"},
    {SaveCheck::Required, "EstadoCivil", "No se ha especificado el estado civil"},
    {SaveCheck::Required, "Procedencia", "No se ha especificado la precedencia"},
    {SaveCheck::Required, "Ciudad", "No se ha especificado la ciudad"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la pertenencia étnica"},
    {SaveCheck::Required, "NivelSocioeconomico", "No se ha especificado el nivel socioeconómico"},
};

// The assessment's table with this record's calls: opened with getParamsFormSalida,
// loaded with getNovedadDataForm, saved with guardarNovedadForm; the edit copy under
// "MORBIDITYFORMS.BPL"; the right "CUC" for the copy of the last record.
const CareEventSpec& ofamSpec()
{
    static const CareEventSpec kSpec = [] {
        CareEventSpec s = specialtyAssessmentSpec({.className = "TfrmSpecialtyRecordFormsOFam",
                                                   .caption = "Atención Básica Orientación Familiar",
                                                   .formId = 164,
                                                   .reportCode = "SPECIALTYRECORDFORMSOFAM",
                                                   .lockNoun = "La Atención Básica Orientación Familiar",
                                                   .othersRecords = true,
                                                   .hideEditWhenLocked = true});
        s.editLibrary = QStringLiteral("MORBIDITYFORMS.BPL");
        // The print drop-down runs print, preview and design on.
        s.designApart = false;
        s.openMethod = QStringLiteral("getParamsFormSalida");
        s.openParams = {};
        s.openResults = careRecordOpenResults();
        s.loadMethod = QStringLiteral("getNovedadDataForm");
        s.saveMethod = QStringLiteral("guardarNovedadForm");
        s.reportDataSets = careRecordReportData({{QStringLiteral("Detalle"), QStringLiteral("tbDetalle")}});
        s.copyMethod = QStringLiteral("getUltConsulta");
        s.copyQuestion = QStringLiteral(
            "Este proceso copia la información de la última Consulta. Es su responsabilidad modificar, eliminar o confirmar los "
            "datos copiados. ¿Confirma que desea copiar la información de la última Evolución?");
        s.rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                    {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
                    {.option = QStringLiteral("MES"), .actions = {QStringLiteral("acResponsable")}},
                    {.option = QStringLiteral("CUC"), .actions = {QStringLiteral("acCopiarUltEvol")}, .hideButtons = true},
                    {.option = QStringLiteral("ACT")}};
        static const std::vector<SaveCheck> kChecks = joinChecks({kDatosPersonales, conceptAndCodingChecks()});
        s.checks = kChecks;
        s.prefill = {CarePrefill::MemberDefaults};
        s.registroPage = true;
        return s;
    }();
    return kSpec;
}

class TfrmSpecialtyRecordFormsOFam : public SpecialtyAssessmentForm {
public:
    explicit TfrmSpecialtyRecordFormsOFam(QObject* AOwner)
        : SpecialtyAssessmentForm(ofamSpec(), ofamRows(), AOwner, HistoryBar::Docked)
    {
        mnHistoria->setWindowTitle(QStringLiteral("Consulta"));
        useSummaryPage(QStringLiteral("Resumen Atención"));
        for (const char* name : {"ecomapa", "Familiograma"}) {
            QWidget* memo = FormControls::control(this, QString::fromLatin1(name));
            memo->hide();
            if (QLabel* label = FormControls::labelOf(memo))
                label->hide();
        }
        FEcoMapa = std::make_unique<EcoMapPage>(*this, *pcAtencion);
        QStringList zarit;
        for (int i = 1; i <= Zarit::kItems; ++i)
            zarit << QStringLiteral("Zarit%1").arg(i);
        FZarit = new ScaleBinding(this, zarit, [](const QStringList& v) { return Zarit::score(v); },
                                  {.score = "PuntajeZarit", .keepWhenInvalid = true});
        FApgar = new ScaleBinding(
            this, {"ApgarP1", "ApgarP2", "ApgarP3", "ApgarP4", "ApgarP5"},
            [](const QStringList& v) { return FamilyApgar::score(v); }, {.score = "TotalApgarDF", .label = "ResultadoApgaDF"});
        PersonalDataLookups::bind(personalDataEnv(), FormControls::control(this, QStringLiteral("Ocupacion")),
                                  FormControls::control(this, QStringLiteral("Ciudad")));
        // After a copy of the last record (whatever it brought) the map stays editable and
        // the personal data come first.
        acCopiarUltEvol->setExecuteHandler([this](Action&) {
            acCopiarUltEvolExecute();
            FEcoMapa->setEnabled(true);
            setFocusCtl(FormControls::control(this, QStringLiteral("Ocupacion")));
        });
    }

    void doCreateForm(StringList& AParams) override
    {
        const OpeningGuard guard(FLoading, FFindCont);
        SpecialtyAssessmentForm::doCreateForm(AParams);
    }

    void CrearRegistroNuevo() override
    {
        FEcoMapa->setEnabled(true);
        SpecialtyAssessmentForm::CrearRegistroNuevo();
    }

    void ModificarRegistro() override
    {
        SpecialtyAssessmentForm::ModificarRegistro();
        FEcoMapa->setEnabled(true);
        setFocusCtl(FormControls::control(this, QStringLiteral("Ocupacion")));
    }

    void ConsultarRegistro() override
    {
        SpecialtyAssessmentForm::ConsultarRegistro();
        FEcoMapa->setEnabled(false);
        btnCopiarUltCns->hide();
    }

    void CargarDatosForm() override
    {
        {
            auto zarit = FZarit->holdForLoad();
            auto apgar = FApgar->holdForLoad();
            SpecialtyAssessmentForm::CargarDatosForm();
        }
        // This record names the map's line as its memo, "ecomapa".
        FEcoMapa->setValue(QStringLiteral("ecomapa"));
    }

    // The map is read into its memo first, so that it is saved with the rest (the occupation
    // and the city, code boxes, were looked up again with the form's other code boxes).
    void ValidarDatosEntrada() override
    {
        FEcoMapa->getValue();
        SpecialtyAssessmentForm::ValidarDatosEntrada();
    }

protected:
    void readMemberParams(const StringList& AParams) override
    {
        SpecialtyAssessmentForm::readMemberParams(AParams);
        if (FFindCont)
            return;
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(qobject_cast<LookupComboBox*>(FormControls::control(this, QStringLiteral("Ocupacion"))));
        FFindCont->BuscarCiudad(qobject_cast<LookupComboBox*>(FormControls::control(this, QStringLiteral("Ciudad"))));
    }

    // The care-route eco-map editor, between the concept and the diagnoses.
    void afterOpeningCall() override { FEcoMapa->dock(QStringLiteral(" EcoMapa "), QStringLiteral("tsDiagnostico")); }

    // The admission's care programme: its presets, the patient's earlier answers and own
    // data; then finality "10" and external cause "13" where nothing was preset.
    void memberDefaults() override
    {
        loadVisitProgramme(true);
        ConfigurarDiagnostico(*dataset(QStringLiteral("tbPrograma")));
        TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
        if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
            auto zarit = FZarit->holdForLoad();
            auto apgar = FApgar->holdForLoad();
            TFormUtil::cargarDataForm(this, datos);
        }
        ConfigurarBeneficiario(*dataset(QStringLiteral("tbTrabajo")));
        SpecialtyAssessmentForm::memberDefaults();
    }

    // The stored neighbourhood can be chosen once its city's list is there.
    void beforeLoadingValues(TClientDataSet& ARows) override
    {
        if (ARows.Locate(QStringLiteral("NombreVar"), QStringLiteral("ciudad"), {loCaseInsensitive}))
            CargarBarrios(ARows.FieldByName(QStringLiteral("ValorStr"))->AsString());
    }

    void beforeReportOutput(report::Report& AReport) override
    {
        if (FEcoMapa->editor())
            AReport.setPicture(QStringLiteral("ecomapa"), FEcoMapa->picture());
    }

private:
    void CargarBarrios(const QString& ACiudadId) { PersonalDataLookups::CargarBarrios(personalDataEnv(), ACiudadId); }

    std::unique_ptr<EcoMapPage> FEcoMapa;
    ScaleBinding* FZarit = nullptr;
    ScaleBinding* FApgar = nullptr;
    TFindCont* FFindCont = nullptr;
    bool FLoading = false;
};

} // namespace ofam
} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsOFam(QObject* AOwner)
{
    return new ofam::TfrmSpecialtyRecordFormsOFam(AOwner);
}
