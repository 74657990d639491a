// Opening the workstation's cash box: a new box for the session's user, the open box
// amended, the server's date or the workstation's, the required values, a server error
// and the site of the health variant.
#include "sales/cashboxes/tests/CashBoxesFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace cashboxes {
namespace {

const QStringList kUsuarioCols{"UsuarioId:I", "CodigoUsr:S20", "NombreUsr"};

class CashBoxesEditorTest : public CashBoxesFixture {
protected:
    void SetUp() override
    {
        CashBoxesFixture::SetUp();
        sinCaja(true);
        reply("TContable.ActualizarCaja", Reply().table("result", {"CajaId:I"}, {{12}}));
    }

    // The workstation has no open box; the server tells its date, or not.
    void sinCaja(bool conFecha)
    {
        reply("TContable.getMiCajaActiva",
              Reply()
                  .table("result", kCajaCols, {})
                  .table("FechaSys", {conFecha ? "FechaSys:D" : "Hora:D"}, {{naive::dateTime(QDate(2024, 3, 1))}})
                  .table("Usuario", kUsuarioCols, {{7, "CAJ1", "CAJERO PRINCIPAL"}}));
    }

    void conCaja(QVariantList row)
    {
        reply("TContable.getMiCajaActiva",
              Reply()
                  .table("result", kCajaCols, {row})
                  .table("FechaSys", {"FechaSys:D"}, {{naive::dateTime(QDate(2024, 3, 1))}})
                  .table("Usuario", kUsuarioCols, {{7, "CAJ1", "CAJERO PRINCIPAL"}}));
    }

