// The psychology consultation ("Consulta Psicología", FormId 142): the engine's
// consultation with the companion and the support network, the mental exam, the
// server's own required fields, and the patient's last vital-sign reading copied into a
// new record, each sign read locked. The vital signs are asked unless the box of the
// service waives them (the emergency's "no vital signs", the others' teleconsultation):
// temperature and heart rate always, the pressures from 15 years of age.
#include "health/formengine/AnswerRules.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/ConsultationForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"
#include "health/specialtyrecordforms/dmSpecialtyRecordFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include <vector>

namespace {
namespace psic {

using K = LayoutKind;

const char* const kSiNo = "Si=SI|No=NO";
const char* const kDiscapacidad = "Parcial=P|Total=T|Ninguna=N";

const LayoutRow kDatos[] = {
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 1},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 1},
};

// After the event of an accident, a poisoning or violence: the special condition and the
// care route, shown with the event.
const LayoutRow kCondicion[] = {
    {K::Group, "gbCondicionEspecial", nullptr},
    {K::List, "CondEspecialV", "Condición Especial / Violencia :",
     "Desplazados=1|Reintegrados=2|Migrantes=3|Indigentes=4|Retornados=5|Víctimas=6|Otros=7|Sin condición de violencia=0", 2},
    {K::Choice, "ActivarRuta", "Activar Ruta de Atención :", kSiNo, 2, 0, nullptr, 2},
    {K::Memo, "ActivarRutaNotas", "Observaciones :", nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbAcompanante", nullptr},
    {K::Memo, "Paraclinicos", "Paraclínicos :", nullptr, 1},
    {K::UpperText, "NombreAcompanante", "Acompañante :", nullptr, 1},
    {K::UpperText, "ParentescoAcompanante", "Parentesco :", nullptr, 1},
    {K::UpperText, "TelefonoAcompanante", "Teléfono :", nullptr, 1},
    {K::UpperText, "Religion", "Religión :", nullptr, 3},
    {K::Memo, "ConQuienVive", "Con Quién Vive :", nullptr, 3},
    {K::Memo, "ReDeApoyo", "Red de Apoyo :", nullptr, 3},

    {K::Page, "tsAntecedente", " Antecedentes Personales "},
    {K::Group, "gbCancer", "Antecedentes Cancer :"},
};

// After the patient's cancers: the gestations (live births typed) and the history.
const LayoutRow kAntecedentes[] = {
    {K::Group, "gbGestacion", " Gestaciones "},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 80, "0", 0, true},
    {K::Number, "PartosNormal", "Partos Normales :", nullptr, 3, 80, "0"},
    {K::Number, "Cesarias", "Cesáreas :", nullptr, 3, 80, "0"},
    {K::Number, "Abortos", "Abortos :", nullptr, 3, 80, "0"},
    {K::Number, "Ectopicos", "Ectópico :", nullptr, 3, 80, "0"},
    {K::Number, "PartosVivos", "Vivos :", nullptr, 3, 80, "0"},
    {K::Number, "PartosMuertos", "Muertos :", nullptr, 3, 80, "0"},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 3, 80, "0"},
    {K::Number, "Macrosomicos", "Macrosómicos :", nullptr, 3, 80, "0"},
    {K::Group, "gbAntecedentes", nullptr},
    {K::Memo, "AntQuirurgicos", "Quirúrgicos :", nullptr, 3},
    {K::Memo, "AntTransfuncionales", "Transfusionales :", nullptr, 3},
    {K::Memo, "AntGinecologico", "Ginecológicos :", nullptr, 3},
    {K::Memo, "AntTraumaticos", "Traumáticos :", nullptr, 3},
    {K::Choice, "Alergico", "Alérgico :", kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "AntAlergicos", "Alérgicos :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 3},
    {K::Memo, "AntPatologicos", "Patológicos :", nullptr, 3},
    {K::Memo, "AntToxicologicos", "Toxicológicos :", nullptr, 3},
    {K::Memo, "antFarmacologicos", "Farmacológicos :", nullptr, 4},
    {K::Memo, "AntMentales", "Mentales :", nullptr, 3},
    {K::Memo, "AntAbuso", "De Abuso :", nullptr, 3},
    {K::Group, "gbDiscapacidad", "Discapacidad"},
    {K::Choice, "DisAuditiva", "Discapacidad Auditiva :", kDiscapacidad, 1, 0, nullptr, 3},
    {K::Choice, "DisVisual", "Discapacidad Visual :", kDiscapacidad, 1, 0, nullptr, 3},
    {K::List, "DisMotriz", "Discapacidad Motriz :",
     "Una extremidad=1|Dos extremidades=2|Tres extremidades=3|Cuatro extremidades=4|Ninguna=0", 3},

    {K::Page, "tsFamiliares", "Antecedentes Familiares"},
};

