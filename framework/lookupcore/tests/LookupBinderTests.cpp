#include "LookupTestFixture.h"

#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "framework/lookupcore/LookupFamilies.h"
#include "framework/lookupcore/LookupTables.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QWindow>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <string>

using namespace lookup;
namespace fd = formdriver;

namespace {
const QStringList kCuentaFields{QStringLiteral("CuentaId"), QStringLiteral("NombreCuenta")};
}

TEST_F(LookupFixture, BurstOfKeystrokesCostsTheRunningQueryAndOneForTheNewestText)
{
    StandInReply slow = StandInReply::object(table(kCuentaFields, {{"1", "ACTIVO"}}));
    slow.delayMs = 300;
    server.on(QStringLiteral("TContable.getCuentaFind"), slow);
    server.queue(QStringLiteral("TContable.getCuentaFind"), table(kCuentaFields, {{"123", "CAJA"}, {"1234", "BANCOS"}}));

    auto* combo = addCombo(QStringLiteral("dbCuenta"));
    TFindCont find(window.get(), cn.get());
    find.BuscarCuenta(combo);
    find.setActive(true);
    fd::show(window.get());
    fd::focus(combo);

    fd::typeText(combo, QStringLiteral("1"));
    ASSERT_TRUE(server.waitFor([&] { return server.requestCount() == 1; }));
    fd::typeText(combo, QStringLiteral("23"));
    ASSERT_TRUE(find.waitIdle());

    const auto calls = requestsFor(QStringLiteral("TContable.getCuentaFind"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].param(QStringLiteral("CuentaId")), QStringLiteral("1"));
    EXPECT_EQ(calls[1].param(QStringLiteral("CuentaId")), QStringLiteral("123"));
    EXPECT_EQ(calls[1].sid, QStringLiteral("SID-LOOKUP"));

    TClientDataSet* list = find.listDataSet(combo);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->RecordCount(), 2);
    EXPECT_EQ(list->FieldByName(QStringLiteral("CuentaId"))->AsString(), QStringLiteral("123"));
    EXPECT_TRUE(combo->DroppedDown());
    EXPECT_EQ(combo->text(), QStringLiteral("123")); // a new list never rewrites the text
}

TEST_F(LookupFixture, SearchTextIsTrimmedByGeneralLookupsAndSentAsTypedByHealthLookups)
{
    server.on(QStringLiteral("TContable.getCiudadFind"), table({"CiudadId", "NombreCiudad"}, {}));
    server.on(QStringLiteral("THospital.getEntidadFind"), table({"CodigoFdo", "NombreFdo"}, {}));
    auto* ciudad = addCombo(QStringLiteral("dbCiudad"));
    auto* entidad = addCombo(QStringLiteral("dbEntidad"));
    TFindCont general(window.get(), cn.get());
    TFindHosp health(window.get(), cn.get());
    general.BuscarCiudad(ciudad);
    health.BuscarEntidad(entidad);
    general.setActive(true);
    health.setActive(true);
    fd::show(window.get());

    fd::focus(ciudad);
    ciudad->setText(QStringLiteral(" 12 "));
    ASSERT_TRUE(general.waitIdle());
    fd::focus(entidad);
    entidad->setText(QStringLiteral(" 12 "));
    ASSERT_TRUE(health.waitIdle());

    EXPECT_EQ(requestsFor(QStringLiteral("TContable.getCiudadFind")).value(0).param(QStringLiteral("CiudadId")),
              QStringLiteral("12"));
    EXPECT_EQ(requestsFor(QStringLiteral("THospital.getEntidadFind")).value(0).param(QStringLiteral("CodigoFdo")),
              QStringLiteral(" 12 "));
}

