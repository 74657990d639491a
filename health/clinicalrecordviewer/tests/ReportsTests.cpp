// The module's reports and tools against the stand-in: the growth certificate of one
// child, the AIEPI report with its data view and spreadsheet, the laboratory results in
// detail or by insurer, and the merge of two clinical histories.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/clinicalrecordviewer/tests/ViewerFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QFileInfo>
#include <QPointer>

#include <optional>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace viewer;
using naive::dateTime;

QVariant sentParam(const StandInRequest& r, const QString& name)
{
    const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
    if (rows.size() != 1 || !rows.first().contains(name))
        return QVariant(QStringLiteral("<absent>"));
    return rows.first().value(name);
}

QStringList column(TClientDataSet* ds, const char* field)
{
    QStringList out;
    for (ds->First(); !ds->Eof(); ds->Next())
        out << ds->FieldByName(QString::fromLatin1(field))->AsString();
    return out;
}

QStringList captions(const GridView* grid)
{
    QStringList out;
    for (const GridColumn* c : grid->visibleColumns())
        out << c->Caption();
    return out;
}

class Reports : public ViewerFixture {
protected:
    void SetUp() override
    {
        ViewerFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        Clock::setInstance(&clock);
        DesktopService::setInstance(&desktop);
        report::ReportUi::setInstance(&ui);
        const QStringList ben{"HistoriaId:I", "TipoDoc:S2", "NombreBen"};
        reply(QStringLiteral("THospital.getBeneficiXNit"), Reply().table("result", ben, {}));
        server.on(QStringLiteral("THospital.getBeneficiXNit"), {StandInMatch{QStringLiteral("NumeroNit"), QStringLiteral("100")}},
                  StandInReply::object(Reply().table("result", ben, {{12, "CC", "ANA PEREZ"}})));
        server.on(QStringLiteral("THospital.getBeneficiXNit"), {StandInMatch{QStringLiteral("NumeroNit"), QStringLiteral("200")}},
                  StandInReply::object(Reply().table("result", ben, {{34, "CC", "ANA MARIA PEREZ"}})));
        server.on(QStringLiteral("THospital.getBeneficiXNit"), {StandInMatch{QStringLiteral("NumeroNit"), QStringLiteral("101")}},
                  StandInReply::object(Reply().table("result", ben, {{12, "TI", "ANA PEREZ"}})));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        DesktopService::setInstance(nullptr);
        Clock::setInstance(nullptr);
        ViewerFixture::TearDown();
    }
    ReportLauncherForm* launcher(const char* cls)
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QString::fromLatin1(cls)));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    QStringList trigger(QObject* form, const char* action, std::optional<TModalResult> answer = std::nullopt)
    {
        messages.clear();
        if (answer)
            messages.answerDialog(*answer);
        fd::trigger(form, QString::fromLatin1(action));
        return messages.texts();
    }
    ReportResultGridForm* view(const char* cls) const
    {
        const fd::TestShell::Request* r = request(QString::fromLatin1(cls));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }
    // The box's text replaced by `text` and left; its refusal, or "".
    static QString enter(QObject* form, const QString& name, const QString& text)
    {
        auto* w = fd::find<QWidget>(form, name);
        DataEditor* ed = DataEditor::of(w);
        // Cleared as the user does: everything selected and erased.
        auto* line = qobject_cast<QLineEdit*>(w);
        if (!line)
            line = w->findChild<QLineEdit*>();
        if (line && !line->text().isEmpty()) {
            fd::focus(line);
            line->selectAll();
            fd::pressKey(line, Qt::Key_Backspace);
        }
        if (text.isEmpty()) {
            QString error;
            return ed->validateEdit(&error) ? QString() : error;
        }
        return typeAndLeave(form, name, text);
    }
    static void period(QObject* form, const QDate& from, const QDate& to)
    {
        fd::find<DateEdit>(form, QStringLiteral("edFechaIni"))->setDate(dateTime(from));
        fd::find<DateEdit>(form, QStringLiteral("edFechaFin"))->setDate(dateTime(to));
    }

    ManualClock clock{dateTime(2024, 3, 8, 10, 0)};
    RecordingDesktopService desktop;
    report::RecordingReportUi ui;
};

// ---------------------------------------------------------------- growth certificate

