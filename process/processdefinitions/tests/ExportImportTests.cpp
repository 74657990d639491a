// A whole process version to a folder of seven data-packet files and back, from the
// process list's "Herramientas".
#include "ProcessDefinitionsFixture.h"

#include "platform/data/DataPacketXml.h"
#include "platform/system/DesktopService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace processdefinitions {
namespace {

const char* const kFiles[] = {"WF_Proceso.xml",    "WF_ProcesoVer.xml", "WF_ProcesoVar.xml", "WF_ProcesoObj.xml",
                              "WF_ProcesoRel.xml", "WF_ProcesoInf.xml", "WF_ProcesoFrm.xml"};

// What the server exports for a process: every kind of value, nulls among them.
QByteArray exported(const QString& ANombre)
{
    return Reply()
        .table("result", {"ProcesoId:I", "CodigoProc:S20", "NombreProc", "Descripcion:M"},
               {{9, "PRC09", ANombre, QVariant()}})
        .table("Version", {"ProcesoId:I", "VersionId:I", "FechaVer:D", "Estado:S2"}, {{9, 4, QDateTime(QDate(2026, 3, 1), QTime(10, 30)), "AC"}})
        .table("Variables", {"VariableId:I", "NombreVar:S60", "TipoDato:I", "Valor:F"},
               {{1, "MONTO", 5, 1250.5}, {2, "APROBADO", 12, QVariant()}})
        .table("Objetos", {"ObjetoId:I", "TipoObjeto:I", "NombreObjt"}, {{1, 3, "Inicio"}, {2, 1, "Revisar"}})
        .table("Relaciones", {"RelacionId:I", "Origen:I", "Destino:I", "IndRepetir:S1"}, {{1, 1, 2, "N"}})
        .table("Informes", {"InformeId:I", "NombreInf"}, {})
        .table("Formularios", {"FormaId:I", "NombreFrm", "Activo:S1"}, {{3, "SOLICITUD", "S"}});
}

// A file's rows, each as its values joined by "|" ("~" for a null).
QStringList rowsOf(const QString& AFile)
{
    QFile f(AFile);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("no se pudo abrir")};
    const DataPacketXml::Packet p = DataPacketXml::read(f.readAll(), AFile);
    QStringList out;
    for (const DataPacketXml::Row& r : p.rows) {
        QStringList values;
        for (const DataPacketXml::Value& v : r.values)
            values << (v.null ? QStringLiteral("~") : v.text);
        out << values.join('|');
    }
    return out;
}

class ExportImportTest : public ProcessDefinitionsFixture {
protected:
    void SetUp() override
    {
        ProcessDefinitionsFixture::SetUp();
        reply("TProceso.ExportarProceso", exported(QStringLiteral("COMPRAS")));
        reply("TProceso.ImportarProceso", Reply().table("result", {"ProcesoId:I"}, {{11}}));
    }
    // The list on the folder FINANZAS, on the process of that code.
    CatalogListForm* onProcess(const char* ACode)
    {
        CatalogListForm* f = openView();
        select(f, QStringLiteral("FIN - FINANZAS"));
        selectRow(f, "CodigoProc", QString::fromLatin1(ACode));
        return f;
    }
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
    QTemporaryDir dir;
};

