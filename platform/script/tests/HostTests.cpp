// The engine as hosts use it: sandbox limits, compile-only checks against a
// registered vocabulary, expression evaluation, routines called by name, and
// classes and objects registered by the host.
#include "ScriptTestSupport.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/MessageService.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace script;

TEST(ScriptSandbox, EndlessLoopStopsWithClearMessageAndEngineStaysUsable)
{
    PrintingEngine p;
    p.engine->setStepLimit(100000);
    const char* loops[] = {
        "begin while true do ; end.",
        "begin repeat until false end.",
        // A handler cannot swallow the stop.
        "begin while true do try raise Exception.Create('x') except end end.",
        "begin while true do try Print(1) finally end end.",
    };
    for (const char* program : loops) {
        p.engine->setText(QString::fromUtf8(program));
        ASSERT_TRUE(p.engine->compile()) << program;
        try {
            p.engine->execute();
            FAIL() << "not stopped: " << program;
        } catch (const ScriptStopped& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("límite de 100000 pasos"))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QStringLiteral("ciclo sin fin")));
            EXPECT_FALSE(e.position().isEmpty());
        }
    }
    // The budget is per run: the next call runs normally.
    EXPECT_EQ(p.run(QStringLiteral("var i: Integer; begin for i := 1 to 1000 do ; Print(i) end.")), QStringLiteral("1000"));
}

TEST(ScriptSandbox, RunawayRecursionStopsAtTheCallLimit)
{
    PrintingEngine p;
    p.engine->setRecursionLimit(50);
    const QString out = p.run(QStringLiteral("procedure R(N: Integer); begin R(N + 1) end; begin try R(0) except Print('caught') end end."));
    EXPECT_TRUE(out.startsWith(QStringLiteral("error: ")));
    EXPECT_TRUE(out.contains(QStringLiteral("demasiadas llamadas anidadas (límite 50)"))) << out.toStdString();
    EXPECT_EQ(p.run(QStringLiteral("function F(N: Integer): Integer; begin if N = 0 then Result := 0 else Result := 1 + F(N - 1) end; begin Print(F(40)) end.")),
              QStringLiteral("40"));
}

TEST(ScriptSandbox, GrowingMemoryStopsAtTheLimitWhateverHoldsIt)
{
    PrintingEngine p;
    p.engine->setMemoryLimit(16 * 1024 * 1024);
    const char* programs[] = {
        // A text doubled in a loop (left alone it reaches gigabytes).
        "var s: String; begin s := 'x'; while true do s := s + s end.",
        // try/except cannot keep it going.
        "var s: String; begin s := 'x'; while true do try s := s + s except end end.",
        // Many medium texts kept in an array, a string list, or a routine's locals.
        "var a: array of String; i: Integer; begin SetLength(a, 100000); for i := 0 to 99999 do a[i] := StringOfChar('x', 1000) end.",
        "var l: TStringList; begin l := TStringList.Create; while true do l.Add(StringOfChar('y', 5000)) end.",
        "procedure P; var a: array of String; i: Integer; begin SetLength(a, 100000); for i := 0 to 99999 do a[i] := Format('%5000s', [IntToStr(i)]) end; begin P end.",
        // One step asking too much at once.
        "var s: String; begin s := Format('%100000000s', ['x']) end.",
        "var a: array of Integer; begin SetLength(a, 5000000) end.",
        "var s: String; begin s := StringOfChar('a', 4000); s := StringReplace(StringOfChar('a', 4000), 'a', s, rfReplaceAll) end.",
    };
    for (const char* program : programs) {
        p.engine->setText(QString::fromUtf8(program));
        ASSERT_TRUE(p.engine->compile()) << program << p.engine->errorMessage().toStdString();
        try {
            p.engine->execute();
            ADD_FAILURE() << "not stopped: " << program;
        } catch (const ScriptStopped& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8("El script fue detenido: superó el límite de 16 MB de memoria")) << program;
            EXPECT_FALSE(e.position().isEmpty()) << program;
        }
    }
    // The limit is on what is held, not on what was ever made: building and dropping
    // texts of a megabyte a thousand times runs to its end.
    EXPECT_EQ(p.run(QStringLiteral("var s: String; i: Integer; begin for i := 1 to 1000 do s := StringOfChar('z', 500000); "
                                   "Print(Length(s)) end.")),
              QStringLiteral("500000"));

    // The default limit stops the doubling loop too, long before it exhausts the machine.
    PrintingEngine q;
    EXPECT_EQ(q.engine->memoryLimit(), 256 * 1024 * 1024);
    EXPECT_TRUE(q.run(QStringLiteral("var s: String; begin s := 'x'; while true do s := s + s end."))
                    .contains(QString::fromUtf8("superó el límite de 256 MB de memoria")));
}

