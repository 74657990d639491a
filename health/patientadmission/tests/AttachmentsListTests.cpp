// The admission's attachments ("Archivos Adjuntos"): docked from the hub, listed with an
// icon per extension, files sent one call each and each then described, the rights to
// attach and to remove (one's own files, or anyone's with "EAT"), removal after a Yes,
// a double click opening the file from Temp, and the clipboard's picture and a scanned
// page handed to the clinical records' image dialog.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/devices/ScannerSelection.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QDir>
#include <QFile>

namespace padm {
namespace {

constexpr const char* kDescribe = "TfrmSupportRequestsArch";
constexpr const char* kImage = "TfrmClinicalRecordFormsScrn";

const QStringList kArchivoColumns = {"ArchivoId:I", "ItemId:I",  "NombreArc:S200", "Descripcion:S200", "ClasificaId:S10",
                                     "NombreUsr:S80", "FechaIng:D", "Tamano:I",      "CreadoId:I"};

QVariantMap archivo(int item, const QString& nombre, int creadoId)
{
    return {{"ArchivoId", 40}, {"ItemId", item},        {"NombreArc", nombre}, {"Descripcion", "SOPORTE " + nombre},
            {"ClasificaId", "HC"}, {"NombreUsr", "ANA"}, {"FechaIng", dateTime(2024, 2, 28, 10, 30)},
            {"Tamano", 20480},  {"CreadoId", creadoId}};
}

QByteArray archivos(const QList<QVariantMap>& rows)
{
    return table("result", kArchivoColumns, rows,
                 Reply().member("Ingreso", rowsJson({"IngresoId:I", "HistoriaId:I"}, {{{"IngresoId", 1520}, {"HistoriaId", 12}}})));
}

QByteArray nuevo(int item, const QString& nombre)
{
    return table("result", kArchivoColumns, {archivo(item, nombre, 15)});
}

class Attachments : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        installOnce(kDescribe);
        installOnce(kImage);
        permisos(QStringLiteral("RUN=S,MOD=S,ADJ=S,ELM=S"));
        reply("THospital.getArchivosIngreso",
              archivos({archivo(1, "epicrisis.pdf", 15), archivo(2, "rx torax.jpg", 22), archivo(3, "orden.pdf", 15)}));
        ClipboardService::setInstance(&clipboard);
        ScannerService::setInstance(&scanner);
        ScannerSourceChooser::setInstance(&chooser);
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        ClipboardService::setInstance(nullptr);
        ScannerService::setInstance(nullptr);
        ScannerSourceChooser::setInstance(nullptr);
        DesktopService::setInstance(nullptr);
        ClinicalFixture::TearDown();
    }
    TfrmBase* openArch(const QStringList& lines = {"IngresoId=1520", "AtencionId=0", "TipoNovId=0"})
    {
        TfrmBase* f = arch(open(QStringLiteral("TfrmPatientAdmissionArch"), lines));
        if (f)
            refresh(f);
        return f;
    }
    // The form when it is the attachments list.
    static TfrmBase* arch(TfrmBase* form)
    {
        return form && QLatin1String(form->metaObject()->className()) == QLatin1String("TfrmPatientAdmissionArch")
                   ? form
                   : nullptr;
    }
    static void refresh(QObject* f) { at<ActionList>(f, "acManager")->updateNow(); }
    static GridView* grid(QObject* f) { return at<GridView>(f, "tvArchivo"); }
    static const ImageComboItems& icons(QObject* f)
    {
        return grid(f)->columnByName(QStringLiteral("tvArchivoExtension"))->ImageItems;
    }
    // Each upload's reply asks the file's bytes first.
    void queueUpload(const QByteArray& json)
    {
        StandInReply r = StandInReply::object(json);
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.queue(QStringLiteral("THospital.AdjuntarArchivoNovedad"), r);
    }
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = folder.path() + QLatin1Char('/') + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    static QStringList names(TfrmBase* f)
    {
        return moduletest::rowsOf(*dataset(f, "tbArchivos"), {"ItemId", "NombreArc", "Descripcion", "Extension"});
    }
    static void focusRow(TfrmBase* f, int row)
    {
        focusCell(grid(f), row);
        refresh(f);
    }

    MemoryClipboardService clipboard;
    FakeScannerService scanner;
    RecordingScannerSourceChooser chooser;
    RecordingDesktopService desktop;
};