TEST_F(ExportImportTest, ExportWritesTheSevenTablesIntoTheFolderAndOpensIt)
{
    CatalogListForm* f = onProcess("PRC02");
    ASSERT_TRUE(f);
    const QString folder = dir.filePath(QStringLiteral("PRC02"));
    messages.answerFile(folder);
    ASSERT_TRUE(run(f, QStringLiteral("acExportar")));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
    // The row's process and the version being edited.
    EXPECT_EQ(lastParams("TProceso.ExportarProceso"), (QStringList{"ProcesoId=12", "VersionId=2"}));
    EXPECT_EQ(calls("TProceso.ExportarProceso").size(), 1);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{"WF_Proceso.xml", "WF_ProcesoFrm.xml", "WF_ProcesoInf.xml", "WF_ProcesoObj.xml",
                           "WF_ProcesoRel.xml", "WF_ProcesoVar.xml", "WF_ProcesoVer.xml"}));
    EXPECT_EQ(rowsOf(QDir(folder).filePath("WF_Proceso.xml")), QStringList{"9|PRC09|COMPRAS|~"});
    EXPECT_EQ(rowsOf(QDir(folder).filePath("WF_ProcesoVer.xml")), QStringList{"9|4|20260301T10:30:00000|AC"});
    EXPECT_EQ(rowsOf(QDir(folder).filePath("WF_ProcesoVar.xml")), (QStringList{"1|MONTO|5|1250.5", "2|APROBADO|12|~"}));
    EXPECT_EQ(rowsOf(QDir(folder).filePath("WF_ProcesoObj.xml")), (QStringList{"1|3|Inicio", "2|1|Revisar"}));
    EXPECT_EQ(rowsOf(QDir(folder).filePath("WF_ProcesoRel.xml")), QStringList{"1|1|2|N"});
    EXPECT_EQ(rowsOf(QDir(folder).filePath("WF_ProcesoInf.xml")), QStringList{});
    EXPECT_EQ(rowsOf(QDir(folder).filePath("WF_ProcesoFrm.xml")), QStringList{"3|SOLICITUD|S"});
    EXPECT_EQ(desktop.folders, QStringList{folder});

    // A second export replaces the files.
    reply("TProceso.ExportarProceso", exported(QStringLiteral("COMPRAS Y PAGOS")));
    messages.answerFile(folder);
    ASSERT_TRUE(run(f, QStringLiteral("acExportar")));
    EXPECT_EQ(rowsOf(QDir(folder).filePath("WF_Proceso.xml")), QStringList{"9|PRC09|COMPRAS Y PAGOS|~"});

    // No folder chosen: nothing is asked of the server.
    messages.answerFile(QString());
    ASSERT_TRUE(run(f, QStringLiteral("acExportar")));
    EXPECT_EQ(calls("TProceso.ExportarProceso").size(), 2);
}

// A reply lacking one of the tables exports nothing: no file of the earlier export's
// process is written into the folder of this one.
TEST_F(ExportImportTest, AnExportReplyLackingATableWritesNoFile)
{
    CatalogListForm* f = onProcess("PRC02");
    ASSERT_TRUE(f);
    messages.answerFile(dir.filePath(QStringLiteral("PRC09")));
    ASSERT_TRUE(run(f, QStringLiteral("acExportar")));
    ASSERT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();

    reply("TProceso.ExportarProceso",
          Reply()
              .table("result", {"ProcesoId:I", "CodigoProc:S20", "NombreProc", "Descripcion:M"}, {{11, "PRC01", "PAGOS", ""}})
              .table("Version", {"ProcesoId:I", "VersionId:I", "FechaVer:D", "Estado:S2"}, {})
              .table("Variables", {"VariableId:I", "NombreVar:S60", "TipoDato:I", "Valor:F"}, {})
              .table("Objetos", {"ObjetoId:I", "TipoObjeto:I", "NombreObjt"}, {})
              .table("Relaciones", {"RelacionId:I", "Origen:I", "Destino:I", "IndRepetir:S1"}, {})
              .table("Informes", {"InformeId:I", "NombreInf"}, {}));
    selectRow(f, "CodigoProc", QStringLiteral("PRC01"));
    const QString folder = dir.filePath(QStringLiteral("PRC01"));
    messages.clear();
    messages.answerFile(folder);
    run(f, QStringLiteral("acExportar"));
    EXPECT_EQ(calls("TProceso.ExportarProceso").size(), 2) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(messages.messages(),
              QStringList{QStringLiteral("La respuesta de ExportarProceso no trae la tabla \"Formularios\": no se exportó el proceso.")});
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << QDir(folder).entryList(QDir::Files).join(' ').toStdString();
    EXPECT_EQ(desktop.folders.size(), 1);
}

