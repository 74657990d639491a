#include "assets/fixedassetreport/tests/FixedAssetReportFixture.h"

#include "platform/widgets/DataEditor.h"

namespace fartest {

QVariantList activo(const QString& codigo, const QString& nombre, const QString& estado, qint64 compra, qint64 mejoras,
                    qint64 depreciacion, const QString& cuenta)
{
    const qint64 niif = depreciacion - depreciacion / 10;
    return {codigo,      nombre,  "ECO",   "EQUIPO DE COMPUTO", "52100200", "ANA PEREZ", "ADM", "ADMINISTRACION",
            QDateTime(QDate(2024, 5, 2), QTime()), QDateTime(QDate(2026, 5, 2), QTime()), compra, 60, mejoras,
            depreciacion, compra + mejoras - depreciacion, 48, niif, compra + mejoras - niif, estado, "LENOVO", "T14",
            "SN-" + codigo, "PISO 2", cuenta, "5160.25", "1528.99"};
}

void FixedAssetReportTest::SetUp()
{
    clock = std::make_unique<ManualClock>(QDateTime(QDate(2025, 3, 15), QTime(10, 30)));
    scopedClock = std::make_unique<ScopedClock>(*clock);
    ModuleFixture::SetUp();
    sessionUser(7);
    permisos(QStringLiteral("RUN=S,DSG=S"));
    report::ReportUi::setInstance(&ui);

    // Each look-up knows one code; any other has no row.
    struct Known {
        const char* method;
        const char* param;
        const char* code;
        QStringList cols;
        QVariantList row;
    };
    const Known known[] = {
        {"TActivoFijo.getGrupoXCodigo", "CodigoGrp", "ECO", {"GrupoActId:I", "CodigoGrp:S8", "NombreGrp"},
         {3, "ECO", "EQUIPO DE COMPUTO"}},
        {"TConsole.getCarpetaXCod", "CodigoCar", "ADM", {"CarpetaId:I", "CodigoCar:S10", "NombreCar"},
         {8, "ADM", "ADMINISTRACION"}},
        {"TContable.getTerceroXNit", "NumeroNit", "52100200", {"TerceroId:I", "NumeroNit:S20", "NombreTerc"},
         {40, "52100200", "ANA PEREZ"}},
        {"TContable.getProyectoXCodigo", "CodigoProy", "01.01", {"ProyectoId:I", "CodigoProy:S20", "NombreProy"},
         {17, "01.01", "GERENCIA"}},
        {"TActivoFijo.getActivoXCodigo", "CodigoAct", "AF-001", {"ActivoId:I", "CodigoAct:S50", "NombreAct"},
         {11, "AF-001", "PORTATIL GERENCIA"}},
    };
    for (const Known& k : known) {
        reply(QLatin1String(k.method), Reply().table("result", k.cols, {}).json());
        server.on(QLatin1String(k.method), {{QLatin1String(k.param), QLatin1String(k.code)}},
                  StandInReply::object(Reply().table("result", k.cols, {k.row}).json()));
    }

    const QList<QVariantList> lista{activo("AF-002", "SILLA ERGONOMICA", "CE", 800000, 0, 800000),
                                    activo("AF-001", "PORTATIL GERENCIA", "AC", 3500000, 200000, 1200000, "1524.10"),
                                    activo("AF-003", "ESCRITORIO", "AC", 1200000, 50000, 300000)};
    rows(QStringLiteral("getActivosFijosImpr"), kActivoCols, lista);
    rows(QStringLiteral("getActivosFijosxCtaContable"), kActivoCols, lista);
    rows(QStringLiteral("getHistorialActivo"),
         {"CodigoAct:S20", "NombreAct", "TrasladoId:I", "CodigoCarO:S10", "NombreCarO", "CodigoCar:S10", "NombreCar",
          "FechaDoc:D", "NumeroNitRes:S20", "NombreRes"},
         {{"AF-001", "PORTATIL GERENCIA", 5, "ADM", "ADMINISTRACION", "SIS", "SISTEMAS", QDateTime(QDate(2025, 2, 1), QTime()),
           "52100200", "ANA PEREZ"}});
    rows(QStringLiteral("getPolizasImpr"),
         {"PolizaNro:S20", "NumeroNit:S20", "NombreTerc", "FechaIniPol:D", "FechaFinPol:D", "ValorPol:C", "CodigoAct:S20",
          "NombreAct", "ValorAct:C", "Garantia:I"},
         {{"POL-77", "860002400", "SEGUROS ANDINOS", QDateTime(QDate(2024, 3, 1), QTime()),
           QDateTime(QDate(2025, 3, 1), QTime()), 450000, "AF-001", "PORTATIL GERENCIA", 2500000, 12}});
    rows(QStringLiteral("getTrasladosActivosImpr"),
         {"TrasladoId:I", "ActivoId:I", "CodigoAct:S20", "NombreAct", "FechaDoc:D", "Descripcion"},
         {{9, 12, "AF-002", "SILLA ERGONOMICA", QDateTime(QDate(2025, 3, 2), QTime()), "A BODEGA"},
          {4, 11, "AF-001", "PORTATIL GERENCIA", QDateTime(QDate(2025, 3, 5), QTime()), "A SISTEMAS"},
          {2, 11, "AF-001", "PORTATIL GERENCIA", QDateTime(QDate(2025, 3, 1), QTime()), "A GERENCIA"}});
}

void FixedAssetReportTest::TearDown()
{
    report::ReportUi::setInstance(nullptr);
    ModuleFixture::TearDown();
    scopedClock.reset();
    clock.reset();
}

void FixedAssetReportTest::rows(const QString& method, const QStringList& columns, const QList<QVariantList>& data)
{
    reply(QStringLiteral("TActivoFijo.") + method,
          Reply()
              .table("result", columns, data)
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
              .json());
}

QString FixedAssetReportTest::emptyAndLeave(QObject* form, const char* box)
{
    auto* w = fd::find<QWidget>(form, QLatin1String(box));
    DataEditor* ed = DataEditor::of(w);
    fd::focus(w);
    fd::pressKey(w, Qt::Key_End);
    for (qsizetype n = ed->displayValue().toString().size(); n > 0; --n)
        fd::pressKey(w, Qt::Key_Backspace);
    QString error;
    return ed->validateEdit(&error) ? QString() : error;
}

void FixedAssetReportTest::designOnlyOn(const QString& program)
{
    // The session keeps rights a minute: what it knew is forgotten first.
    clock->advanceSecs(121);
    permisos(QStringLiteral("RUN=S,DSG=N"));
    for (const QString& earlier : std::as_const(granted))
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), earlier}},
                  StandInReply::value(QStringLiteral("RUN=S,DSG=N")));
    granted << program;
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), program}},
              StandInReply::value(QStringLiteral("RUN=S,DSG=S")));
}

