// "Escala de Aldrete ": the recovery of a patient after sedation. Five answers worth 0,
// 1 or 2 (0 is an answer too); the total has no band. Every answer is required.
#include "health/formengine/scales/SafetyScores.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/SafetyRecordForm.h"

namespace {

const LayoutRow kAldrLayout[] = {
    {LayoutKind::Page, "tsBasicos", "Escala de Aldrete"},
    {LayoutKind::Group, "gbEscala", " Escala de Aldrete "},
    {LayoutKind::Choice, "Actividad", "Actividad :",
     "Mueve voluntariamente o ante órdenes 4 extremidades=2|Mueve voluntariamente o ante órdenes 2 extremidades=1|"
     "Incapaz de mover extremidades=0",
     1, 0, nullptr, 3},
    {LayoutKind::Choice, "Respiracion", "Respiración :",
     "Capaz de respirar profundamente y toser libremente=2|Disnea o respiración limitada=1|Apnea=0", 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Circulacion", "Circulación : ",
     "Tensión arterial < 20 % del nivel presedación=2|Tensión arterial 20-49 % del nivel presedación=1|"
     "Tensión arterial > 50 % del nivel presedación=0",
     1, 0, nullptr, 3},
    {LayoutKind::Choice, "Consciencia", "Consciencia :", "Completamente despierto=2|Responde a la llamada=1|No responde=0",
     1, 0, nullptr, 3},
    {LayoutKind::Choice, "SaturacionArt", "Saturación arterial de O2 :",
     "Sat > 95 % con aire ambiente=2|Necesita oxigeno para mantener Sat > 90 %=1|Saturaciòn < 90 % con oxigeno=0", 1, 0,
     nullptr, 3},
    {LayoutKind::Group, "gbTotal", " Resultado "},
    {LayoutKind::Label, "lbtotal", "Total :", nullptr, 1, 0, "0"},
    {LayoutKind::Memo, "DatoGrid1", nullptr, nullptr, 1},
    {LayoutKind::Memo, "DatoGrid2", nullptr, nullptr, 1, 0, " "},
};

const char* const kAldrGroups[] = {"Actividad", "Respiracion", "Circulacion", "Consciencia", "SaturacionArt"};

void scoreAldrete(SafetyRecordForm& f)
{
    const ScaleResult r = Scales::aldrete(f.answers(kAldrGroups));
    f.setAnswer(QStringLiteral("lbtotal"), QString::number(qint64(r.score)));
    f.setAnswer(QStringLiteral("DatoGrid1"), Scales::aldreteSummary(r));
}

const SafetyRecordSpec kAldr{
    .className = "TfrmPatientSafetyFormsAldr",
    .caption = "Escala de Aldrete ",
    .defaultFormId = 154,
    .reportCode = "PATIENTSAFETYFORMSRALD",
    .lockNoun = "Escala de Aldrete",
    .focusControl = "Actividad",
    .layout = kAldrLayout,
    .scored = kAldrGroups,
    .score = scoreAldrete,
    .required = kAldrGroups,
    .requiredItems = Scales::kAldreteItems,
    .zeroIsAnswer = true,
    .size = {760, 520},
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsAldr(QObject* AOwner)
{
    return new SafetyRecordForm(kAldr, AOwner);
}
