// The identity-card reader opened from a new third party: the scanner's keys as a
// table, the fields they end in and what the reader writes into the record it leaves.
#include "accounting/thirdpartyregistry/tests/ThirdPartyFixture.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"

#include <QPushButton>

namespace tprtest {
namespace {

const QStringList kLecturaCols{"TerceroId:I", "NumeroNit:S15", "TipoDoc:S2", "Apellido1:S30", "Apellido2:S30",
                                "Nombre1:S30", "Nombre2:S30", "Genero:S1", "FechaNac:D", "Cliente:S1"};

class ReaderTest : public ThirdPartyFixture {
protected:
    void SetUp() override
    {
        ThirdPartyFixture::SetUp();
        reply(QStringLiteral("TContable.getTerceroParams"),
              Reply()
                  .table("result", kLecturaCols,
                         {{12, "900", "CC", "OLD", "OLD", "OLD", "OLD", "F", QDateTime(QDate(2000, 1, 1), QTime(0, 0)), "N"}})
                  .table("TipoDocs", {"TipoDoc:S2", "NombreTipDoc"}, {{"CC", "CEDULA"}}));
    }
    // Opens a new record's reader, types the keys ("|" is Shift) and closes it; the record.
    TClientDataSet* leer(const QString& keys)
    {
        TfrmBase* f = open(QStringLiteral("TfrmThirdPartyRegistryEdit"), {QStringLiteral("Operacion=0"), QStringLiteral("TerceroId=12")});
        auto* rec = find<TClientDataSet>(f, QStringLiteral("tbTercero"));
        rec->Edit();
        rec->FieldByName(QStringLiteral("FechaNac"))->SetValue(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        rec->Post();
        onModal(QStringLiteral("TfrmThirdPartyRegistryRCod"), [keys](TfrmBase& r) {
            for (const QChar c : keys) {
                const Qt::Key key = c == QLatin1Char('|') ? Qt::Key_Shift : Qt::Key(c.toUpper().unicode());
                fd::pressKey(&r, key);
            }
            r.Close(mrCancel);
        });
        fd::clickButton(f, QStringLiteral("btNuevoBen"));
        fd::processEvents();
        return rec;
    }
};

TEST_F(ReaderTest, TheCardsFieldsEndInTheRecordAsTheReaderCloses)
{
    const struct {
        const char* keys;
        const char* numero;
        const char* apellido1;
        const char* nombre2;
        const char* genero;
        QDate nacimiento;
    } cases[] = {
        {"00123|", "123", "", "", "", QDate(2000, 1, 1)},
        {"000001|", "01", "", "", "", QDate(2000, 1, 1)},
        {"0052123456|PEREZ|GOMEZ|ANA|M12031985|", "52123456", "PEREZ", "", "M", QDate(1985, 3, 12)},
        {"52123456|PEREZ|GOMEZ|ANA|MARIA|F01021990|", "52123456", "PEREZ", "MARIA", "F", QDate(1990, 2, 1)},
        // Closed before any key: the six texts are written empty, the birth date stays.
        {"", "", "", "", "", QDate(2000, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        TClientDataSet* rec = leer(QLatin1String(c.keys));
        EXPECT_EQ(rec->FieldByName(QStringLiteral("NumeroNit"))->AsString(), QLatin1String(c.numero));
        EXPECT_EQ(rec->FieldByName(QStringLiteral("Apellido1"))->AsString(), QLatin1String(c.apellido1));
        EXPECT_EQ(rec->FieldByName(QStringLiteral("Nombre2"))->AsString(), QLatin1String(c.nombre2));
        EXPECT_EQ(rec->FieldByName(QStringLiteral("Genero"))->AsString(), QLatin1String(c.genero));
        EXPECT_EQ(rec->FieldByName(QStringLiteral("FechaNac"))->AsDateTime().date(), c.nacimiento);
    }
}

} // namespace
} // namespace tprtest
