// "Cambiar Cuenta": the current month and the filters offered, the checks of the two
// accounts (a blocked account may be replaced but never be the new one), the cost centre
// and the third party, the required values in order, the confirmation, and the parameter
// row of the swap (lists of ticked prefixes and types, ids of the filters, blank numbers
// left out).
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/EditorDriving.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QString kSwap = QStringLiteral("TContable.CambiarCuentaDetalleDoc");
const QString kBloqueada = QStringLiteral(
    "La cuenta especificada no se encuentra disponible para realizar movimientos contables. Verifique que la cuenta no se "
    "encuentre bloqueada para movimientos contables");
const QString kNoAuxiliar =
    QStringLiteral("Solo se permite movimientos contables con cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar");

class AccountSwap : public moduletest::ModuleFixture {
protected:
    AccountSwap() : ModuleFixture(QStringLiteral("ACCOUNTSWAP.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        reply(QStringLiteral("TContable.getPrefijosXUsu"),
              Reply().table("result", {"PrefijoId:I", "CodigoPre:S10", "NombrePre"},
                            {{12, "FV", "VENTAS"}, {15, "FE", "ELECTRONICA"}, {20, "NC", "NOTAS"}}));
        reply(QStringLiteral("TContable.getTiposDocumento"),
              Reply().table("result", {"TipoDocId:S4", "NombreTDoc"}, {{"FV", "FACTURA"}, {"NC", "NOTA CREDITO"}, {"R'X", "RARA"}}));
        const QStringList cuenta{"CuentaId:S16", "NombreCuenta", "Estado:S2"};
        reply(QStringLiteral("TContable.getCuentaContableImpt"), Reply().table("result", cuenta, {}));
        server.on(QStringLiteral("TContable.getCuentaContableImpt"), {{QStringLiteral("CuentaId"), QStringLiteral("1105.01")}},
                  Reply().table("result", cuenta, {{"1105.01", "CAJA GENERAL", "AC"}}));
        server.on(QStringLiteral("TContable.getCuentaContableImpt"), {{QStringLiteral("CuentaId"), QStringLiteral("1105.99")}},
                  Reply().table("result", cuenta, {{"1105.99", "CAJA ANTIGUA", "SU"}}));
        const QStringList proyecto{"ProyectoId:I", "CodigoProy", "NombreProy"};
        reply(QStringLiteral("TContable.getProyectoXCodigo"), Reply().table("result", proyecto, {}));
        server.on(QStringLiteral("TContable.getProyectoXCodigo"), {{QStringLiteral("CodigoProy"), QStringLiteral("01")}},
                  Reply().table("result", proyecto, {{7, "01", "ADMINISTRACION"}}));
        const QStringList tercero{"TerceroId:I", "NumeroNit", "NombreTerc"};
        reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", tercero, {}));
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("800100")}},
                  Reply().table("result", tercero, {{31, "800100", "PROVEEDOR SA"}}));
        reply(kSwap, Reply().table("result", {"Registros:I"}, {{4}}));
    }
    ProcessPanel* form()
    {
        auto* p = dynamic_cast<ProcessPanel*>(open(QStringLiteral("TfrmAccountSwapView")));
        EXPECT_TRUE(p) << messages.texts().join('\n').toStdString();
        return p;
    }
    static QString label(QObject* f, const char* name) { return find<QLabel>(f, QLatin1String(name))->text(); }
    static qint64 tag(QObject* f, const char* name) { return DataEditor::of(find<QWidget>(f, QLatin1String(name)))->Tag(); }
    static CheckComboBox* checks(QObject* f, const char* name) { return find<CheckComboBox>(f, QLatin1String(name)); }
    static QStringList items(QComboBox* c) { return moduletest::comboTexts(*c); }
    // The two accounts, accepted.
    void accounts(ProcessPanel* p)
    {
        ASSERT_EQ(typeAndLeave(p, QStringLiteral("dbCuentaVieja"), QStringLiteral("1105.99")), QString());
        ASSERT_EQ(typeAndLeave(p, QStringLiteral("dbCuentaNueva"), QStringLiteral("1105.01")), QString());
    }
    QStringList accept(ProcessPanel* p, TModalResult AAnswer = mrYes)
    {
        messages.clear();
        messages.answerDialog(AAnswer);
        run(p, QStringLiteral("acAceptar"));
        return messages.texts();
    }
    QVariantMap sent() const
    {
        const QList<QVariantMap> rows = fd::tableRows(calls(kSwap).last().param(QStringLiteral("Params")));
        return rows.size() == 1 ? rows.first() : QVariantMap();
    }

    ManualClock clock{naive::dateTime(2024, 2, 10, 9, 0)};
    ScopedClock scopedClock{clock};
};