TEST_F(Attachments, TheHubDocksTheListWithAnIconPerExtension)
{
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventosDemo()));
    TfrmBase* hub = openHub();
    chooseNode(hub, QStringLiteral("Archivos Adjuntos"));
    TfrmBase* f = arch(docked(hub));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getArchivosIngreso")), QStringList{"IngresoId=1520"});
    EXPECT_EQ(dataset(f, "tbArchivos")->RecNo(), 1) << "the cursor back on the first row";
    EXPECT_EQ(names(f), (QStringList{"1|epicrisis.pdf|SOPORTE epicrisis.pdf|pdf", "2|rx torax.jpg|SOPORTE rx torax.jpg|jpg",
                                     "3|orden.pdf|SOPORTE orden.pdf|pdf"}));
    EXPECT_EQ(text(dataset(f, "tbIngreso"), "HistoriaId"), QStringLiteral("12"));
    const ImageComboItems& iconos = icons(f);
    ASSERT_EQ(iconos.Count(), 2) << "one icon per extension";
    EXPECT_EQ(iconos[0].Value, QStringLiteral("pdf"));
    EXPECT_EQ(iconos[1].Value, QStringLiteral("jpg"));
    EXPECT_EQ(grid(f)->columnByName(QStringLiteral("tvArchivoTamano"))->DisplayFormat, QStringLiteral("#,##0"));
    // The hub gives no event: the attachments hang on event 1.
    clipboard.setImage(QImage(8, 8, QImage::Format_RGB32));
    refresh(f);
    action(f, "acImagen")->execute();
    EXPECT_EQ(picklists::openings(QString::fromLatin1(kImage)).value(0), (QStringList{"IngresoId=1520", "NovedadId=1"}));
    QStringList bar;
    for (QAction* a : at<ToolBar>(f, "mnAtencion")->actions())
        bar << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(bar, (QStringList{"Adjuntar Archivo", "Imagen del Portapapeles", "Cargar desde Scanner", "|",
                                "Editar Descripción", "|", "Eliminar"}));
}

TEST_F(Attachments, TheRightsGateAttachingAndRemoval)
{
    struct Case {
        const char* permisos;
        int row;   // focused row: 0 own file, 1 another user's
        bool attach, remove;
    } cases[] = {
        {"RUN=S,ADJ=S,ELM=S", 0, true, true},  {"RUN=S,ADJ=S,ELM=S", 1, true, false},
        {"RUN=S,ELM=S,EAT=S", 1, false, true}, {"RUN=S,ADJ=S,EAT=S", 0, true, false},
        {"RUN=S", 0, false, false},
    };
    clipboard.setImage(QImage(8, 8, QImage::Format_RGB32));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.permisos) + " row " + std::to_string(c.row));
        permisos(QString::fromLatin1(c.permisos));
        clock.advanceSecs(120);   // the session asks the rights again
        TfrmBase* f = openArch();
        ASSERT_NE(f, nullptr);
        focusRow(f, c.row);
        EXPECT_EQ(action(f, "acArchivo")->isEnabled(), c.attach);
        EXPECT_EQ(action(f, "acScanner")->isEnabled(), c.attach);
        EXPECT_EQ(action(f, "acImagen")->isEnabled(), c.attach);
        EXPECT_EQ(action(f, "acEliminar")->isEnabled(), c.remove);
        EXPECT_TRUE(action(f, "acEditarArc")->isEnabled());
        f->Close(mrCancel);
        fd::processEvents();
    }
    // The clipboard's picture: only while it holds one.
    TfrmBase* f = openArch();
    clipboard.clear();
    refresh(f);
    EXPECT_FALSE(action(f, "acImagen")->isEnabled());
}

TEST_F(Attachments, SeveralFilesGoOneCallEachAndEachIsDescribed)
{
    TfrmBase* f = openArch({"IngresoId=1520", "NovedadId=77"});
    ASSERT_NE(f, nullptr);
    const QString a = writeFile(QStringLiteral("informe.docx"), QByteArray("DOCX-informe"));
    const QString b = writeFile(QStringLiteral("foto.png"), QByteArray("PNG-foto-1"));
    messages.answerFile(a + QLatin1Char('\n') + b);
    queueUpload(nuevo(4, "informe.docx"));
    queueUpload(nuevo(5, "foto.png"));
    picklists::scriptResults(QString::fromLatin1(kDescribe),
                             {picklists::ResultLine::table("Archivo", {"ArchivoId:I", "ItemId:I", "Descripcion"},
                                                           {{40, 4, "INFORME DE ALTA"}}),
                              picklists::ResultLine::value(QStringLiteral("Operacion=1"))});
    action(f, "acArchivo")->execute();
    fd::processEvents();

    const QList<StandInRequest> sent = calls(QStringLiteral("THospital.AdjuntarArchivoNovedad"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].paramLines(), (QStringList{"IngresoId=1520", "NovedadId=77", "Operacion=0", "Nombre=informe.docx",
                                                 "Descripcion=", "Tamano=12"}));
    EXPECT_EQ(sent[1].param(QStringLiteral("Nombre")), QStringLiteral("foto.png"));
    ASSERT_EQ(sent[1].uploads.size(), 1);
    EXPECT_EQ(sent[1].uploads[0], (QPair<QString, QByteArray>(QStringLiteral("Archivo"), QByteArray("PNG-foto-1"))));
    // Each new row opened its own description, and the editor's row replaced it.
    EXPECT_EQ(picklists::openings(QString::fromLatin1(kDescribe)),
              (QList<QStringList>{{"ArchivoId=40", "ItemId=4"}, {"ArchivoId=40", "ItemId=5"}}));
    const QStringList rows = names(f);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[3], QStringLiteral("4|informe.docx|INFORME DE ALTA|docx"));
    const ImageComboItems& iconos = icons(f);
    EXPECT_EQ(iconos.indexOfValue(QStringLiteral("docx")), 2);
    EXPECT_EQ(iconos.indexOfValue(QStringLiteral("png")), 3);
}