// The grids of the systems and of the zones go on their pages.
const LayoutRow kExamen[] = {
    {K::Page, "tsSistema", "Revisión x Sistema"},
    {K::Page, "tsExamen", " Examen Físico "},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) :", nullptr, 6, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial  Diástole * :", nullptr, 6, 80, "0"},
    {K::Number, "Fetocardia", "Frecuencia Cardiaca Fetal :", nullptr, 6, 80, "0"},
    {K::Number, "PerimetroCefalico", "Perímetro Cefálico :", nullptr, 6, 80, "0"},
    {K::Number, "cintura", "Cintura (cm) :", nullptr, 6, 80, "0"},
    {K::Number, "muneca", "Muñeca (cm) :", nullptr, 6, 80, "0"},
    {K::Number, "SaturacionOxi", "Saturación de Oxígeno :", nullptr, 6, 80, "0"},
    {K::Number, "PerBrazo", "Perimetro Brazo :", nullptr, 6, 80, "0"},
    {K::Text, "NomUsuVitales", "Lectura tomada por :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "CodUsuVit", nullptr, nullptr, 3},
    {K::Text, "UsuarioIdVit", nullptr, nullptr, 3},
    {K::Check, "chSinSignos", "El paciente no presenta Signos Vitales", nullptr, 1},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},

    {K::Page, "tsMental", " Examen Mental "},
    {K::Memo, "ExamenMental", nullptr, nullptr, 1},

    {K::Page, "tsDiagnostico", "Diagnóstico"},
};

const LayoutRow kDiagnosticoFinal[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 1},
    {K::Memo, "Analisis", "Análisis :", nullptr, 1},
};

const LayoutChange kCambios[] = {
    {LayoutOp::Change, "TrastornosMetabolicosFam", {.kind = K::CheckNull, .name = nullptr, .caption = "Trastornos metabólicos"}},
    {LayoutOp::Change, "gbCancerFam", {.kind = K::Group, .name = nullptr, .caption = "Antecedentes Cancer :"}},
    {LayoutOp::Change, "OtrosAntecedentesFam", {.kind = K::Memo, .name = nullptr, .caption = "otros antecedentes familiares :"}},
};

const std::vector<LayoutRow>& psicRows()
{
    static const std::vector<LayoutRow> kRows =
        joinRows({kDatos, HistoryRows::violenceEvent(), kCondicion, HistoryRows::cancerScreening(), HistoryRows::cancerOrgans(),
                  kAntecedentes, HistoryRows::familyHistory(), HistoryRows::familyCancer(), HistoryRows::otherFamilyHistory(),
                  kExamen, HistoryRows::consultationDiagnoses(), kDiagnosticoFinal});
    return kRows;
}

const AnswerRule kReglas[] = {
    {"ActivarRuta", "SI", RuleEffect::Enable, "ActivarRutaNotas"},
    {"Alergico", "SI", RuleEffect::Enable, "AntAlergicos"},
    {"Alergico", "NO", RuleEffect::Clear, "AntAlergicos"},
};