TEST_F(AccountSwap, TheScreenOpensOnTheCurrentMonthWithTheUsersPrefixesAndTheDocumentTypes)
{
    sessionRow(QStringLiteral("Sistema"), QStringLiteral("N"));
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Cambiar Cuenta"));
    EXPECT_EQ(find<DateEdit>(p, QStringLiteral("edFechaIni"))->Date(), naive::dateTime(2024, 2, 1));
    EXPECT_EQ(find<DateEdit>(p, QStringLiteral("edFechaFin"))->Date(), naive::dateTime(2024, 2, 29));
    EXPECT_EQ(items(checks(p, "cbPrefijos")), (QStringList{"FV - VENTAS", "FE - ELECTRONICA", "NC - NOTAS"}));
    EXPECT_EQ(checks(p, "cbPrefijos")->displayValue().toString(), QStringLiteral("Todas los Prefijos"));
    EXPECT_EQ(items(checks(p, "cbTiposDoc")), (QStringList{"FV - FACTURA", "NC - NOTA CREDITO", "R'X - RARA"}));
    EXPECT_EQ(items(find<QComboBox>(p, QStringLiteral("cbSistema"))), (QStringList{"NIIF", "FISCAL"}));
    EXPECT_EQ(find<QComboBox>(p, QStringLiteral("cbSistema"))->currentIndex(), 0);
    EXPECT_EQ(find<QPushButton>(p, QStringLiteral("btCerrar"))->text(), QStringLiteral("&Cerrar"));
}

TEST_F(AccountSwap, ABlockedAccountMayBeReplacedButNeverBeTheNewOne)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    struct Case {
        const char* control;
        const char* typed;
        QString refused;
        const char* label;
        const char* name;
    };
    const Case cases[] = {
        {"dbCuentaVieja", "1105", kNoAuxiliar, "lbCuentaVieja", ""},
        {"dbCuentaVieja", "1105.50", "La cuenta especificada no es una cuenta válida", "lbCuentaVieja", ""},
        {"dbCuentaVieja", "1105.99", "", "lbCuentaVieja", "CAJA ANTIGUA"},
        {"dbCuentaNueva", "1105.99", kBloqueada, "lbCuentaNueva", ""},
        {"dbCuentaNueva", "1105", kNoAuxiliar, "lbCuentaNueva", ""},
        {"dbCuentaNueva", "1105.01", "", "lbCuentaNueva", "CAJA GENERAL"},
        {"edProyectoId", "99", "El Código de Proyecto especificado no es válido", "lbProyectoId", ""},
        {"edProyectoId", "01", "", "lbProyectoId", "ADMINISTRACION"},
        {"edTerceroId", "1", "El Número de Identificación especificado no es válido", "lbTerceroId", ""},
        {"edTerceroId", "800100", "", "lbTerceroId", "PROVEEDOR SA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.typed);
        EXPECT_EQ(typeAndLeave(p, QLatin1String(c.control), QLatin1String(c.typed)), c.refused);
        EXPECT_EQ(label(p, c.label), QString::fromUtf8(c.name));
    }
    EXPECT_EQ(tag(p, "edProyectoId"), 7);
    EXPECT_EQ(tag(p, "edTerceroId"), 31);
}

