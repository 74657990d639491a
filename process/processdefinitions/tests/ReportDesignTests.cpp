// "Diseño" of the reports list: the focused report's template fetched and opened in the
// report designer over the four datasets of a process report, saved to the server (or a
// file only with "Guardar como"), a save that did not happen kept as unsaved, a template
// in another format left alone, and the designer's right.
#include "process/processdefinitions/tests/ProcessDefinitionsFixture.h"

#include "platform/report/Report.h"
#include "platform/report/ReportDesigner.h"
#include "platform/report/ReportTemplate.h"
#include "testing/formdriver/FormDriver.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <functional>

namespace processdefinitions {
namespace {

std::string shown(const QString& q) { return q.toStdString(); }

const QByteArray kPlantilla = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report name=\"ORDENPAGO\">\n"
                              "  <band type=\"ReportTitle\" height=\"10\">\n"
                              "    <memo x=\"0\" y=\"0\" w=\"80\" h=\"6\">ORDEN DE PAGO [Informe.\"NUMERO_PAGO\"]</memo>\n"
                              "  </band>\n</report>\n";

// The designer the report opens, driven by the test instead of a modal loop.
class DrivenReportUi : public report::ReportUi {
public:
    bool print(report::Report&, const QString&, bool) override { return false; }
    void preview(report::Report&) override {}
    void showData(report::Report&) override {}
    void design(report::Report& r) override
    {
        ++designs;
        report::ReportDesigner d(r);
        if (drive)
            drive(d);
    }
    int designs = 0;
    std::function<void(report::ReportDesigner&)> drive;
};

class ReportDesignTest : public ProcessDefinitionsFixture {
protected:
    void SetUp() override
    {
        ProcessDefinitionsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,DSG=S"));
        report::ReportUi::setInstance(&ui);
        reply("TProceso.getInformesProceso",
              Reply()
                  .table("result", {"ProcesoId:I", "VersionId:I", "InformeId:I", "CodigoInf:S20", "NombreInf", "Descripcion:M"},
                         {{5, 2, 7, "ORDENPAGO", "Orden de pago", ""}, {5, 2, 8, "RELACION", "Relación", ""}})
                  .table("Proceso", {"ProcesoId:I", "CodigoProc"}, {{5, "PRC01"}}));
        plantilla(QByteArray());
        StandInReply saved = StandInReply::object("{}");
        saved.askUploads = QStringList{QStringLiteral("Informe")};
        server.on(QStringLiteral("TProceso.guardarDisenoInforme"), saved);
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ProcessDefinitionsFixture::TearDown();
    }
    void plantilla(const QByteArray& bytes)
    {
        StandInReply r = StandInReply::object(R"({"files":1})");
        r.files[QStringLiteral("Informe")] = bytes;
        server.on(QStringLiteral("TProceso.getDisenoInforme"), r);
    }
    CatalogListForm* openInfm()
    {
        auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProcessDefinitionsInfm"),
                                                      {QStringLiteral("ProcesoId=5"), QStringLiteral("VersionId=2")}));
        if (f) {
            f->tbDatos()->Locate(QStringLiteral("InformeId"), 8);
            f->acManager->updateNow();
        }
        return f;
    }
    static QStringList topItems(const report::ReportDesigner& d)
    {
        QStringList out;
        for (int i = 0; i < d.dataTree()->topLevelItemCount(); ++i)
            out << d.dataTree()->topLevelItem(i)->text(0);
        return out;
    }
    int saves() const { return int(calls(QStringLiteral("TProceso.guardarDisenoInforme")).size()); }

    DrivenReportUi ui;
};

TEST_F(ReportDesignTest, AnEmptyTemplateOpensAnEmptyDesignerOverTheFourDatasetsAndClosingSendsNothing)
{
    CatalogListForm* f = openInfm();
    ASSERT_NE(f, nullptr) << shown(messages.texts().join('\n'));
    EXPECT_TRUE(action(f, "acDiseno")->isEnabled());
    QStringList tree;
    bool empty = false;
    ui.drive = [&](report::ReportDesigner& d) {
        tree = topItems(d);
        empty = d.isModified() == false;
    };
    ASSERT_TRUE(run(f, QStringLiteral("acDiseno"))) << shown(messages.texts().join('\n'));
    EXPECT_EQ(ui.designs, 1);
    EXPECT_EQ(lastParams(QStringLiteral("TProceso.getDisenoInforme")), (QStringList{"ProcesoId=5", "VersionId=2", "InformeId=8"}));
    EXPECT_EQ(calls(QStringLiteral("TProceso.getDisenoInforme")).last().downloads, QStringList{"Informe"});
    EXPECT_EQ(tree.mid(0, 4), (QStringList{"Empresa", "Params", "Informe", "Detalle"}));
    EXPECT_TRUE(empty);
    EXPECT_EQ(saves(), 0);

    // An empty list has no report to design.
    reply("TProceso.getInformesProceso",
          Reply().table("result", {"ProcesoId:I", "VersionId:I", "InformeId:I", "CodigoInf:S20", "NombreInf", "Descripcion:M"}, {})
              .table("Proceso", {"CodigoProc"}, {{"PRC01"}}));
    CatalogListForm* none = openInfm();
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(action(none, "acDiseno")->isEnabled());
}

