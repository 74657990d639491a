// "Servicio", the item editor: what it reads while it opens, the defaults of a new item,
// the pricing and the split of the charge, the checks of the codes and of a save in
// their order, deleting without checks, and the rows it gives back to the statement.
#include "health/patientstatement/StatementRows.h"
#include "health/patientstatement/tests/StatementFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QPushButton>

namespace pstat {
namespace {

const QStringList kItemCols{
    "IngresoId:I",  "RegistroId:I", "PadreId:I",    "FechaNov:D",    "TipoSerId:S1",  "EntidadId:I",   "CodigoFdo:S20",
    "NombreFdo",    "ContratoId:I", "ContratoNro:S20", "Alcance:S1", "PrecioId:I",    "ProductoId:I",  "CodigoProd:S20",
    "NombreProd",   "Descripcion",  "TipoRegId:S1", "Concepto:S2",   "DetalleInv:S1", "LoteNro:S20",   "CodigoTar:S20",
    "Cantidad:F",   "ValorUNT:C",   "PorcenCGO:C",  "ValorTOT:C",    "ValorCGO:C",    "ValorUSR:C",    "ValorEPS:C",
    "ProgPyPId:I",  "CodigoPyP:S20", "NombrePyP",   "AlcanceProg:S1", "RegistroPyP:I", "MedicoId:I",   "CodigoUsr:S20",
    "NombreUsr",    "OrdenaId:I",   "CodigoOrd:S20", "NombreOrd",    "ProyectoId:I",  "CodigoProy:S20", "NombreProy",
    "ViaAcceso:S1", "TipoEspecial:S1", "AutorizaNro:S20", "Estado:S2"};

// The item 5 as stored: a consultation by professional 44 on cost centre 11.05.
QVariantMap storedItem(QVariantMap more = {})
{
    QVariantMap v{{"IngresoId", 55},      {"RegistroId", 5},           {"PadreId", 0},          {"FechaNov", naive::dateTime(2024, 3, 2)},
                  {"TipoSerId", "H"},     {"EntidadId", 8},            {"CodigoFdo", "EPS01"},  {"NombreFdo", "SALUD TOTAL"},
                  {"ContratoId", 21},     {"ContratoNro", "C-21"},     {"Alcance", ""},         {"PrecioId", 3},
                  {"ProductoId", 101},    {"CodigoProd", "890201"},    {"NombreProd", "CONSULTA"}, {"Descripcion", "CONSULTA ISS"},
                  {"TipoRegId", "C"},     {"Concepto", "02"},          {"DetalleInv", "N"},     {"CodigoTar", "ISS01"},
                  {"Cantidad", 1},        {"ValorUNT", 30000},         {"PorcenCGO", 10},       {"ValorTOT", 30000},
                  {"ValorCGO", 3000},     {"ValorUSR", 3000},          {"ValorEPS", 27000},     {"MedicoId", 44},
                  {"CodigoUsr", "MED44"}, {"NombreUsr", "DRA. LINA"},  {"OrdenaId", 44},        {"CodigoOrd", "MED44"},
                  {"NombreOrd", "DRA. LINA"}, {"ProyectoId", 9},       {"CodigoProy", "11.05"}, {"NombreProy", "HOSPITAL"},
                  {"ViaAcceso", "1"},     {"TipoEspecial", "1"},       {"Estado", "AC"}};
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

class ItemEditor : public StatementFixture {
protected:
    void SetUp() override
    {
        StatementFixture::SetUp();
        item(storedItem());
        producto("C", "02");
        reply(QStringLiteral("THospital.getTarifasParamsPyP"),
              Reply().table(QStringLiteral("result"), {"CodigoTar:S20", "Descripcion"},
                            {{"ISS01", "CONSULTA ISS"}, {"SOAT1", "CONSULTA SOAT"}}));
        precio(1000.5, 10);
        reply(QStringLiteral("THospital.getPersonalXCodigo"),
              Reply().table(QStringLiteral("result"), {"UsuarioId:I", "NombreUsr"}, {{44, "DRA. LINA"}}));
        reply(QStringLiteral("TContable.getProyectoXCodigo"),
              Reply().table(QStringLiteral("result"), {"ProyectoId:I", "NombreProy"}, {{9, "HOSPITAL"}}));
        saved(storedItem(), {});
    }

    void item(const QVariantMap& stored, const QVariantMap& admission = {})
    {
        reply(QStringLiteral("THospital.getItemEstadoCuenta"),
              Reply()
                  .table(QStringLiteral("result"), kItemCols, {fd::rowOf(kItemCols, stored)})
                  .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso(admission)}));
    }