TEST_F(AccountSwap, TheAccountsAndDatesAreRequiredInOrder)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    find<DateEdit>(p, QStringLiteral("edFechaIni"))->clear();
    find<DateEdit>(p, QStringLiteral("edFechaFin"))->clear();
    EXPECT_EQ(accept(p), QStringList{"No se ha especificado la Cuenta a Actualizar"});
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("dbCuentaVieja"), QStringLiteral("1105.99")), QString());
    EXPECT_EQ(accept(p), QStringList{"No se ha especificado la nueva Cuenta"});
    // A refused new account stays refused when the swap is asked.
    EXPECT_EQ(typeAndLeave(p, QStringLiteral("dbCuentaNueva"), QStringLiteral("1105.99")), kBloqueada);
    EXPECT_EQ(accept(p), QStringList{kBloqueada});
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("dbCuentaNueva"), QStringLiteral("1105.01")), QString());
    EXPECT_EQ(accept(p), QStringList{"No se ha especificado la Fecha Inicial"});
    find<DateEdit>(p, QStringLiteral("edFechaIni"))->setDate(naive::dateTime(2024, 1, 1));
    EXPECT_EQ(accept(p), QStringList{"No se ha especificado la Fecha Final"});
    EXPECT_TRUE(calls(kSwap).isEmpty());
}

TEST_F(AccountSwap, ARangeTurnedAroundIsRefusedBeforeAnythingIsAsked)
{
    const QString fechas = QStringLiteral("La Fecha Inicial no puede ser posterior a la Fecha Final");
    const QString documentos = QStringLiteral("El Documento inicial no puede ser mayor que el Documento final");
    const struct {
        int diaIni, diaFin, docIni, docFin;   // days of February 2024; 0: no number
        QString refused;                      // "" swaps
    } cases[] = {{10, 9, 0, 0, fechas},  {10, 10, 0, 0, QString()}, {1, 29, 50, 40, documentos},
                 {1, 29, 40, 40, QString()}, {1, 29, 50, 0, QString()}, {1, 29, 0, 40, QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.diaIni << "-" << c.diaFin << " " << c.docIni << "-" << c.docFin);
        ProcessPanel* p = form();
        ASSERT_TRUE(p);
        accounts(p);
        find<DateEdit>(p, QStringLiteral("edFechaIni"))->setDate(naive::dateTime(2024, 2, c.diaIni));
        find<DateEdit>(p, QStringLiteral("edFechaFin"))->setDate(naive::dateTime(2024, 2, c.diaFin));
        find<SpinEdit>(p, QStringLiteral("edDocumento"))->setValueByCode(c.docIni);
        find<SpinEdit>(p, QStringLiteral("edDocFinal"))->setValueByCode(c.docFin);
        const int sent = int(calls(kSwap).size());
        const QStringList told = accept(p);
        if (c.refused.isEmpty()) {
            EXPECT_EQ(told.value(1), QStringLiteral("Cambio Realizado con Exito"));
            EXPECT_EQ(int(calls(kSwap).size()), sent + 1);
        } else {
            EXPECT_EQ(told, QStringList{c.refused});
            EXPECT_EQ(int(calls(kSwap).size()), sent);
        }
        p->Close(mrCancel);
    }
}

TEST_F(AccountSwap, AnAccountPutInItsOwnPlaceIsRefusedBeforeAnythingIsAsked)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("dbCuentaVieja"), QStringLiteral("1105.01")), QString());
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("dbCuentaNueva"), QStringLiteral("1105.01")), QString());
    EXPECT_EQ(accept(p), QStringList{"La nueva Cuenta debe ser diferente de la Cuenta a Cambiar"});
    EXPECT_TRUE(calls(kSwap).isEmpty());
    auto* nueva = find<QWidget>(p, QStringLiteral("dbCuentaNueva"));
    EXPECT_EQ(p->window()->focusWidget(), nueva);
    EXPECT_EQ(DataEditor::of(nueva)->displayValue().toString(), QStringLiteral("1105.01"));
    // Another account swaps as asked.
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("dbCuentaVieja"), QStringLiteral("1105.99")), QString());
    EXPECT_EQ(accept(p).value(1), QStringLiteral("Cambio Realizado con Exito"));
    EXPECT_EQ(sent().value(QStringLiteral("CuentaVieja")).toString(), QStringLiteral("1105.99"));
    EXPECT_EQ(sent().value(QStringLiteral("CuentaNueva")).toString(), QStringLiteral("1105.01"));
}