TEST_F(Reports, TheCertificateOfOneChildIsPreviewedWithItsConsultationsInDateOrder)
{
    ReportLauncherForm* form = launcher("TfrmClinicalRecordViewerCerV");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral(" Certificado de Crecimiento y Desarrollo "));
    EXPECT_EQ(form->edFechaIni->Date().date(), QDate(2024, 3, 1));
    EXPECT_EQ(form->edFechaFin->Date().date(), QDate(2024, 3, 8));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbUsuarioId"))->text(), QString());

    // No patient: nothing asked.
    EXPECT_EQ(trigger(form, "acImprime"), QStringList{"No se ha especificado el Número de Documento del Paciente"});
    EXPECT_TRUE(calls(QStringLiteral("THospitalInf.getConsultasCyD")).isEmpty());

    EXPECT_EQ(enter(form, QStringLiteral("edHistoriaId"), QStringLiteral("999")),
              QStringLiteral("El número de Identificación especificado no fue encontrado"));
    EXPECT_EQ(form->editor(QStringLiteral("edHistoriaId"))->Tag(), 0);
    EXPECT_EQ(enter(form, QStringLiteral("edHistoriaId"), QStringLiteral("100")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getBeneficiXNit")), (QStringList{"TipoDoc=", "NumeroNit=100"}));
    EXPECT_EQ(form->editor(QStringLiteral("edHistoriaId"))->Tag(), 12);
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbUsuarioId"))->text(), QStringLiteral("  ANA PEREZ"));

    reply(QStringLiteral("THospitalInf.getConsultasCyD"),
          Reply()
              .table("result", {"NovedadId:I", "FechaAtn:D", "Peso:F"},
                     {{3, dateTime(2024, 3, 6, 9, 0), 11.5}, {1, dateTime(2024, 3, 2, 8, 0), 11.0}, {2, dateTime(2024, 3, 4, 8, 0), 11.2}})
              .table("Beneficiario", {"HistoriaId:I", "NombreBen"}, {{12, "ANA PEREZ"}})
              .table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}}));
    // A start after the end is sent as it is.
    period(form, QDate(2024, 3, 9), QDate(2024, 3, 1));
    ASSERT_EQ(trigger(form, "acImprime"), QStringList());
    ASSERT_EQ(calls(QStringLiteral("THospitalInf.getConsultasCyD")).size(), 1);
    const StandInRequest sent = calls(QStringLiteral("THospitalInf.getConsultasCyD")).last();
    EXPECT_EQ(sentParam(sent, QStringLiteral("HistoriaId")).toInt(), 12);
    EXPECT_GT(sentParam(sent, QStringLiteral("FechaIni")).toLongLong(), sentParam(sent, QStringLiteral("FechaFin")).toLongLong());
    EXPECT_EQ(column(form->tbInforme(), "NovedadId"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(form->dataset(QStringLiteral("tbBeneficiario"))->FieldByName(QStringLiteral("NombreBen"))->AsString(),
              QStringLiteral("ANA PEREZ"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries.front().design, QStringLiteral("CLINICALRECORDVIEWERCERT"));
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params", "Beneficiario"}));

    // The server's error reaches the user as it is.
    reply(QStringLiteral("THospitalInf.getConsultasCyD"), Reply().value(QStringLiteral("exception"), QStringLiteral("X")));
    EXPECT_EQ(trigger(form, "acImprime"), QStringList{"Server Error: X"});
    EXPECT_EQ(ui.entries.size(), 1u);
}

TEST_F(Reports, TheDesignerNeedsTheDesignRightOnTheModule)
{
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* form = launcher("TfrmClinicalRecordViewerCerV");
    ASSERT_TRUE(form);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("CLINICALRECORDVIEWER.BPL")));
    EXPECT_FALSE(form->acDiseno->hasExecuteHandler());
}

// ---------------------------------------------------------------- AIEPI

QByteArray aiepi(const QList<QVariantList>& rows)
{
    return Reply().table("result",
                         {"NombreBen", "NumeroNit", "SexoMF:S1", "FechaNac:D", "FechaAten:D", "GrupoEtnia:I", "Regimen:S1",
                          "Diagnostico:S4", "TipoSerId:S1", "TipoConsId:I", "Direccion", "NombreSede", "NombreFdo"},
                         rows);
}

