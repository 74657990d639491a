// The event table: which lines bind a control's click, what a click runs, and
// how the script's failures reach the user while the form stays usable.
#include "ScriptEventsFixture.h"

#include "platform/rtl/Exceptions.h"

namespace {

const char kMarkSender[] =
    "procedure Go(Sender: TObject);\n"
    "begin\n"
    "  Marca('Go:' + TComponent(Sender).Name);\n"
    "end;\n"
    "procedure Otro(Sender: TObject);\n"
    "begin\n"
    "  Marca('Otro:' + TComponent(Sender).Name);\n"
    "end;\n"
    "begin end.";

} // namespace

TEST_F(ScriptEventsTest, ClickRunsTheQueryOnTheServerIntoTheDataset)
{
    server.on(QStringLiteral("TProceso.OpenQueryRun"),
              QByteArray(R"({"result":{"table":[["Codigo",1,10],["Nombre",1,40]],"data":[["1","Uno"],["2","Dos"]]}})"));
    ASSERT_TRUE(load(QStringLiteral("procedure Go(Sender: TObject); begin OpenQuery('select 1', tbDatos); end; begin end."),
                     {QStringLiteral("btGo.OnClick=Go")}));
    formdriver::show(form.get());
    formdriver::click(btGo);

    const auto calls = requestsFor(QStringLiteral("TProceso.OpenQueryRun"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].param(QStringLiteral("cmdSQL")), QStringLiteral("select 1"));
    EXPECT_EQ(calls[0].paramNames(), QStringList{QStringLiteral("cmdSQL")});
    EXPECT_EQ(calls[0].sid, QStringLiteral("SID-SCRIPT"));
    ASSERT_TRUE(tbDatos->Active());
    EXPECT_EQ(tbDatos->RecordCount(), 2);
    tbDatos->Last();
    EXPECT_EQ(tbDatos->FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("Dos"));
    EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join(QLatin1Char('\n')).toStdString();

    // A second click reuses the connection the idle keep-alive left open.
    formdriver::click(btGo);
    EXPECT_EQ(requestsFor(QStringLiteral("TProceso.OpenQueryRun")).size(), 2);
    EXPECT_EQ(server.connectionCount(), 1);

    // A reply that brings no table leaves the dataset empty, its fields kept for what is
    // bound to it: never the rows of the query before.
    server.on(QStringLiteral("TProceso.OpenQueryRun"), QByteArray(R"({"Mensaje":"sin filas"})"));
    formdriver::click(btGo);
    EXPECT_EQ(requestsFor(QStringLiteral("TProceso.OpenQueryRun")).size(), 3);
    ASSERT_TRUE(tbDatos->Active());
    EXPECT_TRUE(tbDatos->IsEmpty());
    EXPECT_NE(tbDatos->FindField(QStringLiteral("Nombre")), nullptr);
    EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ScriptEventsTest, OnlyOnClickWrittenExactlyBindsAndMissingControlsAreSkipped)
{
    struct Case {
        const char* name;
        QStringList lines;
        QStringList expected;   // marks after clicking btGo, btOtro and btDentro in turn
    };
    const Case cases[] = {
        {"exact OnClick binds", {QStringLiteral("btGo.OnClick=Go")}, {QStringLiteral("Go:btGo")}},
        {"event name in lower case binds nothing", {QStringLiteral("btGo.onclick=Go")}, {}},
        {"event name in upper case binds nothing", {QStringLiteral("btGo.ONCLICK=Go")}, {}},
        {"other events bind nothing", {QStringLiteral("btGo.OnEnter=Go"), QStringLiteral("btOtro.OnChange=Otro")}, {}},
        {"a line for a missing control is skipped",
         {QStringLiteral("btFalta.OnClick=Go"), QStringLiteral("btOtro.OnClick=Otro")},
         {QStringLiteral("Otro:btOtro")}},
        {"controls inside panels", {QStringLiteral("btDentro.OnClick=Otro")}, {QStringLiteral("Otro:btDentro")}},
        {"control names ignore case", {QStringLiteral("BTDENTRO.OnClick=Go")}, {QStringLiteral("Go:btDentro")}},
        {"function names ignore case", {QStringLiteral("btGo.OnClick=otro")}, {QStringLiteral("Otro:btGo")}},
        {"lines without a dot or a name are skipped",
         {QStringLiteral("btGo"), QStringLiteral("=Go"), QStringLiteral(".OnClick=Go"), QStringLiteral("btOtro.OnClick=Otro")},
         {QStringLiteral("Otro:btOtro")}},
        {"the event name is read over at most 30 characters",
         {QStringLiteral("btGo.OnClick") + QString(30, QLatin1Char('x')) + QStringLiteral("=Go")},
         {}},
    };
    formdriver::show(form.get());
    for (const Case& c : cases) {
        // Each case on a fresh engine and form bindings.
        script = std::make_unique<TQLScript>();
        prepare();
        marks->clear();
        ASSERT_TRUE(load(QString::fromLatin1(kMarkSender), c.lines)) << c.name;
        for (QPushButton* b : {btGo, btOtro, btDentro})
            formdriver::click(b);
        EXPECT_EQ(*marks, c.expected) << c.name;
    }
    EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ScriptEventsTest, ClickPassesTheControlAndReachesControlsThatAreNotButtons)
{
    ASSERT_TRUE(load(QStringLiteral("procedure Go(Sender: TObject);\n"
                                    "begin\n"
                                    "  Marca(TComponent(Sender).Name);\n"
                                    "  Marca(Sender = lbTitulo);\n"
                                    "  TcxLabel(Sender).Caption := 'Pulsado';\n"
                                    "end;\n"
                                    "begin end."),
                     {QStringLiteral("lbTitulo.OnClick=Go")}));
    formdriver::show(form.get());
    formdriver::click(lbTitulo);
    EXPECT_EQ(*marks, (QStringList{QStringLiteral("lbTitulo"), QStringLiteral("True")}));
    EXPECT_EQ(lbTitulo->text(), QStringLiteral("Pulsado"));

    // A disabled control is not clicked.
    marks->clear();
    lbTitulo->setEnabled(false);
    formdriver::click(lbTitulo);
    EXPECT_TRUE(marks->isEmpty());
}