ReportLauncherForm* FixedAssetReportTest::launcher(const QString& cls, const QStringList& lines)
{
    auto* f = qobject_cast<ReportLauncherForm*>(open(cls, lines));
    EXPECT_TRUE(f) << s(cls) << ": " << s(messages.texts().join('\n'));
    return f;
}

ReportResultGridForm* FixedAssetReportTest::view(const QString& cls) const
{
    const fd::TestShell::Request* r = request(cls);
    return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
}

QStringList FixedAssetReportTest::runAction(ReportLauncherForm* form, const char* actionName)
{
    messages.clear();
    fd::trigger(form, QString::fromLatin1(actionName));
    return messages.texts();
}

QVariant FixedAssetReportTest::sentParam(const QString& classMethod, const QString& field) const
{
    const QList<StandInRequest> sent = calls(classMethod);
    if (sent.isEmpty())
        return QVariant(QStringLiteral("<absent>"));
    const QList<QVariantMap> rows = fd::tableRows(sent.last().param(QStringLiteral("Params")));
    if (rows.size() != 1 || !rows.first().contains(field))
        return QVariant(QStringLiteral("<absent>"));
    return rows.first().value(field);
}

QStringList FixedAssetReportTest::rowsOf(TClientDataSet* rows, const QStringList& fields)
{
    QStringList out;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        QStringList parts;
        for (const QString& f : fields)
            parts << rows->FieldByName(f)->AsString();
        out << parts.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace fartest
