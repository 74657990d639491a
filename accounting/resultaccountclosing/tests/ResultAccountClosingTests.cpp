// The year-end and cost-transfer vouchers: the defaults (last year, the session's branch,
// the accounts remembered per user), the checks of the branch, the document type (its
// numbering deciding the number) and the accounts, the refusals before anything is sent,
// the parameter record in its field order, and the voucher reported only when generated.
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QString kCierre = QStringLiteral("TContable.generarComprobanteCierre");
const QString kCostos = QStringLiteral("TContable.generarComprobanteCostos");
const QStringList kParamsFields{"SucursalId", "PeriodoId", "AnoFiscal", "TipoDocId", "Documento",
                                "CuentaUtl",  "CuentaPrd", "CuentaGyP", "CierreId",  "CierrexCostos"};

class ResultAccountClosing : public moduletest::ModuleFixture {
protected:
    ResultAccountClosing() : ModuleFixture(QStringLiteral("RESULTACCOUNTCLOSING.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        workParam(QStringLiteral("SucursalId"), 3);
        workParam(QStringLiteral("CodigoSuc"), QStringLiteral("01"));
        workParam(QStringLiteral("NombreSuc"), QStringLiteral("PRINCIPAL"));
        const QStringList suc{"SucursalId:I", "CodigoSuc", "NombreSuc"};
        reply(QStringLiteral("TContable.getSucursalFind"), Reply().table("result", suc, {}));
        server.on(QStringLiteral("TContable.getSucursalFind"), {{QStringLiteral("CodigoSuc"), QStringLiteral("02")}},
                  Reply().table("result", suc, {{5, "02", "NORTE"}}));
        const QStringList tipo{"TipoDocId:S4", "NombreTDoc", "Numeracion:S1", "Consecutivo:I"};
        reply(QStringLiteral("TContable.getTipoDocumento"), Reply().table("result", tipo, {}));
        server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("CC")}},
                  Reply().table("result", tipo, {{"CC", "CIERRE CONTABLE", "M", 1233}}));
        server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("CA")}},
                  Reply().table("result", tipo, {{"CA", "CIERRE AUTOMATICO", "A", 77}}));
        const QStringList cuenta{"CuentaId:S16", "NombreCuenta", "Estado:S2"};
        reply(QStringLiteral("TContable.getCuentaContableImpt"), Reply().table("result", cuenta, {}));
        server.on(QStringLiteral("TContable.getCuentaContableImpt"), {{QStringLiteral("CuentaId"), QStringLiteral("3605.01")}},
                  Reply().table("result", cuenta, {{"3605.01", "UTILIDAD DEL EJERCICIO", "AC"}}));
        reply(QStringLiteral("TContable.getCierresContables"),
              Reply()
                  .table("result", {"CierreId:I", "NombreCie"}, {{1, "COSTOS DE PRODUCCION"}, {2, "COSTOS DE VENTAS"}})
                  .table("Periodos", {"periodoId:I", "NombrePer"}, {{202401, "ENERO 2024"}, {202402, "FEBRERO 2024"}}));
        reply(kCierre, Reply().table("result", {"Documento:I"}, {{1234}}));
        reply(kCostos, Reply().table("result", {"Documento:I"}, {{88}}));
    }
    ProcessPanel* form(const char* cls)
    {
        auto* p = dynamic_cast<ProcessPanel*>(open(QLatin1String(cls)));
        EXPECT_TRUE(p) << messages.texts().join('\n').toStdString();
        return p;
    }
    static QString text(QObject* f, const char* name) { return find<QLineEdit>(f, QLatin1String(name))->text(); }
    static QString label(QObject* f, const char* name) { return find<QLabel>(f, QLatin1String(name))->text(); }
    static qint64 tag(QObject* f, const char* name) { return DataEditor::of(find<QWidget>(f, QLatin1String(name)))->Tag(); }
    // The user deletes the box's text and leaves it.
    static QString eraseAndLeave(QObject* f, const char* name)
    {
        auto* box = find<QLineEdit>(f, QLatin1String(name));
        fd::focus(box);
        box->selectAll();
        fd::pressKey(box, Qt::Key_Delete);
        QString error;
        return DataEditor::of(box)->validateEdit(&error) ? QString() : error;
    }
    static SpinEdit* spin(QObject* f, const char* name) { return find<SpinEdit>(f, QLatin1String(name)); }
    // The one row sent as "Params", and its fields in the order sent.
    QVariantMap sent(const QString& method, QStringList* fields = nullptr) const
    {
        const QString json = calls(method).last().param(QStringLiteral("Params"));
        if (fields)
            *fields = fd::tableFields(json);
        const QList<QVariantMap> rows = fd::tableRows(json);
        return rows.size() == 1 ? rows.first() : QVariantMap();
    }
    // Runs "&Aceptar": the texts shown.
    QStringList accept(ProcessPanel* p)
    {
        messages.clear();
        run(p, QStringLiteral("acAceptar"));
        return messages.texts();
    }

    ManualClock clock{naive::dateTime(2024, 4, 10, 9, 0)};
    ScopedClock scopedClock{clock};
};