TEST_F(ExportImportTest, ImportSendsTheFilesUnderTheProcessChosenInTheList)
{
    CatalogListForm* f = onProcess("PRC02");
    ASSERT_TRUE(f);
    const QString folder = dir.filePath(QStringLiteral("PRC09"));
    messages.answerFile(folder);
    ASSERT_TRUE(run(f, QStringLiteral("acExportar")));

    // Files exported from process 9 go under PRC01 (process 11, version 1).
    selectRow(f, "CodigoProc", QStringLiteral("PRC01"));
    messages.answerFile(folder);
    ASSERT_TRUE(run(f, QStringLiteral("acImportar")));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
    ASSERT_EQ(calls("TProceso.ImportarProceso").size(), 1);
    const StandInRequest sent = calls("TProceso.ImportarProceso").last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"ProcesoId", "VersionId", "Proceso", "Version", "Diccionario", "Objetos",
                                              "Relaciones", "Informes", "Formularios"}));
    EXPECT_EQ(sent.param(QStringLiteral("ProcesoId")), QStringLiteral("11"));
    EXPECT_EQ(sent.param(QStringLiteral("VersionId")), QStringLiteral("1"));
    const QList<QVariantMap> variables = fd::tableRows(sent.param(QStringLiteral("Diccionario")));
    ASSERT_EQ(variables.size(), 2);
    EXPECT_EQ(variables[0].value("NombreVar").toString(), QStringLiteral("MONTO"));
    EXPECT_EQ(variables[0].value("Valor").toDouble(), 1250.5);
    EXPECT_TRUE(variables[1].value("Valor").isNull());
    EXPECT_EQ(fd::tableRows(sent.param(QStringLiteral("Proceso"))).first().value("ProcesoId").toInt(), 9);
    EXPECT_TRUE(fd::tableRows(sent.param(QStringLiteral("Informes"))).isEmpty());
}

TEST_F(ExportImportTest, AFolderMissingAFileOrHoldingAForeignOneSendsNothing)
{
    CatalogListForm* f = onProcess("PRC02");
    ASSERT_TRUE(f);
    const QString folder = dir.filePath(QStringLiteral("PRC09"));
    messages.answerFile(folder);
    ASSERT_TRUE(run(f, QStringLiteral("acExportar")));
    const QString frm = QDir(folder).filePath("WF_ProcesoFrm.xml");
    QFile file(frm);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();

    const struct {
        const char* name;
        QByteArray content;   // empty: the file is missing
        const char* shown;    // the start of the message
    } cases[] = {
        {"missing", QByteArray(), "No se pudo abrir el archivo"},
        {"a document type", "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"b\">]>" + good.mid(good.indexOf("<DATAPACKET")),
         "El archivo"},
        {"cut", good.left(good.size() / 2), "El archivo"},
    };
    for (const auto& c : cases) {
        QFile::remove(frm);
        if (!c.content.isEmpty()) {
            QFile out(frm);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.content);
        }
        const int shown = shownCount();
        messages.answerFile(folder);
        run(f, QStringLiteral("acImportar"));
        // The folder dialog, then the refusal.
        const QStringList said = shownSince(shown);
        ASSERT_EQ(said.size(), 2) << c.name << ": " << said.join(" / ").toStdString();
        EXPECT_EQ(said.first(), QStringLiteral("Importar Proceso")) << c.name;
        EXPECT_TRUE(said.last().startsWith(QString::fromLatin1(c.shown))) << c.name << ": " << said.last().toStdString();
        EXPECT_TRUE(said.last().contains(QStringLiteral("WF_ProcesoFrm.xml"))) << c.name;
        EXPECT_TRUE(calls("TProceso.ImportarProceso").isEmpty()) << c.name;
    }
}

TEST_F(ExportImportTest, WithoutAProcessInTheListBothAreOff)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, QStringLiteral("ADM - ADMINISTRACION"));
    ASSERT_EQ(f->tbDatos()->RecordCount(), 0);
    EXPECT_FALSE(action(f, QStringLiteral("acExportar"))->isEnabled());
    EXPECT_FALSE(action(f, QStringLiteral("acImportar"))->isEnabled());
    select(f, QStringLiteral("FIN - FINANZAS"));
    EXPECT_TRUE(action(f, QStringLiteral("acExportar"))->isEnabled());
    EXPECT_TRUE(action(f, QStringLiteral("acImportar"))->isEnabled());
}

} // namespace
} // namespace processdefinitions
