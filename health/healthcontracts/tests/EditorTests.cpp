// The contract editor: a new contract's defaults, the required values in their order and
// the percentage, the inverted co-payment check and the fee group, the accounting page
// fetched once and sent only when shown (never over another contract's accounts), the
// look-up checks, the pick lists, deleting, the right to modify and the budget page.
#include "health/healthcontracts/tests/ContractsFixture.h"

#include "platform/rtl/Exceptions.h"

#include <QCheckBox>
#include <QRadioButton>

namespace contracts {
namespace {

class EditorTest : public ContractsFixture {
protected:
    static TClientDataSet* registroDe(CatalogEditorForm* f) { return f->tbRegistro(); }
    // Writes fields of the edited record as the editors do.
    static void set(CatalogEditorForm* f, const QVariantMap& values)
    {
        TClientDataSet* rec = f->tbRegistro();
        if (rec->State() == dsBrowse)
            rec->Edit();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            rec->FieldByName(it.key())->SetValue(it.value());
        rec->Post();
    }
    // Presses "Aceptar": the first message it showed ("" when it saved).
    QString aceptar(CatalogEditorForm* f)
    {
        const int before = shownCount();
        fd::clickButton(f, "btAceptar");
        return shownSince(before).value(0);
    }
    static void mostrar(CatalogEditorForm* f, const QString& sheet) { f->pcCaptura()->setActivePage(f->sheet(sheet)); }
    QVariantMap guardado(const QString& param = QStringLiteral("Registro")) const
    {
        return sentRow("THospital.ActualizarContrato", param);
    }
};

TEST_F(EditorTest, ANewContractStartsFromItsDefaultsAndNeedsEveryValueInOrder)
{
    reply("THospital.getContratoRegPrecio", registro({}));
    CatalogEditorForm* f = openEditor(0, "7");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Administrador de Contratos"));
    EXPECT_EQ(lastParams("THospital.getContratoRegPrecio"), QStringList{"ContratoId=7"});
    TClientDataSet* rec = registroDe(f);
    const QVariantMap defaults{{"Alcance", "M"},     {"NivelComp", 1},      {"TipoCont", "E"},     {"ValorCont", 0},
                               {"Porcentaje", 0},    {"AplicaPro", "N"},    {"PorcenPro", 0},      {"AplicaMed", "N"},
                               {"PorcenMed", 0},     {"AplicaMat", "N"},    {"PorcenMat", 0},      {"CuotaMod", "N"},
                               {"IndCoPago", "S"},   {"IndActPago", "N"},   {"RequiereAut", "N"},  {"IndVale", "N"},
                               {"IndValidacion", "N"}};
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        EXPECT_EQ(rec->FieldByName(it.key())->AsString(), it.value().toString()) << it.key().toStdString();
    EXPECT_TRUE(rec->FieldByName("ContratoId")->IsNull());
    // The choices come from the server's lists.
    EXPECT_EQ(catalog->items(*f, "dbRegimen"), (QStringList{"C=CONTRIBUTIVO", "S=SUBSIDIADO"}));
    EXPECT_EQ(catalog->items(*f, "dbTarifa2"), (QStringList{"1=L01 - SOAT 2024", "2=L02 - ISS 2001"}));
    EXPECT_EQ(fd::find<ImageComboBox>(f, "dbAlcance")->currentText(), QStringLiteral("Morbilidad"));

    // Each value missing stops the save with its own text, in this order.
    const std::pair<QVariantMap, QString> steps[] = {
        {{}, "No se ha especificado el Numero del Contrato"},
        {{{"ContratoNro", "C-2025-1"}}, "No se ha especificado la Entidad de Salud"},
        {{{"CodigoFdo", "EPS001"}, {"EntidadId", 3}}, "No se ha especificado la fecha inicial del Contrato"},
        {{{"FechaIni", naive::dateTime(2025, 1, 1)}}, "No se ha especificado la fecha final del Contrato"},
        {{{"FechaFin", naive::dateTime(2025, 12, 31)}}, "No se ha especificado el Objeto del Contrato"},
        {{{"Objeto", "CONSULTA EXTERNA"}}, "No se ha especificado el Regimen para el Contrato"},
        {{{"Regimen", "S"}}, "No se ha especificado el manual Tarifario (tarifa) para el Contrato"},
        {{{"PrecioId", 2}}, "No se ha especificado el porentaje sobre la tarifa aplicado al Contrato"},
    };
    for (const auto& [values, message] : steps) {
        if (!values.isEmpty())
            set(f, values);
        EXPECT_EQ(aceptar(f), message);
        EXPECT_TRUE(f->isVisible());
    }
    EXPECT_TRUE(calls("THospital.ActualizarContrato").isEmpty());

    set(f, {{"Porcentaje", 100.0}});
    EXPECT_EQ(aceptar(f), QString());
    ASSERT_EQ(calls("THospital.ActualizarContrato").size(), 1);
    EXPECT_EQ(calls("THospital.ActualizarContrato").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("THospital.ActualizarContrato").first().param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(guardado().value("ContratoNro").toString(), QStringLiteral("C-2025-1"));
    EXPECT_EQ(guardado().value("CuotaMod").toString(), QStringLiteral("N"));
    EXPECT_EQ(results("TfrmHealthContractsCont").value(1), QStringLiteral("Operacion=0"));
}

TEST_F(EditorTest, TheCoPaymentCheckIsInvertedAndTheFeeGroupShowsTwoFeesOnly)
{
    struct Case {
        const char* stored;
        const char* shown;   // the group's value
    };
    for (const Case& c : {Case{"R", "R"}, Case{"S", "S"}, Case{"N", ""}, Case{"X", ""}}) {
        QVariantMap values = contrato7();
        values.insert("CuotaMod", c.stored);
        reply("THospital.getContratoRegPrecio", registro({values}));
        CatalogEditorForm* f = openEditor(1);
        ASSERT_TRUE(f);
        auto* grupo = fd::find<TCheckGroup>(f, "cgCobraCuota");
        EXPECT_EQ(grupo->Value(), QString::fromLatin1(c.shown)) << c.stored;
        EXPECT_EQ(grupo->Columns(), 2);
        // Saved: the group's value, or "N" when it shows none.
        EXPECT_EQ(aceptar(f), QString());
        EXPECT_EQ(guardado().value("CuotaMod").toString(), *c.shown ? QString::fromLatin1(c.shown) : QStringLiteral("N"))
            << c.stored;
    }

    reply("THospital.getContratoRegPrecio", registro({contrato7()}));
    CatalogEditorForm* f = openEditor(1);
    ASSERT_TRUE(f);
    mostrar(f, "tsCobro");
    auto* copago = fd::find<QCheckBox>(f, "dbIndCoPago");
    EXPECT_FALSE(copago->isChecked());   // stored "S"
    fd::click(copago);
    EXPECT_EQ(registroDe(f)->FieldByName("IndCoPago")->AsString(), QStringLiteral("N"));
    fd::click(fd::find<TCheckGroup>(f, "cgCobraCuota")->button(1));
    EXPECT_EQ(aceptar(f), QString());
    EXPECT_EQ(guardado().value("IndCoPago").toString(), QStringLiteral("N"));
    EXPECT_EQ(guardado().value("CuotaMod").toString(), QStringLiteral("R"));
}

TEST_F(EditorTest, TheAccountsAreFetchedOnceWhenTheirPageShowsAndOnlyThenSent)
{
    CatalogEditorForm* f = openEditor(1);
    ASSERT_TRUE(f);
    EXPECT_TRUE(calls("THospital.getCuentasContrato").isEmpty());
    mostrar(f, "tsContabilidad");
    mostrar(f, "cxTabSheet3");
    mostrar(f, "tsContabilidad");
    ASSERT_EQ(calls("THospital.getCuentasContrato").size(), 1);
    EXPECT_EQ(lastParams("THospital.getCuentasContrato"), QStringList{"ContratoId=7"});
    EXPECT_EQ(fd::find<LookupComboBox>(f, "dbRadicaAct")->text(), QStringLiteral("13050501"));
    EXPECT_EQ(fd::find<QLabel>(f, "dbCtaRadAct")->text(), QStringLiteral("CLIENTES NACIONALES"));

    EXPECT_EQ(aceptar(f), QString());
    EXPECT_EQ(calls("THospital.ActualizarContrato").first().paramNames(),
              (QStringList{"Registro", "Operacion", "Contable"}));
    EXPECT_EQ(guardado("Contable").value("ContratoId").toInt(), 7);
    EXPECT_EQ(guardado("Contable").value("CuentaRadAct").toString(), QStringLiteral("13050501"));
}

TEST_F(EditorTest, AccountsThatCannotBeFetchedAreReportedAndAskedForAgain)
{
    server.on(QStringLiteral("THospital.getCuentasContrato"), StandInReply::exception("Sin cuentas"));
    CatalogEditorForm* f = openEditor(1);
    ASSERT_TRUE(f);
    const int before = shownCount();
    EXPECT_NO_THROW(mostrar(f, "tsContabilidad"));
    EXPECT_EQ(shownSince(before), QStringList{QStringLiteral("Server Error: Sin cuentas")});
    EXPECT_TRUE(f->isVisible());

    // Not fetched: the contract saves without them, and the page asks again next time.
    EXPECT_EQ(aceptar(f), QString());
    EXPECT_EQ(calls("THospital.ActualizarContrato").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    CatalogEditorForm* g = openEditor(1);
    ASSERT_TRUE(g);
    EXPECT_NO_THROW(mostrar(g, "tsContabilidad"));
    reply("THospital.getCuentasContrato", cuentas(7));
    mostrar(g, "cxTabSheet3");
    mostrar(g, "tsContabilidad");
    EXPECT_EQ(fd::find<LookupComboBox>(g, "dbRadicaAct")->text(), QStringLiteral("13050501"));
}

TEST_F(EditorTest, ANewContractTakesAnotherContractsAccountsAsItsOwn)
{
    reply("THospital.getContratoRegPrecio", registro({}));
    CatalogEditorForm* f = openEditor(0, "7");
    ASSERT_TRUE(f);
    mostrar(f, "tsContabilidad");
    EXPECT_EQ(lastParams("THospital.getCuentasContrato"), QStringList{"ContratoId=7"});
    EXPECT_EQ(fd::find<LookupComboBox>(f, "dbRadicaAct")->text(), QStringLiteral("13050501"));
    QVariantMap values = contrato7();
    values.remove("ContratoId");
    set(f, values);
    EXPECT_EQ(aceptar(f), QString());
    // Sent without contract 7's id: they can only become the new contract's accounts.
    EXPECT_TRUE(guardado("Contable").value("ContratoId").isNull());
    EXPECT_EQ(guardado("Contable").value("CuentaRadAct").toString(), QStringLiteral("13050501"));

    // From an empty list: the accounts of no contract.
    CatalogEditorForm* g = openEditor(0, "");
    ASSERT_TRUE(g);
    mostrar(g, "tsContabilidad");
    EXPECT_EQ(lastParams("THospital.getCuentasContrato"), QStringList{"ContratoId=0"});
}

TEST_F(EditorTest, CodesAreCheckedWhenLeft)
{
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"},
                                                       {{9, "NUEVA EPS", "SU"}}));
    reply("TContable.getCiudad", Reply().table("result", {"NombreCiudad"}, {}));
    reply("TContable.getConceptoXCod",
          Reply().table("result", {"ConceptoId:I", "NombreConc", "Alcance:S2"}, {{4, "ANTICIPOS", "CP"}}));
    reply("TContable.getCuentaContable", Reply().table("result", {"NombreCuenta"}, {{"GLOSAS POR COBRAR"}}));
    CatalogEditorForm* f = openEditor(1);
    ASSERT_TRUE(f);
    struct Case {
        const char* sheet;
        const char* control;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"tsCaptura", "dbEntidadId", "EPS009", "La Entidad especificada no se encuentra Activa"},
        {"tsCaptura", "dbCiudadId", "99999", "La ciudad especificada no es una ciudad válida"},
        {"tsPresupto", "dbConcepto", "AN01",
         "El concepto especificado no es permito. Verifique que el concepto sea un concepto que corresponda con el tipo "
         "Cartera"},
        {"tsContabilidad", "dbRadicaAct", "2205",
         "Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"},
        {"cxTabSheet3", "dbCuentaGlsDB", "2205",
         "Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"},
    };
    for (const Case& c : cases) {
        f->sheet(QString::fromLatin1(c.sheet))->setTabVisible(true);
        mostrar(f, QString::fromLatin1(c.sheet));
        EXPECT_EQ(teclear(f, QString::fromLatin1(c.control), QString::fromLatin1(c.text)), QString::fromUtf8(c.message))
            << c.control;
        // The refused code leaves the box as it was, so the focus may move on.
        DataEditor::of(fd::find<QWidget>(f, QString::fromLatin1(c.control)))->setEditValue(QVariant());
    }
    // An account without "." is refused before any call.
    EXPECT_TRUE(calls("TContable.getCuentaContable").isEmpty());
    EXPECT_EQ(lastParams("THospital.getEntidadXCodigo"), QStringList{"CodigoFdo=EPS009"});

