// The open-item reports against the stand-in: the variants' panels, the parameter record
// as the server reads it, the report codes, the rows' own columns at the cut-off, the
// company's age titles, the data view by variant and the e-mail notice to customers.
#include "ReceivablesFixture.h"

#include "platform/widgets/ToolBar.h"

namespace receivablesreports_tests {

TEST_F(ReceivablesTest, EachVariantOpensWithItsCaptionsDatesAndRows)
{
    struct Case {
        const char* informe;
        const char* caption;
        const char* tercero;
        const char* fechas;
        bool vendedor;
        bool proyeccion;
        const char* tipoCuenta;
        bool clase;
    };
    const Case cases[] = {{"CC", "Proyección Recaudo", "Cliente :", "Vencimiento :", true, true, "3", true},
                          {"CP", "Proyección Pagos", "Proveedor :", "Vencimiento :", false, true, "4", false},
                          {"SC", "Saldos de Cartera", "Cliente :", "Fecha Desde :", true, false, "3", true},
                          {"SP", "Saldos de CxP", "Proveedor :", "Fecha Desde :", false, false, "4", false},
                          {"EC", "Cartera por Edades", "Cliente :", "Fecha Desde :", true, false, "3", false},
                          {"EP", "CxP por Edades", "Proveedor :", "Fecha Desde :", false, false, "4", false}};
    for (const Case& c : cases) {
        ReportLauncherForm* f = variant(c.informe);
        ASSERT_TRUE(f) << c.informe;
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption)) << c.informe;
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getEmpCuentasTipoCuenta")),
                  QStringList{QStringLiteral("TipoCuenta=") + QLatin1String(c.tipoCuenta)}) << c.informe;
        EXPECT_EQ(caption(f, "dbTerceroId"), QString::fromUtf8(c.tercero)) << c.informe;
        EXPECT_EQ(caption(f, "edFechaIni"), QString::fromUtf8(c.fechas)) << c.informe;
        // The captions by their names: the dates', the third party's, the seller's, the fiscal id's.
        const std::pair<const char*, const char*> captions[] = {{"gbFecha", c.fechas},
                                                                {"ttTerceroId", c.tercero},
                                                                {"ttAgenteId", "Vendedor :"},
                                                                {"lbNitTer", "Identificación :"}};
        for (const auto& [name, text] : captions) {
            QLabel* l = f->findChild<QLabel*>(QLatin1String(name));
            ASSERT_TRUE(l) << name;
            EXPECT_EQ(l->text(), QString::fromUtf8(text)) << c.informe << " " << name;
        }
        EXPECT_EQ(f->control(QStringLiteral("edCiudadId"))->toolTip(), QStringLiteral("Ciudad del Tercero"))
            << c.informe;
        EXPECT_EQ(shown(f, "dbAgenteId"), c.vendedor) << c.informe;
        EXPECT_EQ(f->edFechaIni->isEnabled(), !c.proyeccion) << c.informe;
        EXPECT_EQ(f->edFechaFin->editValue().toDate(), c.proyeccion ? QDate(2026, 12, 25) : QDate()) << c.informe;
        // The company names one classification: offered to customers' projections and balances.
        EXPECT_EQ(shown(f, "edClasiIni1"), c.clase) << c.informe;
        EXPECT_FALSE(shown(f, "edClasiIni2")) << c.informe;
        if (c.clase) {
            EXPECT_EQ(caption(f, "edClasiIni1"), QStringLiteral("ZONA :"));
            EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("ttCodigoClasF1"))->text(), QStringLiteral("Hasta :"));
        }
        // Without the fiscal id in use, its row is not offered.
        EXPECT_FALSE(shown(f, "dbNitTercero")) << c.informe;
        f->close();
    }
    sessionRow(QStringLiteral("IndNumNit"), QStringLiteral("S"));
    ReportLauncherForm* f = variant("SC");
    ASSERT_TRUE(f);
    EXPECT_TRUE(shown(f, "dbNitTercero"));
}