TEST_F(LookupFixture, NoSearchBeforeActiveOrWithoutFocus)
{
    server.on(QStringLiteral("TInventar.getBodegaFind"), table({"CodigoBod", "NombreBod"}, {}));
    auto* bodega = addCombo(QStringLiteral("dbBodega"));
    auto* other = addCombo(QStringLiteral("dbOtro"));
    TFindCont find(window.get(), cn.get());
    find.BuscarBodega(bodega);
    fd::show(window.get());
    fd::focus(bodega);
    bodega->setText(QStringLiteral("01")); // initial value while inactive
    find.setActive(true);
    fd::focus(other);
    bodega->setText(QStringLiteral("02")); // by code, unfocused
    ASSERT_TRUE(find.waitIdle());
    EXPECT_EQ(server.requestCount(), 0);

    fd::focus(bodega);
    fd::typeText(bodega, QStringLiteral("3"));
    ASSERT_TRUE(find.waitIdle());
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("CodigoBod")), QStringLiteral("023"));
}

TEST_F(LookupFixture, SelectedTailIsWaitingAndNotPartOfTheSearch)
{
    server.on(QStringLiteral("TInventar.getArticuloFind"), table({"CodigoProd", "NombreProd"}, {}));
    auto* combo = addCombo(QStringLiteral("dbProducto"));
    TFindCont find(window.get(), cn.get());
    find.BuscarProducto(combo);
    find.setActive(true);
    fd::show(window.get());
    fd::focus(combo);

    combo->setText(QStringLiteral("ABCDEF"));
    ASSERT_TRUE(find.waitIdle());
    const int before = server.requestCount();
    // An auto-completed tail is selected: the request waits without a query.
    combo->setSelStart(3);
    combo->setSelLength(3);
    combo->OnChange();
    ASSERT_TRUE(find.waitIdle());
    EXPECT_EQ(server.requestCount(), before);
    // The next signalled request is the newest one.
    combo->setSelLength(0);
    combo->setText(QStringLiteral("ABCX"));
    ASSERT_TRUE(find.waitIdle());
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("CodigoProd")), QStringLiteral("ABCX"));
}

TEST_F(LookupFixture, FailedSearchShowsNothingKeepsTheListAndTheNextKeystrokeSearchesAgain)
{
    server.on(QStringLiteral("TContable.getCuentaFind"), table(kCuentaFields, {{"11", "CAJA"}}));
    server.queue(QStringLiteral("TContable.getCuentaFind"), StandInReply::exception(QStringLiteral("base caída")));
    server.queue(QStringLiteral("TContable.getCuentaFind"), table(kCuentaFields, {{"1105", "CAJA GENERAL"}}));
    auto* combo = addCombo(QStringLiteral("dbCuenta"));
    TFindCont find(window.get(), cn.get());
    find.BuscarCuenta(combo);
    find.setActive(true);
    fd::show(window.get());
    fd::focus(combo);

    fd::typeText(combo, QStringLiteral("1"));
    ASSERT_TRUE(find.waitIdle());
    fd::typeText(combo, QStringLiteral("1"));
    ASSERT_TRUE(find.waitIdle());
    TClientDataSet* list = find.listDataSet(combo);
    EXPECT_EQ(list->RecordCount(), 1);
    EXPECT_EQ(list->FieldByName(QStringLiteral("CuentaId"))->AsString(), QStringLiteral("11"));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(find.LastError().contains(QStringLiteral("base caída")));

    fd::typeText(combo, QStringLiteral("0"));
    ASSERT_TRUE(find.waitIdle());
    EXPECT_EQ(server.requestCount(), 3);
    EXPECT_EQ(list->FieldByName(QStringLiteral("CuentaId"))->AsString(), QStringLiteral("1105"));
}

