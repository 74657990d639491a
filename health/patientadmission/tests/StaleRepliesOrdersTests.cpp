// Replies that come back without a table the form reads into a table it keeps: the
// admission's pharmacy stock read again on its tab and after each movement. The rows the
// form held from the reply before never stand for this reply's answer.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QAbstractItemModel>

namespace padm {
namespace StaleRepliesOrdersTests {

// The codes of a table's rows, in their order, joined by ",".
std::string codigos(TClientDataSet* ds)
{
    QStringList out;
    if (!ds || !ds->Active())
        return "<cerrada>";
    for (ds->First(); !ds->Eof(); ds->Next())
        out << ds->FieldByName(QStringLiteral("CodigoProd"))->AsString();
    ds->First();
    return out.join(QLatin1Char(',')).toStdString();
}

// ---------------------------------------------------------------- the pharmacy stock

class StaleStockReload : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        if (!FormRegistry::isRegistered(QStringLiteral("TfrmPatientStatementDevl")))
            picklists::installDouble(QStringLiteral("TfrmPatientStatementDevl"));
        permisos(QStringLiteral("RUN=S,AMD=S,MED=S,DVL=S,CNS=S,FAC=S"));
        Reply r;
        r.member("result",
            rowsJson({"NovedadId:I", "ItemId:I", "CodigoProd:S20", "NombreProd:S120", "Estado:S2", "IndDosis:S1",
                         "Cantidad:C", "Despacho:C", "DosisAdm:C", "UnidadInv:S10", "UnidadAdm:S10", "Descripcion:S200",
                         "NombreEspRsp:S80"},
                {{{"NovedadId", 40}, {"ItemId", 1}, {"CodigoProd", "M0301"}, {"NombreProd", "ACETAMINOFEN 500 MG"},
                    {"Estado", "AC"}, {"IndDosis", "N"}, {"Cantidad", 3}, {"Despacho", 2}, {"UnidadInv", "TAB"}}}));
        r.member("Detalle",
            rowsJson({"NovedadId:I", "ItemId:I", "RegistroId:I", "FechaAdm:D", "CantidadAdm:C", "DosisAdm:C",
                         "NombreUsr:S80", "ModificaId:I"},
                {}));
        r.member("Ingreso",
            rowsJson({"IngresoId:I", "Estado:S2", "TipoSerOt:S2", "CamaId:I", "FechaEnt:D", "HoraEnt:D", "FechaSal:D"},
                {{{"IngresoId", 1520}, {"Estado", "AC"}, {"TipoSerOt", "U"}, {"CamaId", 0},
                    {"FechaEnt", dateTime(2024, 3, 9)}, {"HoraEnt", dateTime(2024, 3, 9, 7, 30)}}}));
        r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 12, 9, 0)}});
        reply("THospital.getAdmonPlanManejoDet", r);
        replyStock(true);
    }

    void replyStock(bool withRows)
    {
        Reply r;
        if (withRows)
            r.table("result", {"CodigoProd:S20", "NombreProd:S80", "LoteNro:S20", "Cantidad:C", "TipoRegId:S2"},
                {{"M0301", "ACETAMINOFEN", "L1", 4, "M"}, {"T0100", "JERINGA 5 ML", "", 2, "T"}});
        else
            r.value("Total", 0);
        reply("THospital.getInventarioIngreso", r);
    }
};

// The stock tab reads the admission's balance each time it is shown and after each
// movement to the pharmacy; a reply without the balance shows none, not the products of
// the reading before, and the grid keeps its columns.
TEST_F(StaleStockReload, AStockReadWithoutItsTableShowsNoProducts)
{
    TfrmBase* f = open(QStringLiteral("TfrmPatientAdmissionMedc"), {"IngresoId=1520", "AtencionId=0", "TipoNovId=4"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    auto* pages = at<PageControl>(f, "pcAtencion");
    struct Case {
        const char* how;
        std::function<void()> reload;
    } cases[] = {
        {"la pestaña otra vez",
            [&] {
                pages->setCurrentIndex(0);
                fd::processEvents();
                pages->setCurrentIndex(2);
                fd::processEvents();
            }},
        {"una devolución",
            [&] {
                picklists::script(QStringLiteral("TfrmPatientStatementDevl"), {QStringLiteral("Operacion=0")});
                ASSERT_TRUE(run(f, QStringLiteral("acDevolver")));
                fd::processEvents();
            }},
    };
    pages->setCurrentIndex(2);
    fd::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        replyStock(true);
        c.reload();
        TClientDataSet* despacho = dataset(f, "tbDespacho");
        ASSERT_EQ(codigos(despacho), "M0301,T0100");

        replyStock(false);
        const int loads = int(calls("THospital.getInventarioIngreso").size());
        c.reload();
        ASSERT_EQ(int(calls("THospital.getInventarioIngreso").size()), loads + 1);
        EXPECT_TRUE(despacho->Active());
        EXPECT_EQ(despacho->RecordCount(), 0);
        EXPECT_NE(despacho->FindField(QStringLiteral("NombreProd")), nullptr);
        EXPECT_EQ(at<GridView>(f, "tvDespacho")->model()->rowCount(), 0);
    }
}

} // namespace StaleRepliesOrdersTests
} // namespace padm