    void producto(const char* tipoReg, const char* concepto, const char* detalleInv = "N")
    {
        reply(QStringLiteral("THospital.getProductoXCodigoCCos"),
              Reply().table(QStringLiteral("result"),
                            {"ProductoId:I", "NombreProd", "TipoRegId:S1", "ProyectoId:I", "CodigoProy:S20", "NombreProy",
                             "Concepto:S2", "DetalleInv:S1", "Estado:S2", "NivelComp:I"},
                            {{202, "PRODUCTO 202", tipoReg, 9, "11.05", "HOSPITAL", concepto, detalleInv, "AC", 1}}));
    }

    void precio(double unit, double pct)
    {
        reply(QStringLiteral("THospital.LiquidarServicioOrden"),
              Reply().value(QStringLiteral("ValorUNT"), unit).value(QStringLiteral("PorcenCGO"), pct));
    }

    void saved(const QVariantMap& registro, const QList<QVariantList>& registros)
    {
        reply(QStringLiteral("THospital.ActualizarItemEstadoCta"),
              Reply()
                  .table(QStringLiteral("result"), kDetalleCols, {fd::rowOf(kDetalleCols, registro)})
                  .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso({{"ValorTOT", 77000}})})
                  .table(QStringLiteral("Registros"), kDetalleCols, registros));
    }

    TfrmBase* openItem(const QStringList& lines) { return open(QStringLiteral("TfrmPatientStatementProd"), lines); }

    // Types a value into an editor and leaves it; the editor's refusal, or "".
    static QString enter(QObject* form, const char* name, const QVariant& value)
    {
        DataEditor* e = DataEditor::of(fd::find<QWidget>(form, QString::fromLatin1(name)));
        e->setEditValue(value);
        e->setEditModified(true);
        try {
            e->postEditValue();
        } catch (const AppError& err) {
            return err.message();
        }
        return QString();
    }

    QString aceptar(QObject* form)
    {
        const int before = int(messages.texts().size());
        fd::clickButton(form, QStringLiteral("btAceptar"));
        const QStringList shown = messages.texts().mid(before);
        return shown.isEmpty() ? QString() : shown.last();
    }

    static TClientDataSet* registro(QObject* form) { return table(form, "tbRegistro"); }
    static Currency money(QObject* form, const char* field) { return registro(form)->FieldByName(field)->AsCurrency(); }
    static QString text(QObject* form, const char* field) { return registro(form)->FieldByName(field)->AsString(); }

    int hospitalCalls() const
    {
        int n = 0;
        for (const StandInRequest& r : server.requests())
            if (r.cls == QLatin1String("THospital") || r.cls == QLatin1String("TContable"))
                ++n;
        return n;
    }
};