TEST_F(Reports, AiepiRowsAreClassifiedAsTheyArriveAndShownInTheirFiftySevenColumns)
{
    ReportLauncherForm* form = launcher("TfrmClinicalRecordViewerVCyD");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->btAceptar->text(), QStringLiteral("&Ver Datos"));
    period(form, QDate(2024, 3, 8), QDate(2024, 3, 1));
    EXPECT_EQ(trigger(form, "acDatos"), QStringList{"La Fecha Final debe ser mayor que la Inicial"});
    EXPECT_TRUE(calls(QStringLiteral("THospitalInf.GetAIEPI")).isEmpty());

    reply(QStringLiteral("THospitalInf.GetAIEPI"),
          aiepi({{"LUIS", "1001", "M", dateTime(2023, 3, 1), dateTime(2024, 3, 1, 9, 30), 4, "", "J18X", "E", 2, "CL 1", "NORTE", "EPS"},
                 {"ANA", "1002", "F", dateTime(2024, 3, 1), dateTime(2024, 3, 1, 10, 0), 0, "3", "J180", "U", 1, "CL 2", "NORTE", "EPS"}}));
    period(form, QDate(2024, 3, 1), QDate(2024, 3, 1));   // one day is a period
    ASSERT_EQ(trigger(form, "acDatos"), QStringList());
    ASSERT_EQ(calls(QStringLiteral("THospitalInf.GetAIEPI")).size(), 1);
    const StandInRequest sent = calls(QStringLiteral("THospitalInf.GetAIEPI")).last();
    EXPECT_EQ(sentParam(sent, QStringLiteral("SedeId")).toInt(), 0);
    EXPECT_EQ(sentParam(sent, QStringLiteral("EntidadId")).toInt(), 0);
    TClientDataSet* rows = form->tbInforme();
    EXPECT_EQ(column(rows, "Edad"), (QStringList{"1", "0"}));
    EXPECT_EQ(column(rows, "Palenquero"), (QStringList{"X", ""}));
    EXPECT_EQ(column(rows, "NoNeum"), (QStringList{"J18X", ""}));
    EXPECT_EQ(column(rows, "Neum"), (QStringList{"", "J180"}));
    EXPECT_EQ(column(rows, "Control"), (QStringList{"X", ""}));
    EXPECT_EQ(column(rows, "Igual1"), (QStringList{"X", ""}));
    EXPECT_EQ(column(rows, "Menor1"), (QStringList{"", "X"}));

    ReportResultGridForm* v = view("TfrmClinicalRecordViewerDCyD");
    ASSERT_TRUE(v);
    EXPECT_EQ(request(QStringLiteral("TfrmClinicalRecordViewerDCyD"))->library, QStringLiteral("ClinicalRecordViewer.BPL"));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("ClinicalRecordViewer.BPL")));
    EXPECT_EQ(v->Caption(), QStringLiteral("Datos AIEPI"));
    const QStringList shown = captions(v->gvDatos());
    ASSERT_EQ(shown.size(), 57);
    EXPECT_EQ(shown.mid(0, 13), (QStringList{"Nombres y Apellidos", "Documento", "F", "M", "Fecha Nac.", "Edad", "Indigena",
                                             "ROM(Gitano)", "Raizal", "Palenquero", "Negro", "Otras Étnias", "Víctima Conflicto"}));
    EXPECT_EQ(shown.mid(52), (QStringList{"Cons. Por Medicina", "Menor de 1 año", "De 1 año", "De 2 a 5 años", "Fecha Consulta"}));
    EXPECT_EQ(v->gvDatos()->recordCount(), 2);
    EXPECT_EQ(v->gvDatos()->cellText(0, v->column(QStringLiteral("Palenquero"))), QStringLiteral("X"));
    EXPECT_EQ(v->gvDatos()->cellText(0, v->column(QStringLiteral("VictimaConf"))), QString());
    EXPECT_EQ(v->tbMenu->windowTitle(), QStringLiteral("Comunicaciones"));
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Resolucion0256_1.xlsx"));

    // A server error opens nothing.
    reply(QStringLiteral("THospitalInf.GetAIEPI"), Reply().value(QStringLiteral("exception"), QStringLiteral("X")));
    const qsizetype before = shell->requests().size();
    EXPECT_EQ(trigger(form, "acDatos"), QStringList{"Server Error: X"});
    EXPECT_EQ(shell->requests().size(), before);
}

// ---------------------------------------------------------------- laboratory results

QByteArray examenesPorEntidad(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result", {"CodigoSede", "CodigoFdo", "NombreFdo", "CodigoProd", "NombreProd", "Cantidad:I"}, rows)
        .table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}});
}