TEST_F(ReportDesignTest, SavingSendsTheWholeTemplateEachTimeAndSaveAsWritesOnlyTheFile)
{
    plantilla(kPlantilla);
    CatalogListForm* f = openInfm();
    ASSERT_NE(f, nullptr);
    const QString folder = fd::outputFolder(QStringLiteral("processdefinitions-informe"));
    const QString file = QDir(folder).filePath(QStringLiteral("orden"));
    QFile::remove(file + QStringLiteral(".fr5"));
    QString loaded;
    ui.drive = [&](report::ReportDesigner& d) {
        loaded = d.editor()->toPlainText();
        d.editor()->setPlainText(loaded.replace(QStringLiteral("ORDEN DE PAGO"), QStringLiteral("ORDEN DE GIRO")));
        EXPECT_TRUE(d.save(false));
        EXPECT_FALSE(d.isModified());
        EXPECT_TRUE(d.save(false));
        // "Guardar como" goes to the file, with the default extension, and not to the server.
        messages.answerFile(file);
        EXPECT_TRUE(d.save(true));
        // A cancelled file choice saved nothing: the design stays marked unsaved.
        d.editor()->appendPlainText(QString());
        messages.answerFile(QString());
        EXPECT_FALSE(d.save(true));
        EXPECT_TRUE(d.isModified());
    };
    ASSERT_TRUE(run(f, QStringLiteral("acDiseno"))) << shown(messages.texts().join('\n'));
    EXPECT_TRUE(loaded.contains(QStringLiteral("ORDEN DE"))) << shown(loaded);
    const auto sent = calls(QStringLiteral("TProceso.guardarDisenoInforme"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.last().paramLines(), (QStringList{"ProcesoId=5", "VersionId=2", "InformeId=8"}));
    ASSERT_EQ(sent.last().uploads.size(), 1);
    EXPECT_EQ(sent.last().uploads.first().first, QStringLiteral("Informe"));
    const QByteArray stored = sent.last().uploads.first().second;
    EXPECT_EQ(sent.first().uploads.first().second, stored);
    EXPECT_TRUE(stored.contains("ORDEN DE GIRO")) << stored.toStdString();
    EXPECT_TRUE(report::ReportTemplate::fromXml(stored).bands.size() == 1);
    QFile written(file + QStringLiteral(".fr5"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), stored);
}

TEST_F(ReportDesignTest, AFailedServerSaveKeepsTheDesignUnsavedAndAForeignTemplateOpensNothing)
{
    server.on(QStringLiteral("TProceso.guardarDisenoInforme"), StandInReply::exception(QStringLiteral("Informe bloqueado")));
    CatalogListForm* f = openInfm();
    ASSERT_NE(f, nullptr);
    ui.drive = [&](report::ReportDesigner& d) {
        d.editor()->setPlainText(QString::fromUtf8(kPlantilla));
        EXPECT_FALSE(d.save(false));
        EXPECT_TRUE(d.isModified());
    };
    ASSERT_TRUE(run(f, QStringLiteral("acDiseno")));
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Informe bloqueado"))) << shown(messages.texts().join('\n'));

    // A template of another designer: a message, no designer, nothing sent over it.
    server.on(QStringLiteral("TProceso.guardarDisenoInforme"), StandInReply::object("{}"));
    plantilla(QByteArray("<?xml version=\"1.0\"?>\n<TfrxReport Version=\"5.1\"><TfrxReportPage/></TfrxReport>"));
    const int designs = ui.designs;
    const int before = saves();
    run(f, QStringLiteral("acDiseno"));
    EXPECT_EQ(ui.designs, designs);
    EXPECT_EQ(saves(), before);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("no se puede abrir"))) << shown(messages.lastText());
}

TEST_F(ReportDesignTest, WithoutTheDesignersRightThereIsNoDesign)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    CatalogListForm* f = openInfm();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(action(f, "acDiseno")->isEnabled());
    EXPECT_FALSE(run(f, QStringLiteral("acDiseno")));
    EXPECT_EQ(ui.designs, 0);
    EXPECT_TRUE(calls(QStringLiteral("TProceso.getDisenoInforme")).isEmpty());
}

} // namespace
} // namespace processdefinitions