    // Accepted codes fill the record: the account's name into the accounting record.
    EXPECT_EQ(teclear(f, "dbRadicaAct", "1305.05.02"), QString());
    EXPECT_EQ(f->dataset("tbContable")->FieldByName("CtaRadAct")->AsString(), QStringLiteral("GLOSAS POR COBRAR"));
    mostrar(f, "cxTabSheet3");
    EXPECT_EQ(teclear(f, "dbCuentaGlsDB", "1305.05.02"), QString());
    EXPECT_EQ(registroDe(f)->FieldByName("NombreCuenta")->AsString(), QStringLiteral("GLOSAS POR COBRAR"));
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"},
                                                       {{9, "NUEVA EPS", "AC"}}));
    mostrar(f, "tsCaptura");
    EXPECT_EQ(teclear(f, "dbEntidadId", "EPS009"), QString());
    EXPECT_EQ(registroDe(f)->FieldByName("EntidadId")->AsInteger(), 9);
    EXPECT_EQ(registroDe(f)->FieldByName("NombreFdo")->AsString(), QStringLiteral("NUEVA EPS"));

    // The budget concept is optional: emptied, the contract keeps none of the one it had.
    reply("TContable.getConceptoXCod",
          Reply().table("result", {"ConceptoId:I", "NombreConc", "Alcance:S2"}, {{4, "ANTICIPOS", "CC"}}));
    mostrar(f, "tsPresupto");
    EXPECT_EQ(teclear(f, "dbConcepto", "AN01"), QString());
    EXPECT_EQ(registroDe(f)->FieldByName("ConceptoId")->AsInteger(), 4);
    auto* concepto = fd::find<QWidget>(f, QStringLiteral("dbConcepto"));
    fd::focus(concepto);
    fd::pressKey(concepto, Qt::Key_A, Qt::ControlModifier);
    fd::pressKey(concepto, Qt::Key_Delete);
    EXPECT_TRUE(DataEditor::of(concepto)->validateEdit());
    EXPECT_EQ(registroDe(f)->FieldByName("ConceptoId")->AsInteger(), 0);
    EXPECT_EQ(registroDe(f)->FieldByName("NombreConc")->AsString(), QString());
}

