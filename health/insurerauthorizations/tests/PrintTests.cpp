// The print of an authorization: its design and datasets by type, the design right of each
// server generation, the PDF mailed through the server, the plain data with the columns of
// its kind and the tab-separated file.
#include "health/insurerauthorizations/tests/AuthorizationsFixture.h"

#include "platform/rtl/ProgramFolder.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace authorizations {
namespace {

// The plain data's fields, as the server sends them.
const QStringList kPlanoCols{
    "Procedimiento:I", "Consecutivo:I", "FechaActual:D", "AutorizaInt:I", "HoraAut:D",      "NitEmp:S20",     "CodigoIPS:S20",
    "CodigoFdo:S10",   "Apellido1",     "Apellido2",     "Nombre1",       "Nombre2",        "TipoDoc:S2",     "NumeroNit:S20",
    "FechaNac:D",      "Direccion",     "Telefono",      "CiudadId:S10",  "Email",          "ModGrpSrv:S5",   "CodigoProc:S10",
    "CantidadProc:I",  "Finalidad:S5",  "CodigoIUM:S20", "CodigoMed:S10", "CantidadMed:I",  "CodigoOtro:S10", "CantidadOtro:I",
    "CuotaModBen:S5",  "RegimenBen:S5", "ValorPago:F",   "MaxCoPago:F",   "CausaExt:S5",    "Triage:S2",      "FechaIng:D",
    "TipoSerId:S5",    "DiagnostPpal:S10", "DiagnostRel1:S10", "DiagnostRel2:S10", "DiagnostRel3:S10", "destinosalida:S5"};

QVariantList planoRow(int procedimiento, const QString& apellido)
{
    QVariantList row;
    for (const QString& c : kPlanoCols) {
        const QString name = c.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("Procedimiento"))
            row << procedimiento;
        else if (name == QLatin1String("Apellido1"))
            row << apellido;
        else if (name == QLatin1String("Nombre1"))
            row << QStringLiteral("ÑUÑOA");
        else if (name == QLatin1String("CodigoProc"))
            row << QStringLiteral("890201");
        else if (name == QLatin1String("Triage"))
            row << QStringLiteral("2");
        else if (name == QLatin1String("FechaNac"))
            row << naive::dateTime(1990, 5, 17);
        else
            row << QVariant();
    }
    return row;
}

class PrintTest : public AuthorizationsFixture {
protected:
    void impr(int tipo)
    {
        Autoriza a;
        a.tipo = tipo;
        reply("THospital.getAutorizacionImpr", Reply()
                                                   .table("result", kAutorizaCols, {autoriza(a)})
                                                   .table("Detalle", kDetalleCols, {{"890201", "CONSULTA", 1.0, 501}})
                                                   .table("Empresa", {"NombreEmp", "NitEmp:S20"}, {{"CLINICA", "900"}})
                                                   .table("Ingreso", {"IngresoId:I", "Triage:S2"}, {{5, "2"}})
                                                   .table("Consulta", {"MotivoConsulta:M"}, {{"DOLOR"}}));
        reply("THospital.getAutorizacionPlano",
              Reply().table("result", kPlanoCols, {planoRow(tipo + 1, QStringLiteral("A\tB\r\nC")), planoRow(tipo + 1, "ROJAS")}));
    }
    // Opens the print of the list's first row and runs fn on it.
    void imprimir(int tipo, std::function<void(TfrmBase&)> fn)
    {
        impr(tipo);
        TfrmBase* list = openList({QStringLiteral("TipoAutId=%1").arg(tipo)}, {fila(12, tipo)});
        onModal(QStringLiteral("TfrmInsurerAuthorizationsImpr"), std::move(fn));
        ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    }
    static report::Report* informe(TfrmBase& f) { return f.findChild<TdmPrint*>()->frInforme; }
    static QByteArray leer(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// An authorization whose record the server leaves out is not printed: not as a blank form
// with the company's header that could be mailed or handed in as the patient's.
TEST_F(PrintTest, AnAuthorizationTheReplyLeavesOutIsNotPrinted)
{
    sessionRow(QStringLiteral("EmpresaId"), 1);
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "empty" : "no table");
        Reply r;
        if (table)
            r.table("result", kAutorizaCols, {});
        reply("THospital.getAutorizacionImpr", r.table("Empresa", {"NombreEmp", "NitEmp:S20"}, {{"CLINICA", "900"}}));
        TfrmBase* list = openList({QStringLiteral("TipoAutId=2")}, {fila(12, 2)});
        bool shown = false;
        onModal(QStringLiteral("TfrmInsurerAuthorizationsImpr"), [&](TfrmBase& f) {
            shown = true;
            f.Close();
        });
        messages.clear();
        run(list, QStringLiteral("acImprimir"));
        EXPECT_FALSE(shown);
        EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("El servidor no devolvió la autorización 12")))
            << messages.texts().join('\n').toStdString();
        list->Close();
    }
}

