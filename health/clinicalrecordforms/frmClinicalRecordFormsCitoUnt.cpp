// "Citología" (FormId 52): a cervical cytology in two stages, on the cervical screening
// frame. At the visit, whoever takes the sample records the woman's personal data with
// the slide and its date, her surgical history and the consultation page; later the
// laboratory's reading of the sample is entered on the page " Resultado de Laboratorio "
// (quality, findings, Bethesda result, the professionals who read it).
//
// Modes: 0 a new record and 1 with "ModificarHC=S" (the form's "Modificar Atención")
// record the visit, the result page read-only; 1 from the admission hub and 4 (the
// form's "Resultado Laboratorio", without the ownership check and the edit-time lock)
// enter the result, every other page read-only; 6 views the record with the summary of
// who recorded the visit and who the result. A result entered once the admission is
// closed is sent with "Resultado" "S".
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/CervicalScreeningForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/SaveChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

#include <memory>

namespace cito {

using K = LayoutKind;

const SaveCheck kChecks[] = {
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado un Nivel Educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica"},
};

const LayoutRow kIniciales[] = {
    {K::Page, "tsPersonal", " Datos Iniciales "},
};

const LayoutRow kMuestra[] = {
    {K::Group, "gbLamina", nullptr},
    {K::UpperText, "LaminaNumero", "Lamina Número :", nullptr, 1},
    {K::Date, "FechaCitologia", "Fecha Citología :", nullptr, 2},
    {K::Memo, "AntecedentesQX", "Antecedentes Quirúrgicos :", nullptr, 2},
};

const LayoutRow kLaboratorio[] = {
    {K::Page, "tsLaboratorio", " Resultado de Laboratorio "},
    {K::Group, "gbMuestra", " Muestra "},
    {K::Text, "Laboratorio", "Laboratorio :", nullptr, 1},
    {K::Text, "CodigoMuestra", "Código Muestra :", nullptr, 1},
    {K::Date, "FechaLectura", "Fecha de la Lectura :", nullptr, 1},
    {K::Choice, "CalidadMuestra", "Resultado :", "Satisfactorio=SI|Satisfactorio pero Limitado=NO|Insatisfactoria=IN",
        1, 0, nullptr, 3},
    {K::List, "CalidadMuestra4505", "Calidad Muestra :",
        "1- Satisfactoria Zona de Transformación Presente=1|2- Satisfactoria Zona de Transformación Ausente=2|"
        "3- Insatisfactoria=3|4- Rechazada=4|999- Sin Dato=999",
        1},
    {K::Group, "pnLimitadoPor", nullptr},
    {K::Check, "AusenciaEndocervical", "Ausencia Material Endocervical", nullptr, 1},
    {K::Check, "Citolisis", "Citolisis", nullptr, 1},
    {K::Check, "MalaPreservacion", "Mala Preservación", nullptr, 1},
    {K::Check, "MaterialHemorragico", "Material Hemorrágico", nullptr, 1},
    {K::Check, "MaterialMuyGrueso", "Material muy Grueso", nullptr, 1},
    {K::Check, "SoloExuadoInflamatorio", "Solo exuado Inflamatorio", nullptr, 1},
    {K::Check, "MalaTincion", "Mala Tinción", nullptr, 1},
    {K::Check, "MaterialInsuficiente", "Material Insuficiente", nullptr, 1},
    {K::Check, "OtrosCual", "Otros, Cuál ?", nullptr, 1},
    {K::Memo, "CualCalidadMuestra", nullptr, nullptr, 1},
    {K::Group, "gbResultados", " Resultados de la Muestra "},
    {K::Choice, "CategoriaGral", "Categorización General",
        "Negativa para Lesión Intraepitelia=NL|Anormalidades en células epiteliales=AN", 1, 0, nullptr, 2},
    {K::Check, "Trichomona", "Trichomona Vaginalis", nullptr, 1},
    {K::Check, "HerpesSim", "Herpes Simple", nullptr, 1},
    {K::Check, "Vaginosis", "Vaginosis Micotica", nullptr, 1},
    {K::Check, "Actynomices", "Actynomices", nullptr, 1},
    {K::Check, "VaginosisBac", "Vaginosis Bacteriana", nullptr, 1},
    {K::Check, "Citomegalovirus", "Citomegalovirus", nullptr, 1},
    {K::Check, "Inflamación", "Inflamación", nullptr, 1},
    {K::Check, "Radiación", "Radiación", nullptr, 1},
    {K::Check, "CelulasGlandulares", "Células Glandulares Post Histerectomía", nullptr, 1},
    {K::Check, "Atrofia", "Atrofia", nullptr, 1},
    {K::Check, "DIU", "Dispositivo Intrauterino (DIU)", nullptr, 1},
    {K::Check, "CélulasEndo", "Células Endometriales En Mayores De 45 Años", nullptr, 1},
    {K::Memo, "Observaciones", "Observaciones :", nullptr, 1},
    {K::List, "ResultadoBethesda", "Resultado según Bethesda :",
        "1- ASC-US (células escamosas atípicas de significado indeterminado)=1|"
        "2- ASC-H (células escamosas atípicas, de significado indeterminado sugestivo de LEI de alto grado)=2|"
        "3- Lesión intraepitelial escamosa (LEI) de bajo grado- HPV (NIC I) (LEI BG)=3|"
        "4- Lesión intraepitelial escamosa (LEI) de alto grado (NIC II-III CA INSITU) (LEI AG)=4|"
        "5- Lesión intraepitelial escamosa de alto grado sospechosa de infiltración=5|"
        "6- Carcinoma de células escamosas (escamocelular)=6|"
        "7- Células endocervicales atípicas sin ningún otro significado=7|"
        "8- Células endometriales atípicas sin ningún otro significado=8|"
        "9- Células glandulares atípicas sin ningún otro significado=9|"
        "10- Células endocervicales atípicas sospechosas de neoplasia=10|"
        "11- Células endometriales atípicas sospechosas de neoplasia=11|"
        "12- Células glandulares atípicas sospechosas de neoplasia=12|13- Adenocarcinoma endocervical in situ=13|"
        "14- Adenocarcinoma endocervical=14|15- Adenocarcinoma endometrial=15|16- Otras neoplasias=16|"
        "17- Negativa para lesión intraepitelial o neoplasia=17|18- Inadecuada para lectura=18|"
        "19- Resultado para prueba AND-VPH ó inspección visual-Positivo=19|"
        "20- Resultado para prueba AND-VPH ó inspección visual-Negativo=20|21-Riesgo no evaluado=21",
        1},
    {K::Text, "Cicotegnologa", "Citotecnólogo(a) :", nullptr, 1},
    {K::Text, "CicotegnologaTarj", "Tarjeta Profesional :", nullptr, 1},
    {K::Text, "Patologo", "Patólogo(a) :", nullptr, 1},
    {K::Text, "PatologoTarj", "Tarjeta Profesional :", nullptr, 1},
};

// The result's own rules: the reasons that limit a sample open with a limited or
// unsatisfactory one, and "Otros" opens its description.
const AnswerRule kReglasResultado[] = {
    {"CalidadMuestra", "NO|IN", RuleEffect::Enable, "pnLimitadoPor"},
    {"OtrosCual", "SI", RuleEffect::Enable, "CualCalidadMuestra"},
};

const std::vector<LayoutRow>& registro()
{
    static const std::vector<LayoutRow> rows = joinRows({kIniciales, CervicalScreening::personalRows(), kMuestra,
        CervicalScreening::consultationRows(), kLaboratorio, CervicalScreening::summaryRows()});
    return rows;
}

const std::vector<AnswerRule>& reglas()
{
    static const std::vector<AnswerRule> rules = joinRules({CervicalScreening::consultationRules(), kReglasResultado});
    return rules;
}

const CareEventSpec& citoSpec()
{
    static const CareEventSpec s = [] {
        CareEventSpec spec = CervicalScreening::spec({.className = "TfrmClinicalRecordFormsCito",
                                                         .caption = "Citología",
                                                         .defaultFormId = 52,
                                                         .reportCode = "PATIENTADMISSIONCITO",
                                                         .editLibrary = "CLINICALRECORDFORMS.BPL",
                                                         .focusControl = "LaminaNumero"},
            kChecks);
        spec.saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId),
            careParam(CareParam::NovedadIn), careParam(CareParam::ItemId), careParam(CareParam::Operacion),
            careParam(CareParam::FormId), careMember(QStringLiteral("Resultado")), careParam(CareParam::FechaIni),
            careParam(CareParam::DatosForm)};
        return spec;
    }();
    return s;
}