TEST_F(ResultAccountClosing, TheYearEndScreenOpensOnLastYearTheSessionsBranchAndTheRememberedAccounts)
{
    SaveToRegister(QStringLiteral("dbCuentaUtl"), QStringLiteral("Text"), QStringLiteral("3605.01"));
    SaveToRegister(QStringLiteral("dbCuentaGyP"), QStringLiteral("Text"), QStringLiteral("5905.01"));
    ProcessPanel* p = form("TfrmResultAccountClosingView");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Cancelación Cuentas Resultado"));
    EXPECT_EQ(spin(p, "edAnoFiscal")->Value(), 2023);
    EXPECT_EQ(text(p, "edSucursal"), QStringLiteral("01"));
    EXPECT_EQ(tag(p, "edSucursal"), 3);
    EXPECT_EQ(label(p, "lbNombreSuc"), QStringLiteral("PRINCIPAL"));
    EXPECT_EQ(text(p, "dbCuentaUtl"), QStringLiteral("3605.01"));
    EXPECT_EQ(text(p, "dbCuentaPrd"), QString());
    EXPECT_EQ(text(p, "dbCuentaGyP"), QStringLiteral("5905.01"));
    EXPECT_FALSE(spin(p, "edDocumento")->isEnabled());
    // The session's branch is taken as it stands: not looked up again.
    EXPECT_TRUE(calls(QStringLiteral("TContable.getSucursalFind")).isEmpty());
}

