// What scripts of a designed form can name and call: report designs from the
// server, datasets handed to reports, the lookups, the caller's components and
// controls, and the compile check with its error position.
#include "ScriptEventsFixture.h"

#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"

#include <QBuffer>

namespace {

const char kDesign[] = R"(<report name="Listado">
  <band type="MasterData" height="5" dataset="Datos">
    <memo x="0" y="0" w="60" h="5">[Datos."Nombre"]</memo>
  </band>
</report>
)";

StandInReply designReply(int informeId, const QByteArray& design)
{
    StandInReply r = StandInReply::object(QStringLiteral(R"({"files":1,"InformeId":%1})").arg(informeId).toUtf8());
    r.files.insert(QStringLiteral("Informe"), design);
    return r;
}

} // namespace

TEST_F(ScriptEventsTest, LoadReportAsksTheServerForTheDesignOfTheProcess)
{
    struct Case {
        const char* name;
        const char* call;
        int informeId;
        bool withDesign;
        const char* nombrePrc;
    };
    const Case cases[] = {
        {"empty process: the assigned one", "LoadReport(frInforme, 'INF')", 77, true, "PRC-COMPRAS"},
        {"explicit empty process", "LoadReport(frInforme, 'INF', '')", 78, true, "PRC-COMPRAS"},
        {"another process", "LoadReport(frInforme, 'INF', 'PRC-VENTAS')", 79, true, "PRC-VENTAS"},
        {"a report the server lacks", "LoadReport(frInforme, 'INF')", 0, false, "PRC-COMPRAS"},
    };
    script->AsignarProceso(QStringLiteral("PRC-COMPRAS"), QStringLiteral("FRM-PEDIDO"));
    for (const Case& c : cases) {
        // Whatever the report held before is replaced.
        dmPrint->frInforme->setDesignTemplate(report::ReportTemplate::fromXml(kDesign));
        dmPrint->frInforme->addDataSet(dmPrint->dbDatos9);
        server.clearReplies();
        server.on(QStringLiteral("TProceso.getDisenoInformeRun"), designReply(c.informeId, c.withDesign ? QByteArray(kDesign) : QByteArray()));
        script->setText(QStringLiteral("begin\n  InformeId := -1;\n  %1;\n  Marca(InformeId);\nend.").arg(QString::fromLatin1(c.call)));
        ASSERT_TRUE(script->compile()) << c.name << script->errorMessage().toStdString();
        marks->clear();
        script->execute();

        const StandInRequest r = server.lastRequest();
        EXPECT_EQ(r.classMethod(), QStringLiteral("TProceso.getDisenoInformeRun")) << c.name;
        EXPECT_EQ(r.param(QStringLiteral("NombrePrc")), QString::fromLatin1(c.nombrePrc)) << c.name;
        EXPECT_EQ(r.param(QStringLiteral("NombreInf")), QStringLiteral("INF")) << c.name;
        EXPECT_EQ(r.downloads, QStringList{QStringLiteral("Informe")}) << c.name;
        EXPECT_EQ(*marks, QStringList{QString::number(c.informeId)}) << c.name;
        EXPECT_EQ(dmPrint->frInforme->pagesCount() > 0, c.withDesign) << c.name;
        EXPECT_TRUE(dmPrint->frInforme->dataSets().isEmpty()) << c.name;
    }
    // The connection was released after every call.
    EXPECT_TRUE(server.waitFor([&] { return server.lastRequest().acknowledged; }));

    // A script that declares InformeId itself reads the reply's id in it.
    server.clearReplies();
    server.on(QStringLiteral("TProceso.getDisenoInformeRun"), designReply(31, kDesign));
    script->setText(QStringLiteral("var InformeId: Integer;\nbegin\n  LoadReport(frInforme, 'INF');\n  Marca(InformeId);\nend."));
    ASSERT_TRUE(script->compile()) << script->errorMessage().toStdString();
    marks->clear();
    script->execute();
    EXPECT_EQ(*marks, QStringList{QStringLiteral("31")});
}