// The dates of the visit that may not lie after the opening's day, in the order checked.
const struct {
    const char* control;
    const char* message;
} kFechasVisita[] = {
    {"FechaSuministroMetodo", "La fecha de suministro del método no puede ser mayor a la fecha actual"},
    {"FUR", "La fecha de la última mestruación no puede ser mayor a la fecha actual"},
    {"FUP", "La fecha del último parto no puede ser mayor a la fecha actual"},
    {"FechaUltCitologia", "La fecha de la última citología no puede ser mayor a la fecha actual"},
};

class TfrmClinicalRecordFormsCito : public CervicalScreeningForm {
public:
    explicit TfrmClinicalRecordFormsCito(QObject* AOwner) : CervicalScreeningForm(citoSpec(), AOwner)
    {
        buildPages(RecordLayout(registro()));
        FRules = std::make_unique<AnswerRules>(this, reglas());
        bindBirthCounts();
        setTwoStages("tsLaboratorio", "CodigoMuestra", "LaminaNumero");
    }

    void setIniParams() override
    {
        CervicalScreeningForm::setIniParams();
        FormControls::setValue(ctl("FechaCitologia"), naive::today());
    }

    void CrearRegistroNuevo() override
    {
        {
            auto hold = FRules->holdForLoad();
            CervicalScreeningForm::CrearRegistroNuevo();
        }
        lockResultPage();
    }