TEST_F(ItemEditor, ANewItemReadsOnlyItsRowAndIsPricedByTheChosenTariff)
{
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(calls(QStringLiteral("THospital.getItemEstadoCuenta")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getItemEstadoCuenta")), (QStringList{"IngresoId=55", "RegistroId=5"}));
    EXPECT_EQ(hospitalCalls(), 1);
    // The defaults: the admission's, and the professionals and cost centre of the row chosen.
    EXPECT_EQ(text(form, "CodigoUsr"), QStringLiteral("MED44"));
    EXPECT_EQ(text(form, "CodigoProy"), QStringLiteral("11.05"));
    EXPECT_EQ(text(form, "ContratoNro"), QStringLiteral("C-21"));
    EXPECT_EQ(text(form, "TipoSerId"), QStringLiteral("H"));
    EXPECT_EQ(money(form, "Cantidad"), Currency::fromInt(1));

    ASSERT_EQ(enter(form, "dbProcedimId", "890202"), QString());
    ASSERT_EQ(enter(form, "dbTarifaId", "SOAT1"), QString());
    const StandInRequest priced = calls(QStringLiteral("THospital.LiquidarServicioOrden")).last();
    EXPECT_EQ(priced.paramNames(),
              (QStringList{"HistoriaId", "ContratoId", "TipoSerId", "ProductoId", "CodigoTar", "ProgPyPId", "FechaDoc"}));
    EXPECT_EQ(priced.param(QStringLiteral("CodigoTar")), QStringLiteral("SOAT1"));
    EXPECT_EQ(priced.param(QStringLiteral("ProductoId")), QStringLiteral("202"));
    EXPECT_EQ(text(form, "Descripcion"), QStringLiteral("CONSULTA SOAT"));
}

TEST_F(ItemEditor, TheServiceTypeComesFromTheAdmissionsAndAnUnknownOneIsPricedWithItsOwn)
{
    const struct {
        const char* tipoSerOt;
        const char* tipoSer;
        const char* priced;
    } cases[] = {{"T", "E", "E"}, {"A", "E", "E"}, {"O", "U", "U"}, {"I", "H", "H"}, {"Z", "Z", "H"}};
    for (const auto& c : cases) {
        item(storedItem(), {{"TipoSerOt", c.tipoSerOt}, {"TipoSerId", "H"}});
        TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(text(form, "TipoSerId"), QString::fromLatin1(c.tipoSer)) << c.tipoSerOt;
        ASSERT_EQ(enter(form, "dbProcedimId", "890202"), QString());
        EXPECT_EQ(calls(QStringLiteral("THospital.LiquidarServicioOrden")).last().param(QStringLiteral("TipoSerId")),
                  QString::fromLatin1(c.priced))
            << c.tipoSerOt;
        form->Close();
    }
}

TEST_F(ItemEditor, TheChargeIsSplitByTheKindOfAttention)
{
    const struct {
        const char* tipoAten;
        double pct;
        int cgo, usr, eps;
    } cases[] = {{"C", 10, 250, 250, 2251}, {"P", 0, 2501, 2501, 0}, {"E", 10, 250, 0, 2501}};
    for (const auto& c : cases) {
        item(storedItem(), {{"TipoAtenId", c.tipoAten}});
        precio(1000.5, c.pct);
        TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(enter(form, "dbProcedimId", "890202"), QString());
        ASSERT_EQ(enter(form, "dbCantidad", 2.5), QString());
        EXPECT_EQ(money(form, "ValorTOT"), Currency::fromInt(2501)) << c.tipoAten;
        EXPECT_EQ(money(form, "ValorCGO"), Currency::fromInt(c.cgo)) << c.tipoAten;
        EXPECT_EQ(money(form, "ValorUSR"), Currency::fromInt(c.usr)) << c.tipoAten;
        EXPECT_EQ(money(form, "ValorEPS"), Currency::fromInt(c.eps)) << c.tipoAten;
        // A private patient pays all without the percentage being rewritten.
        EXPECT_EQ(money(form, "PorcenCGO"), Currency::fromDouble(c.pct)) << c.tipoAten;
        form->Close();
    }
}

// The first key typed into a stored item's quantity is what opens it for editing: a
// one-key quantity must total the item all the same.
TEST_F(ItemEditor, AStoredItemIsTotalledAgainFromTheFirstKeyOfItsQuantity)
{
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=1"});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(registro(form)->State(), dsBrowse);
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("dbCantidad"), QStringLiteral("2")), QString());
    EXPECT_EQ(money(form, "ValorTOT"), Currency::fromInt(60000));
    EXPECT_EQ(aceptar(form), QString());
    const QVariantMap sent = savedRecord(QStringLiteral("THospital.ActualizarItemEstadoCta"));
    const struct {
        const char* field;
        int value;
    } expected[] = {{"Cantidad", 2}, {"ValorTOT", 60000}, {"ValorCGO", 6000}, {"ValorUSR", 6000}, {"ValorEPS", 54000}};
    for (const auto& e : expected)
        EXPECT_EQ(sent.value(QLatin1String(e.field)).toInt(), e.value) << e.field;
}

TEST(ItemSplit, TotalsAndCoPaymentsRoundHalfToEven)
{
    const struct {
        double quantity, unit, pct;
        int total, copago;
    } cases[] = {{1, 2500.5, 0, 2500, 0}, {1, 2501.5, 0, 2502, 0}, {1, 2505, 10, 2505, 250}, {2.5, 1000.5, 10, 2501, 250}};
    for (const auto& c : cases) {
        const patientstatement::ItemSplit s = patientstatement::splitItem(
            QStringLiteral("C"), Currency::fromDouble(c.quantity), Currency::fromDouble(c.unit), Currency::fromDouble(c.pct), {});
        EXPECT_EQ(s.ValorTOT, Currency::fromInt(c.total)) << c.unit;
        EXPECT_EQ(s.ValorCGO, Currency::fromInt(c.copago)) << c.unit;
    }
    // Another kind of attention keeps the shares it had.
    patientstatement::ItemSplit before;
    before.ValorUSR = Currency::fromInt(7);
    before.ValorEPS = Currency::fromInt(8);
    const auto kept = patientstatement::splitItem(QStringLiteral("X"), Currency::fromInt(1), Currency::fromInt(100),
                                                  Currency::fromInt(10), before);
    EXPECT_EQ(kept.ValorUSR, Currency::fromInt(7));
    EXPECT_EQ(kept.ValorEPS, Currency::fromInt(8));
}

TEST_F(ItemEditor, CodesAreCheckedOnLeavingThem)
{
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(enter(form, "dbProyectoId", "0101"),
              QStringLiteral("Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no permite "
                             "movimientos contables"));
    EXPECT_TRUE(calls(QStringLiteral("TContable.getProyectoXCodigo")).isEmpty());
    EXPECT_EQ(enter(form, "dbProyectoId", "01.01"), QString());
    EXPECT_EQ(calls(QStringLiteral("TContable.getProyectoXCodigo")).size(), 1);

    const int before = int(calls(QStringLiteral("THospital.getEntidadXCodigo")).size());
    EXPECT_EQ(enter(form, "dbEntidadId", "PAR000"), QString::fromUtf8("No está permitido el uso de la Entidad PAR000 - PARTICULARES"));
    EXPECT_EQ(calls(QStringLiteral("THospital.getEntidadXCodigo")).size(), before);
}

