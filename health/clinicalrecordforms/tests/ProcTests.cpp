// The procedure record and its attention dialog: the opening call and the header, the
// variables on the grid and the procedure row, the dialog's new attention (the server's
// time, the user) and its refusals, attentions kept until "Aceptar" and only the new or
// changed ones sent, the view storing each attention at once, the edit rules and the
// print.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace crf {
namespace {

const QString kProc = QStringLiteral("TfrmClinicalRecordFormsProc");
const QString kAten = QStringLiteral("TfrmClinicalRecordFormsAten");

const QStringList kAtencionColumns = {"ItemId:I",    "HoraAtn:D",     "FechaAtn:D",   "FechaAnt:D", "Resultado:M",
                                      "ValorNum1:F", "ValorNum2:F",   "NombreUsr:S80", "ModificaId:I"};

QVariantMap atencion(int id, const QString& resultado, int autor, const QDateTime& hora)
{
    return {{"ItemId", id},      {"HoraAtn", hora},    {"FechaAtn", QDateTime(hora.date(), QTime(0, 0))},
            {"Resultado", resultado}, {"ValorNum1", 0}, {"ValorNum2", 0},
            {"NombreUsr", "FT LAURA GOMEZ"}, {"ModificaId", autor}};
}

QList<QVariantMap> cinco()
{
    QList<QVariantMap> rows;
    for (int i = 1; i <= 5; ++i)
        rows << atencion(i, QStringLiteral("Sesión %1").arg(i), 15, dateTime(2024, 2, 20 + i, 8, 0));
    return rows;
}

QByteArray procParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QList<QVariantMap>& atenciones,
                      const QStringList& variables)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("CamposForm", {"NombreVar:S40", "Obligatorio:S1", "msjError:S120"},
            {{"DiagnosticoPpal", "S", "Falta el diagnóstico del procedimiento"}, {"NoExiste", "S", "no aplica"}});
    r.member("Detalle", rowsJson(kAtencionColumns, atenciones));
    QList<QVariantList> vars;
    for (const QString& v : variables)
        vars << QVariantList{v, QStringLiteral("mmHg")};
    r.table("Variables", {"Titulo:S60", "Unidad:S20"}, vars);
    r.member("Adjuntos", rowsJson(kArchivoColumns, {}));
    r.table("Procedimiento", {"CodigoProd:S20", "NombreProd:S120", "Descripcion:M", "Cantidad:F"},
            {{"931000", "TERAPIA FISICA INTEGRAL", "10 SESIONES", 10}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 20)}});
}

QByteArray itemParams(int responsable)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}));
    r.member("Novedad", rowsJson(kNovedadColumns, {registro(300, responsable, dateTime(2024, 3, 1, 8, 0))}));
    r = empresa(r, 0);
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 30)}});
}

class Procedimiento : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,PRC=S,DSG=S"));
        dm->svrParams().setValue(QStringLiteral("NombreUsr"), QStringLiteral("FT MARIA RUIZ"));
        reply("THospital.getParamsProcNovedad", procParams(ingreso(), {registro(300, 15, dateTime(2024, 3, 1, 8, 0))},
                                                           cinco(), {"Presión inicial", "Presión final", "Otra"}));
        reply("THospital.getParamsProcItemNovedad", itemParams(15));
        reply("THospital.getNovedadDataForm", datosForm({{"diagnosticoppal", "M545"}}));
        reply("THospital.guardarNovedadProc", novedadGuardada(300));
    }
    static TClientDataSet* rows(QObject* f) { return dataset(f, "tbDetalle"); }
    // A new attention through the dialog: its description and first value.
    void addAttention(TfrmBase* proc, const QString& descripcion, double valor, QString* refused = nullptr)
    {
        onModal(kAten, [=, this](TfrmBase& dlg) {
            at<Memo>(&dlg, "dbDescripcion")->setText(descripcion);
            at<CalcEdit>(&dlg, "dbValor1")->setValue(valor);
            const QString message = accept(&dlg);
            if (refused)
                *refused = message;
            if (!message.isEmpty())
                dlg.Close(mrCancel);
        });
        ASSERT_TRUE(run(proc, QStringLiteral("acNuevaAtencion")));
        fd::processEvents();
    }
};