// After the consultation's (the required fields, the event's while it is shown): the
// allergy, the server's required fields, the systems' annotations, the signs unless
// waived (the pressures from 15 years), the zones' annotations.
const SaveCheck kPsicPropias[] = {
    {SaveCheck::Required, "Alergico", "No se ha especificado si el paciente es alérgico"},
    {.kind = SaveCheck::Required, .control = "AntAlergicos", .message = "No se ha especificado el antecedente alergico",
     .onlyEnabled = true},
    {SaveCheck::FieldRules},
    {.kind = SaveCheck::Rule, .control = "RevisionSistema", .rule = "sistemas"},
    {.kind = SaveCheck::Positive, .control = "Temperatura", .message = "No se ha especificado un valor para la TEMPERATURA (en c°)",
     .when = "signos"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaCard", .message = "No se ha especificado un valor para la Frecuencia Cardiaca",
     .when = "signos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtS",
     .message = "No se ha especificado un valor para la Presión Arterial (Sístole)", .when = "signosAdulto"},
    {.kind = SaveCheck::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "signosAdulto"},
    {.kind = SaveCheck::Rule, .control = "ExamenFisico", .rule = "examen"},
};

const std::vector<SaveCheck> kPsicChecks = joinChecks({consultationChecks(false), kPsicPropias});

CareEventSpec psicSpec()
{
    CareEventSpec s = consultationSpec({.className = "TfrmSpecialtyRecordFormsPsic",
                                        .caption = "Consulta Psicología",
                                        .editLibrary = "PATIENTADMISSION.BPL",
                                        .formId = 142,
                                        .reportCode = "SPECIALTYRECORDFORMSPSIC",
                                        .lockNoun = "Consulta Psicología",
                                        .checks = kPsicChecks});
    s.openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)};
    QList<CareResult> abre = s.openResults.list();
    abre.insert(3, careTable(QStringLiteral("CamposForm"), QStringLiteral("tbCampos")));
    abre.append(careTable(QStringLiteral("SignosVitales"), QStringLiteral("tbSignoVital")));
    s.openResults = abre;
    QList<CareRight> derechos = s.rights.list();
    derechos.insert(1, {.option = QStringLiteral("PRN"), .actions = {QStringLiteral("acImprimir"), QStringLiteral("acPreliminar")}});
    s.rights = derechos;
    // A new record is stamped with the opening time; the attention time is the user's with "ACT".
    s.prefill.append(CarePrefill::StampRecord);
    s.attentionTime = true;
    s.viewSkin = true;
    return s;
}

const CareEventSpec kPsicSpec = psicSpec();

// The last reading's fields, by the editor each goes to.
const struct {
    const char* control;
    const char* field;
} kLectura[] = {
    {"Peso", "Peso"},
    {"Talla", "Talla"},
    {"IMC", "IndiceMC"},
    {"Temperatura", "Temperatura"},
    {"FrecuenciaCard", "FrecCard"},
    {"FrecuenciaResp", "FrecResp"},
    {"PresionArtS", "PresSist"},
    {"PresionArtD", "PresDias"},
    {"SaturacionOxi", "Oximetria"},
    {"NomUsuVitales", "NombreUsr"},
    {"UsuarioIdVit", "ModificaId"},
    {"CodUsuVit", "CodigoUsr"},
};

