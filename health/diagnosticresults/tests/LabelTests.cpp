// The sample labels: which labels the checked requests give and their bar codes, the
// refusal of a sample number that does not fit, and the label form's call and print.
#include "health/diagnosticresults/LabelRows.h"
#include "health/diagnosticresults/tests/DiagnosticFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"

#include <QMenu>

namespace diagnostic {
namespace {

using LabelRows::Request;

QStringList codes(const QList<LabelRows::Label>& labels)
{
    QStringList out;
    for (const LabelRows::Label& l : labels)
        out << l.codigoBar + QLatin1Char(':') + l.codigoProd;
    return out;
}

Request pedido(const char* sec, int item, const char* codigo, const char* prefijo = "", int etiquetas = 0,
               const char* ind = "N", const char* muestra = "1234")
{
    Request r;
    r.codigoSec = QString::fromLatin1(sec);
    r.novedadId = 10;
    r.itemId = item;
    r.codigoProd = QString::fromLatin1(codigo);
    r.prefijoBar = QString::fromLatin1(prefijo);
    r.etiquetas = etiquetas;
    r.muestraInd = QString::fromLatin1(ind);
    r.muestraId = QString::fromLatin1(muestra);
    r.row = item;
    return r;
}

TEST(LabelRows, SharedAndPrefixedLabelsCarryTheSampleNumber)
{
    struct Case {
        const char* name;
        QList<Request> requests;
        QStringList expected;
    };
    const Case cases[] = {
        {"two shared exams and a run of prefix H with two labels",
         {pedido("QUI", 1, "901"), pedido("QUI", 2, "902"), pedido("QUI", 3, "903", "H", 2, "S")},
         {"000001234:901 902 ", "H100001234:903 ", "H200001234:903 "}},
        {"the same run with no label count",
         {pedido("QUI", 1, "901"), pedido("QUI", 2, "902"), pedido("QUI", 3, "903", "H", 0, "S")},
         {"000001234:901 902 ", "H00001234:903 "}},
        {"a negative count prints none", {pedido("QUI", 3, "903", "H", -1, "S")}, {}},
        {"exams kept to their tube and without prefix give nothing",
         {pedido("QUI", 1, "901", "", 0, "S"), pedido("QUI", 2, "902", "", 0, "S")}, {}},
        {"a prefixed exam not kept to its tube is on both",
         {pedido("QUI", 1, "904", "U", 1)}, {"000001234:904 ", "U100001234:904 "}},
        {"two groups, each with its own first request's sample, in the grouping order",
         {pedido("URO", 5, "907", "", 0, "N", "77"), pedido("HEM", 4, "902", "", 0, "N", "55")},
         {"000000055:902 ", "000000077:907 "}},
        {"runs follow one another within a group",
         {pedido("QUI", 1, "901", "A", 1), pedido("QUI", 2, "902", "A", 3), pedido("QUI", 3, "903", "B", 1)},
         {"000001234:901 902 903 ", "A100001234:901 902 ", "B100001234:903 "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(LabelRows::build(c.requests)), c.expected) << c.name;
}

TEST(LabelRows, ASampleNumberThatDoesNotFitStopsTheLabels)
{
    for (const char* muestra : {"123456789", "A12", "", "-5"}) {
        try {
            LabelRows::build({pedido("QUI", 1, "901", "H", 1, "N", muestra)});
            ADD_FAILURE() << muestra;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("El número de muestra %1 no es válido para la etiqueta").arg(QString::fromLatin1(muestra)));
        }
    }
    // The shared label holds nine digits, a prefixed one eight.
    EXPECT_EQ(codes(LabelRows::build({pedido("QUI", 1, "901", "", 0, "N", "12345678")})),
              QStringList{"012345678:901 "});
    EXPECT_EQ(codes(LabelRows::build({pedido("QUI", 1, "901", "", 0, "N", "123456789")})),
              QStringList{"123456789:901 "});
    EXPECT_EQ(codes(LabelRows::build({pedido("QUI", 1, "901", "H", 1, "S", "12345678")})),
              QStringList{"H112345678:901 "});
}

const QStringList kEtiquetaCols{"IngresoId:I", "NovedadId:I", "ItemId:I",     "CodigoSec:S10", "CodigoProd:S20",
                                "NombreProd",  "PrefijoBar:S5", "Etiquetas:I", "MuestraInd:S1", "MuestraId:S20",
                                "NumeroNit:S20", "NombreBen",  "FechaNac:D",  "FechaIng:D"};

class LabelFormTest : public DiagnosticFixture {
protected:
    void SetUp() override
    {
        DiagnosticFixture::SetUp();
        picklists::reset();
        picklists::install();
        sessionUser(3);   // a session of a company, whose designs the printing reads
        report::ReportUi::setInstance(&ui);
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        DiagnosticFixture::TearDown();
    }
    report::RecordingReportUi ui;
};

TEST_F(LabelFormTest, TheCheckedRequestsOfTheSampleArePrintedAsLabels)
{
    const QDateTime nac = naive::dateTime(2000, 5, 20);
    const QDateTime ing = naive::dateTime(2010, 5, 10);
    reply("THospital.getAyudasDiagnosticas",
          Reply().table("result", kEtiquetaCols,
                        {{1520, 10, 1, "QUI", "901", "GLUCOSA", "", 0, "N", "1234", "52123", "ANA ROJAS", nac, ing},
                         {1520, 10, 2, "QUI", "902", "UREA", "", 0, "N", "1234", "52123", "ANA ROJAS", nac, ing},
                         {1520, 10, 3, "QUI", "903", "CREATININA", "H", 2, "S", "1234", "52123", "ANA ROJAS", nac, ing}}));
    TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResultsILab"), {QStringLiteral("MuestraId=1234")});
    ASSERT_TRUE(form);
    const QString p = lastParams("THospital.getAyudasDiagnosticas").first();
    EXPECT_TRUE(p.contains(QStringLiteral("\"data\":[[null,null,null,null,0,null,null,null,null,null,null,null,null,\"1234\"]]")))
        << p.toStdString();
    EXPECT_EQ(fd::find<QLabel>(form, "lbPaciente")->text(), QStringLiteral("52123 - ANA ROJAS"));
    TClientDataSet* pedidos = fd::find<GridView>(form, "tvDatos")->DataSet();
    ASSERT_EQ(pedidos->RecordCount(), 3);
    EXPECT_EQ(pedidos->FieldByName("Selected")->AsString(), QStringLiteral("S"));
    // The urea exam is unchecked: it is on no label.
    ASSERT_TRUE(pedidos->Locate("ItemId", 2));
    pedidos->Edit();
    pedidos->FieldByName("Selected")->SetAsString("N");
    pedidos->Post();
    fd::find<QMenu>(form, "pmImprimir")->findChild<QAction*>("acPreliminar")->trigger();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Preview);
    auto* print = form->findChild<TdmPrint*>();
    ASSERT_TRUE(print);
    EXPECT_EQ(print->dbDatos1->userName(), QStringLiteral("Servicio"));
    TClientDataSet* etiquetas = print->dbDatos1->dataSet();
    ASSERT_TRUE(etiquetas);
    QStringList barras;
    for (etiquetas->First(); !etiquetas->Eof(); etiquetas->Next())
        barras << etiquetas->FieldByName("CodigoBar")->AsString() + ":" + etiquetas->FieldByName("CodigoProd")->AsString();
    EXPECT_EQ(barras, (QStringList{"000001234:901 ", "H100001234:903 ", "H200001234:903 "}));
    EXPECT_EQ(etiquetas->FieldByName("CodigoProd")->Size(), 40);
    EXPECT_EQ(etiquetas->FieldByName("NombreBen")->AsString(), QStringLiteral("ANA ROJAS"));

    // The designer needs the design right.
    permisos(QStringLiteral("RUN=S"));
    form->findChild<QAction*>("acDiseno")->trigger();
    EXPECT_EQ(ui.entries.size(), 1u);
    EXPECT_FALSE(messages.texts().isEmpty());
}

TEST_F(LabelFormTest, FromTheAdmissionListTheAdmissionIsSentWithSampleZero)
{
    reply("THospital.getAyudasDiagnosticas", Reply().table("result", kEtiquetaCols, {}));
    TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResultsILab"), {QStringLiteral("IngresoId=1520")});
    ASSERT_TRUE(form);
    const QString p = lastParams("THospital.getAyudasDiagnosticas").first();
    EXPECT_TRUE(p.contains(QStringLiteral("\"data\":[[null,null,null,null,1520,null,null,null,null,null,null,null,null,\"0\"]]")))
        << p.toStdString();
}

} // namespace
} // namespace diagnostic