TEST_F(LookupFixture, GeneralListOpensAfterFocusMovedAwayHealthListDoesNot)
{
    StandInReply cuentas = StandInReply::object(table(kCuentaFields, {{"1", "ACTIVO"}}));
    cuentas.delayMs = 150;
    StandInReply sedes = StandInReply::object(table({"SedeId", "CodigoSede", "NombreSede"}, {{"3", "01", "PRINCIPAL"}}));
    sedes.delayMs = 150;
    server.on(QStringLiteral("TContable.getCuentaFind"), cuentas);
    server.on(QStringLiteral("THospital.getSedeFind"), sedes);
    auto* cuenta = addCombo(QStringLiteral("dbCuenta"));
    auto* sede = addCombo(QStringLiteral("dbSede"));
    auto* other = addCombo(QStringLiteral("dbOtro"));
    TFindCont general(window.get(), cn.get());
    TFindHosp health(window.get(), cn.get());
    general.BuscarCuenta(cuenta);
    health.BuscarSede(sede);
    general.setActive(true);
    health.setActive(true);
    fd::show(window.get());

    fd::focus(cuenta);
    fd::typeText(cuenta, QStringLiteral("1"));
    fd::focus(other);
    ASSERT_TRUE(general.waitIdle());
    EXPECT_TRUE(cuenta->DroppedDown());
    cuenta->setDroppedDown(false);

    fd::focus(sede);
    fd::typeText(sede, QStringLiteral("0"));
    fd::focus(other);
    ASSERT_TRUE(health.waitIdle());
    EXPECT_EQ(health.listDataSet(sede)->RecordCount(), 1);
    EXPECT_FALSE(sede->DroppedDown());
}

TEST_F(LookupFixture, BeneficiarySearchWaitsForThreeCharacters)
{
    server.on(QStringLiteral("THospital.getBenefiFind"), table({"NumeroNit", "TipoDoc", "NombreBen"}, {}));
    auto* combo = addCombo(QStringLiteral("dbNumeroNit"));
    TFindHosp find(window.get(), cn.get());
    find.BuscarBeneficiario(combo);
    find.setActive(true);
    fd::show(window.get());
    fd::focus(combo);

    fd::typeText(combo, QStringLiteral("12"));
    ASSERT_TRUE(find.waitIdle());
    EXPECT_EQ(server.requestCount(), 0);
    fd::typeText(combo, QStringLiteral("3"));
    ASSERT_TRUE(find.waitIdle());
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("NumeroNit")), QStringLiteral("123"));
}

TEST_F(LookupFixture, ProcedureSearchChoosesTheCallByProgramme)
{
    server.on(QStringLiteral("THospital.getArticuloPyPFind"), table({"CodigoProd", "NombreProd"}, {}));
    server.on(QStringLiteral("THospital.getArticuloFind"), table({"CodigoProd", "NombreProd"}, {}));
    auto* pyp = addCombo(QStringLiteral("dbProcPyP"));
    auto* plain = addCombo(QStringLiteral("dbProc"));
    TFindHosp find(window.get(), cn.get());
    find.BuscarProcedimiento(pyp, 7);
    find.BuscarProcedimiento(plain, 0);
    find.setActive(true);
    fd::show(window.get());

    fd::focus(pyp);
    fd::typeText(pyp, QStringLiteral("890"));
    ASSERT_TRUE(find.waitIdle());
    fd::focus(plain);
    fd::typeText(plain, QStringLiteral("890"));
    ASSERT_TRUE(find.waitIdle());

    const auto withProgramme = requestsFor(QStringLiteral("THospital.getArticuloPyPFind"));
    ASSERT_EQ(withProgramme.size(), 1);
    EXPECT_EQ(withProgramme[0].paramNames(), (QStringList{"ProgPyPId", "CodigoProd"}));
    EXPECT_EQ(withProgramme[0].param(QStringLiteral("ProgPyPId")), QStringLiteral("7"));
    const auto without = requestsFor(QStringLiteral("THospital.getArticuloFind"));
    ASSERT_EQ(without.size(), 1);
    EXPECT_EQ(without[0].paramNames(), (QStringList{"CodigoProd"}));
}