TEST_F(ScriptEventsTest, ATableReplacedOrResetLeavesOldBindingsSilent)
{
    ASSERT_TRUE(load(QString::fromLatin1(kMarkSender), {QStringLiteral("btGo.OnClick=Go"), QStringLiteral("btOtro.OnClick=Otro")}));
    formdriver::show(form.get());
    // Binding the same table twice routes each click once.
    script->AsignarEventos(form.get(), StringList({QStringLiteral("btGo.OnClick=Go"), QStringLiteral("btOtro.OnClick=Otro")}));
    formdriver::click(btGo);
    EXPECT_EQ(*marks, QStringList{QStringLiteral("Go:btGo")});

    // The line for btGo is gone from the new table: its click does nothing.
    marks->clear();
    script->AsignarEventos(form.get(), StringList({QStringLiteral("btOtro.OnClick=Otro")}));
    formdriver::click(btGo);
    formdriver::click(btOtro);
    EXPECT_EQ(*marks, QStringList{QStringLiteral("Otro:btOtro")});

    // Preparing again starts an empty table.
    marks->clear();
    prepare();
    EXPECT_EQ(script->Eventos()->count(), 0);
    formdriver::click(btOtro);
    EXPECT_TRUE(marks->isEmpty());

    // The engine going before the form leaves its controls clickable and silent.
    script->AsignarEventos(form.get(), StringList({QStringLiteral("btOtro.OnClick=Otro")}));
    script.reset();
    formdriver::click(btOtro);
    EXPECT_TRUE(marks->isEmpty());
    EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ScriptEventsTest, CallingErrorsOfTheEventTable)
{
    // Before prepararScript there is no table.
    TQLScript fresh;
    try {
        fresh.AsignarEventos(form.get(), StringList({QStringLiteral("btGo.OnClick=Go")}));
        FAIL() << "bound without preparing";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("prepararScript"))) << e.message().toStdString();
    }

    // A component that is not a control fails the binding; the lines before it stay bound.
    auto* tbAux = new TClientDataSet(form.get());
    tbAux->setObjectName(QStringLiteral("tbAux"));
    script->setText(QString::fromLatin1(kMarkSender));
    ASSERT_TRUE(script->compile());
    try {
        script->AsignarEventos(form.get(), StringList({QStringLiteral("btGo.OnClick=Go"), QStringLiteral("tbAux.OnClick=Go"),
                                                       QStringLiteral("btOtro.OnClick=Otro")}));
        FAIL() << "a dataset was bound";
    } catch (const ConversionError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("tbAux"))) << e.message().toStdString();
    }
    formdriver::show(form.get());
    formdriver::click(btGo);
    formdriver::click(btOtro);
    EXPECT_EQ(*marks, QStringList{QStringLiteral("Go:btGo")});
}