TEST_F(PrintTest, EachTypePrintsWithItsDesignAndShowsItsOwnPlainData)
{
    struct Case {
        int tipo;
        const char* formato;
        const char* design;
        const char* procedimiento;
        const char* caption;
        int columns;
        const char* shown;
        const char* hidden;
    };
    const Case cases[] = {
        {1, "Autorización Ingreso a Urgencias", "INSURERAUTHORIZATIONSAUT1", "2", "Informe de Atención de Urgencia", 26,
         "Triage", "Num. Autorización"},
        {2, "Autorización Procedimientos", "INSURERAUTHORIZATIONSAUT2", "3", "Autorización de Servicios y Tecnologias", 33,
         "CUPS Procedimiento", "Diagnostico Ppal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        imprimir(c.tipo, [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Autorización E.P.S."));
            EXPECT_EQ(lastParams("THospital.getAutorizacionImpr"), QStringList{"AutorizaId=12"});
            EXPECT_EQ(fd::find<ImageComboBox>(&f, "cbFormato")->currentText(), QString::fromUtf8(c.formato));
            report::Report* r = informe(f);
            EXPECT_EQ(r->designTemplate().name, QLatin1String(c.design));
            QStringList nombres;
            for (const auto& slot : r->dataSets())
                nombres << slot->userName();
            EXPECT_EQ(nombres, (QStringList{"Autorizacion", "Detalle", "Ingreso", "Consulta", "Empresa"}));
            onModal(QStringLiteral("TfrmInsurerAuthorizationsAutD"), [&](TfrmBase& d) {
                EXPECT_EQ(d.Caption(), QString::fromUtf8(c.caption));
                GridView* g = fd::find<GridView>(&d, "tvDatos");
                QStringList captions;
                for (GridColumn* col : g->visibleColumns())
                    captions << col->Caption();
                EXPECT_EQ(int(captions.size()), c.columns);
                EXPECT_TRUE(captions.contains(QString::fromUtf8(c.shown)));
                EXPECT_FALSE(captions.contains(QString::fromUtf8(c.hidden)));
                EXPECT_EQ(g->DataSet()->RecordCount(), 2);
                d.Close();
            });
            fd::find<QAction>(&f, "mmVista")->trigger();
            EXPECT_EQ(lastParams("THospital.getAutorizacionPlano"),
                      (QStringList{"AutorizaId=12", QStringLiteral("Procedimiento=") + QLatin1String(c.procedimiento)}));
            const auto* autd = request(QStringLiteral("TfrmInsurerAuthorizationsAutD"));
            ASSERT_NE(autd, nullptr);
            EXPECT_EQ(autd->library, QStringLiteral("INSURERAUTHORIZATIONSATS"));
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
    }
}