TEST_F(Procedimiento, TheRecordOpensWithItsProcedureAndItsVariables)
{
    TfrmBase* proc = open(kProc, {"IngresoId=1520", "NovedadId=300", "Operacion=1", "NovedadIn=44", "ItemId=2"});
    EXPECT_EQ(lastParams("THospital.getParamsProcNovedad"),
              (QStringList{"IngresoId=1520", "NovedadId=300", "NovedadIn=44", "ItemId=2", "FormId=5"}));
    EXPECT_EQ(proc->Caption(), QStringLiteral("Procedimiento"));
    EXPECT_EQ(at<Label>(proc, "lbNombreProc")->text(), QStringLiteral("931000 - TERAPIA FISICA INTEGRAL"));
    EXPECT_EQ(at<Label>(proc, "lbCantidad")->text(), QStringLiteral("10"));
    EXPECT_EQ(at<Label>(proc, "lbEjecutado")->text(), QStringLiteral("5"));
    GridView* grid = at<GridView>(proc, "tvDatos");
    EXPECT_TRUE(grid->columnByName(QStringLiteral("colValorNum1"))->Visible());
    EXPECT_EQ(grid->columnByName(QStringLiteral("colValorNum1"))->Caption(), QStringLiteral("Presión inicial"));
    EXPECT_EQ(grid->columnByName(QStringLiteral("colValorNum2"))->Caption(), QStringLiteral("Presión final"));
    EXPECT_EQ(text(dataset(proc, "tbRegistro"), "NomNum1"), QStringLiteral("Presión inicial"));
    EXPECT_EQ(text(dataset(proc, "tbRegistro"), "NomNum2"), QStringLiteral("Presión final"));
    EXPECT_EQ(at<LookupComboBox>(proc, "DiagnosticoPpal")->text(), QStringLiteral("M545"));
    EXPECT_TRUE(enabled(proc, "acNuevaAtencion"));
    proc->Close(mrCancel);
    fd::processEvents();

    // Without variables neither value shows; without "PRC" no new attention.
    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);
    reply("THospital.getParamsProcNovedad", procParams(ingreso(), {}, {}, {}));
    proc = open(kProc, {"IngresoId=1520", "NovedadId=0", "Operacion=0"});
    grid = at<GridView>(proc, "tvDatos");
    EXPECT_FALSE(grid->columnByName(QStringLiteral("colValorNum1"))->Visible());
    EXPECT_FALSE(grid->columnByName(QStringLiteral("colValorNum2"))->Visible());
    EXPECT_EQ(at<Label>(proc, "lbEjecutado")->text(), QStringLiteral("0"));
    EXPECT_FALSE(enabled(proc, "acNuevaAtencion"));
    EXPECT_TRUE(calls("THospital.getNovedadDataForm").size() == 1);
}