TEST_F(LookupFixture, BatchLookupReaimedAtAnotherWarehouseKeepsItsListAndProduct)
{
    server.on(QStringLiteral("TInventar.getLoteInvFind"), table({"LoteNro"}, {{"L1"}}));
    auto* producto = addCombo(QStringLiteral("dbProducto"));
    auto* lote = addCombo(QStringLiteral("dbLote"));
    producto->setTag(44);
    TFindCont2 find(window.get(), cn.get());
    find.BuscarLote(lote, producto, 2);
    TClientDataSet* first = find.listDataSet(lote);
    find.BuscarLote(lote, producto, 5);
    EXPECT_EQ(find.listDataSet(lote), first);
    find.setActive(true);
    fd::show(window.get());
    fd::focus(lote);
    fd::typeText(lote, QStringLiteral("L"));
    ASSERT_TRUE(find.waitIdle());

    const StandInRequest r = server.lastRequest();
    EXPECT_EQ(r.paramNames(), (QStringList{"LoteNro", "ProductoId", "BodegaId"}));
    EXPECT_EQ(r.param(QStringLiteral("ProductoId")), QStringLiteral("44"));
    EXPECT_EQ(r.param(QStringLiteral("BodegaId")), QStringLiteral("5"));
    EXPECT_EQ(first->FieldByName(QStringLiteral("Vencimiento"))->DisplayFormat(), QStringLiteral("dd/mm/yyyy"));
}

TEST_F(LookupFixture, BindingWithParametersTwiceIsRefused)
{
    auto* combo = addCombo(QStringLiteral("dbTipoDoc"));
    TFindCont find(window.get(), cn.get());
    find.BuscarTipoDoc(combo, QStringLiteral("FV"));
    EXPECT_THROW(find.BuscarTipoDoc(combo, QStringLiteral("FC")), AppError);
}

TEST_F(LookupFixture, DependentValuesAreReadWhenTheSearchIsQueued)
{
    server.on(QStringLiteral("TContable.getFormaPagoFind"), table({"NombrePago", "CodigoPago"}, {}));
    server.on(QStringLiteral("THospital.getContratoRIPSFind"), table({"ContratoNro"}, {}));
    auto* tipoDoc = addCombo(QStringLiteral("dbTipoDoc"));
    auto* pago = addCombo(QStringLiteral("dbFormaPago"));
    auto* contrato = addCombo(QStringLiteral("dbContrato"));
    auto* fechaIni = new DateEdit(window.get(), QStringLiteral("edFechaIni"));
    auto* fechaFin = new DateEdit(window.get(), QStringLiteral("edFechaFin"));
    tipoDoc->setText(QStringLiteral("FV"));
    tipoDoc->setTag(99);
    TFindCont3 general(window.get(), cn.get());
    TFindHosp2 health(window.get(), cn.get());
    general.BuscarFormaPagoTDoc(pago, QStringLiteral("VT"), tipoDoc);
    health.BuscarContratoRIPS(contrato, fechaIni, fechaFin);
    general.setActive(true);
    health.setActive(true);
    fd::show(window.get());

    fd::focus(pago);
    fd::typeText(pago, QStringLiteral("E"));
    ASSERT_TRUE(general.waitIdle());
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("TipoDocId")), QStringLiteral("FV"));
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("Alcance")), QStringLiteral("VT"));

    fechaIni->setDate(naive::dateTime(2024, 3, 1));
    fechaFin->setDate(naive::dateTime(2024, 3, 31));
    fd::focus(contrato);
    fd::typeText(contrato, QStringLiteral("C"));
    ASSERT_TRUE(health.waitIdle());
    const StandInRequest r = server.lastRequest();
    EXPECT_EQ(r.paramNames(), (QStringList{"ContratoNro", "FechaIni", "FechaFin"}));
    EXPECT_EQ(r.param(QStringLiteral("FechaIni")), QStringLiteral("1709251200"));
    EXPECT_EQ(r.param(QStringLiteral("FechaFin")), QStringLiteral("1711843200"));
}