TEST_F(ResultAccountClosing, TheBranchTypeAndAccountsAreCheckedWhenLeft)
{
    ProcessPanel* p = form("TfrmResultAccountClosingView");
    ASSERT_TRUE(p);
    struct Case {
        const char* control;
        const char* typed;
        const char* refused;   // "" = accepted
        const char* label;
        const char* labelText;
    };
    // A refused box keeps the focus: each is put right before the next is typed.
    const Case cases[] = {
        {"edSucursal", "99", "La sucursal especificada no es válida", "lbNombreSuc", ""},
        {"edSucursal", "02", "", "lbNombreSuc", "NORTE"},
        {"edTipoDocId", "XX", "El Tipo de Documento especificado no es válido", "lbNombreTDoc", ""},
        {"edTipoDocId", "CC", "", "lbNombreTDoc", "CIERRE CONTABLE"},
        {"dbCuentaUtl", "3605",
         "Solo se permite movimientos contables con cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar",
         "lbCuentaUtl", ""},
        {"dbCuentaUtl", "3610.99", "La cuenta especificada no es una cuenta válida", "lbCuentaUtl", ""},
        {"dbCuentaUtl", "3605.01", "", "lbCuentaUtl", "UTILIDAD DEL EJERCICIO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.typed);
        EXPECT_EQ(typeAndLeave(p, QLatin1String(c.control), QLatin1String(c.typed)), QString::fromUtf8(c.refused));
        EXPECT_EQ(label(p, c.label), QString::fromUtf8(c.labelText));
    }
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaContableImpt")), QStringList{"CuentaId=3605.01"});
    EXPECT_EQ(calls(QStringLiteral("TContable.getCuentaContableImpt")).size(), 2);   // "3605" is refused before any call

    // A branch refused or taken away leaves no branch (id 0).
    EXPECT_EQ(tag(p, "edSucursal"), 5);
    EXPECT_FALSE(typeAndLeave(p, QStringLiteral("edSucursal"), QStringLiteral("99")).isEmpty());
    EXPECT_EQ(tag(p, "edSucursal"), 0);
    EXPECT_EQ(typeAndLeave(p, QStringLiteral("edSucursal"), QStringLiteral("02")), QString());
    EXPECT_EQ(eraseAndLeave(p, "edSucursal"), QString());
    EXPECT_EQ(tag(p, "edSucursal"), 0);
    EXPECT_EQ(label(p, "lbNombreSuc"), QString());
}

TEST_F(ResultAccountClosing, LeavingTheYearChecksTheBranchAgain)
{
    // A session branch the company no longer has.
    workParam(QStringLiteral("CodigoSuc"), QStringLiteral("09"));
    ProcessPanel* p = form("TfrmResultAccountClosingView");
    ASSERT_TRUE(p);
    EXPECT_EQ(tag(p, "edSucursal"), 3);
    SpinEdit* ano = spin(p, "edAnoFiscal");
    fd::focus(ano);
    ano->selectAll();
    fd::typeText(ano, QStringLiteral("2022"));
    QString error;
    EXPECT_FALSE(ano->validateEdit(&error));
    EXPECT_EQ(error, QStringLiteral("La sucursal especificada no es válida"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getSucursalFind")), QStringList{"CodigoSuc=09"});
    EXPECT_EQ(tag(p, "edSucursal"), 0);
}

TEST_F(ResultAccountClosing, TheTypesNumberingDecidesTheVouchersNumber)
{
    ProcessPanel* p = form("TfrmResultAccountClosingView");
    ASSERT_TRUE(p);
    struct Case {
        const char* tipo;
        bool enabled;
        int number;
    };
    for (const Case& c : {Case{"CC", true, 1234}, Case{"CA", false, 0}, Case{"CC", true, 1234}}) {
        SCOPED_TRACE(c.tipo);
        ASSERT_EQ(typeAndLeave(p, QStringLiteral("edTipoDocId"), QLatin1String(c.tipo)), QString());
        EXPECT_EQ(spin(p, "edDocumento")->isEnabled(), c.enabled);
        EXPECT_EQ(spin(p, "edDocumento")->Value(), c.number);
    }
}

TEST_F(ResultAccountClosing, TheYearEndVoucherIsRefusedWithoutAYearOrAType)
{
    ProcessPanel* p = form("TfrmResultAccountClosingView");
    ASSERT_TRUE(p);
    spin(p, "edAnoFiscal")->setValueByCode(0);
    EXPECT_EQ(accept(p), QStringList{"No se ha especificado el año para la cancelación de cuentas de resultado"});
    spin(p, "edAnoFiscal")->setValueByCode(2023);
    EXPECT_EQ(accept(p), QStringList{"No se ha especificado el tipo de Documento para el comprobante de cierre"});
    // Whatever way a run ends, the year has the focus again.
    EXPECT_EQ(p->window()->focusWidget(), spin(p, "edAnoFiscal"));
    EXPECT_TRUE(calls(kCierre).isEmpty());
}

TEST_F(ResultAccountClosing, TheYearEndVoucherSendsItsRecordRemembersTheAccountsAndReportsTheNumber)
{
    ProcessPanel* p = form("TfrmResultAccountClosingView");
    ASSERT_TRUE(p);
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("edTipoDocId"), QStringLiteral("CC")), QString());
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("dbCuentaUtl"), QStringLiteral("3605.01")), QString());
    find<CheckBox>(p, QStringLiteral("cbCierrexCostos"))->setChecked(true);

    // Refused by the server: nothing reported, the accounts remembered all the same.
    server.on(kCierre, StandInReply::exception(QStringLiteral("el año fiscal ya fue cerrado")));
    EXPECT_EQ(accept(p), QStringList{"Server Error: el año fiscal ya fue cerrado"});
    EXPECT_EQ(ReadFromRegister(QStringLiteral("dbCuentaUtl"), QStringLiteral("Text")), QStringLiteral("3605.01"));
    EXPECT_EQ(spin(p, "edDocumento")->Value(), 1234);

    reply(kCierre, Reply().table("result", {"Documento:I"}, {{1240}}));
    EXPECT_EQ(accept(p), QStringList{"Se ha generado el documento de cancelación de cuentas de resultado número CC-1240"});
    EXPECT_EQ(spin(p, "edDocumento")->Value(), 1240);
    QStringList fields;
    const QVariantMap row = sent(kCierre, &fields);
    EXPECT_EQ(fields, kParamsFields);
    EXPECT_EQ(row.value("SucursalId").toInt(), 3);
    EXPECT_EQ(row.value("AnoFiscal").toInt(), 2023);
    EXPECT_EQ(row.value("TipoDocId").toString(), QStringLiteral("CC"));
    EXPECT_EQ(row.value("Documento").toInt(), 1234);
    EXPECT_EQ(row.value("CuentaUtl").toString(), QStringLiteral("3605.01"));
    EXPECT_EQ(row.value("CuentaPrd").toString(), QString());
    EXPECT_EQ(row.value("CierrexCostos").toString(), QStringLiteral("S"));
    EXPECT_EQ(calls(kCierre).last().paramNames(), QStringList{"Params"});

    // Offered again the next time, also in another company.
    p->Close();
    sessionRow(QStringLiteral("EmpresaId"), 2);
    ProcessPanel* again = form("TfrmResultAccountClosingView");
    ASSERT_TRUE(again);
    EXPECT_EQ(text(again, "dbCuentaUtl"), QStringLiteral("3605.01"));
}

