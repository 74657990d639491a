// The collections and payments report, the commissions on collections and on paid
// invoices, and the commissions by collection days against the stand-in: panels by
// variant, the parameters as the server reads them, the report codes, the rows' own
// columns, the data views and the ranges remembered after a good run.
#include "ReceivablesFixture.h"

#include "framework/clientruntime/RegisterUnt.h"

#include <QLineEdit>
#include <QSpinBox>

namespace receivablesreports_tests {

class CommissionTest : public ReceivablesTest {
protected:
    void SetUp() override
    {
        ReceivablesTest::SetUp();
        reply(QStringLiteral("TContable.getPrefijosTiposDocXUsu"),
              Reply()
                  .table("result", {"PrefijoId:I", "CodigoPre:S10", "NombrePre"}, {{3, "FV", "VENTAS"}, {7, "RC", "RECIBOS"}})
                  .table("TiposDoc", {"TipoDocId:S4", "NombreTDoc", "Alcance:S2"},
                         {{"FV", "FACTURA", "FV"}, {"DV", "DEVOLUCION", "DV"}, {"RC", "RECIBO", "RC"}, {"R'X", "RARO", "RC"}}));
        reply(QStringLiteral("TContable.getPrefijosXUsu"),
              Reply().table("result", {"PrefijoId:I", "CodigoPre:S10", "NombrePre"}, {{3, "FV", "VENTAS"}}));
        const QStringList empresa{"NombreEmp", "CodClasif1:S30", "CodClasif2:S30"};
        reply(QStringLiteral("TContable.getEmpCuentasTipoCuenta"),
              Reply().table("result", {"CuentaId:S16"}, {}).table("Empresa", empresa, {{"CLINICA", "ZONA", ""}}));
    }
    static void tick(ReportLauncherForm* f, const char* AList, const QList<int>& AItems)
    {
        auto* list = qobject_cast<CheckComboBox*>(f->control(QLatin1String(AList)));
        for (int i : AItems)
            list->setChecked(i, true);
    }
    static void type(ReportLauncherForm* f, const char* AName, const QVariant& AValue)
    {
        DataEditor* e = f->editor(QLatin1String(AName));
        e->setEditValue(AValue);
        e->setEditModified(true);
        e->postEditValue();
    }
};

TEST_F(CommissionTest, CollectionsAndPaymentsOpenOnTheComingWeekAndOtherVariantsOnNoDates)
{
    struct Case {
        const char* informe;
        const char* caption;
        QDate from;
        QDate to;
        const char* alcance;
    };
    const Case cases[] = {{"RC", "Informe de Recaudos", QDate(2026, 12, 18), QDate(2026, 12, 25), "RC"},
                          {"CE", "Informe de Pagos", QDate(2026, 12, 18), QDate(2026, 12, 25), "CE"},
                          {"XX", "Informe de Recaudo", QDate(), QDate(), ""}};
    reply(QStringLiteral("TContableInf.getDetallePagosImpr"),
          Reply().table("result", {"TipoDocId:S4", "Documento:I", "FechaDoc:D"}, {}).table("Empresa", {"NombreEmp"}, {{"CLINICA"}}));
    for (const Case& c : cases) {
        ReportLauncherForm* f = report("TfrmReceivablesReportsVPag", c.informe);
        ASSERT_TRUE(f) << c.informe;
        EXPECT_EQ(f->Caption(), QLatin1String(c.caption)) << c.informe;
        EXPECT_EQ(f->edFechaIni->editValue().toDate(), c.from) << c.informe;
        EXPECT_EQ(f->edFechaFin->editValue().toDate(), c.to) << c.informe;
        ASSERT_EQ(runs(f, "acPreliminar"), QStringList()) << c.informe;
        EXPECT_EQ(param(f, "Alcance"), QLatin1String(c.alcance)) << c.informe;
        f->close();
    }
}

TEST_F(CommissionTest, CollectionsAndPaymentsPrintTheirLayoutByTheDetail)
{
    reply(QStringLiteral("TContableInf.getDetallePagosImpr"),
          Reply()
              .table("result", {"TipoDocId:S4", "Documento:I", "FechaDoc:D", "TipoDocAf:S4", "ValorCon:C"},
                     {{"RC", 2, naive::dateTime(2026, 12, 2), "FV", 100.0}, {"RC", 1, naive::dateTime(2026, 12, 1), "FV", 50.0}})
              .table("Empresa", {"NombreEmp"}, {{"CLINICA"}})
              .table("FormaPago", {"FormaPago", "Valor:C"}, {{"EFECTIVO", 150.0}}));
    ReportLauncherForm* f = report("TfrmReceivablesReportsVPag", "RC");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Informe de Recaudos"));
    EXPECT_EQ(caption(f, "dbTerceroId"), QStringLiteral("Cliente :"));
    EXPECT_EQ(caption(f, "edFechaIni"), QStringLiteral("Recibos desde :"));

    reply(QStringLiteral("TConsole.getUsuarioGenXCod"), Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edUsuarioId"), QStringLiteral("X")),
              QStringLiteral("El código de usuario especificado no es un usuario válido"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getUsuarioGenXCod")), QStringList{"CodigoUsr=X"});
    type(f, "edUsuarioId", QString());

    for (const bool detalle : {false, true}) {
        qobject_cast<CheckBox*>(f->control(QStringLiteral("cbDocumentos")))->setChecked(detalle);
        ASSERT_EQ(runs(f, "acPreliminar"), QStringList()) << detalle;
        EXPECT_EQ(f->reportCode(), detalle ? QStringLiteral("RECEIVABLESREPORTSAB") : QStringLiteral("RECEIVABLESREPORTSPG"));
        EXPECT_EQ(param(f, "Detalle"), detalle ? QStringLiteral("S") : QStringLiteral("N"));
    }
    EXPECT_EQ(param(f, "Alcance"), QStringLiteral("RC"));
    EXPECT_EQ(param(f, "FormaPago"), QStringLiteral("S"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "FormaPago", "Params"}));
    // The vouchers in date order.
    f->tbInforme()->First();
    EXPECT_EQ(f->tbInforme()->FieldByName(QStringLiteral("Documento"))->AsInteger(), 1);

    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    ReportResultGridForm* view = dataView("TfrmReceivablesReportsDPag");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->column(QStringLiteral("tvDatosNumeroNit"))->Caption(), QStringLiteral("Cliente"));
    EXPECT_TRUE(view->column(QStringLiteral("tvDatosValorCon"))->Visible());
    EXPECT_FALSE(view->column(QStringLiteral("tvDatosValorDoc"))->Visible());
}

TEST_F(CommissionTest, TheDesignRightOfEachReportIsAskedOnItsProgram)
{
    struct Case {
        const char* cls;
        const char* informe;
        const char* version;
        const char* program;
    };
    const Case cases[] = {{"TfrmReceivablesReportsVPag", "CE", "3.9", "RECEIVABLESREPORTS.BPL"},
                          {"TfrmReceivablesReportsVPag", "CE", "4.0", "RECEIVABLESREPORTSPCE"},
                          {"TfrmReceivablesReportsComR", "VE", "4.1", "RECEIVABLESREPORTSCXR"},
                          {"TfrmReceivablesReportsVCom", "CD", "4.0", "RECEIVABLESREPORTSCOM"},
                          {"TfrmReceivablesReportsView", "EC", "4.0", "RECEIVABLESREPORTSEC"}};
    for (const Case& c : cases) {
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        ReportLauncherForm* f = report(c.cls, c.informe);
        ASSERT_TRUE(f) << c.cls;
        EXPECT_EQ(f->FCodigoProg, QLatin1String(c.program)) << c.cls << " " << c.version;
        f->close();
    }
}

TEST_F(CommissionTest, PaidInvoicesWorkOutTheirCommissionAndAskTheInventoryServer)
{
    const QStringList cols{"NumeroNitAg:S20", "TipoDocId:S4", "Documento:I", "Alcance:S2", "FechaDoc:D", "FechaPago:D",
                           "SubTotal:C",      "Notas:C",      "TotalFac:C",  "NumeroNit:S20"};
    reply(QStringLiteral("TInventar.getInformeComisionesxFacturas"),
          Reply()
              .table("result", cols,
                     {{"71", "FV", 9, "FV", naive::dateTime(2026, 12, 1), naive::dateTime(2026, 12, 11), 1000.0, 200.0, 1190.0, "800"},
                      {"71", "DV", 3, "DV", naive::dateTime(2026, 12, 2), naive::dateTime(2026, 12, 12), 1000.0, 200.0, 1190.0, "800"}})
              .table("Empresa", {"NombreEmp"}, {{"CLINICA"}}));
    ReportLauncherForm* f = report("TfrmReceivablesReportsComR", "VE");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Comisiones por Facturas Canceladas"));
    EXPECT_EQ(caption(f, "cbTipoDocRec"), QStringLiteral("Tipo Factura :"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbTipo"))->text(), QStringLiteral("Tipo Factura :"));
    EXPECT_FALSE(shown(f, "edDiaspago"));
    // The percentage sits under the days' caption, retitled.
    EXPECT_EQ(caption(f, "edPorcentaje"), QStringLiteral("Comisión %:"));
    EXPECT_FALSE(f->findChild<QLabel*>(QStringLiteral("lbDiaspago"))->isHidden());
    EXPECT_EQ(f->edFechaFin->editValue().toDate(), QDate(2026, 12, 25));
    // Only invoices, returns and debit notes are offered.
    EXPECT_EQ(qobject_cast<CheckComboBox*>(f->control(QStringLiteral("cbTipoDocRec")))->ItemCount(), 2);

    type(f, "edPorcentaje", QStringLiteral("abc"));
    EXPECT_FALSE(runs(f, "acDatos").isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getInformeComisionesxFacturas")).isEmpty());

    type(f, "edPorcentaje", QStringLiteral("5"));
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    EXPECT_EQ(f->reportCode(), QStringLiteral("ReceivablesReportsVENC"));
    EXPECT_EQ(param(f, "Porcentaje"), QStringLiteral("5"));
    EXPECT_EQ(param(f, "Prefijos"), QString());
    QMap<int, QStringList> got;
    TClientDataSet* rows = f->tbInforme();
    for (rows->First(); !rows->Eof(); rows->Next())
        got.insert(rows->FieldByName(QStringLiteral("Documento"))->AsInteger(),
                   {rows->FieldByName(QStringLiteral("SubTotal"))->AsCurrency().toString(),
                    rows->FieldByName(QStringLiteral("ValcomPorcentaje"))->AsCurrency().toString(),
                    rows->FieldByName(QStringLiteral("ValorComSinDev"))->AsCurrency().toString(),
                    rows->FieldByName(QStringLiteral("DiasPago"))->AsCurrency().toString()});
    EXPECT_EQ(got.value(9), (QStringList{"1000", "50", "40", "10"}));
    EXPECT_EQ(got.value(3), (QStringList{"-1000", "-50", "40", "10"}));
    const auto* opened = request(QStringLiteral("TfrmReceivablesReportsDCRc"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->params, (QStringList{"Informe", "Params"}));
    auto* view = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->column(QStringLiteral("tvDatosNroRecibo"))->Caption(), QStringLiteral("Venta"));
    EXPECT_TRUE(view->column(QStringLiteral("tvDatosValcomPorcentaje"))->Visible());
}

TEST_F(CommissionTest, CollectionsSendTheReceiptListsQuotedAndNameThePaidInvoice)
{
    reply(QStringLiteral("TContableInf.getInformeComisionesxRecaudos"),
          Reply()
              .table("result", {"NumeroNitAg:S20", "TipoDocId:S4", "Documento:I", "TipoDocAf:S4", "DocumentoAf:I", "FechaDoc:D", "FechaVenta:D"},
                     {{"71", "RC", 88, "FV", 123, naive::dateTime(2026, 12, 1), naive::dateTime(2026, 11, 1)}})
              .table("Empresa", {"NombreEmp"}, {{"CLINICA"}}));
    ReportLauncherForm* f = report("TfrmReceivablesReportsComR", "CR");
    ASSERT_TRUE(f);
    EXPECT_TRUE(shown(f, "edDiaspago"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbDiaspago"))->text(), QStringLiteral("&Días de Pago :"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbTipo"))->text(), QStringLiteral("&Tipo Recibo :"));
    EXPECT_FALSE(shown(f, "edPorcentaje"));
    // Every document type is offered for receipts; RC and R'X ticked.
    auto* tipos = qobject_cast<CheckComboBox*>(f->control(QStringLiteral("cbTipoDocRec")));
    ASSERT_EQ(tipos->ItemCount(), 4);
    tick(f, "cbTipoDocRec", {2, 3});
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    EXPECT_EQ(f->reportCode(), QStringLiteral("ReceivablesReportsCXRC"));
    EXPECT_EQ(param(f, "TiposDocRec"), QStringLiteral("'RC','R''X'"));
    EXPECT_EQ(param(f, "DiasdePago"), QStringLiteral("0"));
    TClientDataSet* rows = f->tbInforme();
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DocumentoNro"))->AsString(), QStringLiteral("FV-123"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("NroRecibo"))->AsString(), QStringLiteral("RC-88"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DiasPago"))->AsCurrency(), Currency::fromInt(30));
}