TEST_F(Attachments, AFailingFileStopsTheRestAndKeepsTheOnesSent)
{
    TfrmBase* f = openArch();
    const QString a = writeFile(QStringLiteral("uno.pdf"), QByteArray("1"));
    const QString b = writeFile(QStringLiteral("dos.pdf"), QByteArray("2"));
    const QString c = writeFile(QStringLiteral("tres.pdf"), QByteArray("3"));
    messages.answerFile(QStringList{a, b, c}.join(QLatin1Char('\n')));
    queueUpload(nuevo(4, "uno.pdf"));
    server.queue(QStringLiteral("THospital.AdjuntarArchivoNovedad"), StandInReply::exception(QStringLiteral("disco lleno")));
    run(f, QStringLiteral("acArchivo"));
    fd::processEvents();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: disco lleno"));
    EXPECT_EQ(calls(QStringLiteral("THospital.AdjuntarArchivoNovedad")).size(), 2) << "the third file is not sent";
    EXPECT_EQ(names(f).size(), 4);
    EXPECT_EQ(picklists::openings(QString::fromLatin1(kDescribe)).size(), 1);
}

TEST_F(Attachments, AListAnsweredWithoutItsRowsTakesTheFilesAttachedAfter)
{
    // The list comes without its table: it opens with no rows, and a file attached or a
    // picture saved afterwards is listed, instead of a closed-table error after the save.
    struct Case {
        const char* via;
        QString row;
    } cases[] = {
        {"acArchivo", QStringLiteral("4|informe.pdf|INFORME DE ALTA|pdf")},
        {"acImagen", QStringLiteral("6|Imagen.jpeg|ECOGRAFIA|jpeg")},
    };
    reply("THospital.getArchivosIngreso",
          Reply().member("Ingreso", rowsJson({"IngresoId:I", "HistoriaId:I"}, {{{"IngresoId", 1520}, {"HistoriaId", 12}}})).json());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.via);
        TfrmBase* f = openArch({"IngresoId=1520", "NovedadId=77"});
        ASSERT_NE(f, nullptr);
        TClientDataSet* rows = dataset(f, "tbArchivos");
        EXPECT_TRUE(!rows->Active() || rows->IsEmpty());
        messages.clear();
        if (QLatin1String(c.via) == QLatin1String("acArchivo")) {
            messages.answerFile(writeFile(QStringLiteral("informe.pdf"), QByteArray("PDF-informe")));
            queueUpload(nuevo(4, "informe.pdf"));
            picklists::scriptResults(QString::fromLatin1(kDescribe),
                                     {picklists::ResultLine::table("Archivo", {"ArchivoId:I", "ItemId:I", "Descripcion"},
                                                                   {{40, 4, "INFORME DE ALTA"}}),
                                      picklists::ResultLine::value(QStringLiteral("Operacion=1"))});
        } else {
            picklists::scriptResults(QString::fromLatin1(kImage),
                                     {picklists::ResultLine::table("Archivo", kArchivoColumns.mid(0, 4),
                                                                   {{40, 6, "Imagen.jpeg", "ECOGRAFIA"}}),
                                      picklists::ResultLine::value(QStringLiteral("Operacion=0"))});
            clipboard.setImage(QImage(8, 8, QImage::Format_RGB32));
            refresh(f);
        }
        run(f, QString::fromLatin1(c.via));
        fd::processEvents();
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.lastText().toStdString();
        EXPECT_EQ(names(f), QStringList{c.row});
        EXPECT_GE(icons(f).indexOfValue(c.row.section(QLatin1Char('|'), 3)), 0);
        f->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Attachments, RemovingAsksFirstAndDropsTheRow)
{
    TfrmBase* f = openArch();
    reply("THospital.EliminarArchivoNovedad", table("result", kArchivoColumns, {archivo(3, "orden.pdf", 15)}));
    focusRow(f, 2);
    messages.answerDialog(mrNo);
    action(f, "acEliminar")->execute();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Retirar de la historia clínica, el archivo seleccionado?"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.EliminarArchivoNovedad")).isEmpty());
    EXPECT_EQ(names(f).size(), 3);

    messages.answerDialog(mrYes);
    action(f, "acEliminar")->execute();
    EXPECT_EQ(lastParams(QStringLiteral("THospital.EliminarArchivoNovedad")), (QStringList{"ArchivoId=40", "ItemId=3"}));
    EXPECT_EQ(names(f), (QStringList{"1|epicrisis.pdf|SOPORTE epicrisis.pdf|pdf", "2|rx torax.jpg|SOPORTE rx torax.jpg|jpg"}));

    // A refusal keeps the row.
    server.on(QStringLiteral("THospital.EliminarArchivoNovedad"), StandInReply::exception(QStringLiteral("en uso")));
    focusRow(f, 0);
    messages.answerDialog(mrYes);
    run(f, QStringLiteral("acEliminar"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: en uso"));
    EXPECT_EQ(names(f).size(), 2);
}

TEST_F(Attachments, ADoubleClickReplacesTheCopyInTempAndOpensIt)
{
    TfrmBase* f = openArch();
    StandInReply download = StandInReply::object(Reply().value("files", 1).json());
    download.files.insert(QStringLiteral("Archivo"), QByteArray("%PDF orden"));
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), download);
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Temp")));
    writeFile(QStringLiteral("Temp/orden.pdf"), QByteArray("copia anterior"));
    focusRow(f, 2);
    grid(f)->OnDblClick();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=40", "ItemId=3"}));
    QFile copy(folder.path() + QStringLiteral("/Temp/orden.pdf"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("%PDF orden"));
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(Attachments, TheClipboardsPictureAndAScannedPageGoToTheImageDialog)
{
    TfrmBase* f = openArch({"IngresoId=1520", "NovedadId=77"});
    picklists::scriptResults(QString::fromLatin1(kImage),
                             {picklists::ResultLine::table("Archivo", kArchivoColumns.mid(0, 4),
                                                           {{40, 6, "Imagen.jpeg", "ECOGRAFIA"}}),
                              picklists::ResultLine::value(QStringLiteral("Operacion=0"))});
    clipboard.setImage(QImage(8, 8, QImage::Format_RGB32));
    refresh(f);
    action(f, "acImagen")->execute();
    EXPECT_EQ(picklists::openings(QString::fromLatin1(kImage)).value(0), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    EXPECT_EQ(names(f).value(3), QStringLiteral("6|Imagen.jpeg|ECOGRAFIA|jpeg"));

    // The scanner: the message when it cannot tell its sources or none is chosen,
    // silence without sources, the page handed on with the record's lines.
    struct Case {
        QStringList sources;
        QString listFailure;
        bool close;        // the chooser is closed without a source
        QString message;   // "" none
        bool handed;
    } cases[] = {
        {{}, QStringLiteral("sin SANE"), false, QStringLiteral("No se encontró un escaner instalado y listo para cargar un documento"), false},
        {{}, QString(), false, QString(), false},
        {{"hp:1", "epson:2"}, QString(), true,
         QStringLiteral("No se encontró un escaner instalado y listo para cargar un documento"), false},
        {{"hp:1"}, QString(), false, QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sources.join(',').toStdString() + c.listFailure.toStdString());
        TfrmBase* g = openArch({"IngresoId=1520", "NovedadId=77"});
        scanner.sources = c.sources;
        scanner.listFailure = c.listFailure;
        scanner.pages = {QImage(40, 60, QImage::Format_RGB32)};
        if (c.close)
            chooser.close();
        messages.clear();
        const int before = int(picklists::openings(QString::fromLatin1(kImage)).size());
        action(g, "acScanner")->execute();
        fd::processEvents();
        EXPECT_EQ(messages.messages().value(0), c.message);
        const QList<QStringList> openings = picklists::openings(QString::fromLatin1(kImage));
        EXPECT_EQ(int(openings.size()), before + (c.handed ? 1 : 0));
        if (c.handed) {
            EXPECT_EQ(openings.last(), (QStringList{"IngresoId=1520", "NovedadId=77", "Imagen"}));
            EXPECT_EQ(picklists::openingObjects(QString::fromLatin1(kImage)).size(), openings.size());
        }
        g->Close(mrCancel);
        fd::processEvents();
    }
    if (!chooser.offered().isEmpty())
        EXPECT_EQ(chooser.offered().value(0), (QStringList{"hp:1", "epson:2"}));
}

} // namespace
} // namespace padm