TEST_F(Reports, TheBoxChoosesTheCallTheOrderTheDesignAndTheViewTogether)
{
    reply(QStringLiteral("THospitalInf.getResultadosLaboratorio"),
          Reply()
              .table("result", {"IngresoId:I", "NovedadId:I", "OrdenId:I", "NombreBen", "SexoMF:S1", "FechaNac:D", "NombreVar", "Resultado"},
                     {{20, 1, 1, "LUIS", "M", dateTime(2020, 1, 1), "HB", "13"},
                      {10, 2, 2, "ANA", "F", dateTime(2019, 1, 1), "GLU", "90"},
                      {10, 2, 1, "ANA", "F", dateTime(2019, 1, 1), "HB", "12"}})
              .table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}}));
    reply(QStringLiteral("THospitalInf.getResultadosLaboratorioEntidad"),
          examenesPorEntidad({{"S1", "E2", "SURA", "902", "HEMOGRAMA", 4}, {"S1", "E1", "NUEVA", "903", "GLUCOSA", 2},
                              {"S1", "E1", "NUEVA", "902", "HEMOGRAMA", 1000}}));
    ReportLauncherForm* form = launcher("TfrmClinicalRecordViewerVLab");
    ASSERT_TRUE(form);
    const struct {
        bool ticked;
        const char* method;
        const char* orderField;
        QStringList order;
        const char* design;
        const char* view;
    } cases[] = {
        {false, "THospitalInf.getResultadosLaboratorio", "Resultado", {"12", "90", "13"}, "CLINICALRECORDVIEWERRLAB",
         "TfrmClinicalRecordViewerDLab"},
        {true, "THospitalInf.getResultadosLaboratorioEntidad", "Cantidad", {"1000", "2", "4"}, "CLINICALRECORDVIEWERRESL",
         "TfrmClinicalRecordViewerDLaE"},
        {false, "THospitalInf.getResultadosLaboratorio", "Resultado", {"12", "90", "13"}, "CLINICALRECORDVIEWERRLAB",
         "TfrmClinicalRecordViewerDLab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        fd::find<CheckBox>(form, QStringLiteral("cbResumenEntidad"))->setChecked(c.ticked);
        ui.entries.clear();
        const qsizetype asked = calls(QString::fromLatin1(c.method)).size();
        ASSERT_EQ(trigger(form, "acImprime"), QStringList());
        EXPECT_EQ(calls(QString::fromLatin1(c.method)).size(), asked + 1);
        EXPECT_EQ(sentParam(calls(QString::fromLatin1(c.method)).last(), QStringLiteral("SedeId")).toInt(), 0);
        EXPECT_EQ(column(form->tbInforme(), c.orderField), c.order);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.front().design, QString::fromLatin1(c.design));
        EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
        ASSERT_EQ(trigger(form, "acDatos"), QStringList());
        ASSERT_TRUE(view(c.view));
        EXPECT_EQ(view(c.view)->tbInforme(), form->tbInforme());
    }
    // The detail rows carry the patient's age and sex spelled out.
    form->tbInforme()->First();
    EXPECT_EQ(form->tbInforme()->FieldByName(QStringLiteral("SexoCalc"))->AsString(), QStringLiteral("Femenino"));
    EXPECT_FALSE(form->tbInforme()->FieldByName(QStringLiteral("EdadMin"))->AsString().isEmpty());
}