TEST_F(CommissionTest, RangesAreRequiredSentAndRememberedOnlyAfterAGoodRun)
{
    for (int n = 1; n <= 5; ++n) {
        SaveToRegister(QStringLiteral("PorcComi%1").arg(n), QStringLiteral("Value"), QString());
        if (n <= 4)
            SaveToRegister(QStringLiteral("DiasComi%1").arg(n), QStringLiteral("Value"), QString());
    }
    ReportLauncherForm* f = report("TfrmReceivablesReportsVCom", "CD");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Comisiones por días de Cobro"));
    EXPECT_EQ(f->control(QStringLiteral("edCiudadId"))->toolTip(), QStringLiteral("Ciudad del Tercero"));
    EXPECT_EQ(runs(f, "acDatos"), QStringList{"No se ha especificado valor del Rango 1"});
    // A limit whose text is cleared is refused before any percentage.
    auto* dias3 = qobject_cast<QSpinBox*>(f->control(QStringLiteral("Dias3")));
    dias3->findChild<QLineEdit*>()->clear();
    EXPECT_EQ(runs(f, "acDatos"), QStringList{"No se ha especificado valor del Rango 3"});
    EXPECT_TRUE(calls(QStringLiteral("TContableInf.getComisionesCarteraImpr")).isEmpty());

    const int dias[] = {30, 60, 90, 120};
    for (int n = 1; n <= 4; ++n)
        type(f, QStringLiteral("Dias%1").arg(n).toLatin1().constData(), dias[n - 1]);
    for (int n = 1; n <= 5; ++n)
        type(f, QStringLiteral("Porc%1").arg(n).toLatin1().constData(), QString::number(6 - n));
    emit qobject_cast<QSpinBox*>(f->control(QStringLiteral("Dias4")))->editingFinished();
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbdias5"))->text(), QStringLiteral("120 o más "));

    // A server error remembers nothing.
    server.on(QStringLiteral("TContableInf.getComisionesCarteraImpr"), StandInMatches{},
              StandInReply::exception(QStringLiteral("Sin conexión con la base de datos")));
    EXPECT_FALSE(runs(f, "acDatos").isEmpty());
    EXPECT_TRUE(ReadFromRegister(QStringLiteral("DiasComi1"), QStringLiteral("Value")).isEmpty());

    reply(QStringLiteral("TContableInf.getComisionesCarteraImpr"),
          Reply()
              .table("result", {"NumeroNitVen:S20", "NombreVen", "NroRecibo:S20", "FechaDoc:D", "NumeroNit:S20", "Comision:C"},
                     {{"71", "VENDEDOR", "RC-1", naive::dateTime(2026, 12, 1), "800", 50.0}})
              .table("Empresa", {"NombreEmp"}, {{"CLINICA"}}));
    qobject_cast<CheckBox*>(f->control(QStringLiteral("cbAgrupadoCli")))->setChecked(true);
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(param(f, QStringLiteral("dias%1").arg(n).toLatin1().constData()), QString::number(dias[n - 1]));
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(param(f, QStringLiteral("Porct%1").arg(n).toLatin1().constData()), QString::number(6 - n));
    EXPECT_EQ(param(f, "TotalCli"), QStringLiteral("S"));
    EXPECT_EQ(param(f, "Condicion"), QStringLiteral("Informe.\"NumeroNit\""));
    EXPECT_EQ(param(f, "CodigoClasF2"), QStringLiteral("ZZZZZZ"));
    EXPECT_EQ(f->reportCode(), QStringLiteral("RECEIVABLESREPORTSCOMI"));
    EXPECT_EQ(ReadFromRegister(QStringLiteral("DiasComi4"), QStringLiteral("Value")), QStringLiteral("120"));
    EXPECT_EQ(ReadFromRegister(QStringLiteral("PorcComi1"), QStringLiteral("Value")), QStringLiteral("5"));
    ReportResultGridForm* view = dataView("TfrmReceivablesReportsDCom");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->column(QStringLiteral("tvDatosNumeroNit"))->GroupIndex(), 1);

    // A new form starts from what was remembered.
    f->close();
    ReportLauncherForm* g = report("TfrmReceivablesReportsVCom", "CD");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->editor(QStringLiteral("Dias2"))->editValue().toInt(), 60);
    EXPECT_EQ(g->editor(QStringLiteral("Porc3"))->editValue().toString(), QStringLiteral("3"));
    qobject_cast<CheckBox*>(g->control(QStringLiteral("cbTotalVen")))->setChecked(true);
    ASSERT_EQ(runs(g, "acPreliminar"), QStringList());
    EXPECT_EQ(g->reportCode(), QStringLiteral("RECEIVABLESREPORTSCOMIVT"));
}

} // namespace receivablesreports_tests