TEST_F(ScriptEventsTest, AddDataSetHandsSlotsToTheReportUnderTheirNames)
{
    server.on(QStringLiteral("TProceso.getDisenoInformeRun"), designReply(5, kDesign));
    script->AsignarProceso(QStringLiteral("PRC"), QString());
    script->setText(QStringLiteral(
        "begin\n"
        "  LoadReport(frInforme, 'LISTADO');\n"
        "  AddDataSet(frInforme, dbDatos1, 'Datos');\n"
        "  AddDataSet(frInforme, dbDatos2);\n"
        "  AddDataSet(frInforme, dbDatos3, '');\n"
        "  Marca(dbDatos1.UserName + ',' + dbDatos2.UserName);\n"
        "end."));
    ASSERT_TRUE(script->compile()) << script->errorMessage().toStdString();
    script->execute();
    const auto& added = dmPrint->frInforme->dataSets();
    ASSERT_EQ(added.size(), 3);
    EXPECT_EQ(added[0].data(), dmPrint->dbDatos1);
    EXPECT_EQ(added[1].data(), dmPrint->dbDatos2);
    EXPECT_EQ(dmPrint->dbDatos1->userName(), QStringLiteral("Datos"));
    EXPECT_EQ(dmPrint->dbDatos2->userName(), QStringLiteral("Datos2"));
    EXPECT_EQ(dmPrint->dbDatos3->userName(), QStringLiteral("Datos3"));
    EXPECT_EQ(*marks, QStringList{QStringLiteral("Datos,Datos2")});

    // The script's dataset bound to a slot prints through the loaded design.
    tbDatos->FieldDefs().Add(QStringLiteral("Nombre"), ftString, 40);
    tbDatos->CreateDataSet();
    tbDatos->AppendRecord({QStringLiteral("Primera fila")});
    dmPrint->dbDatos1->setDataSet(tbDatos);
    EXPECT_TRUE(dmPrint->frInforme->prepare()) << dmPrint->frInforme->errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(dmPrint->frInforme->preparedPages(), 0);
}

TEST_F(ScriptEventsTest, ReportCallsRejectWrongArgumentsAndMissingConnection)
{
    struct Case {
        const char* name;
        const char* statement;
        const char* message;
    };
    const Case cases[] = {
        {"no report", "LoadReport(nil, 'INF')", "el informe no está asignado"},
        {"a dataset is not a report", "LoadReport(tbDatos, 'INF')", "el informe no está asignado"},
        {"no slot", "AddDataSet(frInforme, tbDatos)", "se esperaba un TfrxDBDataset"},
        {"no report to add to", "AddDataSet(nil, dbDatos1)", "el informe no está asignado"},
    };
    for (const Case& c : cases) {
        script->setText(QStringLiteral("begin %1 end.").arg(QString::fromLatin1(c.statement)));
        ASSERT_TRUE(script->compile()) << c.name;
        try {
            script->execute();
            ADD_FAILURE() << "ran: " << c.name;
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.name << ": " << e.message().toStdString();
        }
    }
    EXPECT_EQ(server.requestCount(), 0);

    // Without a connection, neither call reaches a server.
    script->AsignarConexion(nullptr);
    for (const char* statement : {"OpenQuery('select 1', tbDatos)", "LoadReport(frInforme, 'INF')"}) {
        script->setText(QStringLiteral("begin %1 end.").arg(QString::fromLatin1(statement)));
        ASSERT_TRUE(script->compile());
        try {
            script->execute();
            ADD_FAILURE() << "ran: " << statement;
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("conexión"))) << e.message().toStdString();
        }
    }
}

TEST_F(ScriptEventsTest, LookupCallsGoToTheAssignedBinders)
{
    auto other = std::make_unique<TFindCont5>(nullptr, find.get());
    script->addObject(QStringLiteral("OtroFind"), other.get());
    script->setText(QStringLiteral(
        "begin\n"
        "  FindCont.BuscarCuenta(cbCuenta);\n"
        "  OtroFind.BuscarTercero(cbEntidad, 'PROV');\n"   // any object: the assigned binder answers
        "  FindHosp.BuscarContratoEnt(cbContrato, cbEntidad);\n"
        "end."));
    ASSERT_TRUE(script->compile()) << script->errorMessage().toStdString();
    script->execute();
    EXPECT_NE(findCont->findTypeOf(cbCuenta), 0);
    EXPECT_NE(findCont->findTypeOf(cbEntidad), 0);
    EXPECT_EQ(other->findTypeOf(cbEntidad), 0);
    ASSERT_NE(findCont->params(cbEntidad), nullptr);
    EXPECT_EQ(findCont->params(cbEntidad)->values(QStringLiteral("TipoTerc")), QStringLiteral("PROV"));
    EXPECT_NE(findHosp->findTypeOf(cbContrato), 0);
    ASSERT_NE(findHosp->params(cbContrato), nullptr);
    const StringList& p = *findHosp->params(cbContrato);
    const int i = p.indexOf(QStringLiteral("EntidadId"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(p.objects(i), cbEntidad);

    struct Case {
        const char* statement;
        const char* message;
    };
    const Case errors[] = {
        {"FindCont.BuscarCuenta(nil)", "se esperaba un TcxLookupComboBox como parámetro 1"},
        {"FindCont.BuscarCuenta(btGo)", "se esperaba un TcxLookupComboBox"},
        {"FindHosp.BuscarContratoEnt(cbContrato, nil)", "parámetro 2"},
    };
    for (const Case& c : errors) {
        script->setText(QStringLiteral("begin %1 end.").arg(QString::fromLatin1(c.statement)));
        ASSERT_TRUE(script->compile()) << c.statement;
        try {
            script->execute();
            ADD_FAILURE() << "ran: " << c.statement;
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.statement << ": " << e.message().toStdString();
        }
    }

    // Before AsignarBusqueda the lookups refuse clearly.
    TQLScript fresh;
    fresh.prepararScript();
    fresh.addObject(QStringLiteral("FindHosp"), findHosp.get());
    fresh.addObject(QStringLiteral("cbCuenta"), cbCuenta);
    fresh.setText(QStringLiteral("begin FindHosp.BuscarSede(cbCuenta) end."));
    ASSERT_TRUE(fresh.compile());
    try {
        fresh.execute();
        FAIL();
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("No se asignaron las búsquedas"))) << e.message().toStdString();
    }
}

