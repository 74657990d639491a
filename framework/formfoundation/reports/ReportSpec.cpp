#include "framework/formfoundation/reports/ReportSpec.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"

template class SpecList<ReportField>;
template class SpecList<PrintDataSet>;

ReportItems::~ReportItems() = default;
ReportField::~ReportField() = default;
ReportDates::~ReportDates() = default;
ReportQuery::~ReportQuery() = default;
ReportPrint::~ReportPrint() = default;
ReportResult::~ReportResult() = default;
ReportSpec::~ReportSpec() = default;

SpecProblems validateSpec(const ReportSpec& ASpec)
{
    SpecProblems problems;
    if (ASpec.formClass.trimmed().isEmpty())
        problems << QStringLiteral("el informe no tiene nombre de clase.");
    if (ASpec.module.trimmed().isEmpty() && ASpec.library.trimmed().isEmpty())
        problems << QStringLiteral("el informe no dice su módulo ni su librería.");
    if (ASpec.query.method.trimmed().isEmpty() && !ASpec.load && !ASpec.queryMethod)
        problems << QStringLiteral("el informe no tiene método de consulta.");
    if (ASpec.program != ReportProgram::Library && ASpec.module.trimmed().isEmpty())
        problems << QStringLiteral("el programa del informe cambia con la versión y el informe no dice su módulo.");
    if (ASpec.program == ReportProgram::Suffix && ASpec.programSuffix.trimmed().isEmpty())
        problems << QStringLiteral("el programa del informe va por sufijo y no lo tiene.");
    if (ASpec.runRule)
        if (const QString p = ruleProblem(*ASpec.runRule); !p.isEmpty())
            problems << p;
    checkParams(problems, ASpec.query.params, {ParamSource::DataSet, ParamSource::Constant, ParamSource::Control}, {},
                ASpec.query.method);

    // Every editor is named once, the range's dates included, and each names what it needs.
    QStringList seen;
    if (ASpec.dates.shown) {
        seen << QStringLiteral("edFechaIni");
        if (!ASpec.dates.single)
            seen << QStringLiteral("edFechaFin");
    }
    for (const ReportField& f : ASpec.fields) {
        checkUniqueName(problems, seen, f.objectName, QStringLiteral("editor"));
        if (f.kind == ReportFieldKind::Lookup && f.check && f.check->tagField.isEmpty() && f.fixedTag <= 0)
            problems << QStringLiteral("la búsqueda %1 no dice de qué campo toma su identificador.").arg(f.objectName);
        if (!f.rangeFrom.isEmpty() && !seen.contains(f.rangeFrom, Qt::CaseInsensitive))
            problems << QStringLiteral("el rango de %1 empieza en %2, que no está antes.").arg(f.objectName, f.rangeFrom);
        if (f.kind == ReportFieldKind::CheckList && f.listValue == ListValue::Tags && !f.source.dataset.isEmpty() &&
            f.source.tagField.isEmpty())
            problems << QStringLiteral("la lista %1 envía identificadores y sus elementos no los tienen.").arg(f.objectName);
    }
    if (ASpec.print.code.isEmpty() && !ASpec.printCode && ASpec.result.formClass.isEmpty())
        problems << QStringLiteral("el informe no imprime ni muestra sus datos.");
    if (ASpec.dates.shown && !ASpec.dates.after.isEmpty() && !seen.contains(ASpec.dates.after, Qt::CaseInsensitive))
        problems << QStringLiteral("las fechas van tras %1, que no es uno de sus editores.").arg(ASpec.dates.after);
    if ((ASpec.dates.maxMonths > 0 || ASpec.dates.maxDays > 0) && ASpec.dates.maxMessage.isEmpty())
        problems << QStringLiteral("el informe limita el rango de fechas y no dice con qué texto.");
    if (!ASpec.focus.isEmpty() && !seen.contains(ASpec.focus, Qt::CaseInsensitive))
        problems << QStringLiteral("el informe enfoca %1, que no es uno de sus editores.").arg(ASpec.focus);
    if (ASpec.mainButton == MainButton::Data && ASpec.result.formClass.isEmpty())
        problems << QStringLiteral("el botón muestra los datos y el informe no tiene vista de datos.");
    if (ASpec.mainButton != MainButton::Data && ASpec.print.code.isEmpty() && !ASpec.printCode)
        problems << QStringLiteral("el botón imprime y el informe no tiene diseño.");
    return problems;
}

namespace {

// A table-built form registered under its table's class. An unsound table still
// registers: opening it says what is wrong, the rest of the module works.
template <class Form, class Spec>
void registerTable(const Spec& ASpec, const void* ARegistrar)
{
    reportSpecProblems(ASpec.formClass, validateSpec(ASpec));
    const Spec spec = ASpec;
    FormRegistry::registerClass(
        ASpec.formClass, [spec](QObject* owner) -> TfrmBase* { return new Form(spec, owner); },
        FormRegistry::originOf(ARegistrar));
}

} // namespace

ReportLauncherRegistrar::ReportLauncherRegistrar(const ReportSpec& ASpec)
{
    registerTable<ReportLauncherForm>(ASpec, this);
}

ReportGridRegistrar::ReportGridRegistrar(const ReportGridSpec& ASpec)
{
    registerTable<ReportResultGridForm>(ASpec, this);
}
