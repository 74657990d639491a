// The print dialogs' further outputs: tag 3 mails the report as a PDF made in memory
// (nothing is written anywhere), tag 5 writes one PDF per row into the chosen folder,
// each the user's alone and named inside that folder whatever the row holds. A print
// as a table is bound by its datasets' names and designed only with the right "DSG".
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/formfoundation/reports/ReportPdfFiles.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/testmain/FileModes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Every file under a folder, as paths relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// A print dialog of documents whose form mails the current one or writes one file each.
class TestDocumentsDialog : public PrintOutputDialog {
public:
    TestDocumentsDialog(TClientDataSet& ARows, TTCPClient& AConn, QString AFolder)
        : PrintOutputDialog(QStringLiteral(" Documentos "), QStringLiteral("Imprimir Documento(s)")),
          FRows(ARows), FConn(AConn), FFolder(std::move(AFolder))
    {
        addPdfFilesItem(QStringLiteral("Exportar a Archivo pdf"));
        addMailItem(QStringLiteral("Enviar x Correo Electrónico"));
        dmPrint = new TdmPrint(this);
        dmPrint->dbDatos1->setUserName(QStringLiteral("Documento"));
        dmPrint->dbDatos1->setDataSet(&FRows);
        dmPrint->frInforme->clearDataSets();
        dmPrint->frInforme->addDataSet(dmPrint->dbDatos1);
    }
    QStringList written;
    TdmPrint* dmPrint = nullptr;

protected:
    void imprimir(int ATag) override
    {
        if (ATag == 3)
            mailReport(*dmPrint->frInforme, FConn,
                       {.idParam = QStringLiteral("TerceroId"),
                        .id = FRows.FieldByName(QStringLiteral("TerceroId"))->AsString(),
                        .plantilla = QStringLiteral("REC_CAJA"),
                        .asunto = QStringLiteral("Recibos de Caja"),
                        .documento = &FRows});
        if (ATag == 5)
            written = writePdfPerRow(*dmPrint->frInforme, FRows, FFolder, [this] {
                return FRows.FieldByName(QStringLiteral("TipoDocId"))->AsString() + QLatin1Char('-') +
                       FRows.FieldByName(QStringLiteral("Documento"))->AsString();
            });
    }

private:
    TClientDataSet& FRows;
    TTCPClient& FConn;
    QString FFolder;
};

// A print dialog of documents printed as a table: the rows under "Documento", the
// company under "Empresa". The design is granted by "Modificar Diseño" (withdrawn at
// opening without the right), or by the session when it is asked for, on the program
// named at once or only then.
class TestBindingDialog : public PrintOutputDialog {
public:
    enum class Rule { Action, Session, SessionAtPrint };

    TestBindingDialog(TClientDataSet& ARows, TClientDataSet& AEmpresa, Rule ARule, QString AProgram)
        : PrintOutputDialog(QStringLiteral(" Documentos "), QStringLiteral("Imprimir Documento(s)")),
          FRows(ARows), FEmpresa(AEmpresa), FRule(ARule), FProgram(std::move(AProgram))
    {
        dmPrint = new TdmPrint(this);
    }
    TdmPrint* dmPrint = nullptr;

protected:
    void imprimir(int ATag) override
    {
        const PrintBinding binding{.code = QStringLiteral("DOCUMENTOS"),
                                   .datasets = {{.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                                {.userName = QStringLiteral("Documento"), .dataset = QStringLiteral("tbRows")}}};
        const auto datasetOf = [this](const QString& name) -> TClientDataSet* {
            if (name == QLatin1String("tbRows"))
                return &FRows;
            return name == QLatin1String("tbEmpresa") ? &FEmpresa : nullptr;
        };
        switch (FRule) {
        case Rule::Action:
            runBindingOutput(*dmPrint, binding, datasetOf, ATag);
            break;
        case Rule::Session:
            runPrintBinding(*dmPrint, binding, datasetOf, ATag, sessionDesignOptions(*this, FProgram));
            break;
        case Rule::SessionAtPrint:
            runPrintBinding(*dmPrint, binding, datasetOf, ATag, sessionDesignOptions(*this, [this](TdmBase& ASession) {
                EXPECT_EQ(&ASession, dmData());
                return FProgram;
            }));
            break;
        }
    }

private:
    TClientDataSet& FRows;
    TClientDataSet& FEmpresa;
    Rule FRule;
    QString FProgram;
};

class ReportOutputTest : public moduletest::ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        rows.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 10);
        rows.FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
        rows.FieldDefs().Add(QStringLiteral("TerceroId"), ftInteger);
        rows.CreateDataSet();
        rows.AppendRecord({QStringLiteral("RC"), 10, 77});
        rows.AppendRecord({QStringLiteral("../CE"), 11, 78});
        rows.AppendRecord({QStringLiteral("FV/X"), 12, 79});
        rows.SetRecNo(2);
    }

    TClientDataSet rows;
    QTemporaryDir outside;
};

