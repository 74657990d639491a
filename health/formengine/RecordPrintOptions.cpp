#include "health/formengine/RecordPrintOptions.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace RecordPrintOptions {

namespace {

struct Kind {
    const char* control;
    const char* field;
    const char* caption;
    int row, column;
    QCheckBox* Controls::*box;
};
// The record kinds, each a check box and its flag in the options row.
const Kind kKinds[] = {{"cbConsulta", "Consulta", "Consultas", 0, 0, &Controls::cbConsulta},
                       {"cbNotasEnf", "NotasEnf", "Notas de Enfermeria", 1, 0, &Controls::cbNotasEnf},
                       {"cbPlanManejo", "PlanManejo", "Planes de Manejo", 0, 2, &Controls::cbPlanManejo},
                       {"cbEvolucion", "Evolucion", "Evoluciones", 0, 1, &Controls::cbEvolucion},
                       {"cbNotasHisCli", "NotasHisCli", "Notas de Historia Clínica", 1, 1, &Controls::cbNotasHisCli}};

const char* const kDates[][2] = {{"edFechaIni", "FechaIni"}, {"edFechaFin", "FechaFin"}};

QDateTime today()
{
    return naive::dateTime(Clock::instance().now().date(), QTime(0, 0));
}

// A date kept for the user, today when there is none or it cannot be read.
QDateTime storedDate(const char* AControl)
{
    const QString stored = ReadFromRegister(QString::fromLatin1(AControl), QStringLiteral("Text"));
    QDateTime d;
    if (stored.isEmpty() || !TryStrToDateFmt(stored, QStringLiteral("dd/mm/yyyy"), d))
        return today();
    return naive::dateTime(d.date(), QTime(0, 0));
}

QDateTime dateOf(TClientDataSet& AParams, const char* AField)
{
    TField* f = AParams.FieldByName(QString::fromLatin1(AField));
    return f->IsNull() ? QDateTime() : f->AsDateTime();
}

} // namespace

void addPeriod(QWidget* AParent, QGridLayout& AGrid, int ARow, Controls& c)
{
    c.edFechaIni = new DateEdit(AParent, QStringLiteral("edFechaIni"));
    c.edFechaFin = new DateEdit(AParent, QStringLiteral("edFechaFin"));
    for (auto [caption, edit, col] :
         {std::tuple{"Fecha &Inicial :", c.edFechaIni, 0}, std::tuple{"Fecha &Final :", c.edFechaFin, 2}}) {
        auto* l = new QLabel(QString::fromUtf8(caption), AParent);
        l->setBuddy(edit);
        AGrid.addWidget(l, ARow, col);
        AGrid.addWidget(edit, ARow, col + 1);
    }
}

int addKinds(QWidget* AParent, QGridLayout& AGrid, int ARow, Controls& c)
{
    auto* flags = new QGridLayout;
    // Made in the order they are shown, row by row.
    for (const int i : {0, 3, 2, 1, 4}) {
        const Kind& k = kKinds[i];
        auto* b = new QCheckBox(QString::fromUtf8(k.caption), AParent);
        b->setObjectName(QString::fromLatin1(k.control));
        flags->addWidget(b, k.row, k.column);
        c.*k.box = b;
    }
    AGrid.addLayout(flags, ARow++, 0, 1, 4);
    c.cbFormulario = new CheckComboBox(AParent, QStringLiteral("cbFormulario"));
    c.cbFormulario->setEmptyText(QStringLiteral("Todos las Consultas"));
    AGrid.addWidget(c.cbFormulario, ARow++, 0, 1, 4);
    return ARow;
}

QList<TFieldDef> periodAndKindFields()
{
    QList<TFieldDef> fields{{QStringLiteral("FechaIni"), ftDateTime}, {QStringLiteral("FechaFin"), ftDateTime}};
    for (const Kind& k : kKinds)
        fields.append(TFieldDef(QString::fromLatin1(k.field), ftString, 1));
    return fields;
}

void readStored(TClientDataSet& AParams)
{
    for (const Kind& k : kKinds) {
        const QString kept = ReadFromRegister(QString::fromLatin1(k.control), QStringLiteral("Checked"));
        AParams.FieldByName(QString::fromLatin1(k.field))->SetAsString(kept.isEmpty() ? QStringLiteral("N") : kept);
    }
    for (const auto& [control, field] : kDates)
        AParams.FieldByName(QString::fromLatin1(field))->SetAsDateTime(storedDate(control));
}

void showInControls(TClientDataSet& AParams, const Controls& c)
{
    for (auto [edit, field] : {std::pair{c.edFechaIni, "FechaIni"}, std::pair{c.edFechaFin, "FechaFin"}}) {
        const QDateTime d = dateOf(AParams, field);
        if (d.isValid())
            edit->setDate(d);
        else
            edit->clear();
    }
    for (const Kind& k : kKinds)
        (c.*k.box)->setChecked(AParams.FieldByName(QString::fromLatin1(k.field))->AsString() == QLatin1String("S"));
}

void controlsToParams(const Controls& c, TClientDataSet& AParams)
{
    const auto date = [](DateEdit* e) {
        const QDateTime d = e->Date();
        return d.isValid() ? QVariant(naive::dateTime(d.date(), QTime(0, 0))) : QVariant();
    };
    if (AParams.State() != dsEdit)
        AParams.Edit();
    AParams.FieldByName(QStringLiteral("FechaIni"))->SetValue(date(c.edFechaIni));
    AParams.FieldByName(QStringLiteral("FechaFin"))->SetValue(date(c.edFechaFin));
    for (const Kind& k : kKinds)
        AParams.FieldByName(QString::fromLatin1(k.field))
            ->SetAsString((c.*k.box)->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

void saveKinds(TClientDataSet& AParams)
{
    for (const Kind& k : kKinds)
        SaveToRegister(QString::fromLatin1(k.control), QStringLiteral("Checked"),
                       AParams.FieldByName(QString::fromLatin1(k.field))->AsString());
}

void saveDates(TClientDataSet& AParams)
{
    for (const auto& [control, field] : kDates) {
        const QDateTime d = dateOf(AParams, field);
        SaveToRegister(QString::fromLatin1(control), QStringLiteral("Text"),
                       d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }
}

PrintBuilders::Context context(TTCPClient* AConn, ModuleData& AData, ModuleData& AWork, TdmPrint* APrint,
                               const QList<report::ReportDataSlot*>& ASlots, int AIngresoId, TClientDataSet& AParams)
{
    PrintBuilders::Context ctx;
    ctx.conn = AConn;
    ModuleData* data = &AData;
    ModuleData* work = &AWork;
    ctx.dataset = [data, work](const QString& AName) -> TClientDataSet* {
        if (TClientDataSet* ds = data->dataset(AName))
            return ds;
        return work->dataset(AName);
    };
    ctx.print = APrint;
    ctx.extraSlots = ASlots;
    ctx.ingresoId = AIngresoId;
    ctx.fechaIni = dateOf(AParams, "FechaIni");
    ctx.fechaFin = dateOf(AParams, "FechaFin");
    return ctx;
}

} // namespace RecordPrintOptions