TEST_F(EditorTest, PickListsFillTheirComboAndTheObjectionAccountHasNone)
{
    CatalogEditorForm* f = openEditor(1);
    ASSERT_TRUE(f);
    mostrar(f, "tsContabilidad");
    picklists::script("TfrmChartOfAccountsView", {"result=2205.05"});
    fd::focus(fd::find<QWidget>(f, "dbPagoAnte"));
    fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(picklists::openings("TfrmChartOfAccountsView").size(), 1);
    EXPECT_EQ(picklists::openings("TfrmChartOfAccountsView").first(), QStringList{"RETURN=SI"});
    EXPECT_EQ(f->dataset("tbContable")->FieldByName("CuentaPagoAnte")->AsString(), QStringLiteral("2205.05"));
    EXPECT_EQ(registroDe(f)->State(), dsEdit);

    mostrar(f, "cxTabSheet3");
    fd::focus(fd::find<QWidget>(f, "dbCuentaGlsDB"));
    fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(picklists::openings("TfrmChartOfAccountsView").size(), 1);

    f->sheet("tsPresupto")->setTabVisible(true);
    mostrar(f, "tsPresupto");
    fd::focus(fd::find<QWidget>(f, "dbConcepto"));
    fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(picklists::openings("TfrmGeneralSettingsConc").value(0), (QStringList{"RETURN=SI", "Alcance=CC"}));
}

