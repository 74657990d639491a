// "Asesoría Pos-Prueba VIH" (FormId 85): the counselling after an HIV test, on the
// counselling pages both tests share: the checks before giving the result, its
// delivery, what a pregnant woman must hear of a positive result, and the page of the
// result chosen (the other result pages stay hidden and the record saves none of their
// answers). Every answer of each section in sight must be given.
#include "framework/formfoundation/ClientValidUnt.h"
#include "health/formengine/CareEventSpec.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/morbidityforms/HivCounselling.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGroupBox>
#include <QSet>

#include <initializer_list>
#include <iterator>

namespace posv {

using K = LayoutKind;

const char* const kSiNo = "Si=SI|No=NO";

#define ANSWER(name, caption) {K::Choice, name, caption, kSiNo, 3, 0, nullptr, 2}

const LayoutRow kAsesoria[] = {
    {K::Page, "tsAsesoria", "4. Asesoria Pos Prueba"},
    {K::Group, "gbAntes", "Asesoria antes de iniciar la asesoría post prueba"},
    ANSWER("RevisaHcPrePrueba", "Revisa la historia clínica de la asesoría pre prueba :"),
    ANSWER("RevisaPlanAccion", "Revisa el plan de acción acordado :"),
    ANSWER("CuentaApoyoProf", "Cuenta con el apoyo de un profesional :"),
    ANSWER("Embarazada", "La persona consultante está en embarazo :"),
    {K::Group, "gbEntrega", "Entrega de resultados"},
    ANSWER("BienvenidaPersCons", "Da la bienvenida a la persona consultante :"),
    ANSWER("HarecibidoAse", "Ha recibido asesoría pre prueba :"),
    ANSWER("MotivoVisita", "Aclara el motivo de la visita :"),
    {K::List, "ResultadoVih", "Resultado de la Prueba de VIH * :",
     "Negativo prueba presuntiva(Elisa o prueba rápida)=1|Positivo prueba presuntiva(Elisa o prueba rápida) =2|"
     "Negativo prueba confirmatoria(Western blot o carga viral)=3|"
     "Indeterminado prueba confirmatoria(Western blot o carga viral)=4|"
     "Positivo prueba confirmatoria(Western blot o carga viral) =5",
     3},
    {K::Group, "gbEmbarazo", "Información importante en caso de un resultado positivo en una mujer embarazada"},
    {K::Choice, "MadreGestVirus", "Explica la transmisión del virus de la madre al hijo :", kSiNo, 3, 0, nullptr, 2, true},
    {K::Choice, "DirigeAtencionIntegral", "La dirige a la atención integral :", kSiNo, 3, 0, nullptr, 2, true},
    {K::Choice, "ExplicaEmbTratam", "Explica el tratamiento durante el embarazo :", kSiNo, 3, 0, nullptr, 2, true},
    {K::Choice, "EmbDiagPareja", "Orienta el diagnóstico de la pareja :", kSiNo, 3, 0, nullptr, 2, true},
    {K::Choice, "EmbUsoCondon", "Orienta el uso del condón :", kSiNo, 3, 0, nullptr, 2, true},
    {K::Choice, "EmbAsistirControl", "Orienta la asistencia a los controles :", kSiNo, 3, 0, nullptr, 2, true},

    {K::Page, "tsElisaNeg", "5. Resultado Elisa (Negativo)"},
    {K::Group, "gbElisaNeg", nullptr},
    ANSWER("ElisaNegRepasoResult", "Repasa el significado del resultado :"),
    ANSWER("ElisaNegLeeResult", "Lee el resultado con la persona :"),
    ANSWER("ElisaNegResNoReactivo", "Informa el resultado no reactivo :"),
    ANSWER("ElisaNegSignifNoReactivo", "Explica el significado de un resultado no reactivo :"),
    ANSWER("ElisaPosExprSentim", "Permite expresar sentimientos :"),
    ANSWER("CargaVNegEntregaCondon", "Entrega condones :"),
    ANSWER("ElisaNegRepetirPrueba", "Orienta repetir la prueba (periodo de ventana) :"),
    ANSWER("ElisaNegFechaTomaP", "Acuerda la fecha de la nueva toma :"),
    ANSWER("ClaroPlanAcc", "Aclara el plan de acción :"),

    {K::Page, "tsElisaPos", "5. Resultado Elisa (Positivo)"},
    {K::Group, "gbElisaPos", nullptr},
    ANSWER("ElisaPosRepasoResult", "Repasa el significado del resultado :"),
    ANSWER("ElisaPosleeResult", "Lee el resultado con la persona :"),
    ANSWER("ElisaPosComprReactivo", "Comprueba que entiende un resultado reactivo :"),
    ANSWER("ElisaPosSignifReactivo", "Explica el significado de un resultado reactivo :"),
    ANSWER("ElisaPosExpreSent", "Permite expresar sentimientos :"),
    ANSWER("ElisaPosEntregaCondon", "Entrega condones :"),
    ANSWER("ElisaPosProcDiagn", "Explica el procedimiento de la prueba confirmatoria :"),

    {K::Page, "tsCargaVNeg", "5. Western blot o carga viral (Negativo)"},
    {K::Group, "gbCargaVNeg", nullptr},
    ANSWER("CargaVNegRepasoResult", "Repasa el significado del resultado :"),
    ANSWER("CargaVNegOrientaresult", "Orienta sobre el resultado :"),
    ANSWER("CargaVNegResNegativo", "Informa el resultado negativo :"),
    ANSWER("CargaVNegSigNegativo", "Explica el significado de un resultado negativo :"),
    ANSWER("CargaVNegCondones", "Entrega condones :"),
    ANSWER("CargaVNegExprSentim", "Permite expresar sentimientos :"),
    ANSWER("CargaVNegProcDiagn", "Explica el proceso diagnóstico seguido :"),
    ANSWER("CargaVNegPreventIts", "Orienta la prevención de infecciones de transmisión sexual :"),

    {K::Page, "tsCargaVInd", "5. Western blot o carga viral (Indeterminado)"},
    {K::Group, "gbCargaVInd", nullptr},
    ANSWER("CargaVIndRepasoResult", "Repasa el significado del resultado :"),
    ANSWER("CargaVIndOrientaresult", "Orienta sobre el resultado :"),
    ANSWER("CargaVIndResIndt", "Informa el resultado indeterminado :"),
    ANSWER("CargaVIndSigIndt", "Explica el significado de un resultado indeterminado :"),
    ANSWER("CargaVIndComprPlan", "Comprueba que entiende el plan a seguir :"),
    ANSWER("CargaVIndExprSentim", "Permite expresar sentimientos :"),
    ANSWER("CargaVIndCondones", "Entrega condones :"),

    {K::Page, "tsCargaVPos", "5. Western blot o carga viral (Positivo)"},
    {K::Group, "gbCargaVPos", nullptr},
    ANSWER("CargaVPosRepasoResult", "Repasa el significado del resultado :"),
    ANSWER("CargaVPosOrientaresult", "Orienta sobre el resultado :"),
    ANSWER("CargaVPosResIndt", "Informa el resultado positivo :"),
    ANSWER("CargaVPosSigIndt", "Explica el significado de un resultado positivo :"),
    ANSWER("CargaVPosInicioAtenIntg", "Orienta el inicio de la atención integral :"),
    ANSWER("CargaVPosExprSentim", "Permite expresar sentimientos :"),
    ANSWER("CargaVPosPlanAcc", "Acuerda el plan de acción :"),
    ANSWER("CargaVPosCondones", "Entrega condones :"),
    ANSWER("CargaVPosRedApoyo", "Identifica la red de apoyo :"),
    ANSWER("CargaVPosCrisis", "Maneja la crisis :"),
};

#undef ANSWER

// The page of each result, its group of answers and what is said when one is missing.
struct ResultPage {
    const char* value;
    const char* page;
    const char* group;
    const char* message;
};
const ResultPage kResultados[] = {
    {"1", "tsElisaNeg", "gbElisaNeg",
     "Existen campos sin evaluar en la opción asesoría post test en casos de resultado no reactivo de una prueba "
     "presuntiva(elisa o prueba rápida)"},
    {"2", "tsElisaPos", "gbElisaPos",
     "Existen campos sin evaluar en la opción Asesoría post test en casos de resultado reactivo de una prueba presuntiva "
     "(elisa o prueba rápida)"},
    {"3", "tsCargaVNeg", "gbCargaVNeg",
     "Existen campos sin evaluar en la opción Asesoría post test en caso de resultado negativo de una prueba confirmatoria "
     "(western blot o carga viral)"},
    {"4", "tsCargaVInd", "gbCargaVInd",
     "Asesoría post test en caso de resultado indeterminado de una prueba confirmatoria (western blot o carga viral)"},
    {"5", "tsCargaVPos", "gbCargaVPos",
     "Existen campos sin evaluar en la opción Asesoría post test en caso de resultado positivo de una prueba confirmatoria "
     "(western blot o carga viral)"},
};

const char* const kEmbarazo[] = {"MadreGestVirus", "DirigeAtencionIntegral", "ExplicaEmbTratam",
                                 "EmbDiagPareja",  "EmbUsoCondon",           "EmbAsistirControl"};

const std::vector<LayoutRow>& posvLayout()
{
    static const std::vector<LayoutRow> kDiagnostico = HivCounsellingForm::diagnosisRows("6. Diagnóstico ");
    static const std::vector<LayoutRow> kRows = joinRows({HivCounsellingForm::sharedRows(), kAsesoria, kDiagnostico});
    return kRows;
}

const CareEventSpec kSpec{
    .className = QStringLiteral("TfrmMorbidityFormsPosV"),
    .caption = QStringLiteral("Asesoría Pos-Prueba VIH"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("MORBIDITYFORMS.BPL"),
    .defaultFormId = 85,
    .openMethod = QStringLiteral("getParamsFormAsesPosVIH"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careRows(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataPosVIH"),
    .loadMerges = {{QStringLiteral("Habitos"), QStringLiteral("tbHabito"), QStringLiteral("Codigo")}},
    .saveMethod = QStringLiteral("guardarNovedadPosVIH"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Habitos"), QStringLiteral("tbHabito"))}),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printParams = {},
    .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONPSVIH"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Habitos"), QStringLiteral("tbHabito")}}),
    .lockNoun = QStringLiteral("Asesoria Pos-Prueba VIH"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .editRule = CareEditRule::OpenAdmission,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = careClinicalRights(),
    .checks = HivCounsellingForm::sharedChecks(),
    .diagnoses = careDiagnoses(),
    .historyBar = true,
    .attentionTime = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

class TfrmMorbidityFormsPosV : public HivCounsellingForm {
public:
    explicit TfrmMorbidityFormsPosV(QObject* AOwner) : HivCounsellingForm(kSpec, posvLayout(), AOwner)
    {
        FormControls::onChange(ctl("ResultadoVih"), this, [this] { ResultadoVihPropertiesChange(); });
        FormControls::onChange(ctl("Embarazada"), this, [this] { EmbarazadaClick(); });
        ResultadoVihPropertiesChange();
    }

    void CargarDatosForm() override
    {
        HivCounsellingForm::CargarDatosForm();
        // The record's result shows its page; its pregnancy answer opens its six.
        ResultadoVihPropertiesChange();
        EmbarazadaClick();
    }

    // Exactly the page of the result chosen is shown; none without a result.
    void ResultadoVihPropertiesChange()
    {
        const QString resultado = value("ResultadoVih");
        for (const ResultPage& r : kResultados)
            qobject_cast<TabSheet*>(ctl(r.page))->setTabVisible(resultado == QLatin1String(r.value));
    }

    void EmbarazadaClick()
    {
        const bool embarazada = value("Embarazada") == QLatin1String("SI");
        for (const char* name : kEmbarazo)
            ctl(name)->setEnabled(embarazada && FOperation != rcCon);
    }

protected:
    // Only the page of the result chosen keeps its answers in the record. The answers of
    // the other pages are emptied in what is sent, not on screen: a refused or failed save
    // leaves every answer typed where it was, should the result be chosen again.
    void beforeSave() override
    {
        HivCounsellingForm::beforeSave();
        const QString resultado = value("ResultadoVih");
        QSet<QString> vacias;
        for (const ResultPage& r : kResultados)
            if (resultado != QLatin1String(r.value))
                for (TCheckGroup* w : ctl(r.group)->findChildren<TCheckGroup*>())
                    vacias.insert(w->objectName().toLower());
        TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
        if (!datos->Active() || !datos->FindField(QStringLiteral("NombreVar")))
            return;
        for (datos->First(); !datos->Eof(); datos->Next())
            if (vacias.contains(datos->FieldByName(QStringLiteral("NombreVar"))->AsString().toLower())) {
                datos->Edit();
                datos->FieldByName(QStringLiteral("ValorStr"))->SetAsString(QString());
                datos->FieldByName(QStringLiteral("ValorNum"))->SetValue(0.0);
                datos->Post();
            }
        datos->First();
    }

    void memberChecks() override
    {
        requireAll({"RevisaHcPrePrueba", "RevisaPlanAccion", "CuentaApoyoProf", "Embarazada"}, "RevisaHcPrePrueba",
                   "Existen campos sin evaluar en la opción Asesoria antes de iniciar la asesoría post prueba");
        requireAll({"BienvenidaPersCons", "HarecibidoAse", "MotivoVisita"}, "RevisaHcPrePrueba",
                   "Existen campos sin evaluar en la opción Entrega de resultados");
        const QString resultado = value("ResultadoVih");
        if (resultado.isEmpty())
            RaiseException(ctl("ResultadoVih"), QStringLiteral("No se ha especificado el resultado de la prueba de VIH"));
        if (value("Embarazada") == QLatin1String("SI"))
            for (const char* name : kEmbarazo)
                if (value(name).isEmpty())
                    RaiseException(ctl("RevisaHcPrePrueba"),
                                   QStringLiteral("Existen campos sin evaluar en la opción Información importante en caso de un "
                                                  "resultado positivo en una mujer embarazada"));
        for (const ResultPage& r : kResultados) {
            if (resultado != QLatin1String(r.value))
                continue;
            const QList<QWidget*> answers = answersOf(r.group);
            for (QWidget* w : answers)
                if (FormControls::valueText(w).isEmpty())
                    RaiseException(answers.first(), QString::fromUtf8(r.message));
        }
    }

private:
    void requireAll(std::initializer_list<const char*> ANames, const char* AFocus, const char* AMessage)
    {
        for (const char* name : ANames)
            if (value(name).isEmpty())
                RaiseException(ctl(AFocus), QString::fromUtf8(AMessage));
    }

    // The answers of a result page, in the order laid out.
    QList<QWidget*> answersOf(const char* AGroup) const
    {
        QList<QWidget*> out;
        for (TCheckGroup* w : ctl(AGroup)->findChildren<TCheckGroup*>())
            out.append(w);
        return out;
    }
};

} // namespace posv

TfrmBase* newTfrmMorbidityFormsPosV(QObject* AOwner)
{
    return new posv::TfrmMorbidityFormsPosV(AOwner);
}