// Below "4.0" the design goes by "DSG" of the library; from "4.0" by that of the emergency
// notices' program, or else of the procedures' one.
TEST_F(PrintTest, TheDesignerFollowsTheDesignRightOfTheServerGeneration)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
    ScopedClock scoped(clock);
    sessionRow(QStringLiteral("EmpresaId"), 1);
    struct Case {
        const char* version;
        const char* library;   // rights on "INSURERAUTHORIZATIONS.BPL"
        const char* notices;   // on "INSURERAUTHORIZATIONSAIU"
        const char* requests;  // on "INSURERAUTHORIZATIONSAPR"
        bool design;
    };
    const Case cases[] = {
        {"3.0", "RUN=S,MOD=S,DSG=S", "RUN=S", "RUN=S", true},
        {"3.0", "RUN=S,MOD=S", "RUN=S,DSG=S", "RUN=S,DSG=S", false},
        {"4.0", "RUN=S,DSG=S", "RUN=S", "RUN=S,MOD=S", false},
        {"4.0", "RUN=S", "RUN=S,DSG=S", "RUN=S,MOD=S", true},
        {"4.0", "RUN=S", "RUN=S", "RUN=S,MOD=S,DSG=S", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.library + " / " + c.notices + " / " + c.requests);
        // Past the cache of the rights asked before.
        clock.advanceSecs(61);
        version(c.version);
        permisosDe("INSURERAUTHORIZATIONS.BPL", c.library);
        permisosDe("INSURERAUTHORIZATIONSAIU", c.notices);
        permisosDe("INSURERAUTHORIZATIONSAPR", c.requests);
        bool shown = false;
        imprimir(2, [&](TfrmBase& f) {
            shown = true;
            EXPECT_EQ(fd::find<QAction>(&f, "mmDiseno")->isEnabled(), c.design);
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
        EXPECT_TRUE(shown) << messages.texts().join('\n').toStdString();
    }
}

TEST_F(PrintTest, ThePrintedDocumentIsMailedThroughTheServer)
{
    sessionRow(QStringLiteral("EmpresaId"), 1);
    StandInReply enviado = StandInReply::object("{}");
    enviado.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.NotificarAutXCorreo"), enviado);
    imprimir(2, [&](TfrmBase& f) {
        fd::find<QAction>(&f, "mmEnviar")->trigger();
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    ASSERT_EQ(calls("THospital.NotificarAutXCorreo").size(), 1) << messages.texts().join('\n').toStdString();
    const StandInRequest sent = calls("THospital.NotificarAutXCorreo").first();
    EXPECT_EQ(sent.param("AutorizaId"), QStringLiteral("12"));
    EXPECT_EQ(sent.param("Asunto"), QStringLiteral("Autorización Urgencias"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_TRUE(sent.uploads.first().second.startsWith("%PDF-"));
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("Se ha enviado la solicitud por correo electrónico a la cuenta o cuentas de correo registrados "
                             "para la Entidad. (eps@x.co)"));

    messages.clear();
    server.on(QStringLiteral("THospital.NotificarAutXCorreo"), StandInReply::exception(QStringLiteral("Sin buzón")));
    imprimir(2, [&](TfrmBase& f) {
        fd::find<QAction>(&f, "mmEnviar")->trigger();
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: Sin buzón"});
}

TEST_F(PrintTest, ADocumentThatCannotBeLaidOutIsNotMailed)
{
    // A design naming a field the authorization does not have.
    QFile design(QDir(ProgramFolder::subFolder(QStringLiteral("Reportes"))).filePath(QStringLiteral("INSURERAUTHORIZATIONSAUT3.qrep")));
    ASSERT_TRUE(design.open(QIODevice::WriteOnly));
    design.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<report name=\"INSURERAUTHORIZATIONSAUT3\" width=\"216\" height=\"279\">\n"
                 "  <band type=\"MasterData\" height=\"5\" dataset=\"Autorizacion\">\n"
                 "    <memo x=\"0\" y=\"0\" w=\"100\" h=\"5\">[Autorizacion.\"NoExiste\"]</memo>\n"
                 "  </band>\n"
                 "</report>\n");
    design.close();
    imprimir(3, [&](TfrmBase& f) {
        EXPECT_EQ(fd::find<ImageComboBox>(&f, "cbFormato")->currentText(), QStringLiteral("Formato no Definido"));
        fd::find<QAction>(&f, "mmEnviar")->trigger();
        EXPECT_EQ(messages.texts().last(),
                  QStringLiteral("No fue posible generar el documento: el informe no tiene diseño o no produjo páginas."));
        EXPECT_TRUE(f.isVisible());
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_TRUE(calls("THospital.NotificarAutXCorreo").isEmpty());
}

TEST_F(PrintTest, ThePlainFileHasTheVisibleColumnsInTheirOrderOneLinePerRow)
{
    imprimir(1, [&](TfrmBase& f) {
        onModal(QStringLiteral("TfrmInsurerAuthorizationsAutD"), [&](TfrmBase& d) {
            GridView* g = fd::find<GridView>(&d, "tvDatos");
            ASSERT_TRUE(run(&d, QStringLiteral("acPlano")));
            ASSERT_FALSE(desktop.revealed.isEmpty());
            const QString path = desktop.revealed.last();
            EXPECT_TRUE(path.endsWith(QStringLiteral("Temp/Autorizaciones_2_1.txt"))) << path.toStdString();
            EXPECT_TRUE(desktop.opened.isEmpty());
            const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                    QFileDevice::ReadOther | QFileDevice::WriteOther;
            EXPECT_EQ(QFileInfo(path).permissions() & others, QFileDevice::Permissions());
            const QByteArray bytes = leer(path);
            EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
            const QList<QByteArray> lineas = bytes.split('\n');
            ASSERT_EQ(lineas.size(), 4);   // three lines and the end of the last
            EXPECT_TRUE(lineas.last().isEmpty());
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(lineas[i].endsWith("\t\r")) << i;
            const QList<QByteArray> cabecera = lineas[0].chopped(2).split('\t');
            ASSERT_EQ(cabecera.size(), 26);
            EXPECT_EQ(cabecera[0], QByteArray("Procedimiento"));
            EXPECT_EQ(cabecera[2], QByteArray("Fecha Documento"));
            EXPECT_EQ(cabecera[6], QByteArray("Primer Apellido"));
            const QList<QByteArray> primera = lineas[1].chopped(2).split('\t');
            ASSERT_EQ(primera.size(), 26);
            EXPECT_EQ(primera[0], QByteArray("2"));
            EXPECT_EQ(primera[6], QByteArray("A B  C"));
            EXPECT_EQ(primera[8], QByteArray("\xD1U\xD1OA"));
            // A date goes as the dataset gives it, not in the grid's "yyyy-mm-dd".
            const int nacimiento = int(cabecera.indexOf("Fecha Nacimiento"));
            ASSERT_GE(nacimiento, 0);
            g->DataSet()->First();
            EXPECT_EQ(QString::fromLatin1(primera[nacimiento]), g->DataSet()->FieldByName("FechaNac")->AsString());
            EXPECT_NE(primera[nacimiento], QByteArray("1990-05-17"));

            // Moved and hidden columns change the file alike.
            g->columnByName(QStringLiteral("tvDatosNombre1"))->setIndex(0);
            g->columnByName(QStringLiteral("tvDatosConsecutivo"))->setVisible(false);
            ASSERT_TRUE(run(&d, QStringLiteral("acPlano")));
            const QList<QByteArray> otra = leer(desktop.revealed.last()).split('\n');
            const QList<QByteArray> cab2 = otra[0].chopped(2).split('\t');
            ASSERT_EQ(cab2.size(), 25);
            EXPECT_EQ(cab2[0], QByteArray("Primer Nombre"));
            EXPECT_FALSE(cab2.contains("Consecutivo"));

            ASSERT_TRUE(run(&d, QStringLiteral("acExcel")));
            ASSERT_FALSE(desktop.opened.isEmpty());
            EXPECT_TRUE(desktop.opened.last().endsWith(QStringLiteral("Temp/Autorizaciones_Solicitadas_1.xlsx")))
                << desktop.opened.last().toStdString();
            d.Close();
        });
        fd::find<QAction>(&f, "mmVista")->trigger();
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

} // namespace
} // namespace authorizations