TEST_F(EditorTest, DeletingSendsTheLoadedRecordAndTheRightGuardsTheSave)
{
    CatalogEditorForm* f = openEditor(2);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Administrador de Contratos?"));
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    EXPECT_EQ(aceptar(f), QString());
    EXPECT_EQ(calls("THospital.ActualizarContrato").last().param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(guardado().value("ContratoId").toInt(), 7);

    permisos(QStringLiteral("RUN=S"));
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    ManualClock clock(naive::dateTime(2031, 1, 1, 9, 0));
    ScopedClock scoped(clock);
    CatalogEditorForm* g = openEditor(1);
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->btAceptar()->isEnabled());
    EXPECT_FALSE(g->tsCaptura()->isEnabled());
}

TEST_F(EditorTest, AServerErrorKeepsTheContractAsTyped)
{
    server.on(QStringLiteral("THospital.ActualizarContrato"), StandInReply::exception("Contrato duplicado"));
    CatalogEditorForm* f = openEditor(1);
    ASSERT_TRUE(f);
    set(f, {{"Objeto", "OTRO OBJETO"}});
    EXPECT_EQ(aceptar(f), QStringLiteral("Server Error: Contrato duplicado"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(registroDe(f)->FieldByName("Objeto")->AsString(), QStringLiteral("OTRO OBJETO"));
    EXPECT_EQ(request("TfrmHealthContractsCont")->finished, false);
}

TEST_F(EditorTest, TheBudgetPageShowsOnlyForBudgetCompanies)
{
    for (const char* presupto : {"S", "N"}) {
        TClientDataSet* s = dm->tbSession;
        s->Close();
        s->FieldDefs().Clear();
        s->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
        s->FieldDefs().Add(QStringLiteral("UsuarioId"), ftInteger);
        s->FieldDefs().Add(QStringLiteral("PresuptoOf"), ftString, 1);
        s->CreateDataSet();
        s->AppendRecord({1, 1, QString::fromLatin1(presupto)});
        CatalogEditorForm* f = openEditor(1);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->sheet("tsPresupto")->TabVisible(), QByteArray(presupto) == "S") << presupto;
    }
}

} // namespace
} // namespace contracts