    static QString textOf(TfrmBase& f, const char* name)
    {
        QWidget* w = find<QWidget>(&f, QString::fromLatin1(name));
        if (auto* line = qobject_cast<QLineEdit*>(w))
            return line->text();
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->currentText();
        return QString();
    }
};

TEST_F(CashBoxesEditorTest, ANewBoxBelongsToTheSessionsUserThisWorkstationAndTheServersDate)
{
    const int result = dialog("TfrmCashBoxesEdit", {"OPERACION=APR"}, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Abrir/Iniciar Caja"));
        EXPECT_EQ(find<DateEdit>(&f, "dbfechaApr")->Date(), naive::dateTime(QDate(2024, 3, 1)));
        EXPECT_EQ(textOf(f, "dbCajeroId"), QStringLiteral("CAJ1"));
        EXPECT_EQ(textOf(f, "lbCajeroId"), QStringLiteral("CAJERO PRINCIPAL"));
        EXPECT_EQ(textOf(f, "dbPuestoPC"), QStringLiteral("CAJA1"));
        EXPECT_EQ(textOf(f, "dbPrefijoId"), QStringLiteral("FV"));
        for (const char* name : {"dbfechaApr", "dbPrefijoId", "dbCajeroId", "dbPuestoPC"})
            EXPECT_FALSE(find<QWidget>(&f, name)->isEnabled()) << name;
        EXPECT_EQ(f.focusWidget(), find<QWidget>(&f, "dbMontoIni"));
        EXPECT_FALSE(find<QWidget>(&f, "dbSedeId")->isVisibleTo(&f));
        EXPECT_EQ(typeAndLeave(&f, "dbMontoIni", "150000"), QString());
        fd::clickButton(&f, "btAceptar");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("TContable.getMiCajaActiva"), (QStringList{"PCName=CAJA1", "PrefijoId=3"}));
    ASSERT_EQ(calls("TContable.ActualizarCaja").size(), 1);
    EXPECT_EQ(calls("TContable.ActualizarCaja").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TContable.ActualizarCaja").first().param("Operacion"), QStringLiteral("0"));
    const QList<QVariantMap> rows = fd::tableRows(calls("TContable.ActualizarCaja").first().param("Registro"));
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& r = rows.first();
    EXPECT_EQ(r.value("FechaApr").toLongLong(), 1709251200);
    EXPECT_EQ(r.value("PrefijoId").toInt(), 3);
    EXPECT_EQ(r.value("CodigoPre").toString(), QStringLiteral("FV"));
    EXPECT_EQ(r.value("CajeroId").toInt(), 7);
    EXPECT_EQ(r.value("PuestoPC").toString(), QStringLiteral("CAJA1"));
    EXPECT_EQ(r.value("MontoIni").toDouble(), 150000.0);
}

// A box opened or closed on the server is never offered for a second Aceptar: an opener
// that fails to take it has its error shown, and the dialog closes all the same.
TEST_F(CashBoxesEditorTest, ABoxOpenedOrClosedEndsItsDialogWhenItsOpenerFailsToTakeIt)
{
    reply("TContable.getArqueoCajaDef", Reply().table("result", kArqueoCols, {{"TARJETA", 0, QVariant(), 35000, 2, 1}}));
    reply("TContable.ActualizarArqueoCaja", Reply().table("result", kCajaCols, {caja(12, "CE", 35000)}));
    const struct {
        const char* form;
        QStringList lines;
        const char* store;
    } cases[] = {
        {"TfrmCashBoxesEdit", {"OPERACION=APR"}, "TContable.ActualizarCaja"},
        {"TfrmCashBoxesACja", {"CajaId=12"}, "TContable.ActualizarArqueoCaja"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const int stores = calls(QLatin1String(c.store)).size();
        messages.clear();
        bool open = true;
        dialog(QLatin1String(c.form), c.lines, [&open](TfrmBase& f) {
            f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
            fd::clickButton(&f, "btAceptar");
            open = f.isVisible();
        });
        EXPECT_FALSE(open) << "the dialog of a box stored stayed open";
        EXPECT_EQ(calls(QLatin1String(c.store)).size(), stores + 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << messages.texts().join('\n').toStdString();
    }
}

TEST_F(CashBoxesEditorTest, WithoutTheServersDateTheBoxOpensOnTheWorkstationsDay)
{
    sinCaja(false);
    dialog("TfrmCashBoxesEdit", {"OPERACION=APR"}, [&](TfrmBase& f) {
        EXPECT_EQ(find<DateEdit>(&f, "dbfechaApr")->Date(), naive::dateTime(QDate(2024, 3, 5)));
        fd::clickButton(&f, "btAceptar");
    });
    const QList<QVariantMap> rows = fd::tableRows(calls("TContable.ActualizarCaja").value(0).param("Registro"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("FechaApr").toLongLong(), 1709596800);
}

TEST_F(CashBoxesEditorTest, TheOpenBoxIsShownToAmendAndAServerErrorKeepsWhatWasTyped)
{
    conCaja(caja(12, "AC"));
    fails("TContable.ActualizarCaja", "X");
    const int result = dialog("TfrmCashBoxesEdit", {"OPERACION=APR"}, [&](TfrmBase& f) {
        EXPECT_EQ(messages.texts(),
                  QStringList{"YA se ha iniciado caja para este puesto de Trabajo. Los datos mostrados corresponden a la "
                              "Apertura de la caja y pueden ser Actualizados (Monto Inicial y Descripción)"});
        EXPECT_EQ(typeAndLeave(&f, "dbMontoIni", "200000"), QString());
        auto* memo = find<QPlainTextEdit>(&f, "dbDescripion");
        memo->setFocus();
        memo->setPlainText("TURNO TARDE");
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: X"));
        EXPECT_TRUE(f.isShownModally());
        EXPECT_EQ(find<CalcEdit>(&f, "dbMontoIni")->Value(), 200000.0);
        reply("TContable.ActualizarCaja", Reply().table("result", {"CajaId:I"}, {{12}}));
        fd::clickButton(&f, "btAceptar");
    });
    EXPECT_EQ(result, mrOk);
    ASSERT_EQ(calls("TContable.ActualizarCaja").size(), 2);
    EXPECT_EQ(calls("TContable.ActualizarCaja").last().param("Operacion"), QStringLiteral("1"));
    const QList<QVariantMap> rows = fd::tableRows(calls("TContable.ActualizarCaja").last().param("Registro"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("CajaId").toInt(), 12);
    EXPECT_EQ(rows.first().value("MontoIni").toDouble(), 200000.0);
    EXPECT_EQ(rows.first().value("Descripcion").toString(), QStringLiteral("TURNO TARDE"));
}

TEST_F(CashBoxesEditorTest, ANegativeOpeningAmountIsRefusedAndStaysToBeCorrected)
{
    const int result = dialog("TfrmCashBoxesEdit", {"OPERACION=APR"}, [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, "dbMontoIni", "-50000"), QString());
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.lastText(), QStringLiteral("El monto inicial de la caja no puede ser negativo."));
        EXPECT_TRUE(f.isShownModally());
        EXPECT_EQ(find<CalcEdit>(&f, "dbMontoIni")->Value(), -50000.0);
        EXPECT_TRUE(calls("TContable.ActualizarCaja").isEmpty());
        EXPECT_EQ(typeAndLeave(&f, "dbMontoIni", "50000"), QString());
        fd::clickButton(&f, "btAceptar");
    });
    EXPECT_EQ(result, mrOk);
    ASSERT_EQ(calls("TContable.ActualizarCaja").size(), 1);
    const QList<QVariantMap> rows = fd::tableRows(calls("TContable.ActualizarCaja").first().param("Registro"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("MontoIni").toDouble(), 50000.0);
}

TEST_F(CashBoxesEditorTest, AMissingRequiredValueSendsNothing)
{
    struct Case {
        QStringList lines;
        QVariantList box;   // empty: no open box
        const char* message;
    };
    QVariantList sinCajero = caja(12, "AC");
    sinCajero[5] = QVariant();
    const QList<Case> cases{
        {{"OPERACION=APR"}, sinCajero, "No se ha especificado el código del Cajero"},
        {{}, {}, "No se ha especificado la fecha de apertura de la Caja"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.box.isEmpty())
            sinCaja(true);
        else
            conCaja(c.box);
        messages.clear();
        const int result = dialog("TfrmCashBoxesEdit", c.lines, [&](TfrmBase& f) {
            fd::clickButton(&f, "btAceptar");
            EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        });
        EXPECT_EQ(result, mrCancel);
        EXPECT_TRUE(calls("TContable.ActualizarCaja").isEmpty());
    }
    // Without "OPERACION=APR" no box is even asked for.
    EXPECT_EQ(calls("TContable.getMiCajaActiva").size(), 1);
}

TEST_F(CashBoxesEditorTest, TheHealthVariantShowsTheSessionsSite)
{
    struct Case {
        QStringList lines;
        int sedeId;
        bool visible;
        const char* codigo;
        const char* nombre;
    };
    for (const Case& c : {Case{{"OPERACION=APR", "MODULO=SALUD"}, 0, true, "", ""},
                          Case{{"OPERACION=APR", "MODULO=SALUD"}, 4, true, "S04", "SEDE SUR"},
                          Case{{"OPERACION=APR"}, 4, false, "", ""}}) {
        SCOPED_TRACE(c.sedeId);
        session(c.sedeId);
        dialog("TfrmCashBoxesEdit", c.lines, [&](TfrmBase& f) {
            EXPECT_EQ(find<QWidget>(&f, "dbSedeId")->isVisibleTo(&f), c.visible);
            EXPECT_EQ(find<QWidget>(&f, "lbSedeId")->isVisibleTo(&f), c.visible);
            EXPECT_FALSE(find<QWidget>(&f, "dbSedeId")->isEnabled());
            if (c.visible) {
                EXPECT_EQ(textOf(f, "dbSedeId"), QString::fromLatin1(c.codigo));
                EXPECT_EQ(textOf(f, "lbSedeId"), QString::fromUtf8(c.nombre));
            }
        });
    }
}

} // namespace
} // namespace cashboxes
