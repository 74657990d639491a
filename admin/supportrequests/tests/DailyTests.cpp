// The daily follow-up: the month's days by kind, a minute's lines marked done or not,
// and the printed minute (its data, the design right, the mailed PDF and the
// participants' signatures).
#include "admin/supportrequests/tests/SupportFixture.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>

namespace srtest {
namespace {

const QStringList kDayCols{"FechaDay:D", "Descripcion", "ActaId:I"};
const QStringList kLineCols{"TicketId:I", "ComentarId:I", "Asunto", "Descripcion:M", "NombreUsr", "Cumplido:S1"};

class Daily : public SupportFixture {
protected:
    void SetUp() override
    {
        SupportFixture::SetUp();
        reply(QStringLiteral("TConsole.getSeguimientosDiarios"),
              Reply().table("result", kDayCols, {{QDateTime(QDate(2026, 3, 2), QTime(0, 0)), "DAILY LUNES", 41}}));
    }
    void minute(const QList<QVariantList>& lines)
    {
        reply(QStringLiteral("TConsole.getDetalleActa"),
              Reply().table("result", kLineCols, lines)
                  .table("Acta", kActaHeadCols, {{7, QDateTime(QDate(2026, 3, 2), QTime(0, 0)), "DAILY LUNES", "AC"}}));
    }
    CatalogListForm* form(const QString& cls, const QStringList& lines)
    {
        auto* f = dynamic_cast<CatalogListForm*>(open(cls, lines));
        if (f)
            f->acManager->updateNow();
        return f;
    }
};

TEST_F(Daily, TheListCoversTheCalendarMonthOfTodayAndItsCaptionFollowsTheKind)
{
    struct Case {
        QDate today;
        QStringList lines;
        QDate first, last;
        int tipo;
        const char* caption;
    };
    const std::vector<Case> cases{
        {QDate(2026, 3, 15), {"TipoNovId=9"}, QDate(2026, 3, 1), QDate(2026, 3, 31), 9, "Seguimiento Diario"},
        {QDate(2028, 2, 10), {"TipoNovId=12"}, QDate(2028, 2, 1), QDate(2028, 2, 29), 12, "Comités de Desarrollo"},
        {QDate(2026, 4, 30), {}, QDate(2026, 4, 1), QDate(2026, 4, 30), 0, "Seguimiento Diario"},
    };
    for (const Case& c : cases) {
        ManualClock clock(QDateTime(c.today, QTime(10, 0)));
        ScopedClock scoped(clock);
        CatalogListForm* f = form(QStringLiteral("TfrmSupportRequestsVDay"), c.lines);
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
        const StandInRequest sent = calls(QStringLiteral("TConsole.getSeguimientosDiarios")).last();
        EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("FechaIni")).toLongLong(), unixDay(c.first)) << s(c.today.toString());
        EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("FechaFin")).toLongLong(), unixDay(c.last)) << s(c.today.toString());
        const QVariant tipo = moduletest::sentField(sent, QStringLiteral("TipoNovId"));
        EXPECT_EQ(tipo.isNull() ? 0 : tipo.toInt(), c.tipo);
        f->Free();
    }
}

TEST_F(Daily, ADayOpensItsMinuteAndItsPrintWithTheDaysLines)
{
    CatalogListForm* f = form(QStringLiteral("TfrmSupportRequestsVDay"), {"TipoNovId=12"});
    ASSERT_NE(f, nullptr);
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 0);
    minute({});
    ASSERT_TRUE(run(f, QStringLiteral("acAvances")));
    const QStringList lines{"FechaDay=02/03/2026", "TipoNovId=12", "ActaId=41"};
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsDDay")), lines);
    EXPECT_TRUE(request(QStringLiteral("TfrmSupportRequestsDDay"))->sameForm);
    onModal(QStringLiteral("TfrmSupportRequestsIDay"), [](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsIDay")), lines);
}

TEST_F(Daily, ALineIsMarkedDoneOrNotAndTheMinuteShowsTheServersLine)
{
    minute({{111, 3, "NO IMPRIME", "REVISAR IMPRESORA", "ANA", ""}, {112, 4, "LENTO", "OPTIMIZAR", "LUIS", ""}});
    CatalogListForm* f = form(QStringLiteral("TfrmSupportRequestsDDay"), {"ActaId=7"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getDetalleActa")), QStringList{"ActaId=7"});
    EXPECT_EQ(f->Caption(), "Acta 7");
    EXPECT_EQ(f->headerValue(0)->text(), "02/03/2026");
    EXPECT_EQ(f->headerValue(1)->text(), "DAILY LUNES");
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 1);
    reply(QStringLiteral("TConsole.ActualizarCumplido"),
          Reply().table("result", kLineCols, {{112, 4, "LENTO", "OPTIMIZAR", "LUIS", "N"}}));
    onModal(QStringLiteral("TfrmSupportRequestsCDay"), [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), "Cumplido Diario");
        fd::clickButton(&d, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts(), QStringList{"No se ha indicado valor para Cumplido"});
        EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarCumplido")).isEmpty());
        // Not done, without a note.
        find<ImageComboBox>(&d, QStringLiteral("cbCumplido"))->setItemIndex(1);
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acCumplido")));
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsCDay")), (QStringList{"TicketId=112", "ComentarId=4"}));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarCumplido")),
              (QStringList{"TicketId=112", "ComentarId=4", "Cumplido=N", "Anotacion="}));
    TClientDataSet* lineas = f->dataset(QStringLiteral("tbAvances"));
    ASSERT_TRUE(lineas->Locate(QStringLiteral("TicketId"), 112));
    EXPECT_EQ(lineas->FieldByName(QStringLiteral("Cumplido"))->AsString(), "N");
    ASSERT_TRUE(lineas->Locate(QStringLiteral("TicketId"), 111));
    EXPECT_EQ(lineas->FieldByName(QStringLiteral("Cumplido"))->AsString(), "");
}