TEST_F(LookupFixture, ClosingTheFormWhileASearchRunsDeliversNothing)
{
    StandInReply slow = StandInReply::object(table(kCuentaFields, {{"1", "ACTIVO"}}));
    slow.delayMs = 200;
    server.on(QStringLiteral("TContable.getCuentaFind"), slow);
    auto* combo = addCombo(QStringLiteral("dbCuenta"));
    auto* find = new TFindCont(window.get(), cn.get());
    find->BuscarCuenta(combo);
    find->setActive(true);
    fd::show(window.get());
    fd::focus(combo);
    fd::typeText(combo, QStringLiteral("1"));
    ASSERT_TRUE(server.waitFor([&] { return server.requestCount() == 1; }));
    delete find; // the binder goes first, as the base form arranges
    fd::processEvents();
    window.reset();
    fd::processEvents();
    SUCCEED();
}

TEST_F(LookupFixture, TheHighlightedRowGivesItsValueOnlyWhenItsCodeIsTheTypedText)
{
    server.on(QStringLiteral("THospital.getBenefiFind"),
              table({"NumeroNit", "TipoDoc", "NombreBen"},
                    {{"123", "CC", "ANA"}, {"123", "TI", "ANA NIÑA"}, {"1234", "CE", "LUIS"}}));
    auto* paciente = addCombo(QStringLiteral("dbNumeroNit"));
    TFindHosp health(window.get(), cn.get());
    health.BuscarBeneficiario(paciente);
    health.setActive(true);
    fd::show(window.get());
    fd::focus(paciente);
    paciente->setText(QStringLiteral("123"));
    ASSERT_TRUE(health.waitIdle());

    struct Case { const char* text; int highlighted; QVariant type; };
    const Case cases[] = {
        {"123", 1, QStringLiteral("TI")},     // the highlighted row of that code
        {"123", 2, QStringLiteral("CC")},     // highlighted row of another code: the first that matches
        {"1234", 2, QStringLiteral("CE")},
        {"999", 0, QVariant()},               // no row of that code: nothing left from an earlier search
        {"", 0, QVariant()},
    };
    for (const Case& c : cases) {
        paciente->listView()->setCurrentIndex(paciente->listView()->model()->index(c.highlighted, 0));
        paciente->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(health.highlightedValue(paciente, QStringLiteral("TipoDoc")), c.type) << c.text;
        EXPECT_EQ(health.highlightedValue(paciente, 1), c.type) << c.text;   // the second list column
    }
    EXPECT_EQ(health.highlightedValue(paciente, QStringLiteral("NoExiste")), QVariant());
}

TEST_F(LookupFixture, AnUnboundComboCanBeBoundToAnotherFindTypeWithOtherLines)
{
    server.on(QStringLiteral("THospital.getUbicacionFind"), table({"UbicacionId", "NombreUbc"}, {}));
    server.on(QStringLiteral("THospital.getArticuloPyPFind"), table({"CodigoProd", "NombreProd"}, {}));
    auto* combo = addCombo(QStringLiteral("dbCodigo"));
    TFindHosp health(window.get(), cn.get());
    health.BuscarUbicacion(combo, 4);
    EXPECT_THROW(health.BuscarProcedimiento(combo, 7), AppError);   // lines of its own: refused while bound
    health.unbind(combo);
    EXPECT_EQ(health.listDataSet(combo), nullptr);
    EXPECT_EQ(combo->Properties().ListSource, nullptr);
    health.BuscarProcedimiento(combo, 7);
    EXPECT_EQ(health.params(combo)->values(QStringLiteral("ProgPyPId")), QStringLiteral("7"));
    health.setActive(true);
    fd::show(window.get());
    fd::focus(combo);
    combo->setText(QStringLiteral("ABC"));
    ASSERT_TRUE(health.waitIdle());
    EXPECT_TRUE(requestsFor(QStringLiteral("THospital.getUbicacionFind")).isEmpty());
    EXPECT_EQ(requestsFor(QStringLiteral("THospital.getArticuloPyPFind")).size(), 1);
    health.unbind(combo);
    health.unbind(combo);   // a combo it no longer holds: nothing happens
}