TEST_F(ReportOutputTest, TheMailedReportLeavesNoFileBehind)
{
    StandInReply enviado = StandInReply::object(QByteArray("{}"));
    enviado.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), enviado);
    // Temporary files would land here: the test's own folder for them.
    const QByteArray keptTmp = qgetenv("TMPDIR");
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("tmp")));
    const QString tmp = folder.filePath(QStringLiteral("tmp"));
    qputenv("TMPDIR", tmp.toLocal8Bit());
    const QStringList before = filesUnder(folder.path());

    TestDocumentsDialog dialog(rows, *dm->getConexion(QStringLiteral("client")), outside.path());
    dialog.setFreeOnClose(false);
    bool closed = false;
    dialog.OnClose = [&closed](TfrmBase&, TCloseAction&) { closed = true; };
    QStringList menu;
    for (QAction* a : dialog.mnImprimir->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Imprimir Documento(s)", "Presentación Preliminar", "Enviar x Correo Electrónico",
                                 "Exportar a Archivo pdf", "-", "Modificar Diseño"}));
    dialog.acCorreo->execute();
    if (keptTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", keptTmp);

    const QList<StandInRequest> mails = calls("TConsole.NotificarXCorreo");
    ASSERT_EQ(mails.size(), 1);
    const QStringList p = mails.first().paramLines();
    ASSERT_EQ(p.size(), 5);
    EXPECT_EQ(p.mid(0, 4), (QStringList{"TerceroId=78", "Plantilla=REC_CAJA", "Archivos=1", "Asunto=Recibos de Caja"}));
    EXPECT_TRUE(p[4].startsWith(QStringLiteral("Documento={\"table\":[[\"TipoDocId\""))) << p[4].toStdString();
    ASSERT_EQ(mails.first().uploads.size(), 1);
    EXPECT_EQ(mails.first().uploads.first().first, QStringLiteral("Archivo1"));
    EXPECT_TRUE(mails.first().uploads.first().second.startsWith("%PDF"));
    // No file anywhere: not in the program's folder, not among the temporary files, not in the folder of the files.
    EXPECT_EQ(filesUnder(folder.path()), before);
    EXPECT_TRUE(filesUnder(outside.path()).isEmpty());
    // The mail leaves the dialog open.
    EXPECT_FALSE(closed);
}

TEST_F(ReportOutputTest, OnePrivatePdfPerRowStaysInsideTheChosenFolder)
{
    const QString chosen = outside.filePath(QStringLiteral("Exportar"));   // made here
    const Umask022 usual;
    TestDocumentsDialog dialog(rows, *dm->getConexion(QStringLiteral("client")), chosen);
    dialog.setFreeOnClose(false);
    bool closed = false;
    dialog.OnClose = [&closed](TfrmBase&, TCloseAction&) { closed = true; };
    dialog.acArchivosPdf->execute();

    const QStringList expected{QStringLiteral(".._CE-11.pdf"), QStringLiteral("FV_X-12.pdf"), QStringLiteral("RC-10.pdf")};
    EXPECT_EQ(filesUnder(chosen), expected);
    EXPECT_EQ(filesUnder(outside.path()).size(), 3);   // nothing beside the folder
    EXPECT_EQ(dialog.written.size(), 3);
    for (const QString& name : expected) {
        const QString path = chosen + QLatin1Char('/') + name;
        EXPECT_EQ(modeOf(path), 0600) << name.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(4) == "%PDF") << name.toStdString();
    }
    EXPECT_EQ(modeOf(chosen), 0700);
    // The list is back on its row, and the dialog's work is done.
    EXPECT_EQ(rows.RecNo(), 2);
    EXPECT_TRUE(closed);
}