TEST_F(ReceivablesTest, TheParameterRecordTravelsWholeWithTheListsAndRanges)
{
    ReportLauncherForm* f = variant("CC");
    ASSERT_TRUE(f);
    auto* prefijos = qobject_cast<CheckComboBox*>(f->control(QStringLiteral("edPrefijos")));
    prefijos->setChecked(0, true);
    prefijos->setChecked(2, true);
    auto* tipos = qobject_cast<CheckComboBox*>(f->control(QStringLiteral("cbTipoDoc")));
    tipos->setChecked(0, true);
    tipos->setChecked(1, true);
    reply(QStringLiteral("TInventar.getClasificaProdXCodigo"), Reply().table("result", {"NombreClas"}, {{"ZONA NORTE"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edClasiIni1"), QStringLiteral("A10")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getClasificaProdXCodigo")), (QStringList{"CodClasif=11", "CodigoAlt=A10"}));
    // A code the server answers nothing for is refused, not taken for the one found before.
    server.on(QStringLiteral("TInventar.getClasificaProdXCodigo"), {{QStringLiteral("CodigoAlt"), QStringLiteral("Z99")}},
              StandInReply::object(Reply()));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edClasiFin1"), QStringLiteral("Z99")),
              QStringLiteral("El valor especificado no es un valor válido"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edClasiFin1"), QString()), QString());
    ASSERT_EQ(runs(f, "acDatos"), QStringList());

    const QStringList sent = lastParams(QStringLiteral("TContableInf.getDetalleCarteraImpr"));
    ASSERT_EQ(sent.size(), 1);
    const QStringList cols = columnsOf(sent[0]);
    ASSERT_EQ(cols.size(), 60);
    EXPECT_EQ(cols.mid(0, 3), (QStringList{"Informe", "Alcance", "TipoDocId"}));
    EXPECT_EQ(cols[52], QStringLiteral("NomInforme"));
    EXPECT_EQ(cols[53], QStringLiteral("tbParamsField54"));
    EXPECT_EQ(cols.last(), QStringLiteral("ResumenCta"));
    EXPECT_EQ(param(f, "Alcance"), QStringLiteral("CC"));
    EXPECT_EQ(param(f, "NomInforme"), QStringLiteral("Proyección Recaudo"));
    EXPECT_EQ(param(f, "Prefijos"), QStringLiteral("3,7"));
    EXPECT_EQ(param(f, "NomPrefijos"), QStringLiteral("FV - VENTAS,FE - ELECTRONICA"));
    EXPECT_EQ(param(f, "TiposDoc"), QStringLiteral("'FV','R''X'"));
    EXPECT_EQ(param(f, "CodigoClasI1"), QStringLiteral("A10"));
    EXPECT_EQ(param(f, "CodigoClasF1"), QStringLiteral("A10ZZZZZZ"));
    EXPECT_EQ(param(f, "NombreClas1"), QStringLiteral("ZONA NORTE"));
    EXPECT_EQ(param(f, "CodigoClasI2"), QString());
    EXPECT_EQ(param(f, "CodigoClasF2"), QStringLiteral("ZZZZZZ"));
    EXPECT_TRUE(f->tbParams()->FieldByName(QStringLiteral("FechaIni"))->IsNull());
    EXPECT_EQ(f->tbParams()->FieldByName(QStringLiteral("FechaFin"))->AsDateTime().date(), QDate(2026, 12, 25));
    EXPECT_EQ(param(f, "NombreCuenta"), QStringLiteral("Todas las Cuentas"));
    EXPECT_EQ(param(f, "PeriodoId"), QStringLiteral("0"));
    EXPECT_EQ(param(f, "TotalTerc"), QStringLiteral("N"));
}

TEST_F(ReceivablesTest, TheReportCodeFollowsTheAgeVariantsAndTheSummaryByThirdParty)
{
    struct Case {
        const char* informe;
        bool total;
        const char* code;
    };
    const Case cases[] = {{"SC", false, "RECEIVABLESREPORTSCR"},
                          {"CP", true, "RECEIVABLESREPORTSCRT"},
                          {"EC", false, "RECEIVABLESREPORTSCRE"},
                          {"EP", true, "RECEIVABLESREPORTSCRET"}};
    for (const Case& c : cases) {
        ReportLauncherForm* f = variant(c.informe);
        ASSERT_TRUE(f);
        auto* total = qobject_cast<CheckBox*>(f->control(QStringLiteral("cbTotalTerc")));
        EXPECT_FALSE(f->control(QStringLiteral("cbTotalCta"))->isEnabled());
        total->setChecked(c.total);
        EXPECT_EQ(f->control(QStringLiteral("cbTotalCta"))->isEnabled(), c.total);
        EXPECT_EQ(runs(f, "acPreliminar"), QStringList()) << c.informe;
        EXPECT_EQ(f->reportCode(), QLatin1String(c.code)) << c.informe;
        f->close();
    }
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("RECEIVABLESREPORTSCRET"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
}

TEST_F(ReceivablesTest, RowsTakeTheirDaysAndAmountsAtTheCutOffAndTheCompanyItsTitles)
{
    ReportLauncherForm* f = variant("EC");
    ASSERT_TRUE(f);
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    TClientDataSet* rows = f->tbInforme();
    ASSERT_EQ(rows->RecordCount(), 3);
    QMap<QString, QStringList> got;
    for (rows->First(); !rows->Eof(); rows->Next())
        got.insert(rows->FieldByName(QStringLiteral("DocumentoNro"))->AsString(),
                   {rows->FieldByName(QStringLiteral("DiasVenc"))->AsString(), rows->FieldByName(QStringLiteral("ValorDocCalc"))->AsString(),
                    rows->FieldByName(QStringLiteral("AbonosCalc"))->AsString(), rows->FieldByName(QStringLiteral("SaldoDocCalc"))->AsString()});
    EXPECT_EQ(got.value("FV-10"), (QStringList{"1", "100", "40", "60"}));
    EXPECT_EQ(got.value("FV-11"), (QStringList{"0", "100", "0", "100"}));
    EXPECT_EQ(got.value("NC-12"), (QStringList{"0", "100", "40", "60"}));
    TClientDataSet* empresa = f->tbEmpresa();
    EXPECT_EQ(empresa->FieldByName(QStringLiteral("TituloEdad3"))->AsString(), QStringLiteral("61-90 días"));
    EXPECT_EQ(empresa->FieldByName(QStringLiteral("TituloEdad4"))->AsString(), QStringLiteral("Más 90 días"));
    EXPECT_EQ(empresa->FieldByName(QStringLiteral("TituloEdad5"))->AsString(), QString());

    // A snapshot moves the cut-off to the day it was taken.
    find<ImageComboBox>(f, QStringLiteral("edPeriodoId"))->setItemIndex(1);
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    EXPECT_EQ(param(f, "PeriodoId"), QStringLiteral("202611"));
    EXPECT_TRUE(param(f, "NombrePeriodo").startsWith(QStringLiteral("NOVIEMBRE 2026 - (Foto tomada el: 01/12/2026)")));
    rows->First();
    ASSERT_TRUE(rows->Locate(QStringLiteral("DocumentoNro"), QStringLiteral("FV-10")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DiasVenc"))->AsInteger(), 0);
}

TEST_F(ReceivablesTest, TheDataViewShowsTheAgesOfTheLimitsSetAndOffersTheNoticeToCustomersOnly)
{
    struct Case {
        const char* informe;
        bool total;
        const char* nit;
        bool notice;
    };
    const Case cases[] = {{"EC", false, "Cliente", true}, {"EP", false, "Proveedor", false}, {"SC", true, "Cliente", false}};
    for (const Case& c : cases) {
        ReportLauncherForm* f = variant(c.informe);
        ASSERT_TRUE(f);
        qobject_cast<CheckBox*>(f->control(QStringLiteral("cbTotalTerc")))->setChecked(c.total);
        ASSERT_EQ(runs(f, "acDatos"), QStringList()) << c.informe;
        ReportResultGridForm* view = dataView();
        ASSERT_TRUE(view) << c.informe;
        EXPECT_EQ(view->column(QStringLiteral("tvDatosNumeroNit"))->Caption(), QLatin1String(c.nit)) << c.informe;
        const bool edades = QLatin1String(c.informe).startsWith(QLatin1Char('E'));
        EXPECT_EQ(view->column(QStringLiteral("tvDatosCorriente"))->Visible(), edades) << c.informe;
        // Limits of 1, 2 and 3 months: four age columns, the fourth past the last limit.
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(view->column(QStringLiteral("tvDatosSaldoDoc%1").arg(n))->Visible(), edades && n <= 4) << c.informe << n;
        if (edades)
            EXPECT_EQ(view->column(QStringLiteral("tvDatosSaldoDoc4"))->Caption(), QStringLiteral("Más 90 días"));
        EXPECT_EQ(view->column(QStringLiteral("tvDatosDocumento"))->Visible(), !c.total) << c.informe;
        EXPECT_EQ(fd::find<QAction>(view, "acGestionar")->isVisible(), c.notice) << c.informe;
        // Without the menu its group's separator does not end the bar.
        QList<QAction*> shown;
        for (QAction* a : view->tbMenu->actions())
            if (a->isVisible())
                shown << a;
        ASSERT_FALSE(shown.isEmpty()) << c.informe;
        EXPECT_FALSE(shown.last()->isSeparator()) << c.informe;
        view->close();
        f->close();
    }
    // A company without limits has the six default buckets, every one shown and titled.
    detalle({item("FV", 10, naive::dateTime(2026, 12, 17), "800", 3, 100, 40, 0)},
            {"CLINICA", 0.0, 0.0, 0.0, 0.0, 0.0, "", "", 0});
    ReportLauncherForm* f = variant("EC");
    ASSERT_TRUE(f);
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    ReportResultGridForm* view = dataView();
    ASSERT_TRUE(view);
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(view->column(QStringLiteral("tvDatosSaldoDoc%1").arg(n))->Visible()) << n;
    EXPECT_EQ(view->column(QStringLiteral("tvDatosSaldoDoc6"))->Caption(), QStringLiteral("Más 180 días"));
}

TEST_F(ReceivablesTest, TheNoticeSendsTheRowsOfItsModeThatPassTheFilterAndKeepsTheFocusedRow)
{
    // Due in 5 and in 20 days with the company's 10 days ahead; one overdue; one of
    // another customer, filtered away.
    detalle({item("FV", 1, naive::dateTime(2026, 12, 23), "800", 3, 100, 0, 100),
             item("FV", 2, naive::dateTime(2027, 1, 7), "800", 3, 100, 0, 100),
             item("FV", 3, naive::dateTime(2026, 11, 1), "800", 3, 100, 0, 0),
             item("FV", 4, naive::dateTime(2026, 11, 1), "900", 3, 100, 0, 0)});
    ReportLauncherForm* f = variant("EC");
    ASSERT_TRUE(f);
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    ReportResultGridForm* view = dataView();
    ASSERT_TRUE(view);
    view->tvDatos->setFilterText(view->column(QStringLiteral("tvDatosNumeroNit")), QStringLiteral("800"));
    TClientDataSet* rows = f->tbInforme();
    rows->SetRecNo(2);
    reply(QStringLiteral("TContableInf.EnviarCorreoCartera"), Reply().value("result", "1"));
    const auto sentDocs = [&] {
        QStringList out;
        for (const QVariantMap& r : fd::tableRows(lastParams(QStringLiteral("TContableInf.EnviarCorreoCartera")).value(0).section('=', 1)))
            out << r.value("DocumentoNro").toString();
        std::sort(out.begin(), out.end());
        return out;
    };

    messages.answerDialog(mrNo);
    fd::trigger(view, QStringLiteral("acVencida"));
    EXPECT_TRUE(calls(QStringLiteral("TContableInf.EnviarCorreoCartera")).isEmpty());

    messages.answerDialog(mrYes);
    fd::trigger(view, QStringLiteral("acVencida"));
    EXPECT_EQ(sentDocs(), QStringList{"FV-3"});
    EXPECT_EQ(lastParamNames(QStringLiteral("TContableInf.EnviarCorreoCartera")), QStringList{"Cartera"});
    messages.answerDialog(mrYes);
    fd::trigger(view, QStringLiteral("acPreventivo"));
    EXPECT_EQ(sentDocs(), QStringList{"FV-1"});
    EXPECT_EQ(rows->RecNo(), 2);
}

} // namespace receivablesreports_tests