TEST(ScriptSandbox, TextsGrownInPlaceGiveWhatTheGeneralPathGives)
{
    // Each body runs as written (the variable grows where it lies) and with a leading ''
    // (which takes the general path): both print the same.
    const char* bodies[] = {
        "s := 'a'; s := s + 'b' + 'c'; Print(s)",
        "s := 'a'; t := s; s := s + 'x'; Print(t + '|' + s)",                      // the copy keeps its text
        "s := 'a'; s := s + F(); Print(s)",                                           // F changes s: the old s is used
        "s := '1'; s := s + 2; Print(s)",                                             // not a text: arithmetic as always
        "s := 'ab'; s := s + s + s; Print(s)",
        "s := 'q'; for i := 1 to 5 do s := s + IntToStr(i) + ','; Print(s)",
        "s := 'z'; s := s + Null; Print(s)",
    };
    PrintingEngine p;
    for (const char* body : bodies) {
        const QString program = QStringLiteral("var s, t: String; i: Integer;\n"
                                               "function F: String; begin s := 'zz'; Result := 'y' end;\n"
                                               "begin %1 end.");
        const QString grown = p.run(program.arg(QString::fromUtf8(body)));
        QString plain = QString::fromUtf8(body);
        plain.replace(QStringLiteral(":= s +"), QStringLiteral(":= '' + s +"));
        EXPECT_EQ(grown, p.run(program.arg(plain))) << body;
        EXPECT_FALSE(grown.isEmpty()) << body;
    }
}

TEST(ScriptSandbox, ARunawayTextStopsAtTheMemoryLimitInsteadOfBeingCut)
{
    PrintingEngine p;
    p.engine->setMemoryLimit(64 * 1024 * 1024);
    const QString stopped = QString::fromUtf8("error: El script fue detenido: superó el límite de 64 MB de memoria");
    // Past the limit: the memory error, never a shorter text than asked.
    EXPECT_EQ(p.run(QStringLiteral("var s: String; begin s := StringOfChar('x', 20000000); Print(Length(s)) end.")),
              QStringLiteral("20000000"));
    for (const char* program : {
             "var s: String; begin s := StringOfChar('x', 40000000); Print(Length(s)) end.",
             "var s: String; begin s := StringOfChar('x', 9000000000000000000); end.",
             // A loop building a text toward gigabytes.
             "var s: String; i: Integer; begin for i := 1 to 3000 do s := s + StringOfChar('x', 524288); Print(Length(s)) end.",
         }) {
        const QString out = p.run(QString::fromUtf8(program));
        EXPECT_TRUE(out.startsWith(stopped)) << program << ": " << out.left(100).toStdString();
    }
}