TEST_F(ReportOutputTest, ABindingPrintIsBoundByNameAndDesignedOnlyWithTheRight)
{
    // What is printed, previewed or designed is recorded; no design is on the server.
    struct RecordedOutput {
        RecordedOutput()
        {
            report::ReportUi::setInstance(&ui);
            TdmPrint::setDesignFetcher([](TTCPClient*, int, const QString&) { return QByteArray(); });
        }
        ~RecordedOutput()
        {
            TdmPrint::setDesignFetcher({});
            report::ReportUi::setInstance(nullptr);
        }
        report::RecordingReportUi ui;
    } output;
    auto& ui = output.ui;
    TClientDataSet empresa;
    empresa.FieldDefs().Add(QStringLiteral("NombreEmp"), ftString, 40);
    empresa.CreateDataSet();
    empresa.AppendRecord({QStringLiteral("CLINICA CENTRAL")});
    using Kind = report::RecordingReportUi::Kind;
    using Rule = TestBindingDialog::Rule;
    // Rights are remembered per program: each case asks for one of its own.
    const struct {
        const char* program;
        const char* rights;
        Rule rule;
        bool session;
        int tag;
        bool refused;   // before anything is shown
        Kind kind;
    } cases[] = {
        {"DOCUMENTOS1", "RUN=S,DSG=S", Rule::Action, true, 1, false, Kind::Preview},
        {"DOCUMENTOS2", "RUN=S,DSG=S", Rule::Action, true, 2, false, Kind::Design},
        {"DOCUMENTOS3", "RUN=S", Rule::Action, true, 1, false, Kind::Preview},
        {"DOCUMENTOS4", "RUN=S", Rule::Action, true, 2, true, Kind::Design},
        // The session's rule: "Modificar Diseño" stays offered, the right is read only
        // when the design is asked for.
        {"DOCUMENTOS5", "RUN=S,DSG=S", Rule::Session, true, 2, false, Kind::Design},
        {"DOCUMENTOS6", "RUN=S", Rule::Session, true, 1, false, Kind::Preview},
        {"DOCUMENTOS7", "RUN=S", Rule::Session, true, 2, true, Kind::Design},
        {"DOCUMENTOS8", "RUN=S,DSG=s", Rule::Session, true, 2, true, Kind::Design},
        {"DOCUMENTOS9", "RUN=S,DSG=S", Rule::Session, false, 2, true, Kind::Design},
        {"DOCUMENTOS10", "RUN=S,DSG=S", Rule::SessionAtPrint, true, 2, false, Kind::Design},
        {"DOCUMENTOS11", "RUN=S", Rule::SessionAtPrint, true, 2, true, Kind::Design},
        {"DOCUMENTOS12", "RUN=S,DSG=S", Rule::SessionAtPrint, false, 2, true, Kind::Design},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.rights + " tag " + std::to_string(c.tag));
        const QString program = QLatin1String(c.program);
        permisos(QLatin1String(c.rights));
        ui.entries.clear();
        TestBindingDialog dialog(rows, empresa, c.rule, program);
        dialog.setFreeOnClose(false);
        if (c.session)
            dialog.setDataModuleBase(dm.get());
        if (c.rule == Rule::Action) {
            dialog.checkDesignRight(program);
            EXPECT_EQ(dialog.acDiseno->isEnabled(), QLatin1String(c.rights).contains(QLatin1String("DSG=S")));
        } else {
            EXPECT_TRUE(dialog.acDiseno->isEnabled());
            EXPECT_FALSE(programsAsked().contains(program));
        }
        if (c.refused) {
            EXPECT_THROW(dialog.runOutput(c.tag), AppError);
            EXPECT_TRUE(ui.entries.empty());
        } else {
            dialog.runOutput(c.tag);
            ASSERT_EQ(ui.entries.size(), 1u);
            EXPECT_EQ(ui.entries[0].kind, c.kind);
            EXPECT_EQ(ui.entries[0].design, QStringLiteral("DOCUMENTOS"));
            EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Empresa", "Documento"}));
        }
        if (c.rule != Rule::Action) {
            EXPECT_EQ(programsAsked().count(program), c.session && c.tag == 2 ? 1 : 0);
        }
    }
}

TEST_F(ReportOutputTest, ALinkInsideTheFolderCannotTakeAFileOutOfIt)
{
    const QString chosen = outside.filePath(QStringLiteral("Exportar"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    const QString target = outside.filePath(QStringLiteral("fuera.pdf"));
    ASSERT_TRUE(QFile::link(target, chosen + QStringLiteral("/RC-10.pdf")));
    dm->getConexion(QStringLiteral("client"));
    TdmPrint print;
    print.dbDatos1->setDataSet(&rows);
    print.frInforme->addDataSet(print.dbDatos1);
    EXPECT_THROW(ReportPdfFiles::writePdf(*print.frInforme, chosen, QStringLiteral("RC-10")), FileError);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(chosen + QStringLiteral("/RC-10.pdf")));   // the dangling link stays dangling
}

} // namespace
