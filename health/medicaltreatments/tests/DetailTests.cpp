// One treatment's detail: its heading, the items and the evolution notes as the server
// sends them, and the tooth columns shown only for a dental treatment.
#include "health/medicaltreatments/tests/TreatmentsFixture.h"

#include <QLabel>

namespace treatments {
namespace {

QByteArray detalle(int tipo, const char* estado = "AC")
{
    return Reply()
        .table("result", {"ItemId:I", "DatoTecn1:S2", "CodigoProd", "NombreProd", "Descripcion:M", "FechaProg:D", "FechaEjec:D", "Estado:S2"},
               {{1, "16", "997107", "RESINA", "Cara oclusal", naive::dateTime(2024, 3, 5), naive::dateTime(2024, 3, 6), "CE"},
                {2, "21", "997301", "ENDODONCIA", "", naive::dateTime(2024, 4, 2), QVariant(), "AC"}})
        .table("Tratamiento", {"TratamId:I", "NumeroNit:S20", "NombreBen", "TipoTrtId:I", "Estado:S2"},
               {{9, "123", "ANA ROJAS", tipo, estado}})
        .table("Novedad", {"IngresoId:I", "NovedadId:I"}, {{500, 1}})
        .table("Evolucion", {"FechaAtn:D", "IngresoId:I", "DatoTecn1:S2", "CodigoProd", "NombreProd", "Descripcion:M",
                             "Diagnostico:S4", "NombreDiag"},
               {{naive::dateTime(2024, 3, 6), 500, "16", "997107", "RESINA", "Sin complicaciones", "K021", "CARIES DE LA DENTINA"}})
        .json();
}

class DetailTest : public TreatmentsFixture {
protected:
    TfrmBase* openDetail(const QByteArray& reply, const QStringList& lines = {"TratamId=9"})
    {
        this->reply("THospital.getDetalleTratamiento", reply);
        return open(QStringLiteral("TfrmMedicalTreatmentsTrat"), lines);
    }
};

TEST_F(DetailTest, ShowsTheHeadingTheItemsAndTheNotesWithTheToothOnlyWhenDental)
{
    struct Case {
        int tipo;
        bool diente;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{0, false}}) {
        SCOPED_TRACE(c.tipo);
        TfrmBase* f = openDetail(detalle(c.tipo));
        ASSERT_TRUE(f) << messages.texts().join('|').toStdString();
        EXPECT_EQ(f->Caption(), QStringLiteral("Tratamiento"));
        EXPECT_EQ(lastParams("THospital.getDetalleTratamiento"), QStringList{"TratamId=9"});
        EXPECT_EQ(fd::find<QLabel>(f, "lbTratamId")->text(), QStringLiteral("9"));
        EXPECT_EQ(fd::find<QLabel>(f, "lbPaciente")->text(), QStringLiteral("123 - ANA ROJAS"));
        GridView* items = grid(f);
        GridView* notas = grid(f, "tvEvolucion");
        ASSERT_EQ(items->recordCount(), 2);
        ASSERT_EQ(notas->recordCount(), 1);
        EXPECT_EQ(items->cellText(0, items->columnByField("FechaProg")), QStringLiteral("05/03/2024"));
        EXPECT_EQ(items->cellText(1, items->columnByField("NombreProd")), QStringLiteral("ENDODONCIA"));
        EXPECT_EQ(notas->cellText(0, notas->columnByField("NombreDiag")), QStringLiteral("CARIES DE LA DENTINA"));
        EXPECT_EQ(notas->columnByField("Diagnostico")->Caption(), QStringLiteral("Dx"));
        EXPECT_EQ(items->columnByField("DatoTecn1")->Visible(), c.diente);
        EXPECT_EQ(notas->columnByField("DatoTecn1")->Visible(), c.diente);
        f->Close(mrCancel);
    }
}

TEST_F(DetailTest, AMissingOrWrongIdAsksForTreatmentZero)
{
    for (const QStringList& lines : {QStringList{}, QStringList{"TratamId=abc"}}) {
        SCOPED_TRACE(lines.join(',').toStdString());
        TfrmBase* f = openDetail(Reply().table("result", {"ItemId:I"}, {}).json(), lines);
        ASSERT_TRUE(f);
        EXPECT_EQ(lastParams("THospital.getDetalleTratamiento"), QStringList{"TratamId=0"});
        EXPECT_EQ(fd::find<QLabel>(f, "lbPaciente")->text(), QStringLiteral(" - "));
        f->Close(mrCancel);
    }
}

} // namespace
} // namespace treatments