TEST_F(Reports, TheSummaryGroupsByInsurerAndKeepsWorkingAfterTheLauncherCloses)
{
    reply(QStringLiteral("THospitalInf.getResultadosLaboratorioEntidad"),
          examenesPorEntidad({{"S1", "E2", "SURA", "902", "HEMOGRAMA", 4}, {"S1", "E1", "NUEVA", "903", "GLUCOSA", 2},
                              {"S1", "E1", "NUEVA", "902", "HEMOGRAMA", 1000}}));
    ReportLauncherForm* form = launcher("TfrmClinicalRecordViewerVLab");
    ASSERT_TRUE(form);
    fd::find<CheckBox>(form, QStringLiteral("cbResumenEntidad"))->setChecked(true);
    ASSERT_EQ(trigger(form, "acDatos"), QStringList());
    QPointer<ReportResultGridForm> v = view("TfrmClinicalRecordViewerDLaE");
    ASSERT_TRUE(v);
    GridColumn* insurer = v->column(QStringLiteral("NombreFdo"));
    GridColumn* cantidad = v->column(QStringLiteral("Cantidad"));
    EXPECT_EQ(insurer->GroupIndex(), 0);
    EXPECT_EQ(v->gvDatos()->footerText(cantidad), QStringLiteral("1,006"));
    ASSERT_TRUE(v->acAgrupar);
    EXPECT_EQ(v->acAgrupar->text(), QStringLiteral("Agrupar / Desagrupar"));
    v->acAgruparExecute();
    EXPECT_EQ(insurer->GroupIndex(), -1);
    v->acAgruparExecute();
    EXPECT_EQ(insurer->GroupIndex(), 0);
    EXPECT_EQ(cantidad->GroupSummary.Format, QStringLiteral("#,##0"));

    // A second run refreshes the view open.
    reply(QStringLiteral("THospitalInf.getResultadosLaboratorioEntidad"),
          examenesPorEntidad({{"S1", "E2", "SURA", "902", "HEMOGRAMA", 7}}));
    ASSERT_EQ(trigger(form, "acImprimir"), QStringList());
    EXPECT_EQ(v->gvDatos()->recordCount(), 1);

    // Closed first, the launcher leaves the view its rows.
    form->Close();
    fd::processEvents();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->recordCount(), 1);
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Resultados_1.xlsx"));
}

TEST_F(Reports, TheLaboratoryDesignerNeedsItsOwnRight)
{
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* form = launcher("TfrmClinicalRecordViewerVLab");
    ASSERT_TRUE(form);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("CLINICALRECORDVIEWERLAB")));
    EXPECT_FALSE(form->acDiseno->hasExecuteHandler());
}

// A reply without one of its tables leaves nothing of the run before in its place: no
// rows of another period, no patient of another child on the certificate.
TEST_F(Reports, ARunWhoseReplyLacksATableKeepsNothingOfTheRunBefore)
{
    const QByteArray empresa = Reply().table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}});
    const struct {
        const char* cls;
        const char* method;
        const char* action;
        QByteArray full;
        QByteArray lacking;
        const char* dataset;
    } cases[] = {
        {"TfrmClinicalRecordViewerCerV", "THospitalInf.getConsultasCyD", "acImprime",
         Reply()
             .table("result", {"NovedadId:I", "FechaAtn:D"}, {{1, dateTime(2024, 3, 2, 8, 0)}})
             .table("Beneficiario", {"HistoriaId:I", "NombreBen"}, {{12, "ANA PEREZ"}})
             .table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}}),
         Reply()
             .table("result", {"NovedadId:I", "FechaAtn:D"}, {{2, dateTime(2024, 3, 3, 8, 0)}})
             .table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}}),
         "tbBeneficiario"},
        {"TfrmClinicalRecordViewerCerV", "THospitalInf.getConsultasCyD", "acImprime",
         Reply()
             .table("result", {"NovedadId:I", "FechaAtn:D"}, {{1, dateTime(2024, 3, 2, 8, 0)}})
             .table("Beneficiario", {"HistoriaId:I", "NombreBen"}, {{12, "ANA PEREZ"}}),
         Reply().table("Beneficiario", {"HistoriaId:I", "NombreBen"}, {{12, "ANA PEREZ"}}), "tbInforme"},
        {"TfrmClinicalRecordViewerVCyD", "THospitalInf.GetAIEPI", "acDatos",
         aiepi({{"LUIS", "1001", "M", dateTime(2023, 3, 1), dateTime(2024, 3, 1, 9, 30), 1, "1", "J18X", "E", 2, "CL 1", "NORTE", "EPS"}}),
         empresa, "tbInforme"},
        {"TfrmClinicalRecordViewerVLab", "THospitalInf.getResultadosLaboratorio", "acImprime",
         Reply()
             .table("result", {"IngresoId:I", "NovedadId:I", "OrdenId:I", "NombreBen", "NombreVar", "Resultado"},
                    {{20, 1, 1, "LUIS", "HB", "13"}})
             .table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}}),
         empresa, "tbInforme"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.dataset);
        ReportLauncherForm* form = launcher(c.cls);
        ASSERT_TRUE(form);
        if (form->control(QStringLiteral("edHistoriaId"))) {
            ASSERT_EQ(enter(form, QStringLiteral("edHistoriaId"), QStringLiteral("100")), QString());
        }
        reply(QString::fromLatin1(c.method), c.full);
        ASSERT_EQ(trigger(form, c.action), QStringList());
        TClientDataSet* ds = form->dataset(QString::fromLatin1(c.dataset));
        ASSERT_TRUE(ds && ds->Active());
        ASSERT_EQ(ds->RecordCount(), 1);
        reply(QString::fromLatin1(c.method), c.lacking);
        ASSERT_EQ(trigger(form, c.action), QStringList());
        EXPECT_TRUE(!ds->Active() || ds->IsEmpty());
    }
}