TEST_F(ScriptEventsTest, CompileCheckKnowsTheVocabularyAndReportsPositions)
{
    // Everything the form's scripts may name compiles against the prepared engine.
    script->setText(QStringLiteral(
        "var L: TcxLabel; D: TcxDateEdit; T: TClientDataSet; C: TCustomClientDataSet; R: TfrxReport; S: TfrxDBDataset;\n"
        "    FC: TFindCont5; FH: TFindHosp2; B: TcxButton; M: TcxMemo; K: TcxCheckBox; E: TcxCalcEdit; X: TcxTextEdit;\n"
        "    LC: TcxLookupComboBox; TS: TcxTabSheet;\n"
        "procedure Go(Sender: TObject);\n"
        "begin\n"
        "  OpenQuery(QuotedStr('x'), tbDatos);\n"
        "  LoadReport(frInforme, 'INF'); AddDataSet(frInforme, dbDatos1, 'Datos');\n"
        "  if InformeId > 0 then btGo.Height := TEXT_HEIGHT;\n"
        "  FindCont.BuscarTercero(cbCuenta, 'C'); FindCont.BuscarTipoDoc(cbCuenta, 'CXC'); FindCont.BuscarPrefijo(cbCuenta);\n"
        "  FindHosp.BuscarBeneficiario(cbCuenta); FindHosp.BuscarProgramaPyP(cbCuenta);\n"
        "  L := TcxLabel.Create(frmForma); L.Alignment := taCenter;\n"
        "  D := TcxDateEdit.Create(pnDatos); D.Date := Date;\n"
        "  tbDatos.First; while not tbDatos.Eof do tbDatos.Next;\n"
        "end;\n"
        "begin end."));
    EXPECT_TRUE(script->compile()) << script->errorMessage().toStdString() << " @ " << script->errorPosition().toStdString();

    struct Case {
        const char* program;
        const char* message;
        const char* position;
    };
    const Case cases[] = {
        {"procedure Go(Sender: TObject);\nbegin\n    Nada := 1;\nend;\nbegin end.", "Identificador no declarado: 'Nada'", "3:5"},
        {"begin\n  OpenQuery('select 1');\nend.", "Número de parámetros incorrecto", "2:3"},
        {"begin\n  LoadReport(frInforme);\nend.", "Número de parámetros incorrecto", "2:3"},
    };
    for (const Case& c : cases) {
        script->setText(QString::fromLatin1(c.program));
        ASSERT_FALSE(script->compile()) << c.program;
        EXPECT_TRUE(script->errorMessage().contains(QString::fromUtf8(c.message))) << script->errorMessage().toStdString();
        EXPECT_EQ(script->errorPosition().toStdString(), std::string(c.position)) << c.program;
    }
}

TEST_F(ScriptEventsTest, ComponentsAndControlsAreReachableByName)
{
    script->setText(QStringLiteral(
        "begin\n"
        "  Marca(tbDatos is TClientDataSet);\n"
        "  Marca(frInforme is TfrxReport);\n"
        "  Marca(dbEmpresa is TfrxDBDataset);\n"
        "  Marca(dbEmpresa.UserName);\n"
        "  Marca(FindCont is TFindCont);\n"
        "  Marca(FindHosp is TFindHosp);\n"
        "  btDentro.Caption := 'Buscar';\n"     // a control inside a panel
        "  Marca(pnDatos.Name);\n"
        "  Marca(TEXT_HEIGHT);\n"
        "end."));
    ASSERT_TRUE(script->compile()) << script->errorMessage().toStdString();
    script->execute();
    EXPECT_EQ(marks->join(QLatin1Char(',')), QStringLiteral("True,True,True,Empresa,True,True,pnDatos,25"));
    EXPECT_EQ(btDentro->text(), QStringLiteral("Buscar"));
    // Only the designer's controls: not the parts Qt builds inside its editors.
    ASSERT_NE(edFecha->findChild<QWidget*>(QStringLiteral("qt_spinbox_lineedit")), nullptr);
    EXPECT_EQ(script->unit().findLocal(QStringLiteral("qt_spinbox_lineedit")), nullptr);
    EXPECT_NE(script->unit().findLocal(QStringLiteral("edFecha")), nullptr);
}
