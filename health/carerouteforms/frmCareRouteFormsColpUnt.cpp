// "Formulario Toma de Colposcopia" (FormId 160): a colposcopy of the cervical screening
// route in two stages, on the cervical screening frame. At the visit the woman's personal
// data with the procedure's date and the consultation page; later, in result entry, the
// page " Hallazgos Colposcópicos ": the findings, the samples taken, the histological
// result and the final management.
//
// Modes: 0 a new record (every page editable); 1 with "ModificarHC=S" consultation
// editing (the findings read-only); 1 from the admission hub, and 4 from the view
// toolbar, result entry (only the findings editable; 4 without the ownership check and
// the edit-time lock); 6 view with the summary of who recorded the attention and the
// result. Each panel of findings follows its answer from the answer's first change by the
// user; until then it stays enabled, keeping its values either way.
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/CervicalScreeningForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/SaveChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

#include <memory>

namespace colp {

using K = LayoutKind;

const char* const kFechaMayor = "";

const SaveCheck kChecks[] = {
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado un Nivel Educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica"},
    {.kind = SaveCheck::DateRange, .control = "FechaSuministroMetodo", .message = kFechaMayor,
     .otherMessage = "La fecha de suministro del método no puede ser mayor a la fecha actual"},
    {.kind = SaveCheck::DateRange, .control = "FUR", .message = kFechaMayor,
     .otherMessage = "La fecha de la última mestruación no puede ser mayor a la fecha actual"},
    {.kind = SaveCheck::DateRange, .control = "FUP", .message = kFechaMayor,
     .otherMessage = "La fecha del último parto no puede ser mayor a la fecha actual"},
    {.kind = SaveCheck::DateRange, .control = "FechaUltCitologia", .message = kFechaMayor,
     .otherMessage = "La fecha de la última citología no puede ser mayor a la fecha actual"},
    {SaveCheck::Required, "FechaTomaCitologia", "No se ha especificado la fecha de la Citología"},
    {.kind = SaveCheck::DateRange, .control = "FechaTomaCitologia", .message = kFechaMayor,
     .otherMessage = "La fecha de toma de la citología no puede ser mayor a la fecha actual"},
};

const LayoutRow kPersonal[] = {
    {K::Page, "tsPersonal", " Datos Personales "},
};

const LayoutRow kProcedimiento[] = {
    {K::Group, "gbProcedimiento", nullptr},
    {K::Date, "FechaProced", "Fecha Procedimiento :", nullptr, 2},
    {K::Memo, "AntecedentesQX", "Antecedentes Quirúrgicos :", nullptr, 2},
};

const char* const kNormalCambios = "Normal=NM|Presenta cambios que son : =PC";

const LayoutRow kHallazgos[] = {
    {K::Page, "tsHallazgos", " Hallazgos Colposcópicos "},
    {K::Group, "gbResultados", " Resultados "},
    {K::Group, "gbCitoPrevia", "Resultado citológico previo :"},
    {K::Date, "FechaTomaCito", "Fecha Toma :", nullptr, 1},
    {K::Date, "FechaResulCito", "Fecha Resultado :", nullptr, 1},
    {K::Group, "gbCalidad", "LA COLPOSCOPIA ES :"},
    {K::Choice, "CalidadColpos", nullptr, "Satisfactoria=SI|Insatisfactoria por=NO", 1, 0, nullptr, 2},
    {K::Group, "PnColposcopia", nullptr},
    {K::Check, "UnionEscamocol", "Unión escamocolumnar no visible o visible parcialmente", nullptr, 1},
    {K::Check, "InflamacionColos", "Inflamación", nullptr, 1},
    {K::Check, "Atrofia", "Atrofia", nullptr, 1},
    {K::Check, "CervixnoVisible", "Cérvix no visible", nullptr, 1},
    {K::Group, "gbNormales", "HALLAZGOS COLPOSCÓPICOS NORMALES"},
    {K::Choice, "Hallazgos", nullptr, "No=NO|Si, Se visualiza=SI", 3, 0, nullptr, 2},
    {K::Group, "PnHallazgos", nullptr},
    {K::Check, "EpitelioPlano", "Epitelio plano originario", nullptr, 1},
    {K::Check, "ZonaTransfNormal", "Zona de Transformación normal", nullptr, 1},
    {K::Check, "EpitelioCilindrico", "Epitelio Cilindrico", nullptr, 1},
    {K::Group, "gbAnormales", "HALLAZGOS COLPOSCÓPICOS ANORMALES"},
    {K::Choice, "HallazgosAnorm", nullptr, "NO=NO|SI, Localizados en : =SI", 1, 0, nullptr, 2},
    {K::Group, "pnHallazgosAnorm", nullptr},
    {K::Check, "ZonaTransfor", "Zona de Transformación ", nullptr, 1},
    {K::Check, "FueraZonaTransfor", "Fuera de Zona de Transformación", nullptr, 1},
    {K::Check, "Conducto", "Conducto ", nullptr, 1},
    {K::Group, "gbMenores", "CAMBIOS MENORES "},
    {K::Check, "EpitAcetotenue", "Epitelio acetoblanco tenue", nullptr, 1},
    {K::Check, "Microespsuges", "Microespiculas sugestivas de VPH", nullptr, 1},
    {K::Check, "Areaparcialposit", "Área parcialmente positiva al yodo", nullptr, 1},
    {K::Check, "MosaiFinopunt", "Mosaico Fino Punteado Fino", nullptr, 1},
    {K::Group, "gbMayores", "CAMBIOS MAYORES"},
    {K::Check, "Epitecetogrueso", "Epitelio acetoblanco grueso", nullptr, 1},
    {K::Check, "MosgruPuntgru", "Mosaico Grueso Punteado Grueso", nullptr, 1},
    {K::Check, "Vasosatipicos", "Vasos atipicos", nullptr, 1},
    {K::Choice, "Vasatipcammay", nullptr, "IV=IV|V=V", 3, 0, nullptr, 2},
    {K::Check, "areayodnega", "Área yodonegativa", nullptr, 1},
    {K::Choice, "ProliTumcamay", "Proliferación Tumoral ", "Si=SI|No=NO", 3, 0, nullptr, 2},
    {K::Group, "gbInformes", "INFORMES DE HALLAZGOS"},
    {K::Check, "EpiteColumnar", "Epitelio Columnar", nullptr, 1},
    {K::Check, "Zonaacetoblan", "Zona acetoblanca", nullptr, 1},
    {K::Check, "Punteadofino", "Punteado fino", nullptr, 1},
    {K::Check, "Punteadogrue", "Punteado Grueso", nullptr, 1},
    {K::Check, "Mosaicofino", "Mosaico Fino", nullptr, 1},
    {K::Check, "Mosaicogrueso", "Mosaico Grueso", nullptr, 1},
    {K::Check, "Vasatipiinfhallaz", "Vasos atípicos", nullptr, 1},
    {K::Check, "Microespiculas", "Microespiculas", nullptr, 1},
    {K::Check, "Prolituminfhallaz", "Proliferación tumoral", nullptr, 1},
    {K::Group, "gbVarios", "HALLAZGOS VARIOS "},
    {K::Check, "Condiloma", "Condiloma", nullptr, 1},
    {K::Check, "ErocionUlcer", "Erosión - Ulceración", nullptr, 1},
    {K::Check, "Polipo", "Pólipo", nullptr, 1},
    {K::Check, "Inflamahallazgo", "Inflamación", nullptr, 1},
    {K::Check, "Atrofiahallvar", "Atrofia", nullptr, 1},
    {K::Check, "Ectopia", "Ectopia", nullptr, 1},
    {K::Check, "Sangradofacil", "Sangrado fácil", nullptr, 1},
    {K::Group, "gbReid", "DIAGNÓSTICO : INDICE DE REID "},
    {K::Choice, "IndREID", nullptr, "Negativo=N|Positivo=P", 3, 0, nullptr, 2},
    {K::Check, "LIEGBVPH", "0-2 Normal. LIEBG ", nullptr, 1},
    {K::Check, "LIEBGLIEAG", "3-5 LIEBG,  ", nullptr, 1},
    {K::Check, "LIEAG", "6-8 LIEAG  ", nullptr, 1},
    {K::Check, "Sospechacanc", "Sospecha de Cancer", nullptr, 1},
    {K::Group, "gbVagina", "APARIENCIA DE LA VAGINA"},
    {K::Choice, "AparienVagina", nullptr, kNormalCambios, 1, 0, nullptr, 2},
    {K::Group, "PnAparienVagina", nullptr},
    {K::Check, "InflamacionVag", "Inflamación", nullptr, 1},
    {K::Check, "AtrofiaVagina", "Atrofia", nullptr, 1},
    {K::Check, "SospVPHvag", "Sospecha de VPH", nullptr, 1},
    {K::Check, "Sospneopvag", "Sospecha de Neoplasia Intraepitelial", nullptr, 1},
    {K::Check, "Sospcancervag", "Sospecha de Cáncer", nullptr, 1},
    {K::Group, "gbVulva", "APARIENCIA DE LA VULVA "},
    {K::Choice, "Aparienvulva", nullptr, kNormalCambios, 1, 0, nullptr, 2},
    {K::Group, "PnAparienVulva", nullptr},
    {K::Check, "Inflamavulva", "Inflamación", nullptr, 1},
    {K::Check, "AtrofiaVulva", "Atrofia", nullptr, 1},
    {K::Check, "SospVPHvulva", "Sospecha de VPH", nullptr, 1},
    {K::Check, "Sospneopvulva", "Sospecha de Neoplasia Intraepitelial", nullptr, 1},
    {K::Check, "Sospcancervul", "Sospecha de Cáncer", nullptr, 1},
    {K::Choice, "Sospneopvullugar", "Localizados en : ", "Mucosa=M|Piel=P", 3, 0, nullptr, 2},
    {K::Group, "gbMuestras", "TOMA DE MUESTRAS "},
    {K::Choice, "Bioptomamues", "Biopsia ", "No=NO|Si=SI", 3, 0, nullptr, 2},
    {K::Group, "pnTomamuestras", nullptr},
    {K::Check, "Exocérvix", "Exocérvix", nullptr, 1},
    {K::Check, "Endocérvix", "Endocérvix", nullptr, 1},
    {K::Check, "RaspadoTomues", "Raspado", nullptr, 1},
    {K::Check, "Cuboendocerv", "Cubo endocérvix", nullptr, 1},
    {K::Check, "unicamuest", "Única", nullptr, 1},
    {K::Check, "Multiplemuest", "Multiple", nullptr, 1},
    {K::Check, "LEEPmuest", "LEEP", nullptr, 1},
    {K::Number, "Horasexocer", "Horas", nullptr, 1, 60},
    {K::Group, "gbOtrasMuestras", nullptr},
    {K::Choice, "Cepixrasp", "Cepillado por raspado ", "No=NO|Si=SI", 3, 0, nullptr, 2},
    {K::Choice, "Otrotomamuest", "otro", "No=NO|Si=SI", 3, 0, nullptr, 2},
    {K::Memo, "Cualtomamuest", nullptr, nullptr, 1},
    {K::Memo, "Observaciones", "Observaciones :", nullptr, 1},
    {K::Memo, "Conductaplan", "Conducta / Plan", nullptr, 1},
    {K::Group, "gbHistologico", "RESULTADO HISTOLÓGICO"},
    {K::Date, "Fecharesulthistolo", "Fecha de la Lectura :", nullptr, 1},
    {K::Check, "ChecReshistneg", "Negativa", nullptr, 1},
    {K::Text, "ResulHistolneg", nullptr, nullptr, 1},
    {K::Check, "Infeccionxvph", "Infección por VPH sin displasia", nullptr, 1},
    {K::Check, "NICI", "NIC I", nullptr, 1},
    {K::Check, "NICII", "NIC II", nullptr, 1},
    {K::Check, "NICIII", "NIC III", nullptr, 1},
    {K::Check, "Adenocarinsitu", "Adenocarcinoma In-situ", nullptr, 1},
    {K::Check, "Cancerinvasor", "Cáncer invasor", nullptr, 1},
    {K::Check, "Escamocelular", "Escamocelular", nullptr, 1},
    {K::Check, "Adenocacinoma", "Adenocarcinoma", nullptr, 1},
    {K::Check, "Otrosresulthist", "Otros", nullptr, 1},
    {K::Text, "MDPatologo", "MD Patólogo", nullptr, 1},
    {K::Text, "DiligResulthisto", "Diligenciado por : ", nullptr, 1},
    {K::Group, "gbConducta", "CONDUCTA DEFINITIVA"},
    {K::Memo, "Conductadefin", nullptr, nullptr, 1},
    {K::Date, "Fechacondefin", "Fecha  :", nullptr, 1},
};

// The consultation page as this record has it.
const LayoutChange kCambios[] = {
    {LayoutOp::Change, "AspectoCuelloCongestionado", {K::Check, "AspectoCuelloCongestionado", "Congestionado", nullptr, 1}},
    {LayoutOp::Change, "EsquemaCitologia",
     {K::List, "EsquemaCitologia", "Esquema de Citología :",
      "Primera Vez=PV|1_1=C1|1_1_3=C2|1_3=C3|3_3=C4|Fuera de Esquema=FE|De Control=CT", 1}},
};

const std::vector<LayoutRow>& registro()
{
    static const std::vector<LayoutRow> rows =
        joinRows({kPersonal, CervicalScreening::personalRows(), kProcedimiento, CervicalScreening::consultationRows(),
                  kHallazgos, CervicalScreening::summaryRows()});
    return rows;
}

// Each panel of findings and the answer that opens it.
const struct {
    const char* answer;
    const char* opens;
    const char* panel;
} kPaneles[] = {
    {"CalidadColpos", "NO", "PnColposcopia"},     {"Hallazgos", "SI", "PnHallazgos"},
    {"HallazgosAnorm", "SI", "pnHallazgosAnorm"}, {"AparienVagina", "PC", "PnAparienVagina"},
    {"Aparienvulva", "PC", "PnAparienVulva"},
};

const CareEventSpec kSpec = CervicalScreening::spec({.className = "TfrmCareRouteFormsColp",
                                                     .caption = "Formulario Toma de Colposcopia",
                                                     .defaultFormId = 160,
                                                     .reportCode = "PATIENTADMISSIONCOLP",
                                                     .editLibrary = "CLINICALRECORDFORMS.BPL",
                                                     .focusControl = "FechaProced"},
                                                    kChecks);

class TfrmCareRouteFormsColp : public CervicalScreeningForm {
public:
    explicit TfrmCareRouteFormsColp(QObject* AOwner) : CervicalScreeningForm(kSpec, AOwner)
    {
        buildPages(RecordLayout(registro(), kCambios));
        FRules = std::make_unique<AnswerRules>(this, CervicalScreening::consultationRules());
        bindBirthCounts();
        setTwoStages("tsHallazgos", "FechaTomaCito", "PlanificacionFamiliar");
        for (const auto& p : kPaneles)
            FormControls::onChange(ctl(p.answer), this, [this, p] {
                if (!FLoading)
                    ctl(p.panel)->setEnabled(FormControls::valueText(ctl(p.answer)) == QLatin1String(p.opens));
            });
    }