    void CargarDatosForm() override
    {
        auto hold = FRules->holdForLoad();
        CervicalScreeningForm::CargarDatosForm();
    }

    void ValidarDatosEntrada() override
    {
        CervicalScreeningForm::ValidarDatosEntrada();
        // The visit's dates while they can be typed (not in result entry). An empty date
        // lies before any other: an empty cytology date is refused as too old.
        if (!readOnly("FechaCitologia")) {
            const QDateTime citologia = FormControls::dateValue(ctl("FechaCitologia"));
            if (!citologia.isValid() || citologia < FFechaIni.addDays(-60))
                refuse("FechaCitologia", "La fecha de la Citología no puede ser mayor a 2 meses");
            if (after(citologia))
                refuse("FechaCitologia", "La fecha de la Citología no puede ser mayor a la fecha actual");
            for (const auto& f : kFechasVisita)
                if (after(FormControls::dateValue(ctl(f.control))))
                    refuse(f.control, f.message);
            const QDateTime toma = FormControls::dateValue(ctl("FechaTomaCitologia"));
            if (!toma.isValid())
                refuse("FechaTomaCitologia", "No se ha especificado la fecha de la Citología");
            if (after(toma))
                refuse("FechaTomaCitologia", "La fecha de toma de la citología no puede ser mayor a la fecha actual");
        }
        if (!resultOpen())
            return;
        if (after(FormControls::dateValue(ctl("FechaLectura"))))
            refuse("FechaLectura", "La fecha de la lectura no puede ser mayor a la fecha actual");
        for (const char* name : {"CalidadMuestra", "CalidadMuestra4505"})
            if (FormControls::valueText(ctl(name)).isEmpty())
                refuse(name, "No se ha especificado Calidad de la Muestra");
        if (FormControls::valueText(ctl("ResultadoBethesda")).isEmpty())
            refuse("ResultadoBethesda", "No se ha especificado Resultado según Bethesda");
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmClinicalRecordForms(this); }

    QVariant memberValue(const QString& AName) const override
    {
        if (AName == QLatin1String("Resultado"))
            return resultOpen() && ingresoText(QStringLiteral("Estado")) == QLatin1String("CE") ? QStringLiteral("S")
                                                                                                : QStringLiteral("N");
        return CervicalScreeningForm::memberValue(AName);
    }

private:
    bool resultOpen() const
    {
        const auto* resultado = findChild<TabSheet*>(QStringLiteral("tsLaboratorio"));
        return resultado && resultado->isEnabled();
    }
    // A date on a later day than the opening's (dates carry no time of day).
    bool after(const QDateTime& ADate) const
    {
        return ADate.isValid() && FFechaIni.isValid() && ADate.date() > FFechaIni.date();
    }
    bool readOnly(const char* name)
    {
        DataEditor* editor = DataEditor::of(ctl(name));
        return editor && editor->editorReadOnly();
    }
    [[noreturn]] void refuse(const char* AControl, const char* AMessage)
    {
        QWidget* c = ctl(AControl);
        activateParentPages(c);
        c->setFocus();
        throw AppError(QString::fromUtf8(AMessage));
    }
    QWidget* ctl(const char* name) { return FormControls::control(this, QString::fromUtf8(name)); }

    std::unique_ptr<AnswerRules> FRules;
};

} // namespace cito

TfrmBase* newTfrmClinicalRecordFormsCito(QObject* AOwner) { return new cito::TfrmClinicalRecordFormsCito(AOwner); }
