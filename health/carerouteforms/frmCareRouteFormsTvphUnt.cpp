// "Toma de VPH" (FormId 159): the taking of a human-papillomavirus test sample as a
// clinical event of an admission, on the cervical screening frame: the woman's personal
// data with the sample's date and her surgical history, the details the laboratory asks
// for with the test and a short survey of the educational programme. A new record starts
// from the patient's history; "Modificar Atención" and "Resultado Laboratorio" reopen it
// (Operacion 1 and 4), every page editable either way.
//
// The items' codes are stored without the blanks some captions carry around them, the
// same for every group of the record.
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/CervicalScreeningForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/SaveChecks.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"

namespace tvph {

using K = LayoutKind;

const SaveCheck kChecks[] = {
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado un Nivel Educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica"},
};

const LayoutRow kPersonal[] = {
    {K::Page, "tsPersonal", " Datos Personales "},
};

const char* const kNoSi = "No=0|Si=1";

const LayoutRow kResto[] = {
    {K::Group, "gbToma", nullptr},
    {K::Date, "FechaTomaVPH", "Fecha de la Toma :", nullptr, 2},
    {K::Memo, "AntecedentesQX", "Antecedentes Quirúrgicos :", nullptr, 2},
    {K::Page, "tsConsulta", " Datos Consulta "},
    {K::Group, "gbPrueba", " Datos de la Prueba "},
    {K::Choice, "Gestante", "Gestante", "No=0|Si=1|Se Desconoce=2", 3, 0, nullptr, 3},
    {K::Choice, "RazonProced", "Razón para el Procedimiento", "Rutina=0|Anormal Previo=1|Seguimiento=2|Otro=3", 3, 0,
     nullptr, 4},
    {K::Choice, "DiagPapPrev", "Diagnóstico de Pap Previo",
     "Normal=0|AG-US=1|Cáncer=2|ASC - H=3|LIE BAJO=4|Ninguno=5|ASC-US=6|LIE ALTO=7|Se Desconoce=8", 3, 0, nullptr, 3},
    {K::Choice, "SitioAnatomico", "Sitio Anatómico",
     "Cérvix=0|Cx+Vag=1|Endocérvix=2|EndoCx+Vag=3|Vagina=4|Cx+EndoCx+Vag=5|Cx+EndoCx=6|Cérvix Derecho=7|"
     "Cérvix Izquierdo=8",
     3, 0, nullptr, 3},
    {K::Choice, "TerapiaHorm", "Terapia Hormonal", kNoSi, 3, 0, nullptr, 2},
    {K::Choice, "PostParto", "Post Parto", kNoSi, 3, 0, nullptr, 2},
    {K::Choice, "PostMenopa", "Post Menopausia", kNoSi, 3, 0, nullptr, 2},
    {K::Choice, "PostHisterec", "Post Histerectomía", kNoSi, 3, 0, nullptr, 2},
    {K::Choice, "BiopAnorPrev", "Biopsia Anormal Previa", kNoSi, 3, 0, nullptr, 2},
    {K::Choice, "SangAnormal", "Sangrado Anormal", kNoSi, 3, 0, nullptr, 2},
    {K::Choice, "AntFamCanGine", "Antecedentes Familiares de Cáncer Ginecológico", kNoSi, 3, 0, nullptr, 2},
    {K::Choice, "CueUtSanCon", "Cuello Uterino Sangra al contacto", kNoSi, 3, 0, nullptr, 2},
    {K::Choice, "MetAnticoncep", "Métodos Anticonceptivos",
     "Oral=1|Parche=2|Subdérmico=3|Depo Provera=4|Anillo Vaginal (NuvaRing)=5|Ninguno=6|DIU=7|Condón=8|Otro=9", 3, 0,
     nullptr, 3},
    {K::Date, "FechaUltMenst", "Fecha Última Menstruación :", nullptr, 2},
    {K::Group, "gbEncuesta", " Encuesta del Programa Educativo "},
    {K::Choice, "EducaVPHCancervi",
     "Educó a la paciente sobre la distinción entre la infección por virus del papiloma humano y el cáncer cervical?",
     "Si=1|No=0", 3, 0, nullptr, 2},
    {K::Choice, "Utilinformacion", "La paciente encontró útil la información que usted le proporcionó?", "Si=1|No=0", 3, 0,
     nullptr, 2},
    {K::Choice, "Recomienda",
     "La paciente recomendaría a una amiga o alguien de la familia para venir a hacerse esta prueba del VPH? ",
     "Si=1|No=0", 3, 0, nullptr, 2},
};

const std::vector<LayoutRow>& registro()
{
    static const std::vector<LayoutRow> rows = joinRows({kPersonal, CervicalScreening::personalRows(), kResto});
    return rows;
}

const CareEventSpec kSpec = CervicalScreening::spec({.className = "TfrmCareRouteFormsTvph",
                                                     .caption = "Toma de VPH",
                                                     .defaultFormId = 159,
                                                     .reportCode = "PATIENTADMISSIONTVPH",
                                                     .editLibrary = "CAREROUTEFORMS.BPL",
                                                     .focusControl = "FechaTomaVPH"},
                                                    kChecks);

class TfrmCareRouteFormsTvph : public CervicalScreeningForm {
public:
    explicit TfrmCareRouteFormsTvph(QObject* AOwner) : CervicalScreeningForm(kSpec, AOwner)
    {
        buildPages(RecordLayout(registro()));
    }

    void setIniParams() override
    {
        CervicalScreeningForm::setIniParams();
        FormControls::setValue(toma(), naive::today());
    }

    // After the table's checks, while the sample's date can be typed: no day after the
    // opening's (dates carry no time of day). The focus stays where it is.
    void ValidarDatosEntrada() override
    {
        CervicalScreeningForm::ValidarDatosEntrada();
        DataEditor* editor = DataEditor::of(toma());
        if (!editor || editor->editorReadOnly())
            return;
        const QDateTime d = FormControls::dateValue(toma());
        if (d.isValid() && FFechaIni.isValid() && d.date() > FFechaIni.date())
            throw AppError(QStringLiteral("La fecha de la Toma no puede ser mayor a la fecha actual"));
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmCareRouteForms(this); }

private:
    QWidget* toma() { return FormControls::control(this, QStringLiteral("FechaTomaVPH")); }
};

} // namespace tvph

TfrmBase* newTfrmCareRouteFormsTvph(QObject* AOwner) { return new tvph::TfrmCareRouteFormsTvph(AOwner); }