    void setIniParams() override
    {
        CervicalScreeningForm::setIniParams();
        FormControls::setValue(ctl("FechaProced"), naive::today());
    }

    void CrearRegistroNuevo() override
    {
        Loading loading(*this);
        CervicalScreeningForm::CrearRegistroNuevo();
    }

    void CargarDatosForm() override
    {
        Loading loading(*this);
        CervicalScreeningForm::CargarDatosForm();
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmCareRouteForms(this); }

    void saveCheckConditions(SaveChecks& AChecks) override
    {
        // Dates have no time of day: the opening's day is the last one accepted.
        AChecks.dateRange(QDate(), FFechaIni.date());
    }

private:
    // While values arrive the rules run none of their actions and the panels stay as they
    // are; the rules' states then follow the values loaded.
    struct Loading {
        explicit Loading(TfrmCareRouteFormsColp& AForm) : form(AForm), hold(AForm.FRules->holdForLoad())
        {
            form.FLoading = true;
        }
        ~Loading() { form.FLoading = false; }
        TfrmCareRouteFormsColp& form;
        LoadHold hold;
    };

    QWidget* ctl(const char* name) { return FormControls::control(this, QString::fromLatin1(name)); }

    std::unique_ptr<AnswerRules> FRules;
    bool FLoading = false;
};

} // namespace colp

TfrmBase* newTfrmCareRouteFormsColp(QObject* AOwner) { return new colp::TfrmCareRouteFormsColp(AOwner); }