TEST(ScriptSandbox, DeepNestingIsRefusedInsteadOfExhaustingTheStack)
{
    PrintingEngine p;
    // Long chains of operators or members nest the tree as much as parentheses do.
    QStringList terms;
    for (int i = 0; i < 5000; ++i)
        terms << QStringLiteral("1");
    EXPECT_TRUE(p.run(QStringLiteral("begin Print(%1) end.").arg(terms.join(QLatin1Char('+'))))
                    .contains(QStringLiteral("demasiado anidada")));
    terms = terms.mid(0, 300);
    EXPECT_EQ(p.run(QStringLiteral("begin Print(%1) end.").arg(terms.join(QLatin1Char('+')))), QStringLiteral("300"));

    // With the call limit raised out of the way, the stack guard still stops the run.
    p.engine->setRecursionLimit(1000000);
    const QString out = p.run(QStringLiteral("function R(N: Integer): Integer; begin Result := R(N + 1) + 1 end; begin R(0) end."));
    EXPECT_TRUE(out.contains(QStringLiteral("anidamiento demasiado profundo"))) << out.toStdString();
}

TEST(ScriptSandbox, FilesIniProcessesAndRegistryCompileButAreRefusedWhenRun)
{
    const char* programs[] = {
        "var ini: TIniFile; begin ini := TIniFile.Create('x'); end.",
        "begin Print(FileExists('c:\\x.txt')) end.",
        "begin ShellExecute(0, 'open', 'cmd.exe', '', '', 1) end.",
        "var r: TRegistry; begin r := TRegistry.Create; end.",
        "var L: TStringList; begin L := TStringList.Create; L.SaveToFile('/tmp/x') end.",
    };
    for (const char* program : programs) {
        PrintingEngine p;
        p.engine->setText(QString::fromUtf8(program));
        EXPECT_TRUE(p.engine->compile()) << program << " " << p.engine->errorMessage().toStdString();
        try {
            p.engine->execute();
            FAIL() << "ran: " << program;
        } catch (const ScriptError& e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("No disponible"))) << e.text().toStdString();
        }
    }
}

TEST(ScriptSandbox, ScriptsReachOnlyWhatIsRegistered)
{
    // Names of the host that another engine registered are not visible here.
    ScriptEngine other;
    other.addVariable(QStringLiteral("Secreto"), QStringLiteral("String"), Value(QStringLiteral("s")));
    PrintingEngine p;
    EXPECT_TRUE(p.run(QStringLiteral("begin Print(Secreto) end.")).startsWith(QStringLiteral("compile: Identificador no declarado: 'Secreto'")));
}