// A mark whose reply brings no line leaves the minute's line as it was.
TEST_F(Daily, AMarkWhoseReplyBringsNoLineLeavesTheLineAsItWas)
{
    minute({{111, 3, "NO IMPRIME", "REVISAR IMPRESORA", "ANA", ""}, {112, 4, "LENTO", "OPTIMIZAR", "LUIS", "S"}});
    CatalogListForm* f = form(QStringLiteral("TfrmSupportRequestsDDay"), {"ActaId=7"});
    ASSERT_NE(f, nullptr);
    focusCell(find<GridView>(f, QStringLiteral("tvDatos")), 1);
    reply(QStringLiteral("TConsole.ActualizarCumplido"), Reply().table("result", kLineCols, {}));
    onModal(QStringLiteral("TfrmSupportRequestsCDay"), [&](TfrmBase& d) {
        find<ImageComboBox>(&d, QStringLiteral("cbCumplido"))->setItemIndex(1);
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acCumplido")));
    ASSERT_EQ(calls(QStringLiteral("TConsole.ActualizarCumplido")).size(), 1);
    TClientDataSet* lineas = f->dataset(QStringLiteral("tbAvances"));
    EXPECT_EQ(lineas->RecordCount(), 2);
    ASSERT_TRUE(lineas->Locate(QStringLiteral("TicketId"), 112));
    EXPECT_EQ(lineas->FieldByName(QStringLiteral("ComentarId"))->AsInteger(), 4);
    EXPECT_EQ(lineas->FieldByName(QStringLiteral("Asunto"))->AsString(), "LENTO");
    EXPECT_EQ(lineas->FieldByName(QStringLiteral("Cumplido"))->AsString(), "S");
}

TEST_F(Daily, AMinuteWithoutLinesStillOffersDoneWithTheIdsZero)
{
    minute({});
    CatalogListForm* f = form(QStringLiteral("TfrmSupportRequestsDDay"), {"ActaId=7"});
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(action(f, QStringLiteral("acCumplido"))->isEnabled());
    onModal(QStringLiteral("TfrmSupportRequestsCDay"), [](TfrmBase& d) { d.Close(mrCancel); });
    ASSERT_TRUE(run(f, QStringLiteral("acCumplido")));
    EXPECT_EQ(params(QStringLiteral("TfrmSupportRequestsCDay")), (QStringList{"TicketId=0", "ComentarId=0"}));
}

// --- the printed minute

class MinutePrint : public SupportFixture {
protected:
    void SetUp() override
    {
        SupportFixture::SetUp();
        sessionRow(QStringLiteral("EmpresaId"), 1);
        reply(QStringLiteral("TConsole.getDetalleActaImpr"),
              Reply().table("result", kLineCols, {{111, 3, "NO IMPRIME", "REVISAR", "ANA", "S"}})
                  .table("Acta", kActaHeadCols, {{7, QDateTime(QDate(2026, 3, 2), QTime(0, 0)), "DAILY LUNES", "CE"}})
                  .table("Personas", {"ItemId:I", "NombreUsr", "Cargo", "Firmado:S1"}, {{1, "ANA", "LIDER", "S"}})
                  .table("Compromisos", {"ItemId:I", "Actividad:M", "Responsable"}, {{1, "PUBLICAR", "LUIS"}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA DEMO"}}));
    }
    TfrmBase* dialog(const QString& rights)
    {
        permisos(rights);
        StringList p;
        p.add(QStringLiteral("ActaId=7"));
        return opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmSupportRequestsIDay"), &p, {});
    }
    static TdmPrint* printModule(TfrmBase* f) { return f->findChild<TdmPrint*>(); }
};

TEST_F(MinutePrint, TheMinutesDataLoadAndDesignNeedsItsRight)
{
    ManualClock clock(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    ScopedClock scoped(clock);
    for (const auto& [rights, design] : std::vector<std::pair<QString, bool>>{{"RUN=S,DSG=S", true}, {"RUN=S", false}}) {
        clock.advanceSecs(120);   // the rights are asked again, not answered from the cache
        TfrmBase* f = dialog(rights);
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(f->Caption(), "Imprimir Acta");
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getDetalleActaImpr")), QStringList{"ActaId=7"});
        EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbActaId"))->text(), "7");
        EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbDescripcion"))->text(), "DAILY LUNES");
        EXPECT_EQ(action(f, QStringLiteral("acDiseno"))->isEnabled(), design) << s(rights);
        delete f;
    }
}

TEST_F(MinutePrint, MailingSendsTheMinuteAsAPdfAndCloses)
{
    TfrmBase* f = dialog(QStringLiteral("RUN=S"));
    ASSERT_NE(f, nullptr);
    QPointer<TfrmBase> guard(f);
    StandInReply mail = StandInReply::object(Reply().value("result", "OK"));
    mail.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.NotificarActaCorreo"), mail);
    ASSERT_TRUE(run(f, QStringLiteral("acCorreo"))) << messages.texts().join('\n').toStdString();
    const StandInRequest sent = calls(QStringLiteral("TConsole.NotificarActaCorreo")).last();
    EXPECT_EQ(sent.param(QStringLiteral("ActaId")), "7");
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_TRUE(sent.uploads.first().second.startsWith("%PDF")) << sent.uploads.first().second.left(20).toStdString();
    // The mail ends the dialog's work.
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    delete guard.data();
}

// A minute whose signatures could not all be fetched is not mailed as if complete: the
// user is asked first, and nothing is sent unless he says so.
TEST_F(MinutePrint, AMinuteMissingASignatureIsMailedOnlyWhenTheUserAgrees)
{
    QDir(folder.path()).mkpath(QStringLiteral("Reportes"));
    QFile design(folder.filePath(QStringLiteral("Reportes/SUPPORTREQUESTSADAY.qrep")));
    ASSERT_TRUE(design.open(QIODevice::WriteOnly));
    design.write(R"(<report name="SUPPORTREQUESTSADAY" mode="text" width="40">
  <band type="ReportTitle" height="1"><memo x="0" y="0" w="40" h="1">[CargarFirmaActa('imFirma', 1)]</memo></band>
</report>)");
    design.close();
    StandInReply mail = StandInReply::object(Reply().value("result", "OK"));
    mail.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.NotificarActaCorreo"), mail);
    StandInReply cut = StandInReply::value(QString());
    cut.fault = StandInReply::Fault::CloseBeforeReply;
    for (const StandInReply& failure : {StandInReply::exception(QStringLiteral("SIN FIRMA")), cut}) {
        SCOPED_TRACE(failure.fault == StandInReply::Fault::None ? "refused" : "cut off");
        server.on(QStringLiteral("TConsole.getFirmaActa"), failure);
        for (const int answer : {int(mrNo), int(mrYes)}) {
            TfrmBase* f = dialog(QStringLiteral("RUN=S"));
            ASSERT_NE(f, nullptr);
            QPointer<TfrmBase> guard(f);
            const qsizetype sent = calls(QStringLiteral("TConsole.NotificarActaCorreo")).size();
            messages.clear();
            messages.answerDialog(answer);
            run(f, QStringLiteral("acCorreo"));
            EXPECT_TRUE(messages.texts().contains(QStringLiteral(
                "No fue posible cargar todas las firmas del acta. ¿Desea enviar el acta por correo sin ellas?")))
                << messages.texts().join('\n').toStdString();
            EXPECT_EQ(calls(QStringLiteral("TConsole.NotificarActaCorreo")).size(), sent + (answer == mrYes ? 1 : 0));
            // Not mailed: the dialog stays open for another try.
            if (answer == mrNo) {
                ASSERT_TRUE(guard);
                EXPECT_NE(guard->ModalResult(), mrOk);
            }
            delete guard.data();
        }
    }
}

TEST_F(MinutePrint, ASignatureFillsItsPictureAndAFailureIsToldWithoutStopping)
{
    TfrmBase* f = dialog(QStringLiteral("RUN=S"));
    ASSERT_NE(f, nullptr);
    report::Report* informe = printModule(f)->frInforme;
    ASSERT_TRUE(informe->OnUserFunction);
    QImage firma(4, 2, QImage::Format_RGB32);
    firma.fill(Qt::blue);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    firma.save(&out, "PNG");
    StandInReply ok = StandInReply::object(Reply().value("files", 1).json());
    ok.files.insert(QStringLiteral("Firma"), png);
    server.on(QStringLiteral("TConsole.getFirmaActa"), ok);
    EXPECT_EQ(informe->OnUserFunction(QStringLiteral("CARGARFIRMAACTA"), {QStringLiteral("imFirma"), 3}).toBool(), true);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFirmaActa")), (QStringList{"ActaId=7", "ItemId=3"}));
    EXPECT_EQ(informe->picture(QStringLiteral("imFirma")).size(), QSize(4, 2));

    reply(QStringLiteral("TConsole.getFirmaActa"), Reply().value("exception", "SIN FIRMA"));
    messages.clear();
    EXPECT_EQ(informe->OnUserFunction(QStringLiteral("CARGARFIRMAACTA"), {QStringLiteral("imFirma2"), 4}).toBool(), false);
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: SIN FIRMA"});
    // A name the dialog does not know goes on to the shared functions.
    EXPECT_FALSE(informe->OnUserFunction(QStringLiteral("NOEXISTE"), {}).isValid());
    delete f;
}

} // namespace
} // namespace srtest