TEST_F(Procedimiento, TheDialogStartsAtTheServersTimeAndRefusesAnEmptyDescription)
{
    TfrmBase* proc = open(kProc, {"IngresoId=1520", "NovedadId=300", "Operacion=1"});
    bool checked = false;
    onModal(kAten, [&](TfrmBase& dlg) {
        checked = true;
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Atención Procedimiento"));
        EXPECT_EQ(at<DateEdit>(&dlg, "dbFechaAtn")->Date(), dateTime(2024, 3, 1));
        EXPECT_EQ(at<TimeEdit>(&dlg, "dbFechaAtnHora")->Time(), QTime(9, 30));
        EXPECT_EQ(at<Label>(&dlg, "lbValor1")->text(), QStringLiteral("Presión inicial :"));
        EXPECT_EQ(at<Label>(&dlg, "lbUnidad2")->text(), QStringLiteral("mmHg"));
        EXPECT_TRUE(at<QWidget>(&dlg, "gbValor2")->isVisibleTo(&dlg));
        EXPECT_EQ(accept(&dlg), QStringLiteral("No se ha especificado la descripción de la Atención realizada"));
        dlg.Close(mrCancel);
    });
    ASSERT_TRUE(run(proc, QStringLiteral("acNuevaAtencion")));
    fd::processEvents();
    EXPECT_TRUE(checked);
    EXPECT_EQ(rows(proc)->RecordCount(), 5);
    const QStringList opened = request(kAten)->params;
    EXPECT_EQ(request(kAten)->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(opened.mid(0, 3), (QStringList{"Operacion=0", "IngresoId=1520", "NovedadId=300"}));
    EXPECT_EQ(lastParams("THospital.getParamsProcItemNovedad"), (QStringList{"IngresoId=1520", "NovedadId=300"}));

    // Another professional's attention: not opened for change, and refused by the dialog
    // itself to a user without "ACT".
    reply("THospital.getParamsProcItemNovedad", itemParams(40));
    rows(proc)->First();
    onModal(kAten, [&](TfrmBase&) { ADD_FAILURE() << "opened"; });
    ASSERT_TRUE(run(proc, QStringLiteral("acEditarAtencion")));
    fd::processEvents();
    EXPECT_EQ(messages.texts().value(messages.texts().size() - 1),
              QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
    reply("THospital.getParamsProcNovedad",
          procParams(ingreso(), {registro(300, 15, dateTime(2024, 3, 1, 8, 0))},
                     {atencion(1, QStringLiteral("Ajena"), 40, dateTime(2024, 2, 26, 8, 0))}, {}));
    TfrmBase* ajena = open(kProc, {"IngresoId=1520", "NovedadId=300", "Operacion=1"});
    EXPECT_FALSE(enabled(ajena, "acEditarAtencion"));
    EXPECT_TRUE(enabled(ajena, "acNuevaAtencion"));
}

TEST_F(Procedimiento, NewAttentionsWaitForTheSaveAndOnlyTheyAreSent)
{
    TfrmBase* proc = open(kProc, {"IngresoId=1520", "NovedadId=300", "Operacion=1", "NovedadIn=44", "ItemId=2"});
    addAttention(proc, QStringLiteral("Movilización pasiva"), 120);
    addAttention(proc, QStringLiteral("Ejercicios activos"), 118);
    EXPECT_TRUE(calls("THospital.guardarNovedadItemProc").isEmpty());
    ASSERT_EQ(rows(proc)->RecordCount(), 7);
    // Dated by the server's time, recorded by the user.
    rows(proc)->Last();
    EXPECT_EQ(text(rows(proc), "NombreUsr"), QStringLiteral("FT MARIA RUIZ"));
    EXPECT_EQ(rows(proc)->FieldByName(QStringLiteral("HoraAtn"))->AsDateTime(), dateTime(2024, 3, 1, 9, 30));

    // A server refusal keeps every row, unfiltered, and the form open.
    server.on(QStringLiteral("THospital.guardarNovedadProc"), StandInReply::exception(QStringLiteral("La orden ya fue cerrada")));
    EXPECT_NE(accept(proc), QString());
    EXPECT_EQ(rows(proc)->RecordCount(), 7);
    EXPECT_FALSE(rows(proc)->Filtered());
    reply("THospital.guardarNovedadProc", novedadGuardada(300));
    EXPECT_EQ(accept(proc), QString());
    const StandInRequest r = calls("THospital.guardarNovedadProc").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "ArchivoId",
                                           "FechaIni", "DatosForm", "Detalle"}));
    EXPECT_EQ(r.paramLines().mid(0, 7), (QStringList{"IngresoId=1520", "NovedadId=300", "NovedadIn=44", "ItemId=2",
                                                     "Operacion=1", "FormId=5", "ArchivoId=0"}));
    const QList<QVariantMap> sent = formdriver::tableRows(r.param(QStringLiteral("Detalle")));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].value("Resultado").toString(), QStringLiteral("Movilización pasiva"));
    EXPECT_EQ(sent[0].value("ValorNum1").toDouble(), 120);
    EXPECT_EQ(sent[0].value("Modifica").toString(), QStringLiteral("S"));
    EXPECT_EQ(sent[0].value("ModificaId").toInt(), 15);
    EXPECT_EQ(sent[1].value("Resultado").toString(), QStringLiteral("Ejercicios activos"));
    EXPECT_EQ(results(kProc), (QStringList{"Operacion=1", "Novedad"}));
}