TEST(ScriptExpressions, HostVariablesWithCurrencyValues)
{
    ScriptEngine e;
    e.addVariable(QStringLiteral("V12"), QStringLiteral("Variant"), Value(Currency::fromInt(2)));
    e.addVariable(QStringLiteral("V13"), QStringLiteral("Variant"), Value(Currency::fromInt(3)));
    const Value v = e.evaluate(QStringLiteral("V12 / V13"));
    EXPECT_EQ(Currency::fromDouble(v.toDouble()).toString(), QStringLiteral("0.6667"));

    struct Case {
        const char* expression;
        const char* expected;
    };
    const Case cases[] = {
        {"V12 + V13", "5"},
        {"(V12 + V13) * 2 - 1", "9"},
        {"v12 * 1.5", "3"},                 // names ignore case
        {"Round(V13 / V12)", "2"},          // the engine's functions are available
        {"Max(V12, V13)", "3"},
        {"V12 > V13", "False"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(e.evaluate(QString::fromUtf8(c.expression)).toString().toStdString(), std::string(c.expected)) << c.expression;

    // Replacing a variable's value is seen by the next evaluation.
    e.addVariable(QStringLiteral("V12"), QStringLiteral("Variant"), Value(Currency::fromDouble(0.5)));
    EXPECT_EQ(e.evaluate(QStringLiteral("V12 * 4")).toString(), QStringLiteral("2"));
}

TEST(ScriptExpressions, RefuseStatementsAndReportErrors)
{
    ScriptEngine e;
    e.addVariable(QStringLiteral("V1"), QStringLiteral("Variant"), Value(Currency::fromInt(4)));
    e.addVariable(QStringLiteral("V0"), QStringLiteral("Variant"), Value(Currency()));
    struct Case {
        const char* expression;
        const char* message;
    };
    const Case cases[] = {
        {"V1 := 3", "Se esperaba el fin de la expresión"},
        {"begin V1 end", "Se esperaba una expresión"},
        {"V1 + V99", "Identificador no declarado: 'V99'"},
        {"V1 / V0", "División por cero"},
        {"V1 +", "Se esperaba una expresión"},
        {"", "Se esperaba una expresión"},
        {"ShowMessage('x'); V1", "Se esperaba el fin de la expresión"},
    };
    for (const Case& c : cases) {
        try {
            e.evaluate(QString::fromUtf8(c.expression));
            ADD_FAILURE() << "evaluated: " << c.expression;
        } catch (const ScriptError& err) {
            EXPECT_TRUE(err.text().contains(QString::fromUtf8(c.message))) << c.expression << ": " << err.text().toStdString();
        }
    }
}

TEST(ScriptHost, CompileCheckAgainstDeclaredFunctionsAndVariables)
{
    // The payroll formula check: declarations only, handlers that do nothing.
    auto declare = [](ScriptEngine& e) {
        e.addVariable(QStringLiteral("ValorTotal"), QStringLiteral("Currency"), Value(Currency()));
        e.addVariable(QStringLiteral("Sueldo"), QStringLiteral("Integer"), Value(int64_t(1000000)));
        e.addVariable(QStringLiteral("FechaIni"), QStringLiteral("TDateTime"), Value::dateTime(45000.0));
        for (const char* decl : {"function HistoricoConcepto(Conceptos : Variant; Meses : Integer):Currency;",
                                 "function TotalDevengadoPer():Currency;",
                                 "function PromedioConcepto(Conceptos : Variant; Meses : Integer):Currency;",
                                 "function ParametroAnual(Parametro : String):Currency;"})
            e.addFunction(QString::fromUtf8(decl), [](ScriptCall&) { return Value(); });
    };
    struct Case {
        const char* program;
        bool compiles;
        const char* position;
    };
    const Case cases[] = {
        {"begin\n  ValorTotal := PromedioConcepto('101,102', 3) + TotalDevengadoPer;\nend.", true, ""},
        {"begin\n  ValorTotal := HistoricoConcepto([101, 102], 6) * ParametroAnual('UVT');\nend.", true, ""},
        {"begin\n  if Sueldo > 0 then\n    ValorTotal := Sueldo / 30 * DiasTrabajados;\nend.", false, "3:33"},
        {"begin\n  ValorTotal := PromedioConcepto('101');\nend.", false, "2:17"},
    };
    for (const Case& c : cases) {
        ScriptEngine e;
        declare(e);
        e.setText(QString::fromUtf8(c.program));
        EXPECT_EQ(e.compile(), c.compiles) << c.program << " " << e.errorMessage().toStdString();
        EXPECT_EQ(e.errorPosition().toStdString(), std::string(c.position)) << c.program;
    }
}

TEST(ScriptHost, CallFunctionPassesArgumentsAndKeepsGlobals)
{
    PrintingEngine p;
    p.engine->setText(QStringLiteral(
        "var Calls: Integer;\n"
        "function Sum(A, B: Integer): Integer; begin Calls := Calls + 1; Result := A + B end;\n"
        "procedure Go(Sender: TObject); begin Calls := Calls + 1; Print(TButton(Sender).Caption) end;\n"
        "begin Calls := 100 end."));
    ASSERT_TRUE(p.engine->compile());
    p.engine->execute();
    EXPECT_EQ(p.engine->callFunction(QStringLiteral("sum"), {Value(int64_t(2)), Value(int64_t(3))}).toInt(), 5);

    QPushButton button(QStringLiteral("Aceptar"));
    button.setObjectName(QStringLiteral("btGo"));
    EXPECT_TRUE(p.engine->callFunction(QStringLiteral("Go"), {p.engine->wrap(&button)}).isEmpty());
    EXPECT_EQ(p.printed->join(QLatin1Char('|')), QStringLiteral("Aceptar"));
    EXPECT_EQ(p.engine->variable(QStringLiteral("Calls")).toInt(), 102);

    EXPECT_THROW(p.engine->callFunction(QStringLiteral("Missing")), ScriptError);
    EXPECT_THROW(p.engine->callFunction(QStringLiteral("Sum"), {Value(int64_t(1))}), ScriptError);
    EXPECT_TRUE(p.engine->hasFunction(QStringLiteral("GO")));
    EXPECT_FALSE(p.engine->hasFunction(QStringLiteral("Calls")));
}

TEST(ScriptHost, RegisteredClassesMethodsPropertiesAndAncestry)
{
    struct Counter {
        int64_t value = 0;
    };
    auto counter = std::make_shared<Counter>();
    auto calls = std::make_shared<QStringList>();

    PrintingEngine p;
    ScriptEngine& e = *p.engine;
    e.addClass(QStringLiteral("TFindCont"), QStringLiteral("TComponent"));
    ScriptClass& finder = e.addClass(QStringLiteral("TFindCont5"), QStringLiteral("TFindCont"));
    for (const char* decl : {"procedure BuscarCuenta(ACampo: TcxLookupComboBox)",
                             "procedure BuscarTercero(ACampo: TcxLookupComboBox; ATipoTer : String)"})
        finder.addMethod(QString::fromUtf8(decl), [calls](ScriptCall& c) {
            *calls << c.name.toUpper() + QLatin1Char(':') + QString::number(c.count()) + QLatin1Char(':') + c.arg(1).toString();
            return Value();
        });
    finder.addProperty(QStringLiteral("Hits"), QStringLiteral("Integer"),
                       [counter](const Value&, const std::vector<Value>&) { return Value(counter->value); },
                       [counter](const Value&, const std::vector<Value>&, const Value& v) { counter->value = v.toInt(); });
    auto handle = std::make_shared<ObjectHandle>();
    handle->owned = counter;
    handle->cls = &finder;
    e.addObject(QStringLiteral("FindCont"), Value::object(handle));
    e.addConst(QStringLiteral("TEXT_HEIGHT"), QStringLiteral("Integer"), Value(int64_t(25)));

    EXPECT_EQ(p.run(QStringLiteral("begin FindCont.BuscarCuenta(nil); FindCont.BuscarTercero(nil, 'PROV'); FindCont.Hits := TEXT_HEIGHT + 1;"
                                   " Print(FindCont.Hits); Print(FindCont is TFindCont); Print(FindCont is TComponent); Print(FindCont is TStrings) end.")),
              QStringLiteral("26|True|True|False"));
    EXPECT_EQ(calls->join(QLatin1Char(',')), QStringLiteral("BUSCARCUENTA:1:,BUSCARTERCERO:2:PROV"));
    EXPECT_TRUE(p.run(QStringLiteral("begin FindCont.BuscarTercero(nil) end.")).contains(QStringLiteral("Número de parámetros incorrecto")));
}

TEST(ScriptHost, ObjectsTakeClassesRegisteredAfterThem)
{
    QObject report;
    report.setObjectName(QStringLiteral("frxReport"));
    PrintingEngine p;
    p.engine->addObject(QStringLiteral("frxReport"), &report);
    // A host class named after the Qt class, registered later, with a method.
    p.engine->addClass(QStringLiteral("QObject"), QStringLiteral("TComponent"))
        .addMethod(QStringLiteral("function Describe: String"), [](ScriptCall& c) { return Value(c.self.toQObject()->objectName() + QStringLiteral("!")); });
    EXPECT_EQ(p.run(QStringLiteral("begin Print(frxReport.Describe); Print(frxReport is TComponent) end.")), QStringLiteral("frxReport!|True"));
}

TEST(ScriptHost, HostVariablesReadAndWrittenBothWays)
{
    PrintingEngine p;
    p.engine->addVariable(QStringLiteral("InformeId"), QStringLiteral("Integer"), Value(int64_t(0)));
    p.engine->addVariable(QStringLiteral("CuentaId"), QStringLiteral("String"), Value(QStringLiteral("110505.01")));
    p.engine->setText(QStringLiteral("procedure Show; begin Print(InformeId) end; begin CuentaId := CuentaId + '-X' end."));
    ASSERT_TRUE(p.engine->compile());
    p.engine->execute();
    EXPECT_EQ(p.engine->variable(QStringLiteral("cuentaid")).toString(), QStringLiteral("110505.01-X"));
    p.engine->setVariable(QStringLiteral("InformeId"), Value(QStringLiteral("42")));
    p.engine->callFunction(QStringLiteral("Show"));
    EXPECT_EQ(p.printed->join(QLatin1Char('|')), QStringLiteral("42"));
    EXPECT_THROW(p.engine->setVariable(QStringLiteral("Nada"), Value(int64_t(1))), ScriptError);
}

TEST(ScriptHost, HostErrorsKeepTheirTypeAndPosition)
{
    PrintingEngine p;
    p.engine->addFunction(QStringLiteral("procedure OpenQuery(cmdSQL : String; AMemTabla : TClientDataSet)"),
                          [](ScriptCall&) -> Value { throw ServerError(QStringLiteral("tabla no existe")); });
    p.engine->setText(QStringLiteral("begin\n  OpenQuery('select 1', nil);\nend."));
    ASSERT_TRUE(p.engine->compile());
    try {
        p.engine->execute();
        FAIL();
    } catch (const ServerError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Server Error: tabla no existe"));
    }
    EXPECT_EQ(p.engine->errorPosition(), QStringLiteral("2:3"));
    EXPECT_EQ(p.engine->errorMessage(), QStringLiteral("Server Error: tabla no existe"));
    // Inside the script the server's error can be handled.
    EXPECT_EQ(p.run(QStringLiteral("begin try OpenQuery('x', nil) except Print(ExceptionMessage) end end.")),
              QStringLiteral("Server Error: tabla no existe"));
}

TEST(ScriptHost, DialogsGoThroughTheMessageService)
{
    RecordingMessageService dialogs;
    ScopedMessageService scoped(dialogs);
    dialogs.answerDialog(mrYes);
    dialogs.answerInput(QStringLiteral("Bogotá"));
    PrintingEngine p;
    EXPECT_EQ(p.run(QStringLiteral("var s: String; begin ShowMessage('Hola'); if MessageDlg('¿Seguro?', mtConfirmation, [mbYes, mbNo], 0) = mrYes then Print('si');"
                                   " Print(InputBox('Ciudad', 'Nombre:', 'x')); s := 'd'; if not InputQuery('C', 'P', s) then Print(s) end.")),
              QStringLiteral("si|Bogotá|d"));
    ASSERT_EQ(dialogs.entries().size(), 4u);
    EXPECT_EQ(dialogs.entries()[0].text, QStringLiteral("Hola"));
    EXPECT_EQ(dialogs.entries()[1].type, mtConfirmation);
    EXPECT_EQ(dialogs.entries()[1].buttons, TMsgDlgButtons(mbYes | mbNo));
}

TEST(ScriptHost, GlobalModulesAreSeenByEveryEngineUntilRemoved)
{
    ScriptUnit::addGlobalModule(QStringLiteral("TestModule"), [](ScriptUnit& u) {
        u.addClass(QStringLiteral("TcxTestLabel"), QStringLiteral("TcxCustomLabel"));
        u.addFunction(QStringLiteral("function Triple(X: Integer): Integer"), [](ScriptCall& c) { return Value(c.arg(0).toInt() * 3); });
    });
    PrintingEngine p;
    EXPECT_EQ(p.run(QStringLiteral("var l: TcxTestLabel; begin Print(Triple(4)); Print(l = nil) end.")), QStringLiteral("12|True"));
    ScriptUnit::removeGlobalModule(QStringLiteral("TestModule"));
    PrintingEngine q;
    EXPECT_TRUE(q.run(QStringLiteral("begin Print(Triple(4)) end.")).startsWith(QStringLiteral("compile: ")));
}