// ---------------------------------------------------------------- merging histories

TEST_F(Reports, TwoHistoriesAreMergedOnlyWhenBothAreFoundDifferentAndConfirmed)
{
    const struct {
        const char* old;
        const char* nuevo;
        const char* message;
    } refusals[] = {
        {"", "", "No se ha especificado la Historia a Actualizar"},
        {"100", "", "No se ha especificado la nueva Historia"},
        {"999", "200", "El Número de Identificación especificado no es válido"},
        {"100", "999", "El Número de Identificación especificado no es válido"},
        {"100", "100", "La Historia a Cambiar y la nueva Historia deben ser diferentes"},
        {"100", "101", "La Historia a Cambiar y la nueva Historia deben ser diferentes"},   // one patient, two documents
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.message);
        TfrmBase* uno = open(QStringLiteral("TfrmClinicalRecordViewerUniH"));
        ASSERT_TRUE(uno);
        enter(uno, QStringLiteral("edHistoriaIdOld"), QString::fromLatin1(c.old));
        enter(uno, QStringLiteral("edHistoriaIdNew"), QString::fromLatin1(c.nuevo));
        EXPECT_EQ(trigger(uno, "acUnificar"), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(calls(QStringLiteral("THospital.UnificarHistoriasId")).isEmpty());
        uno->Close();
        fd::processEvents();
    }

    TfrmBase* form = open(QStringLiteral("TfrmClinicalRecordViewerUniH"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral(" Unificar Historia Clínica"));
    // A number not found leaves its box without a history, and nothing is merged on it
    // even when the box is left as it is.
    find<LookupComboBox>(form, QStringLiteral("edHistoriaIdOld"))->setTag(12);
    EXPECT_EQ(enter(form, QStringLiteral("edHistoriaIdOld"), QStringLiteral("999")),
              QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(find<LookupComboBox>(form, QStringLiteral("edHistoriaIdOld"))->Tag(), 0);
    enter(form, QStringLiteral("edHistoriaIdOld"), QStringLiteral("100"));
    enter(form, QStringLiteral("edHistoriaIdNew"), QStringLiteral("200"));
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbNombreBenNew"))->text(), QStringLiteral("ANA MARIA PEREZ"));
    const QString pregunta = QStringLiteral("Confirma unificar la historia 100 ANA PEREZ en la historia 200 ANA MARIA PEREZ?");
    EXPECT_EQ(trigger(form, "acUnificar", mrNo), QStringList{pregunta});
    EXPECT_TRUE(calls(QStringLiteral("THospital.UnificarHistoriasId")).isEmpty());

    reply(QStringLiteral("THospital.UnificarHistoriasId"), Reply().table("result", {"Registros:I"}, {{5}}));
    EXPECT_EQ(trigger(form, "acUnificar", mrYes), (QStringList{pregunta, "Cambio Realizado con Exito"}));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.UnificarHistoriasId")), (QStringList{"HistoriaIdOld=12", "HistoriaIdNew=34"}));
    // The form stays as it was.
    EXPECT_EQ(find<LookupComboBox>(form, QStringLiteral("edHistoriaIdOld"))->Text(), QStringLiteral("100"));

    reply(QStringLiteral("THospital.UnificarHistoriasId"), Reply().value(QStringLiteral("exception"), QStringLiteral("X")));
    EXPECT_EQ(trigger(form, "acUnificar", mrYes), (QStringList{pregunta, "Server Error: X"}));

    // Emptied, a box has no history but keeps the name shown.
    EXPECT_EQ(enter(form, QStringLiteral("edHistoriaIdNew"), QString()), QString());
    EXPECT_EQ(find<LookupComboBox>(form, QStringLiteral("edHistoriaIdNew"))->Tag(), 0);
    EXPECT_EQ(find<QLabel>(form, QStringLiteral("lbNombreBenNew"))->text(), QStringLiteral("ANA MARIA PEREZ"));
}

} // namespace