TEST_F(Procedimiento, AValueNotMeasuredStaysEmptyInsteadOfBecomingZero)
{
    TfrmBase* proc = open(kProc, {"IngresoId=1520", "NovedadId=300", "Operacion=1"});
    // Only the description: neither variable was measured.
    onModal(kAten, [this](TfrmBase& dlg) {
        EXPECT_EQ(at<CalcEdit>(&dlg, "dbValor1")->text(), QString());
        at<Memo>(&dlg, "dbDescripcion")->setText(QStringLiteral("Valoración inicial"));
        EXPECT_EQ(accept(&dlg), QString());
    });
    ASSERT_TRUE(run(proc, QStringLiteral("acNuevaAtencion")));
    fd::processEvents();
    TClientDataSet* detalle = rows(proc);
    detalle->Last();
    EXPECT_TRUE(detalle->FieldByName(QStringLiteral("ValorNum1"))->IsNull());
    EXPECT_TRUE(detalle->FieldByName(QStringLiteral("ValorNum2"))->IsNull());

    // Reopened for change, it still shows nothing measured and goes back so.
    onModal(kAten, [this](TfrmBase& dlg) {
        EXPECT_EQ(at<CalcEdit>(&dlg, "dbValor2")->text(), QString());
        at<CalcEdit>(&dlg, "dbValor1")->setValue(95);
        EXPECT_EQ(accept(&dlg), QString());
    });
    ASSERT_TRUE(run(proc, QStringLiteral("acEditarAtencion")));
    fd::processEvents();
    EXPECT_EQ(accept(proc), QString());
    const QList<QVariantMap> sent
        = formdriver::tableRows(calls("THospital.guardarNovedadProc").last().param(QStringLiteral("Detalle")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value("ValorNum1").toDouble(), 95);
    EXPECT_TRUE(sent[0].value("ValorNum2").isNull()) << s(sent[0].value("ValorNum2").toString());
}

TEST_F(Procedimiento, TheServersRequiredFieldsStopTheSave)
{
    reply("THospital.getNovedadDataForm", datosForm({}));
    TfrmBase* proc = open(kProc, {"IngresoId=1520", "NovedadId=300", "Operacion=1"});
    EXPECT_EQ(accept(proc), QStringLiteral("Falta el diagnóstico del procedimiento"));
    EXPECT_TRUE(calls("THospital.guardarNovedadProc").isEmpty());
}

TEST_F(Procedimiento, TheViewStoresEachAttentionAtOnceAndPrints)
{
    TfrmBase* view = open(kProc, {"IngresoId=1520", "NovedadId=300", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_TRUE(at<QWidget>(view, "btImprimirAtn")->isVisibleTo(view));
    // Pressed, the button prints; its drop-down holds the preview and the design.
    auto* imprimir = at<QToolButton>(view, "btImprimirAtn");
    EXPECT_EQ(imprimir->defaultAction()->text(), QStringLiteral("Imprimir Atención(es)"));
    QStringList items;
    for (QAction* a : imprimir->menu()->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{"Presentación Preliminar", "Modificar Diseño"}));
    reply("THospital.guardarNovedadItemProc",
          Reply().member("result", rowsJson(kAtencionColumns, {atencion(6, "Marcha asistida (guardada)", 15,
                                                                        dateTime(2024, 3, 1, 9, 30))})));
    addAttention(view, QStringLiteral("Marcha asistida"), 0);
    ASSERT_EQ(calls("THospital.guardarNovedadItemProc").size(), 1);
    EXPECT_EQ(calls("THospital.guardarNovedadItemProc").last().paramNames(),
              (QStringList{"IngresoId", "NovedadId", "Detalle"}));
    EXPECT_EQ(rows(view)->RecordCount(), 6);
    rows(view)->Last();
    EXPECT_EQ(text(rows(view), "Resultado"), QStringLiteral("Marcha asistida (guardada)"));
    EXPECT_EQ(at<Label>(view, "lbEjecutado")->text(), QStringLiteral("5"));   // counted at opening

    // A changed attention comes back onto the row it was opened on.
    reply("THospital.guardarNovedadItemProc",
          Reply().member("result", rowsJson(kAtencionColumns, {atencion(2, "Sesión 2 corregida", 15,
                                                                        dateTime(2024, 2, 22, 8, 0))})));
    rows(view)->SetRecNo(2);
    onModal(kAten, [&](TfrmBase& dlg) {
        EXPECT_EQ(at<Memo>(&dlg, "dbDescripcion")->Text(), QStringLiteral("Sesión 2"));
        at<Memo>(&dlg, "dbDescripcion")->setText(QStringLiteral("Sesión 2 corregida"));
        EXPECT_EQ(accept(&dlg), QString());
    });
    ASSERT_TRUE(run(view, QStringLiteral("acEditarAtencion")));
    fd::processEvents();
    rows(view)->SetRecNo(2);
    EXPECT_EQ(text(rows(view), "Resultado"), QStringLiteral("Sesión 2 corregida"));
    EXPECT_EQ(rows(view)->RecordCount(), 6);

    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALRECORDFORMSP2"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Procedimiento", "Atencion", "Detalle", "Empresa"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Procedimiento, AnAttentionTheServerRefusesKeepsTheDialogOpenWithWhatWasTyped)
{
    TfrmBase* view = open(kProc, {"IngresoId=1520", "NovedadId=300", "Operacion=6"});
    server.on(QStringLiteral("THospital.guardarNovedadItemProc"), StandInReply::exception(QStringLiteral("Sin conexión")));
    bool retried = false;
    onModal(kAten, [&](TfrmBase& dlg) {
        at<Memo>(&dlg, "dbDescripcion")->setText(QStringLiteral("Marcha asistida"));
        QPointer<TfrmBase> alive(&dlg);
        EXPECT_EQ(accept(&dlg), QStringLiteral("Server Error: Sin conexión"));
        fd::processEvents();
        ASSERT_FALSE(alive.isNull());
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(at<Memo>(&dlg, "dbDescripcion")->Text(), QStringLiteral("Marcha asistida"));
        EXPECT_EQ(rows(view)->RecordCount(), 5);
        // Accepted again once the server takes it: stored once, shown once.
        reply("THospital.guardarNovedadItemProc",
              Reply().member("result", rowsJson(kAtencionColumns, {atencion(6, "Marcha asistida", 15,
                                                                            dateTime(2024, 3, 1, 9, 30))})));
        EXPECT_EQ(accept(&dlg), QString());
        retried = true;
    });
    ASSERT_TRUE(run(view, QStringLiteral("acNuevaAtencion")));
    fd::processEvents();
    EXPECT_TRUE(retried);
    EXPECT_EQ(calls("THospital.guardarNovedadItemProc").size(), 2);
    EXPECT_EQ(rows(view)->RecordCount(), 6);
}

} // namespace
} // namespace crf