TEST_F(ResultAccountClosing, AServerNumberedTypeSendsNoNumberAgainAfterAVoucherIsGenerated)
{
    for (const char* cls : {"TfrmResultAccountClosingView", "TfrmResultAccountClosingCier"}) {
        SCOPED_TRACE(cls);
        ProcessPanel* p = form(cls);
        ASSERT_TRUE(p);
        if (auto* cierre = p->findChild<QComboBox*>(QStringLiteral("cbCierreId")))
            cierre->setCurrentIndex(0);
        ASSERT_EQ(typeAndLeave(p, QStringLiteral("edTipoDocId"), QStringLiteral("CA")), QString());
        const QString method = QLatin1String(cls) == QLatin1String("TfrmResultAccountClosingView") ? kCierre : kCostos;
        reply(method, Reply().table("result", {"Documento:I"}, {{78}}));
        ASSERT_EQ(accept(p).size(), 1);
        EXPECT_EQ(spin(p, "edDocumento")->Value(), 78);   // shown, as the server gave it
        EXPECT_EQ(sent(method).value("Documento").toInt(), 0);
        reply(method, Reply().table("result", {"Documento:I"}, {{79}}));
        ASSERT_EQ(accept(p).size(), 1);
        EXPECT_EQ(sent(method).value("Documento").toInt(), 0);
        p->Close();
    }
}

TEST_F(ResultAccountClosing, AVoucherReplyWithoutItsNumberIsNotReportedAsGenerated)
{
    ProcessPanel* p = form("TfrmResultAccountClosingView");
    ASSERT_TRUE(p);
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("edTipoDocId"), QStringLiteral("CA")), QString());
    reply(kCierre, Reply().table("result", {"Documento:I"}, {}));
    EXPECT_EQ(accept(p), QStringList{"El servidor no informó el número del documento generado."});
}

TEST_F(ResultAccountClosing, TheCostTransferOffersTheLatestPeriodFirstAndNoClosingType)
{
    ProcessPanel* p = form("TfrmResultAccountClosingCier");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Cancelación Traslado de Costos"));
    auto* periodos = find<ImageComboBox>(p, QStringLiteral("cbPeriodoId"));
    ASSERT_EQ(periodos->count(), 2);
    EXPECT_EQ(periodos->itemText(0), QStringLiteral("FEBRERO 2024"));
    EXPECT_EQ(periodos->currentText(), QStringLiteral("FEBRERO 2024"));
    auto* cierres = find<ImageComboBox>(p, QStringLiteral("cbCierreId"));
    EXPECT_EQ(cierres->count(), 2);
    EXPECT_EQ(cierres->currentIndex(), -1);

    // In order: the period, the type, the closing type; nothing sent meanwhile.
    EXPECT_EQ(accept(p), QStringList{"No se ha especificado el tipo de Documento para el comprobante de cierre"});
    ASSERT_EQ(typeAndLeave(p, QStringLiteral("edTipoDocId"), QStringLiteral("CA")), QString());
    EXPECT_EQ(accept(p), QStringList{"No se ha especificado el tipo de cierre"});
    EXPECT_TRUE(calls(kCostos).isEmpty());

    cierres->setCurrentIndex(1);
    ASSERT_EQ(eraseAndLeave(p, "edSucursal"), QString());
    EXPECT_EQ(accept(p), QStringList{"Se ha generado el documento de cancelación de cuentas de resultado número CA-88"});
    QStringList fields;
    const QVariantMap row = sent(kCostos, &fields);
    EXPECT_EQ(fields, kParamsFields);
    EXPECT_EQ(row.value("PeriodoId").toInt(), 202402);
    EXPECT_EQ(row.value("CierreId").toInt(), 2);
    EXPECT_EQ(row.value("Documento").toInt(), 0);    // numbered by the server
    EXPECT_EQ(row.value("SucursalId").toInt(), 0);   // no branch
    EXPECT_EQ(row.value("CierrexCostos").toString(), QStringLiteral("N"));
    EXPECT_EQ(spin(p, "edDocumento")->Value(), 88);
}

TEST_F(ResultAccountClosing, TheCostTransferWithNoPeriodIsRefused)
{
    reply(QStringLiteral("TContable.getCierresContables"),
          Reply().table("result", {"CierreId:I", "NombreCie"}, {{1, "COSTOS"}}).table("Periodos", {"periodoId:I", "NombrePer"}, {}));
    ProcessPanel* p = form("TfrmResultAccountClosingCier");
    ASSERT_TRUE(p);
    EXPECT_EQ(accept(p), QStringList{"No se ha especificado el periodo para la cancelación de cuentas"});
    EXPECT_TRUE(calls(kCostos).isEmpty());
}

} // namespace