class TfrmSpecialtyRecordFormsPsic : public MedicalConsultationForm {
public:
    explicit TfrmSpecialtyRecordFormsPsic(QObject* AOwner)
        : MedicalConsultationForm(kPsicSpec, RecordLayout(psicRows(), kCambios), AOwner)
    {
        printAdmissionNotes();
        // A system or a zone can be marked as not applicable to the patient.
        for (GridView* grid : {RevisionSistema, ExamenFisico})
            if (grid)
                FindingsGrid::addNotApplicable(grid);
        // The history bar offers the previous attentions and, without an action, the laboratory.
        acLaboratorio->setVisible(true);
        btnCopiarUltCns->hide();
        for (const char* name : {"CodUsuVit", "UsuarioIdVit"})
            if (QWidget* w = ctl(name)) {
                w->hide();
                if (QLabel* label = FormControls::labelOf(w))
                    label->hide();
            }
        // The attention's time heads the companion's group.
        if (auto* form = qobject_cast<QFormLayout*>(ctl("gbAcompanante")->layout())) {
            dbHoraAtn->setParent(form->parentWidget());
            dbHoraAtn->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
            dbHoraAtn->setEnabled(false);
            dbHoraAtn->show();
            auto* label = new QLabel(QStringLiteral("Fecha  de la Atención :"), form->parentWidget());
            label->setObjectName(QStringLiteral("lbHoraAtn"));
            form->insertRow(0, label, dbHoraAtn);
        }
        // The special condition and the care route go with the event.
        FormControls::onChange(ctl("CausaExtConsulta"), this, [this] { showCondition(); });
        showCondition();
        FRules = new AnswerRules(this, kReglas);
    }

    void MostrarDatosForm() override
    {
        MedicalConsultationForm::MostrarDatosForm();
        showPlainPatientHeader(QStringLiteral("EdadMin"));
        const bool urgencias = ingresoText(QStringLiteral("TipoSerId")) == QLatin1String("U");
        ctl("chSinSignos")->setVisible(urgencias);
        ctl("SinSignos")->setVisible(!urgencias);
    }

    void CargarDatosForm() override
    {
        auto hold = FRules->holdForLoad();
        MedicalConsultationForm::CargarDatosForm();
    }

    void ValidarDatosEntrada() override
    {
        for (const char* name : {"FechaOcurrencia", "FechaNotifPol", "FechaNotifFam", "FechaNotifInst"})
            FormControls::joinDateAndTime(this, QString::fromLatin1(name));
        MedicalConsultationForm::ValidarDatosEntrada();
    }

protected:
    ClinicalDataModule* newDataModule() override { return new TdmSpecialtyRecordForms(this); }

    void memberDefaults() override
    {
        MedicalConsultationForm::memberDefaults();
        TClientDataSet* signos = dataset(QStringLiteral("tbSignoVital"));
        if (signos->Active() && !signos->IsEmpty())
            CargarSignosVitales(*signos);
    }

    void saveCheckConditions(SaveChecks& AChecks) override
    {
        MedicalConsultationForm::saveCheckConditions(AChecks);
        // The box of the admission's service waives the signs.
        const char* box = ingresoText(QStringLiteral("TipoSerId")) == QLatin1String("U") ? "chSinSignos" : "SinSignos";
        const bool signos = value(box) != QLatin1String("SI");
        AChecks.when("signos", signos).when("signosAdulto", signos && FEdadAA >= 15).fieldRules(dataset(QStringLiteral("tbCampos")));
    }

private:
    // The last reading into the editors; a sign read is locked for the life of the form.
    // An empty reading leaves its editor open: only a value read is taken as measured.
    void CargarSignosVitales(TClientDataSet& ASignos)
    {
        for (const auto& l : kLectura) {
            TField* f = ASignos.FindField(QString::fromLatin1(l.field));
            FormControls::setValue(ctl(l.control), f && !f->IsNull() ? f->AsString() : QString());
        }
        for (const char* name : {"Peso", "Talla"})
            ctl(name)->setEnabled(value(name).isEmpty());
        for (const char* name : {"Temperatura", "FrecuenciaCard", "FrecuenciaResp", "PresionArtS", "PresionArtD", "SaturacionOxi"}) {
            const QString read = value(name);
            ctl(name)->setEnabled(read.isEmpty() || read == QLatin1String("0"));
        }
    }

    void showCondition()
    {
        QWidget* grupo = ctl("GrupoViolencia");
        ctl("gbCondicionEspecial")->setHidden(grupo->isHidden());
    }

    AnswerRules* FRules = nullptr;
};

} // namespace psic
} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsPsic(QObject* AOwner)
{
    return new psic::TfrmSpecialtyRecordFormsPsic(AOwner);
}
