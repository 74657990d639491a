#include "health/formengine/ChronicConsultation.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/ChronicCodes.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/scales/Scales.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/GridView.h"

#include <QFormLayout>
#include <QLabel>

namespace ChronicConsultation {

namespace {

QString tableText(const char* s)
{
    return FormControls::tableText(s);
}

QWidget* named(QWidget* form, const char* name)
{
    return FormControls::control(form, tableText(name));
}

double numberOf(QWidget* form, const char* name)
{
    double v = 0;
    return FormControls::numberValue(named(form, name), v) ? v : 0.0;
}

QString answerOf(QWidget* form, const char* name)
{
    return FormControls::valueText(named(form, name));
}

QString fieldText(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}

} // namespace

void addAnswerTables(ModuleData* dm)
{
    const QList<TFieldDef> answerRows = {{QStringLiteral("Codigo"), ftString, 8},
                                         {QStringLiteral("Nombre"), ftString, 120},
                                         {QStringLiteral("Indicador"), ftString, 2},
                                         {QStringLiteral("Resultado"), ftMemo}};
    const struct {
        const char* name;
        const char* value;
    } tables[] = {{"tbHabito", "NO"}, {"tbFisico", "SI"}, {"tbEduSalud", "SI"}};
    for (const auto& t : tables) {
        dm->addDataSets({{.name = tableText(t.name), .fields = answerRows}});
        dm->requireDataSet(tableText(t.name)).OnNewRecord = [value = tableText(t.value)](TClientDataSet& ds) {
            if (TField* f = ds.FindField(QStringLiteral("Indicador")))
                f->SetAsString(value);
        };
    }
}

GridView* addAnswerGrid(QWidget* form, const char* host, const char* name, TDataSource* source, bool code,
                        const char* caption)
{
    auto* layout = qobject_cast<QFormLayout*>(named(form, host)->layout());
    auto* g = new GridView(layout->parentWidget(), tableText(name));
    g->setDataSource(source);
    g->setMinimumHeight(260);
    g->RowHeight = 31;
    g->BeginUpdate();
    if (code)
        g->addColumn(tableText(name) + QStringLiteral("Codigo"), QStringLiteral("Codigo"), QStringLiteral("Código"), 60);
    g->addColumn(tableText(name) + QStringLiteral("Nombre"), QStringLiteral("Nombre"), tableText(caption), 220);
    for (const char* v : {"SI", "NO"}) {
        GridColumn* c = g->addColumn(tableText(name) + tableText(v), QStringLiteral("Indicador"), tableText(v), 40);
        c->Kind = GridCellKind::Check;
        c->ValueChecked = tableText(v);
        c->ValueUnchecked = tableText(qstrcmp(v, "SI") == 0 ? "NO" : "SI");
        c->Options.Editing = true;
    }
    GridColumn* nota =
        g->addColumn(tableText(name) + QStringLiteral("Resultado"), QStringLiteral("Resultado"), QStringLiteral("Anotación"), 320);
    nota->Kind = GridCellKind::Memo;
    nota->Options.Editing = true;
    g->EndUpdate();
    layout->addRow(g);
    return g;
}

void setPatientData(QWidget* form, TClientDataSet& AHistoria, const char* occupation)
{
    const struct {
        const char* control;
        const char* field;
    } campos[] = {{occupation, "CodigoOcup"},
                  {"NombreOcupacion", "NombreOcup"},
                  {"NivelEducativo", "NivEducacion"},
                  {"PertenenciaEtnica", "GrupoEtnia"}};
    for (const auto& c : campos)
        if (const QString value = fieldText(AHistoria, c.field); !value.isEmpty())
            FormControls::setValue(named(form, c.control), value);
}

std::optional<int> classifyPressure(QWidget* form)
{
    Scales::PressureReadings r;
    r.sentadoS = numberOf(form, "TASentadoS");
    r.acostadoS = numberOf(form, "TAAcostadoS");
    r.paradoS = numberOf(form, "TAParadoS");
    r.sentadoD = numberOf(form, "TASentadoD");
    r.acostadoD = numberOf(form, "TAAcostadoD");
    r.paradoD = numberOf(form, "TAParadoD");
    const Scales::PressureClass c = Scales::pressureClass(r);
    FormControls::setValue(named(form, "TAPromedioS"), double(c.promedioS));
    FormControls::setValue(named(form, "TAPromedioD"), double(c.promedioD));
    QWidget* indicador = named(form, "IndicadorHTA");
    FormControls::setValue(indicador, QVariant());
    if (c.indicadorHTA)
        FormControls::setValue(indicador, QString::number(*c.indicadorHTA));
    return c.indicadorHTA;
}

void applyKidneyStage(QWidget* form)
{
    QWidget* fecha = named(form, "FechaDxERC");
    FormControls::setValue(fecha, QVariant());
    fecha->setEnabled(false);
    bool isStage = false;
    const int stage = answerOf(form, "IndicadorTFG").toInt(&isStage);
    if (!isStage)
        return;
    if (const std::optional<int> erc = Scales::kidneyDiseaseForStage(stage))
        FormControls::setValue(named(form, "cbERC"), QString::number(*erc));
    if (stage == 5)
        fecha->setEnabled(true);
}

void applyKidneyDisease(QWidget* form)
{
    QWidget* fecha = named(form, "FechaDxERC");
    const bool enabled = Scales::kidneyDiagnosisDateEnabled(answerOf(form, "cbERC").toInt());
    if (!enabled)
        FormControls::setValue(fecha, QVariant());
    fecha->setEnabled(enabled);
}

void bindDiagnosisAges(QWidget* form, const bool& loading, std::function<QDateTime()> birth)
{
    const struct {
        const char* date;
        const char* age;
    } edades[] = {{"FechaDxHTA", "EdadDxHTA"}, {"FechaDxDiabetisM", "EdadDxDiabetis"}};
    for (const auto& e : edades)
        FormControls::onChange(named(form, e.date), form, [form, e, &loading, birth] {
            if (loading)
                return;
            const QDateTime dx = FormControls::dateValue(named(form, e.date));
            const QDateTime nacimiento = birth();
            if (dx.isValid() && nacimiento.isValid())
                FormControls::setValue(named(form, e.age), double(dx.date().year() - nacimiento.date().year()));
        });
}

void bindLesionDetail(QWidget* form, const bool& loading)
{
    for (const char* name : {"LesionTejidoBlando", "cbHTAControlado", "cbDMControlado"})
        FormControls::onChange(named(form, name), form, [form, &loading] {
            if (loading)
                return;
            QWidget* lob = named(form, "edDiscapLOB");
            FormControls::setValue(lob, QVariant());
            lob->setEnabled(answerOf(form, "LesionTejidoBlando") == QLatin1String("SI"));
        });
}

void addMarks(QWidget* form)
{
    for (const ChronicCodes::Section& s : ChronicCodes::kSecciones)
        AssessedSections::addMark(named(form, s.group), tableText(s.mark));
}

void showMarks(QWidget* form, bool visible)
{
    for (const ChronicCodes::Section& s : ChronicCodes::kSecciones)
        named(form, s.mark)->setVisible(visible);
}

void checkSections(QWidget* form, std::initializer_list<const char*> groups)
{
    for (const char* group : groups)
        for (const ChronicCodes::Section& s : ChronicCodes::kSecciones)
            if (qstrcmp(s.group, group) == 0
                && !AssessedSections::check(named(form, s.group), qobject_cast<QLabel*>(named(form, s.mark))))
                RaiseException(named(form, s.focus), tableText(s.message));
}

void checkDiet(QWidget* form)
{
    for (const ChronicCodes::Dieta& d : ChronicCodes::kDieta)
        if (QWidget* w = named(form, d.control); FormControls::valueText(w).isEmpty())
            RaiseException(w, QStringLiteral("No se ha especificado si consume ") + tableText(d.food) + tableText(d.meal));
}

void checkDiagnosis(QWidget* form, TClientDataSet* fieldRules)
{
    for (const ChronicCodes::Required& r : ChronicCodes::kDiagnostico)
        VerificarRequerido(named(form, r.control), tableText(r.message));
    for (const ChronicCodes::Required& r : ChronicCodes::kControlados)
        if (QWidget* w = named(form, r.control); w->isEnabled())
            VerificarRequerido(w, tableText(r.message));
    // The fields the server requires of this form, by the names of its data controls.
    static const SaveCheck kCampos[] = {{SaveCheck::FieldRules}};
    SaveChecks(form, kCampos).fieldRules(fieldRules).run();
}

void checkLaboratory(TClientDataSet* rows, const char* nameField, const QDateTime& admission, QWidget* focus)
{
    if (!rows->Active() || !rows->FindField(QStringLiteral("Resultado")) || !rows->FindField(QStringLiteral("FechaLab")))
        return;
    auto refuse = [focus](const QString& message) {
        if (focus)
            RaiseException(focus, message);
        throw AppError(message);
    };
    const int keep = rows->RecNo();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString resultado = fieldText(*rows, "Resultado").trimmed();
        TField* f = rows->FieldByName(QStringLiteral("FechaLab"));
        const QDateTime fecha = f->IsNull() || naive::toSerial(f->AsDateTime()) <= 0 ? QDateTime() : f->AsDateTime();
        const QString examen = fieldText(*rows, nameField);
        if (!resultado.isEmpty() && !fecha.isValid())
            refuse(QStringLiteral("No se ha especificado la fecha del resultado para  ") + examen);
        if (fecha.isValid() && admission.isValid() && fecha > admission)
            refuse(QStringLiteral("La fecha del resultado para  ") + examen + QStringLiteral(" No puede ser mayor a la actual"));
        if (fecha.isValid() && resultado.isEmpty())
            refuse(QStringLiteral("Ha indicado fecha pero no ha especificado el resultado para  ") + examen);
    }
    if (keep > 0)
        rows->SetRecNo(keep);
}

} // namespace ChronicConsultation