TEST_F(AccountSwap, TheSwapIsConfirmedAndSendsTheFiltersAsTheServerReadsThem)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    accounts(p);
    const QString asked = QStringLiteral(
        "Este proceso cambia la cuenta 1105.99 por la cuenta 1105.01 en los documentos contables del rango especificado. Confirma "
        "realizar el cambio?");
    EXPECT_EQ(accept(p, mrNo), QStringList{asked});
    EXPECT_TRUE(calls(kSwap).isEmpty());

    // Nothing ticked, no cost centre, no third party, no numbers: every document of the range.
    EXPECT_EQ(accept(p), (QStringList{asked, "Cambio Realizado con Exito"}));
    QVariantMap row = sent();
    EXPECT_EQ(row.value("CuentaVieja").toString(), QStringLiteral("1105.99"));
    EXPECT_EQ(row.value("CuentaNueva").toString(), QStringLiteral("1105.01"));
    EXPECT_EQ(row.value("FechaIni").toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 2, 1)));
    EXPECT_EQ(row.value("FechaFin").toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 2, 29)));
    EXPECT_EQ(row.value("Prefijos").toString(), QString());
    EXPECT_EQ(row.value("TiposDoc").toString(), QString());
    EXPECT_EQ(row.value("Sistema").toInt(), 0);
    EXPECT_TRUE(row.value("Documento").isNull());
    EXPECT_TRUE(row.value("DocFinal").isNull());
    EXPECT_EQ(row.value("ProyectoId").toInt(), 0);
    EXPECT_EQ(row.value("TerceroId").toInt(), 0);

    checks(p, "cbPrefijos")->setChecked(0, true);
    checks(p, "cbPrefijos")->setChecked(1, true);
    checks(p, "cbTiposDoc")->setChecked(0, true);
    checks(p, "cbTiposDoc")->setChecked(1, true);
    find<QComboBox>(p, QStringLiteral("cbSistema"))->setCurrentIndex(1);
    find<SpinEdit>(p, QStringLiteral("edDocFinal"))->setValueByCode(500);
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("edTerceroId"), QStringLiteral("800100")), QString());
    // A cost centre chosen and then taken away filters nothing.
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("edProyectoId"), QStringLiteral("01")), QString());
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("edProyectoId"), QString()), QString());
    EXPECT_EQ(accept(p).size(), 2);
    row = sent();
    EXPECT_EQ(row.value("Prefijos").toString(), QStringLiteral("12,15"));
    EXPECT_EQ(row.value("TiposDoc").toString(), QStringLiteral("'FV','NC'"));
    EXPECT_EQ(row.value("Sistema").toInt(), 1);
    EXPECT_TRUE(row.value("Documento").isNull());
    EXPECT_EQ(row.value("DocFinal").toInt(), 500);
    EXPECT_EQ(row.value("ProyectoId").toInt(), 0);
    EXPECT_EQ(row.value("TerceroId").toInt(), 31);

    // A quote inside a code travels doubled.
    checks(p, "cbTiposDoc")->setChecked(0, false);
    checks(p, "cbTiposDoc")->setChecked(1, false);
    checks(p, "cbTiposDoc")->setChecked(2, true);
    EXPECT_EQ(accept(p).size(), 2);
    EXPECT_EQ(sent().value("TiposDoc").toString(), QStringLiteral("'R''X'"));
}

TEST_F(AccountSwap, ARefusalOrAListTooLongReportsNoSwap)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    accounts(p);
    server.on(kSwap, StandInReply::exception(QStringLiteral("el periodo 202402 esta cerrado")));
    const QStringList shown = accept(p);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.last(), QStringLiteral("Server Error: el periodo 202402 esta cerrado"));

    // More types than the server's list holds: refused before the question.
    QList<QVariantList> many;
    for (int i = 0; i < 30; ++i)
        many << QVariantList{QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("TIPO")};
    reply(QStringLiteral("TContable.getTiposDocumento"), Reply().table("result", {"TipoDocId:S4", "NombreTDoc"}, many));
    ProcessPanel* other = form();
    ASSERT_TRUE(other);
    accounts(other);
    for (int i = 0; i < 30; ++i)
        checks(other, "cbTiposDoc")->setChecked(i, true);
    const int before = calls(kSwap).size();
    const QStringList refused = accept(other);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.first().startsWith(QStringLiteral("Ha seleccionado demasiados elementos en Tipos Documento(s)")))
        << refused.first().toStdString();
    EXPECT_EQ(calls(kSwap).size(), before);
}

} // namespace