TEST_F(ItemEditor, AMedicineTakesTheSecondPriceListAndStoresIt)
{
    item(storedItem(), {{"Precio2Id", 7}});
    producto("M", "09");
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(enter(form, "dbProcedimId", "19910201"), QString());
    EXPECT_EQ(calls(QStringLiteral("THospital.getTarifasParamsPyP")).last().paramLines(),
              (QStringList{"PrecioId=7", "ProductoId=202"}));
    EXPECT_EQ(aceptar(form), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarItemEstadoCta")).value(QStringLiteral("PrecioId")).toInt(), 7);
}

TEST_F(ItemEditor, TheAmountToPayIsLimitedByTheTotalOrTheCoPayment)
{
    // With the right to type it, up to the total.
    permisosDe(QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("MOD=S,CPG=S"));
    item(storedItem(), {{"IndActPago", "S"}});
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(enter(form, "dbProcedimId", "890202"), QString());
    ASSERT_EQ(enter(form, "dbCantidad", 2.5), QString());
    ASSERT_EQ(enter(form, "dbValorUSR", 2502), QString());
    EXPECT_EQ(aceptar(form), QStringLiteral("El valor especificado es mayor al valor requerido (2,501)"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarItemEstadoCta")).isEmpty());
    ASSERT_EQ(enter(form, "dbValorUSR", 2501), QString());
    EXPECT_EQ(aceptar(form), QString());
    // The typed amount is the co-payment now; the insurer's part is left as it was.
    const QVariantMap sent = savedRecord(QStringLiteral("THospital.ActualizarItemEstadoCta"));
    EXPECT_EQ(sent.value(QStringLiteral("ValorCGO")).toInt(), 2501);
    EXPECT_EQ(sent.value(QStringLiteral("ValorEPS")).toInt(), 2251);

}

TEST_F(ItemEditor, WithoutTheRightTheAmountToPayCannotPassTheCoPayment)
{
    permisosDe(QStringLiteral("HEALTHINVOICES.BPL"), QStringLiteral("MOD=S"));
    item(storedItem({{"ValorUSR", 5000}}), {{"IndActPago", "S"}});
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=1"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(aceptar(form), QStringLiteral("El valor especificado es mayor al valor requerido (3,000)"));
}

TEST_F(ItemEditor, AServiceAlreadyChargedIsAskedForAndNoSendsNothing)
{
    producto("C", "01");
    reply(QStringLiteral("THospital.getEstadoCuentaIng"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols, {row(5, 0, "", {{"ProductoId", 202}})})
              .table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso()})
              .table(QStringLiteral("Despachos"), kDespachoCols, {}));
    TfrmBase* statement = open(QStringLiteral("TfrmPatientStatementCnta"), {"IngresoId=55"});
    ASSERT_NE(statement, nullptr);
    focusCell(fd::find<GridView>(statement, QStringLiteral("tvDetalle")), 0);
    messages.answerDialog(mrNo);
    QString asked;
    onModal(QStringLiteral("TfrmPatientStatementProd"), [&](TfrmBase& form) {
        ASSERT_EQ(enter(&form, "dbProcedimId", "890201"), QString());
        fd::clickButton(&form, QStringLiteral("btAceptar"));
        asked = messages.texts().isEmpty() ? QString() : messages.texts().last();
        form.Close(mrCancel);
    });
    ASSERT_TRUE(run(statement, QStringLiteral("acNuevo")));
    EXPECT_EQ(asked, QStringLiteral("El servicio especificado YA se encuentra cargado en el estado de cuenta. Confirma que desea agregarlo?"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarItemEstadoCta")).isEmpty());
}

TEST_F(ItemEditor, SavingSendsTheItemAndItsOperationAndDeletingChecksNothing)
{
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(enter(form, "dbProcedimId", "890202"), QString());
    EXPECT_EQ(aceptar(form), QString());
    const StandInRequest sent = calls(QStringLiteral("THospital.ActualizarItemEstadoCta")).last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(sent.param(QStringLiteral("Operacion")), QStringLiteral("0"));

    item(storedItem({{"Cantidad", 0}, {"CodigoUsr", ""}, {"CodigoProy", ""}}));
    form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=2"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), QStringLiteral("Eliminar Servicio?"));
    EXPECT_EQ(aceptar(form), QString());
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarItemEstadoCta")).last().param(QStringLiteral("Operacion")),
              QStringLiteral("2"));
}

// A saved item is saved once: an opener failing with the editor's result leaves no editor
// open for a second Aceptar that would charge the item again or delete another one.
TEST_F(ItemEditor, ASavedItemClosesItsEditorEvenWhenTheOpenerFailsWithIt)
{
    for (const char* operacion : {"0", "2"}) {
        SCOPED_TRACE(operacion);
        messages.clear();
        const int before = int(calls(QStringLiteral("THospital.ActualizarItemEstadoCta")).size());
        const bool nuevo = QLatin1String(operacion) == QLatin1String("0");
        const bool open = leftOpenWhenTheOpenerFails(QStringLiteral("TfrmPatientStatementProd"),
                                                     {"IngresoId=55", "RegistroId=5", QStringLiteral("Operacion=") + QLatin1String(operacion)},
                                                     [nuevo](TfrmBase& f) {
                                                         if (nuevo)
                                                             ASSERT_EQ(enter(&f, "dbProcedimId", "890202"), QString());
                                                         fd::clickButton(&f, QStringLiteral("btAceptar"));
                                                     });
        EXPECT_FALSE(open) << "the editor of an item the server saved stayed open";
        EXPECT_EQ(int(calls(QStringLiteral("THospital.ActualizarItemEstadoCta")).size()), before + 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
            << messages.texts().join('\n').toStdString();
    }
}

// The batches are those the admission holds of the product chosen: the first is taken,
// none when it has none, and a product not kept by batch takes none, not even the batch
// of the product chosen before it.
TEST_F(ItemEditor, TheBatchFollowsTheProductChosen)
{
    const QStringList productCols{"ProductoId:I", "NombreProd", "TipoRegId:S1", "ProyectoId:I", "CodigoProy:S20",
                                  "NombreProy",   "Concepto:S2", "DetalleInv:S1", "Estado:S2",   "NivelComp:I"};
    const struct {
        const char* code;
        int id;
        const char* detalleInv;
    } products[] = {{"M301", 301, "L"}, {"M302", 302, "L"}, {"S303", 303, "N"}};
    for (const auto& p : products) {
        server.on(QStringLiteral("THospital.getProductoXCodigoCCos"), {{QStringLiteral("CodigoProd"), QLatin1String(p.code)}},
                  Reply().table(QStringLiteral("result"), productCols,
                                {{p.id, "PRODUCTO", "M", 9, "11.05", "HOSPITAL", "09", p.detalleInv, "AC", 1}}));
        const QList<QVariantList> lotes = p.id == 301 ? QList<QVariantList>{{"L1", naive::dateTime(2025, 6, 30)},
                                                                             {"L2", naive::dateTime(2026, 1, 31)}}
                                                       : QList<QVariantList>{};
        server.on(QStringLiteral("THospital.getLotesBalanceIng"), {{QStringLiteral("ProductoId"), QString::number(p.id)}},
                  Reply().table(QStringLiteral("result"), {"LoteNro:S20", "Vencimiento:D"}, lotes));
    }
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
    ASSERT_NE(form, nullptr);
    auto* lote = fd::find<ImageComboBox>(form, "dbLoteNro");
    struct Case {
        const char* code;
        bool shown;
        QStringList items;
        QVariant lote;
    };
    const Case cases[] = {
        {"M301", true, {"L1 Vence: 30/06/2025", "L2 Vence: 31/01/2026"}, QStringLiteral("L1")},
        {"M302", true, {}, QVariant()},
        {"M301", true, {"L1 Vence: 30/06/2025", "L2 Vence: 31/01/2026"}, QStringLiteral("L1")},
        {"S303", false, {}, QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(enter(form, "dbProcedimId", QLatin1String(c.code)), QString());
        EXPECT_EQ(lote->isVisibleTo(form), c.shown);
        if (c.shown)
            EXPECT_EQ(moduletest::comboTexts(*lote), c.items);
        const TField* f = registro(form)->FieldByName(QStringLiteral("LoteNro"));
        EXPECT_EQ(f->IsNull() ? QVariant() : QVariant(f->AsString()), c.lote);
    }
    EXPECT_EQ(aceptar(form), QString());
    EXPECT_TRUE(savedRecord(QStringLiteral("THospital.ActualizarItemEstadoCta")).value(QStringLiteral("LoteNro")).isNull());
}

// The care-route service is one of the programme's: choosing another programme, or one
// that is refused, leaves no service of the programme chosen before in the item.
TEST_F(ItemEditor, TheRouteServiceGoesWithItsProgramme)
{
    const QStringList programaCols{"ProgPyPId:I", "NombrePyP", "Estado:S2", "Alcance:S1"};
    const QStringList servicioCols{"RegistroId:I", "Descripcion"};
    const auto programa = [&](const char* code, const QList<QVariantList>& rows, const QList<QVariantList>& servicios) {
        server.on(QStringLiteral("THospital.getProgPyPXCodigoServ"), {{QStringLiteral("CodigoPyP"), QLatin1String(code)}},
                  Reply()
                      .table(QStringLiteral("result"), programaCols, rows)
                      .table(QStringLiteral("Servicios"), servicioCols, servicios));
    };
    programa("RIA1", {{31, "RUTA PRIMERA INFANCIA", "AC", "P"}}, {{1, "CONSULTA RUTA"}, {2, "TAMIZAJE"}});
    programa("RIA2", {{32, "RUTA ADULTEZ", "AC", "P"}}, {{7, "VALORACION ADULTO"}});
    programa("ZZZ", {}, {});
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(enter(form, "dbProcedimId", "890202"), QString());
    auto* ruta = fd::find<ImageComboBox>(form, "dbRegistroPyP");
    const auto servicio = [&] {
        const TField* f = registro(form)->FieldByName(QStringLiteral("RegistroPyP"));
        return f->IsNull() ? QVariant() : QVariant(f->AsInteger());
    };

    ASSERT_EQ(enter(form, "dbProgPyPId", "RIA1"), QString());
    EXPECT_EQ(moduletest::comboTexts(*ruta), (QStringList{"CONSULTA RUTA", "TAMIZAJE"}));
    ASSERT_EQ(enter(form, "dbRegistroPyP", 2), QString());
    EXPECT_EQ(servicio(), QVariant(2));

    ASSERT_EQ(enter(form, "dbProgPyPId", "RIA2"), QString());
    EXPECT_EQ(registro(form)->FieldByName(QStringLiteral("ProgPyPId"))->AsInteger(), 32);
    EXPECT_EQ(moduletest::comboTexts(*ruta), QStringList{"VALORACION ADULTO"});
    EXPECT_EQ(servicio(), QVariant());
    ASSERT_EQ(enter(form, "dbRegistroPyP", 7), QString());
    EXPECT_EQ(servicio(), QVariant(7));

    EXPECT_EQ(enter(form, "dbProgPyPId", "ZZZ"),
              QString::fromUtf8("El Programa de Promoción y Prevención especificado no es válido"));
    EXPECT_EQ(registro(form)->FieldByName(QStringLiteral("ProgPyPId"))->AsInteger(), 0);
    EXPECT_EQ(servicio(), QVariant());
    EXPECT_TRUE(moduletest::comboTexts(*ruta).isEmpty());
}

// A programme erased from the item is gone from it: under a morbidity contract a
// prevention programme typed by mistake is refused, and erasing it lets the item be saved.
TEST_F(ItemEditor, AnErasedProgrammeLeavesTheItem)
{
    item(storedItem({{"Alcance", "M"}}));
    server.on(QStringLiteral("THospital.getProgPyPXCodigoServ"),
              Reply()
                  .table(QStringLiteral("result"), {"ProgPyPId:I", "NombrePyP", "Estado:S2", "Alcance:S1"},
                         {{31, "RUTA PRIMERA INFANCIA", "AC", "P"}})
                  .table(QStringLiteral("Servicios"), {"RegistroId:I", "Descripcion"}, {{2, "TAMIZAJE"}}));
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(enter(form, "dbProcedimId", "890202"), QString());
    ASSERT_EQ(enter(form, "dbProgPyPId", "RIA1"), QString());
    ASSERT_EQ(enter(form, "dbRegistroPyP", 2), QString());
    EXPECT_EQ(aceptar(form), QStringLiteral("El Programa especificado no es de Alcance Morbilidad"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarItemEstadoCta")).isEmpty());

    ASSERT_EQ(enter(form, "dbProgPyPId", ""), QString());
    EXPECT_EQ(registro(form)->FieldByName(QStringLiteral("ProgPyPId"))->AsInteger(), 0);
    EXPECT_EQ(text(form, "NombrePyP"), QString());
    EXPECT_TRUE(registro(form)->FieldByName(QStringLiteral("RegistroPyP"))->IsNull());
    EXPECT_EQ(aceptar(form), QString());
    const QVariantMap sent = savedRecord(QStringLiteral("THospital.ActualizarItemEstadoCta"));
    EXPECT_EQ(sent.value(QStringLiteral("ProgPyPId")).toInt(), 0);
    EXPECT_TRUE(sent.value(QStringLiteral("RegistroPyP")).isNull());
}

// A reply that leaves a table out answers "none": the editor's scratch table, which
// still holds the row the statement had focused, is no saved item, no batch list and no
// route services.
TEST_F(ItemEditor, ATableTheReplyLeavesOutIsNoneNotTheRowReadBefore)
{
    item(storedItem({{"LoteNro", "LX9"}}));
    producto("M", "09", "L");
    reply(QStringLiteral("THospital.getLotesBalanceIng"), Reply().value(QStringLiteral("Total"), 0));
    reply(QStringLiteral("THospital.getProgPyPXCodigoServ"),
        Reply().table(QStringLiteral("result"), {"ProgPyPId:I", "NombrePyP", "Estado:S2", "Alcance:S1"},
            {{31, "RUTA PRIMERA INFANCIA", "AC", "P"}}));
    reply(QStringLiteral("THospital.ActualizarItemEstadoCta"),
        Reply().table(QStringLiteral("Ingreso"), kIngresoCols, {ingreso({{"ValorTOT", 77000}})}));
    estado({row(1), row(5)});
    TfrmBase* statement = open(QStringLiteral("TfrmPatientStatementCnta"), {"IngresoId=55"});
    ASSERT_NE(statement, nullptr);
    focusCell(fd::find<GridView>(statement, QStringLiteral("tvDetalle")), 1);
    bool saved = false;
    onModal(QStringLiteral("TfrmPatientStatementProd"), [&](TfrmBase& form) {
        ASSERT_EQ(enter(&form, "dbProcedimId", "M202"), QString());
        EXPECT_TRUE(moduletest::comboTexts(*fd::find<ImageComboBox>(&form, "dbLoteNro")).isEmpty());
        EXPECT_TRUE(registro(&form)->FieldByName(QStringLiteral("LoteNro"))->IsNull());
        ASSERT_EQ(enter(&form, "dbProgPyPId", "RIA1"), QString());
        EXPECT_TRUE(moduletest::comboTexts(*fd::find<ImageComboBox>(&form, "dbRegistroPyP")).isEmpty());
        EXPECT_EQ(aceptar(&form), QString());
        saved = form.ModalResult() == mrOk;
    });
    ASSERT_TRUE(run(statement, QStringLiteral("acNuevo")));
    ASSERT_TRUE(saved);
    TClientDataSet* rows = table(statement, "tbDetalle");
    EXPECT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(
        table(statement, "tbIngreso")->FieldByName(QStringLiteral("ValorTOT"))->AsCurrency(), Currency::fromInt(77000));
}

// A product whose tariffs the reply leaves out has none: it is neither offered nor priced
// with the tariffs of the product chosen before it.
TEST_F(ItemEditor, AProductWithoutTariffsInTheReplyKeepsNoneOfTheOneBefore)
{
    const QStringList productCols{"ProductoId:I", "NombreProd", "TipoRegId:S1", "ProyectoId:I", "CodigoProy:S20",
        "NombreProy", "Concepto:S2", "DetalleInv:S1", "Estado:S2", "NivelComp:I"};
    for (const auto& [code, id] : {std::pair{"890202", 202}, std::pair{"890303", 303}})
        server.on(QStringLiteral("THospital.getProductoXCodigoCCos"),
            {{QStringLiteral("CodigoProd"), QLatin1String(code)}},
            Reply().table(QStringLiteral("result"), productCols,
                {{id, "PRODUCTO", "C", 9, "11.05", "HOSPITAL", "02", "N", "AC", 1}}));
    server.on(QStringLiteral("THospital.getTarifasParamsPyP"), {{QStringLiteral("ProductoId"), QStringLiteral("303")}},
        Reply().value(QStringLiteral("Mensaje"), QStringLiteral("OK")));
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
    ASSERT_NE(form, nullptr);
    auto* tarifa = fd::find<ImageComboBox>(form, "dbTarifaId");
    ASSERT_EQ(enter(form, "dbProcedimId", "890202"), QString());
    EXPECT_EQ(moduletest::comboTexts(*tarifa), (QStringList{"ISS01 - CONSULTA ISS", "SOAT1 - CONSULTA SOAT"}));
    const qsizetype priced = calls(QStringLiteral("THospital.LiquidarServicioOrden")).size();
    ASSERT_EQ(enter(form, "dbProcedimId", "890303"), QString());
    EXPECT_TRUE(moduletest::comboTexts(*tarifa).isEmpty());
    EXPECT_EQ(registro(form)->FieldByName(QStringLiteral("CodigoTar"))->AsString(), QString());
    EXPECT_EQ(calls(QStringLiteral("THospital.LiquidarServicioOrden")).size(), priced);
    EXPECT_EQ(aceptar(form), QStringLiteral("No se ha especificado la Tarifa para el servicio"));
}

// A service code answered without its service is refused, on leaving the box and again
// on saving, instead of taking the service of the code typed before.
TEST_F(ItemEditor, AServiceCodeAnsweredWithoutItsServiceIsRefused)
{
    server.on(QStringLiteral("THospital.getProductoXCodigoCCos"), {{QStringLiteral("CodigoProd"), QStringLiteral("890999")}},
        StandInReply::object(QByteArray("{}")));
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=0"});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(enter(form, "dbProcedimId", "890202"), QString());
    ASSERT_EQ(registro(form)->FieldByName(QStringLiteral("ProductoId"))->AsInteger(), 202);
    EXPECT_EQ(enter(form, "dbProcedimId", "890999"), QStringLiteral("El código de Servicio especificado no fue encontrado"));
    EXPECT_EQ(aceptar(form), QStringLiteral("El código de Servicio especificado no fue encontrado"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarItemEstadoCta")).isEmpty());
}

TEST_F(ItemEditor, ItemsNotOpenAreViewOnly)
{
    item(storedItem({{"Estado", "CE"}}));
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=1"});
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(fd::find<QPushButton>(form, QStringLiteral("btAceptar"))->isEnabled());
    EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("tsServicio"))->isEnabled());
}

TEST_F(ItemEditor, TheStatementTakesTheSavedRowsInPlaceWhicheverActTheyBelongTo)
{
    estado({row(1, 0, "Q"), row(2, 1), row(3, 1), row(5)});
    saved(storedItem({{"ValorTOT", 9000}}),
          {row(3, 1, "", {{"ValorTOT", 3300}}), row(99, 0, "", {{"ValorTOT", 1}})});
    TfrmBase* statement = open(QStringLiteral("TfrmPatientStatementCnta"), {"IngresoId=55"});
    ASSERT_NE(statement, nullptr);
    auto* grid = fd::find<GridView>(statement, QStringLiteral("tvDetalle"));
    focusCell(grid, 1);
    onModal(QStringLiteral("TfrmPatientStatementProd"), [&](TfrmBase& form) { fd::clickButton(&form, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(statement, QStringLiteral("acEditar")));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientStatementProd")),
              (QStringList{"IngresoId=55", "RegistroId=5", "Operacion=1", "Detalle"}));
    EXPECT_EQ(calls(QStringLiteral("THospital.getEstadoCuentaIng")).size(), 1);

    TClientDataSet* rows = table(statement, "tbDetalle");
    EXPECT_EQ(rows->FieldByName(QStringLiteral("RegistroId"))->AsInteger(), 5);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("ValorTOT"))->AsCurrency(), Currency::fromInt(9000));
    EXPECT_FALSE(rows->Locate(QStringLiteral("RegistroId"), 99));
    TClientDataSet* procs = table(statement, "tbDetalleQx");
    ASSERT_TRUE(procs->Locate(QStringLiteral("RegistroId"), 3));
    EXPECT_EQ(procs->FieldByName(QStringLiteral("ValorTOT"))->AsCurrency(), Currency::fromInt(3300));
    focusCell(grid, 0);
    EXPECT_EQ(fd::find<GridView>(statement, QStringLiteral("tvDetalleQx"))->recordCount(), 2);
    EXPECT_EQ(statement->Results().count(), 2);
    EXPECT_EQ(statement->Results().strings(0), QStringLiteral("Ingreso"));
    EXPECT_EQ(statement->Results().strings(1), QStringLiteral("Operacion=1"));
    EXPECT_EQ(table(statement, "tbIngreso")->FieldByName(QStringLiteral("ValorTOT"))->AsCurrency(), Currency::fromInt(77000));
}

} // namespace
} // namespace pstat

namespace pstat {
namespace {

const QStringList kContratoAlcanceCols{"ContratoId:I", "ContratoNro:S20", "Objeto", "EntidadId:I", "CodigoFdo:S20", "NombreFdo", "Alcance:S1"};

TEST_F(ItemEditor, AContractChangeMovesTheInsurerAndSavesAsAChange)
{
    reply(QStringLiteral("THospital.getContratosBen"),
          Reply().table(QStringLiteral("result"), kContratoAlcanceCols,
                        {{21, "C-21", "EVENTO", 8, "EPS01", "SALUD TOTAL", "M"}, {30, "C-30", "PYP", 9, "EPS02", "NUEVA EPS", "P"}}));
    TfrmBase* form = openItem({"IngresoId=55", "RegistroId=5", "Operacion=4"});
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("dbCantidad"))->isEnabled());
    EXPECT_TRUE(fd::find<QWidget>(form, QStringLiteral("dbContratoId"))->isEnabled());
    // Only an event attention lets the insurer be typed.
    EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("dbEntidadId"))->isEnabled());
    ASSERT_EQ(enter(form, "dbContratoId", 30), QString());
    EXPECT_EQ(text(form, "CodigoFdo"), QStringLiteral("EPS02"));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbObjeto"))->text(), QStringLiteral("PYP"));
    // A contract of promotion and prevention wants a programme.
    EXPECT_EQ(aceptar(form), QStringLiteral("No se ha especificado un Programa de PyP"));
    ASSERT_EQ(enter(form, "dbContratoId", 21), QString());
    EXPECT_EQ(aceptar(form), QString());
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarItemEstadoCta")).last().param(QStringLiteral("Operacion")),
              QStringLiteral("1"));
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarItemEstadoCta")).value(QStringLiteral("ContratoId")).toInt(), 21);

    item(storedItem(), {{"TipoAtenId", "E"}});
    reply(QStringLiteral("THospital.getContratoXNumero"), Reply().table(QStringLiteral("result"), kContratoAlcanceCols, {}));
    QString refused;
    try {
        openItem({"IngresoId=55", "RegistroId=5", "Operacion=4"});
    } catch (const AppError& e) {
        refused = e.message();
    }
    EXPECT_EQ(refused, QString::fromUtf8("No se encontró definición del contrato para atención por Evento (CON000)"));
}

} // namespace
} // namespace pstat