TEST_F(ScriptEventsTest, FailingScriptsAreShownAndTheFormStaysUsable)
{
    struct Case {
        const char* name;
        const char* body;
        const char* shown;   // contained in the message the user sees
    };
    const Case cases[] = {
        {"endless loop", "while true do ;", "ciclo sin fin"},
        {"endless loop inside a handler", "while true do try Marca(1) except end;", "ciclo sin fin"},
        {"ini files are not available", "TIniFile.Create('x');", "No disponible"},
        {"registry is not available", "TRegistry.Create;", "No disponible"},
        {"script's own exception", "raise Exception.Create('Debe elegir una cuenta');", "Debe elegir una cuenta"},
        {"server error", "OpenQuery('select * from nada', tbDatos);", "Server Error: tabla 'nada' no existe"},
        {"missing dataset", "OpenQuery('select 1', nil);", "se esperaba un TClientDataSet"},
    };
    server.on(QStringLiteral("TProceso.OpenQueryRun"), StandInReply::exception(QStringLiteral("tabla 'nada' no existe")));
    formdriver::show(form.get());
    for (const Case& c : cases) {
        messages.clear();
        marks->clear();
        script = std::make_unique<TQLScript>();
        prepare();
        script->setStepLimit(100000);
        const QString text = QStringLiteral("procedure Go(Sender: TObject);\nbegin\n  %1\nend;\n"
                                             "procedure Otro(Sender: TObject);\nbegin\n  Marca('sigue');\nend;\nbegin end.")
                                 .arg(QString::fromLatin1(c.body));
        // Everything compiles: the refusal comes when it runs.
        ASSERT_TRUE(load(text, {QStringLiteral("btGo.OnClick=Go"), QStringLiteral("btOtro.OnClick=Otro")})) << c.name;
        formdriver::click(btGo);
        const QStringList shown = shownMessages();
        ASSERT_EQ(shown.size(), 1) << c.name << ": " << shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.shown))) << c.name << ": " << shown[0].toStdString();
        // The window goes on: another button runs its script.
        marks->clear();
        formdriver::click(btOtro);
        EXPECT_EQ(*marks, QStringList{QStringLiteral("sigue")}) << c.name;
        EXPECT_TRUE(btGo->isEnabled());
    }
    // After the server's error the connection is free for the next call.
    server.clearReplies();
    server.on(QStringLiteral("TProceso.OpenQueryRun"), QByteArray(R"({"result":{"table":[["A",1,5]],"data":[["x"]]}})"));
    script->setText(QStringLiteral("begin OpenQuery('select 1', tbDatos) end."));
    ASSERT_TRUE(script->compile());
    script->execute();
    EXPECT_EQ(tbDatos->RecordCount(), 1);
}
