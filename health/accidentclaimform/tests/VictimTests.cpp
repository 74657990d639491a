// The victim's data dialog: the stored data brought into a claim without a victim, the
// name composed, the document type held against the age and the rights.
#include "ClaimFixture.h"

#include "platform/rtl/MessageService.h"

#include <QLineEdit>

namespace {

using namespace claims;

const QStringList kVictimaCols{"NumeroNitVc:S20", "TipoDocVc:S4", "ApellidoVc1:S30", "ApellidoVc2:S30", "NombreVc1:S30",
                               "NombreVc2:S30",   "DireccionVc:S40", "TelefonoVc:S20", "UbicacionVc:S1", "CiudadVc:I",
                               "NombreCiudad",    "FechaNacVc:D",  "SexoVc:S1"};

QByteArray victima(const QString& ATipo, const QDateTime& ANacimiento)
{
    return Reply()
        .table("TiposDoc", kTipoDocCols, kTiposDoc)
        .table("result", kVictimaCols,
               {{"1098765432", ATipo, "PEREZ", "GOMEZ", "ANA", "MARIA", "CALLE 45 NO 27 10", "6076543210", "U", 68001,
                 "BUCARAMANGA", ANacimiento, "F"}});
}

class VictimTest : public ClaimFixture {
protected:
    // The claim editor on a stored claim (or a new one), its victim dialog driven by fn;
    // the editor is left with Cancel. Returns what the claim record then holds.
    QVariantMap conDialogo(const QVariantMap& ARecord, const char* AAction, std::function<void(TfrmBase&)> fn)
    {
        TfrmBase* list = openList({7});
        focusRow(list, 0);
        reply("THospital.getFuripsParams", claimReply(ARecord.isEmpty() ? QList<QVariantMap>{} : QList<QVariantMap>{ARecord}));
        QVariantMap registro;
        withEditor(list, AAction, [&](TfrmBase& e) {
            onModal(QStringLiteral("TfrmAccidentClaimFormBenf"), fn);
            fd::clickButton(&e, "btNuevoBen");
            TClientDataSet* ds = box(&e, "dbFechaEvt")->DataSource()->DataSet();
            for (int i = 0; i < ds->FieldCount(); ++i)
                registro.insert(ds->Fields(i)->FieldName(), ds->Fields(i)->Value());
            fd::clickButton(&e, "btCancelar");
        });
        return registro;
    }
};

TEST_F(VictimTest, AClaimWithoutAVictimTakesTheStoredDataAndTheNameIsComposed)
{
    reply("THospital.getBeneficiarioFurips", victima(QStringLiteral("CC"), naive::now().addYears(-30)));
    QVariantMap nuevo;
    const QVariantMap registro = conDialogo(nuevo, "acNuevo", [&](TfrmBase& d) {
        EXPECT_EQ(fd::find<QLineEdit>(&d, "dbNumeroNit")->text(), QStringLiteral("1098765432"));
        aceptar(&d);
    });
    EXPECT_EQ(lastParams("THospital.getBeneficiarioFurips"), QStringList{"HistoriaId=0"});
    EXPECT_EQ(registro.value("NombreBen").toString(), QStringLiteral("PEREZ GOMEZ ANA MARIA"));
    EXPECT_EQ(registro.value("NombreBenVc").toString(), QStringLiteral("PEREZ GOMEZ ANA MARIA"));
    EXPECT_EQ(registro.value("CiudadVc").toInt(), 68001);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(VictimTest, AClaimWithAVictimKeepsItsOwnData)
{
    reply("THospital.getBeneficiarioFurips", victima(QStringLiteral("CC"), naive::now().addYears(-30)));
    QVariantMap guardado = claimStored();
    guardado["NombreVc1"] = QStringLiteral("ANITA");
    const QVariantMap registro = conDialogo(guardado, "acEditar", [&](TfrmBase& d) {
        EXPECT_EQ(fd::find<QLineEdit>(&d, "dbNombre1")->text(), QStringLiteral("ANITA"));
        fd::clickButton(&d, "btCancelar");
    });
    EXPECT_EQ(lastParams("THospital.getBeneficiarioFurips"), QStringList{"HistoriaId=12"});
    EXPECT_EQ(registro.value("NombreVc1").toString(), QStringLiteral("ANITA"));
}

TEST_F(VictimTest, TheDocumentTypeIsHeldAgainstTheAge)
{
    struct Case {
        int days;
        bool asked;
    };
    const QString pregunta = QStringLiteral("El Tipo de Documento \"TI\" No Corresponde Para la Edad del paciente. "
                                            "Continuar con la Actualización de los datos del usuario?");
    for (const Case c : {Case{6574, false}, Case{6575, true}}) {
        messages.clear();
        QVariantMap guardado = claimStored();
        guardado["TipoDocVc"] = QStringLiteral("TI");
        guardado["FechaNacVc"] = naive::now().addDays(-c.days);
        guardado["UbicacionVc"] = QStringLiteral("U");
        guardado["CiudadVc"] = 68001;
        guardado["DireccionVc"] = QStringLiteral("CALLE 45");
        guardado["SexoVc"] = QStringLiteral("F");
        reply("THospital.getBeneficiarioFurips", victima(QStringLiteral("TI"), guardado["FechaNacVc"].toDateTime()));
        bool abierto = false;
        conDialogo(guardado, "acEditar", [&](TfrmBase& d) {
            messages.answerDialog(mrNo);
            aceptar(&d);
            abierto = d.isVisible();
            if (abierto)
                fd::clickButton(&d, "btCancelar");
        });
        EXPECT_EQ(messages.texts().contains(pregunta), c.asked) << c.days;
        EXPECT_EQ(abierto, c.asked) << c.days;
    }
}

TEST_F(VictimTest, ABirthDateAfterTodayIsRefusedWhateverTheDocumentType)
{
    const QString mensaje = QStringLiteral("La Fecha de Nacimiento no puede ser posterior a la fecha actual");
    const struct {
        int days;
        bool refused;
    } cases[] = {{1, true}, {400, true}, {0, false}};
    for (const auto& c : cases) {
        messages.clear();
        // A civil registry fits any age under seven, so only the date itself can refuse.
        reply("THospital.getBeneficiarioFurips", victima(QStringLiteral("RC"), naive::now().addDays(c.days)));
        bool abierto = false;
        const QVariantMap registro = conDialogo({}, "acNuevo", [&](TfrmBase& d) {
            aceptar(&d);
            abierto = d.isVisible();
            if (abierto)
                fd::clickButton(&d, "btCancelar");
        });
        EXPECT_EQ(messages.texts().contains(mensaje), c.refused) << c.days;
        EXPECT_EQ(abierto, c.refused) << c.days;
    }
}

TEST_F(VictimTest, RequiredDataIsAskedInOrder)
{
    reply("THospital.getBeneficiarioFurips", victima(QStringLiteral("CC"), naive::now().addYears(-30)));
    QVariantMap guardado = claimStored();
    conDialogo(guardado, "acEditar", [&](TfrmBase& d) {
        aceptar(&d);
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado la Fecha de Nacimiento"));
        fd::clickButton(&d, "btCancelar");
    });
}

TEST_F(VictimTest, TheRightsDecideWhatCanBeEdited)
{
    permisos(QStringLiteral("RUN=S,MOD=S,BEN=S"));
    reply("THospital.getBeneficiarioFurips", victima(QStringLiteral("CC"), naive::now().addYears(-30)));
    conDialogo(claimStored(), "acEditar", [&](TfrmBase& d) {
        EXPECT_FALSE(enabled(&d, "dbNumeroNit"));
        EXPECT_FALSE(enabled(&d, "dbTipoDoc"));
        EXPECT_TRUE(enabled(&d, "dbNombre1"));
        EXPECT_TRUE(enabled(&d, "btAceptar"));
        fd::clickButton(&d, "btCancelar");
    });
}

} // namespace
