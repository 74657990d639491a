#pragma once
// What the dental consultation and the dental control visit share: the anamnesis, the
// personal history, the stomatological exam, the preventive questions, the O'Leary index
// and the diagnosis (their layout rows, the findings checks and the required reason and
// diagnosis), a new record's programme presets, the history of the programme, the plaque
// chart's clicks and both charts' pictures in the print.
#include "health/formengine/CareEventForm.h"
#include "health/formengine/RecordLayout.h"

#include <span>

class ChartPanel;
class QLabel;
class QPoint;
class TdmDentalForms;

namespace Odontogram {
struct Oleary;
}

// The layout rows both records hold, in the order they stand.
namespace DentalRows {
// " Anamnesis " (tsBasicos): reason, cause, finality, companion, the twenty antecedents and their memos.
std::span<const LayoutRow> anamnesis();
// The memos of " Antecedentes Personales " and the cancer group's heading (the page row is the form's).
std::span<const LayoutRow> personalHistory();
// The pregnancies (after the shared cancer rows) and the page " Examen Estomatológico ".
std::span<const LayoutRow> pregnanciesAndExam();
// The group "Acciones Preventivas" with its six questions and the observations.
std::span<const LayoutRow> preventiveActions();
// The group "Indice O'leary": "% Placa", "Presentes :", "Teñidos :".
std::span<const LayoutRow> olearyIndex();
// The page "Diagnóstico".
std::span<const LayoutRow> diagnosis();
} // namespace DentalRows

// What the dental records' tables differ in; dentalRecordSpec gives the rest (the
// admission, the record, the company, the cause and finality lists and the server's
// time at opening, the name/value rows load and save, the print call, the rights of
// "PATIENTADMISSION.BPL", the diagnoses and the view's toolbar).
struct DentalSpecParts {
    QString className;
    int defaultFormId = 0;
    QString openMethod;
    QList<CareResult> chartResults;   // read between "Novedad" and "Empresa"
    QString saveMethod;
    QList<CareParam> chartParams;     // sent after "DatosForm"
    QString reportCode;
    QString reportLines;              // the dataset the report knows as "Tratamiento"
};
CareEventSpec dentalRecordSpec(const DentalSpecParts& AParts);

class DentalRecordForm : public CareEventForm {
    Q_OBJECT
public:
    DentalRecordForm(const CareEventSpec& ASpec, QObject* AOwner);
    ~DentalRecordForm() override;

    // The programme's codes and diagnosis, the patient's previous values of this form
    // ("HistoriaData"), then "15" and "10" where the programme row gives no external cause
    // or finality (whatever the previous values said).
    void CrearRegistroNuevo() override;

    // Plaque toggled on the surfaces clicked on a tooth of the O'Leary chart, then the index.
    void OlearyClick(int ADiente, const QPoint& APunto);
    virtual void GenerarCOPSOleary() = 0;

    ChartPanel* gpOdontograma = nullptr;
    ChartPanel* gpOleary = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void beforeReportOutput(report::Report& AReport) override;

    TdmDentalForms* dm() const;
    // The chart row of a tooth made current; false when it has none.
    bool locateDiente(int ADiente);
    // The chart row of a tooth made current, appended with only its number when it has none.
    void ensureDiente(int ADiente);
    // "Histórico de Consultas": the programme's history of the patient.
    void bindHistoria();
    // The O'Leary index into its three editors.
    void showOleary(const Odontogram::Oleary& AIndex);
    // The findings checks: the antecedents (their "Valorado" mark when given), the six
    // exam groups, and with APreventiva the preventive history's mark.
    void ValidarEstomatologico(QLabel* AAntecedentes, QLabel* APreventiva);
    // The reason, the main diagnosis and its type.
    void ValidarDiagnostico();

private:
    void ValidarChecks(const char* AContainer, const char* AOtro, QWidget* ANinguno, const char* APage,
                       const char* AMemo, const char* AOtroMemo, const QString& ANada, const QString& AMensaje);
};

// Text of a UTF-8 literal of the tables.
inline QString dentalStr(const char* s)
{
    return QString::fromUtf8(s);
}
