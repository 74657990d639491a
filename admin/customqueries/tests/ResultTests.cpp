// The result form: which method runs, how the columns look, the text file, and the
// print dialog's designs.
#include "admin/customqueries/tests/CustomQueriesFixture.h"

#include "framework/clientruntime/ShellUnt.h"

#include <QFile>
#include <QFileInfo>
#include <QToolButton>

namespace customqueries {
namespace {

class ResultTest : public CustomQueriesFixture {
protected:
    void SetUp() override
    {
        CustomQueriesFixture::SetUp();
        const Reply rows = Reply().table("result", {"EmpresaId:I", "NOMBRE", "NOTAS:M", "VALOR:F", "FECHA:D"},
            {{1, "ANA", "primera\r\nsegunda", 0.0, naive::dateTime(2024, 5, 2)},
                {1, "LUIS", "", 1234.5, naive::dateTime(2024, 5, 3)}});
        reply("TConsole.EjecutarConsulta", rows);
        reply("TConsole.EjecutarResumen", rows);
    }
    TfrmBase* openResult(const QStringList& lines) { return open(QStringLiteral("TfrmCustomQueriesData"), lines); }
    static GridView* grid(TfrmBase* f) { return find<GridView>(f, QStringLiteral("tvDatos")); }
};

TEST_F(ResultTest, TheAggregateListDecidesTheMethod)
{
    struct Case {
        QStringList lines;
        const char* method;
        const char* other;
    };
    const QList<Case> cases{
        {{"ConsultaId=12", "Resumen=", "Grupos=CIUDAD"}, "TConsole.EjecutarConsulta", "TConsole.EjecutarResumen"},
        {{"ConsultaId=12", "Resumen=SUM(VALOR) SUM_VALOR", "Grupos="}, "TConsole.EjecutarResumen",
            "TConsole.EjecutarConsulta"}};
    for (const Case& c : cases) {
        const int before = int(calls(QString::fromLatin1(c.other)).size());
        ASSERT_TRUE(openResult(c.lines));
        EXPECT_EQ(int(calls(QString::fromLatin1(c.other)).size()), before);
        const StandInRequest sent = calls(QString::fromLatin1(c.method)).last();
        EXPECT_EQ(sent.paramNames(), QStringList{"Params"});
        EXPECT_EQ(moduletest::sentField(sent, "ConsultaId").toInt(), 12);
        EXPECT_EQ(moduletest::sentField(sent, "Registros").toInt(), 100);
        EXPECT_EQ(moduletest::sentField(sent, "Grupos").toString(), c.lines[2].mid(7));
    }
}

TEST_F(ResultTest, ColumnsFollowTheirTypeAndEmpresaIdIsHidden)
{
    TfrmBase* f = openResult({"ConsultaId=12", "NombreCons=Pacientes", "Registros=20"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Pacientes"));
    EXPECT_EQ(moduletest::sentField(calls("TConsole.EjecutarConsulta").last(), "Registros").toInt(), 20);
    GridView* g = grid(f);
    EXPECT_FALSE(g->columnByField(QStringLiteral("EmpresaId"))->Visible());
    GridColumn* valor = g->columnByField(QStringLiteral("VALOR"));
    EXPECT_EQ(valor->DisplayFormat, QStringLiteral("#,##0;(#,##0);#"));
    EXPECT_EQ(valor->FooterSummary.Kind, SummaryKind::Sum);
    EXPECT_EQ(g->columnByField(QStringLiteral("FECHA"))->DisplayFormat, QStringLiteral("dd/mm/yyyy"));
    // A zero amount shows empty.
    EXPECT_EQ(g->cellText(0, valor), QString());
    EXPECT_EQ(g->cellText(1, valor), QStringLiteral("1,235"));
    EXPECT_TRUE(action(f, QStringLiteral("acImprimir"))->isEnabled());

    // Totales shows the footer and hides it again.
    EXPECT_FALSE(g->FooterVisible());
    ASSERT_TRUE(run(f, QStringLiteral("acTotales")));
    EXPECT_TRUE(g->FooterVisible());
    ASSERT_TRUE(run(f, QStringLiteral("acTotales")));
    EXPECT_FALSE(g->FooterVisible());
}

TEST_F(ResultTest, TheGroupBoxGroupsByTheColumnChosenAndTheFilterRowCanStayShown)
{
    TfrmBase* f = openResult({"ConsultaId=12"});
    ASSERT_TRUE(f);
    GridView* g = grid(f);
    auto* box = find<QWidget>(f, QStringLiteral("pnAgrupar"));
    EXPECT_TRUE(box->isHidden());
    ASSERT_TRUE(run(f, QStringLiteral("acAgrupar")));
    EXPECT_FALSE(box->isHidden());
    auto* agrupar = find<ImageComboBox>(f, QStringLiteral("cbAgrupar"));
    // Every visible column can group the rows; EmpresaId is not offered.
    EXPECT_EQ(agrupar->Items().Count(), 5);
    EXPECT_EQ(agrupar->Items().indexOfValue(QStringLiteral("tvDatosEmpresaId")), -1);
    agrupar->setItemIndex(agrupar->Items().indexOfValue(QStringLiteral("tvDatosNOMBRE")));
    fd::processEvents();
    EXPECT_EQ(g->columnByField(QStringLiteral("NOMBRE"))->GroupIndex(), 0);
    agrupar->setItemIndex(0);
    fd::processEvents();
    EXPECT_FALSE(g->isGrouped());

    EXPECT_FALSE(g->isFilterRowVisible());
    ASSERT_TRUE(run(f, QStringLiteral("acFiltros")));
    EXPECT_TRUE(g->isFilterRowVisible());
    ASSERT_TRUE(run(f, QStringLiteral("acFiltros")));
    EXPECT_FALSE(g->isFilterRowVisible());
    // A filter set keeps its row.
    ASSERT_TRUE(run(f, QStringLiteral("acFiltros")));
    g->setFilterText(g->columnByField(QStringLiteral("NOMBRE")), QStringLiteral("AN"));
    ASSERT_TRUE(run(f, QStringLiteral("acFiltros")));
    EXPECT_TRUE(g->isFilterRowVisible());
    EXPECT_EQ(g->recordCount(), 1);
}

TEST_F(ResultTest, AServerErrorStopsTheOpening)
{
    server.on(QStringLiteral("TConsole.EjecutarConsulta"), StandInReply::exception(QStringLiteral("columna inválida")));
    QString error;
    try {
        openResult({"ConsultaId=12"});
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(error, QStringLiteral("Server Error: columna inválida"));
}

TEST_F(ResultTest, TheTextFileHoldsEachRowOnOneTabEndedLine)
{
    TfrmBase* f = openResult({"ConsultaId=12"});
    ASSERT_TRUE(f);
    ASSERT_TRUE(run(f, QStringLiteral("acArchivo")));
    const QString file = GetTempDirectory() + QStringLiteral("Registros_1.csv");
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    in.close();
    EXPECT_EQ(text,
        QByteArray("NOMBRE\tNOTAS\tVALOR\tFECHA\t\r\n"
                   "ANA\tprimera  segunda\t0\t02/05/2024\t\r\n"
                   "LUIS\t\t1234.5\t03/05/2024\t\r\n"));
    EXPECT_EQ(desktop.revealed, QStringList{file});
    // The rows may be anyone's data: nobody but the user reads the file.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_EQ(QFileInfo(file).permissions() & others, QFileDevice::Permissions());

    // A second file takes the place of the first.
    ASSERT_TRUE(run(f, QStringLiteral("acArchivo")));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(GetTempDirectory() + QStringLiteral("Registros_2.csv")));
}

TEST_F(ResultTest, ThePrintDialogOffersTheQuerysDesigns)
{
    reply("TConsole.getInfConsultaEmpr",
        Reply()
            .table("result", {"CodigoInf", "NombreInf"},
                {{"CQPACIENTES", "Listado de pacientes"}, {"CQRESUMEN", "Resumen"}})
            .table("Empresa", {"NombreEmpr", "NumeroNit"}, {{"IPS DEMO", "900100200"}})
            .table("Consulta", {"NombreCons"}, {{"Pacientes por ciudad"}}));
    TfrmBase* f = openResult({"ConsultaId=12"});
    ASSERT_TRUE(f);
    bool checked = false;
    onModal("TfrmCustomQueriesPrnt", [&](TfrmBase& p) {
        EXPECT_EQ(p.Caption(), QStringLiteral("Imprimir Datos"));
        EXPECT_EQ(lastParams("TConsole.getInfConsultaEmpr"), QStringList{"ConsultaId=12"});
        EXPECT_EQ(find<QLabel>(&p, QStringLiteral("lbConsulta"))->text(), QStringLiteral("Pacientes por ciudad"));
        EXPECT_EQ(find<QLabel>(&p, QStringLiteral("lbRegistros"))->text(), QStringLiteral("2"));
        auto* formato = find<ImageComboBox>(&p, QStringLiteral("cbFormato"));
        EXPECT_EQ(formato->Items().Count(), 2);
        EXPECT_EQ(formato->currentText(), QStringLiteral("Listado de pacientes"));
        EXPECT_TRUE(find<QToolButton>(&p, QStringLiteral("btImprimir"))->isEnabled());
        checked = true;
        fd::clickButton(&p, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    EXPECT_TRUE(checked) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(params("TfrmCustomQueriesPrnt"), (QStringList{"ConsultaId=12", "Datos"}));

    // Without designs nothing can be printed.
    reply("TConsole.getInfConsultaEmpr",
        Reply()
            .table("result", {"CodigoInf", "NombreInf"}, {})
            .table("Empresa", {"NombreEmpr"}, {{"IPS DEMO"}})
            .table("Consulta", {"NombreCons"}, {{"Pacientes por ciudad"}}));
    checked = false;
    onModal("TfrmCustomQueriesPrnt", [&](TfrmBase& p) {
        EXPECT_FALSE(find<QToolButton>(&p, QStringLiteral("btImprimir"))->isEnabled());
        EXPECT_FALSE(action(&p, QStringLiteral("acImprimir"))->isEnabled());
        checked = true;
        fd::clickButton(&p, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace customqueries