TEST(LookupFamilies, EveryBindingIsFoundInItsFamilyByNameAlone)
{
    using namespace lookup;
    struct Case { const char* binding; const char* family; };
    const Case cases[] = {{"BuscarProcedimiento", "TFindHosp2"}, {"buscarbeneficiario", "TFindHosp2"},
                          {"BuscarContratoRIPS", "TFindHosp2"}, {"BuscarCuenta", "TFindCont5"},
                          {"BuscarTercero", "TFindCont5"}};
    for (const Case& c : cases) {
        const FamilyEntry* family = familyOfBinding(QString::fromUtf8(c.binding));
        ASSERT_NE(family, nullptr) << c.binding;
        EXPECT_EQ(family->name, QString::fromUtf8(c.family)) << c.binding;
    }
    EXPECT_EQ(familyOfBinding(QStringLiteral("BuscarNadaDeEsto")), nullptr);
    EXPECT_TRUE(duplicateBindings().isEmpty()) << duplicateBindings().join(", ").toStdString();

    // A module adds its own family; a binding another family has stays there.
    EXPECT_TRUE(registerFamily({QStringLiteral("TFindPrueba"), {QStringLiteral("BuscarPrueba"), QStringLiteral("BuscarCuenta")},
                                {}, {}}));
    EXPECT_FALSE(registerFamily({QStringLiteral("TFindPrueba"), {}, {}, {}}));
    EXPECT_EQ(familyOfBinding(QStringLiteral("BuscarPrueba"))->name, QStringLiteral("TFindPrueba"));
    EXPECT_EQ(familyOfBinding(QStringLiteral("BuscarCuenta"))->name, QStringLiteral("TFindCont5"));
    EXPECT_EQ(duplicateBindings(), QStringList{QStringLiteral("BuscarCuenta: TFindCont5, TFindPrueba")});
}

TEST_F(LookupFixture, AnIdentificationTypedAtTwentyMillisecondsAKeyKeepsEveryKeystroke)
{
    // The stand-in answers each search a little later than the next key comes, so the
    // list opens and is refilled while the user goes on typing.
    StandInReply rows = StandInReply::object(table({"NumeroNit", "TipoDoc", "NombreBen"},
                                                   {{"5212", "TI", "ANA NIÑA"},
                                                    {"52123456", "CC", "ANA PEREZ"},
                                                    {"521234567", "CC", "LUIS DIAZ"}}));
    rows.delayMs = 30;
    server.on(QStringLiteral("THospital.getBenefiFind"), rows);
    auto* paciente = addCombo(QStringLiteral("dbNumeroNit"));
    QString validated;
    paciente->OnValidate = [&](QVariant& display, QString&, bool&) { validated = display.toString(); };
    TFindHosp health(window.get(), cn.get());
    health.BuscarBeneficiario(paciente);
    health.setActive(true);
    fd::show(window.get());
    fd::focus(paciente);

    // Keys go to the window, as the keyboard sends them, not to the editor directly.
    QWindow* w = window->windowHandle();
    ASSERT_NE(w, nullptr);
    for (const char key : std::string("52123456"))
        QTest::keyClick(w, key, Qt::NoModifier, 20);
    EXPECT_EQ(paciente->text(), QStringLiteral("52123456"));
    ASSERT_TRUE(health.waitIdle());
    EXPECT_EQ(paciente->text(), QStringLiteral("52123456"));
    ASSERT_TRUE(paciente->DroppedDown());
    EXPECT_EQ(QApplication::focusWidget(), paciente);
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("NumeroNit")), QStringLiteral("52123456"));

    // Return takes the row of that identification, not the first of the list.
    EXPECT_EQ(paciente->listCurrentRow(), 1);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_FALSE(paciente->DroppedDown());
    EXPECT_EQ(paciente->text(), QStringLiteral("52123456"));
    EXPECT_EQ(validated, QStringLiteral("52123456"));
    EXPECT_EQ(health.highlightedValue(paciente, QStringLiteral("NombreBen")), QVariant(QStringLiteral("ANA PEREZ")));
    EXPECT_EQ(QApplication::focusWidget(), paciente);
}
