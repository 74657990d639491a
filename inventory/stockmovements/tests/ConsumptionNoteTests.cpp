// The inventory note that consumes a closed purchase: the purchase read by its key, its
// date, branch and warehouse taken and locked, the note's type (of the notes' scope, its
// number typed only when numbered by hand) and transaction checked as typed, what the
// save requires in order, the note created with the purchase's key and handed back, the
// refusals of any other opening, and the editor opened from the purchase list.
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QString kEdit = QStringLiteral("TfrmStockMovementsEdit");
const QStringList kCompra{"TipoDocId=FC1", "Documento=16", "Operacion=0"};

QByteArray purchaseReply(bool found = true)
{
    QList<QVariantList> rows;
    if (found)
        rows << QVariantList{"FC1", 16, naive::dateTime(2024, 3, 1), "DROGUERIA CENTRAL", 3, "B01", "BODEGA PRINCIPAL", 2, "CE"};
    return Reply()
        .table("result", {"TipoDocId:S4", "Documento:I", "FechaDoc:D", "NombreTerc:S120", "BodegaId:I", "CodigoBod:S10",
                          "NombreBod:S60", "SucursalId:I", "Estado:S2"},
               rows)
        .table("Empresa", {"MonedaId:S3"}, {{"COP"}})
        .table("Sucursal", {"SucursalId:I", "NombreSuc"}, {{1, "SEDE NORTE"}, {2, "SEDE SUR"}})
        .json();
}

class ConsumptionNote : public moduletest::FormDrivingFixture {
protected:
    ConsumptionNote() : FormDrivingFixture(QStringLiteral("STOCKMOVEMENTS.BPL")) {}

    void SetUp() override
    {
        FormDrivingFixture::SetUp();
        reply(QStringLiteral("TInventar.getFacturaCompraParams"), purchaseReply());
        noteType("A", "NI");
        reply(QStringLiteral("TInventar.getMotivoXCod"),
              Reply().table("result", {"MotivoId:I", "NombreMot", "GrupoMovito:I"}, {{12, "CONSUMO DE COMPRAS", 36}}).json());
        reply(QStringLiteral("TInventar.CrearConsumoAutomatico"),
              Reply().table("result", {"MovitoId:I", "TipoDocId:S4", "Documento:I", "FechaDoc:D"},
                            {{8801, "NI", 1032, naive::dateTime(2024, 3, 1)}})
                  .json());
    }
    void noteType(const char* numeracion, const char* alcance)
    {
        reply(QStringLiteral("TContable.getTipoDocumento"),
              Reply().table("result", {"TipoDocId:S4", "NombreTDoc", "Numeracion:S1", "Alcance:S2"},
                            {{"NI", "NOTA DE INVENTARIO", numeracion, alcance}})
                  .json());
    }
    TfrmBase* editor(const QStringList& lines = kCompra)
    {
        TfrmBase* f = open(kEdit, lines);
        EXPECT_NE(f, nullptr);
        return f;
    }
    // The message the editor refused to open with ("" when it opened).
    QString refusal(const QStringList& lines)
    {
        try {
            if (TfrmBase* f = open(kEdit, lines))
                f->Close(mrCancel);
        } catch (const AppError& e) {
            return e.message();
        }
        return QString();
    }
    // A note ready to save: type NI, transaction C01.
    void fill(TfrmBase* f)
    {
        ASSERT_EQ(typeInto(f, "dbTipoDocId", "NI"), QString());
        ASSERT_EQ(typeInto(f, "dbCodigoMot", "C01"), QString());
    }
};

TEST_F(ConsumptionNote, ThePurchaseGivesTheNoteItsDateBranchAndWarehouseLocked)
{
    TfrmBase* f = editor();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Nota de Inventario"));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaCompraParams")),
              (QStringList{"Alcance=FC", "TipoDocId=FC1", "Documento=16"}));
    TClientDataSet* rec = dataset(f, "tbRegistro");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime(), naive::dateTime(2024, 3, 1));
    EXPECT_EQ(rec->FieldByName(QStringLiteral("SucursalId"))->AsInteger(), 2);
    EXPECT_EQ(rec->FieldByName(QStringLiteral("BodegaId"))->AsInteger(), 3);
    EXPECT_EQ(text(rec, "CodigoBod"), QStringLiteral("B01"));
    EXPECT_EQ(text(rec, "NombreBod"), QStringLiteral("BODEGA PRINCIPAL"));
    EXPECT_EQ(text(rec, "Alcance"), QStringLiteral("NI"));
    // The note's own type and number are not the purchase's.
    EXPECT_TRUE(text(rec, "TipoDocId").isEmpty());
    EXPECT_EQ(rec->FieldByName(QStringLiteral("Documento"))->AsInteger(), 0);
    EXPECT_EQ(at<QLabel>(f, "lbCompra")->text(), QStringLiteral("FC1-16  DROGUERIA CENTRAL"));
    EXPECT_EQ(items(f, "dbSucursalId"), (QStringList{"SEDE NORTE", "SEDE SUR"}));
    for (const char* locked : {"dbFechaDoc", "dbSucursalId", "dbCodigoBod", "dbDocumento"})
        EXPECT_FALSE(at<QWidget>(f, QLatin1String(locked))->isEnabled()) << locked;
    for (const char* open : {"dbTipoDocId", "dbCodigoMot", "dbDescripcion"})
        EXPECT_TRUE(at<QWidget>(f, QLatin1String(open))->isEnabled()) << open;
}

TEST_F(ConsumptionNote, TheTypeMustBeANotesAndOnlyAManualOneAsksItsNumber)
{
    TfrmBase* f = editor();
    ASSERT_NE(f, nullptr);
    reply(QStringLiteral("TContable.getTipoDocumento"),
          Reply().table("result", {"TipoDocId:S4", "NombreTDoc", "Numeracion:S1", "Alcance:S2"}, {}).json());
    EXPECT_EQ(typeInto(f, "dbTipoDocId", "XX"), QStringLiteral("El Tipo de Documento especificado no es válido"));
    noteType("A", "FC");
    EXPECT_EQ(typeInto(f, "dbTipoDocId", "NI"),
              QStringLiteral("El Tipo de Documento especificado no corresponde a una Nota de Inventario"));
    noteType("M", "NI");
    EXPECT_EQ(typeInto(f, "dbTipoDocId", "NI"), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTipoDocumento")), QStringList{"TipoDocId=NI"});
    EXPECT_EQ(text(dataset(f, "tbRegistro"), "NombreTDoc"), QStringLiteral("NOTA DE INVENTARIO"));
    EXPECT_TRUE(at<QWidget>(f, "dbDocumento")->isEnabled());
    EXPECT_EQ(typeInto(f, "dbDocumento", 45), QString());
    noteType("A", "NI");
    EXPECT_EQ(typeInto(f, "dbTipoDocId", "NI"), QString());
    EXPECT_FALSE(at<QWidget>(f, "dbDocumento")->isEnabled());
    EXPECT_EQ(dataset(f, "tbRegistro")->FieldByName(QStringLiteral("Documento"))->AsInteger(), 0);

    reply(QStringLiteral("TInventar.getMotivoXCod"), Reply().table("result", {"MotivoId:I", "NombreMot"}, {}).json());
    EXPECT_EQ(typeInto(f, "dbCodigoMot", "Z9"), QStringLiteral("La transacción de inventario especificado no es una transacción válida"));
    reply(QStringLiteral("TInventar.getMotivoXCod"),
          Reply().table("result", {"MotivoId:I", "NombreMot", "GrupoMovito:I"}, {{12, "CONSUMO DE COMPRAS", 36}}).json());
    EXPECT_EQ(typeInto(f, "dbCodigoMot", "C01"), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getMotivoXCod")), QStringList{"CodigoMot=C01"});
    EXPECT_EQ(dataset(f, "tbRegistro")->FieldByName(QStringLiteral("MotivoId"))->AsInteger(), 12);
    EXPECT_EQ(text(dataset(f, "tbRegistro"), "NombreMot"), QStringLiteral("CONSUMO DE COMPRAS"));
}

TEST_F(ConsumptionNote, TheSaveRequiresTypeTransactionAndAManualNumberInOrder)
{
    TfrmBase* f = editor();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el Tipo de Documento para la Nota de Inventario"));
    noteType("M", "NI");
    ASSERT_EQ(typeInto(f, "dbTipoDocId", "NI"), QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la Transacción de Inventario para la Nota de Inventario"));
    ASSERT_EQ(typeInto(f, "dbCodigoMot", "C01"), QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el número de Documento para la Nota de Inventario"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.CrearConsumoAutomatico")).isEmpty());
    EXPECT_TRUE(f->isVisible());
}

TEST_F(ConsumptionNote, TheServerCreatesTheNoteWithThePurchasesKeyAndItGoesBack)
{
    int movitoId = 0;
    QString operacion;
    TfrmBase* f = shell->open(kEdit, kCompra, library, [&](QObject*, StringList& AResults) {
        if (TClientDataSet* movito = TfrmBase::getClientDataSet(AResults, QStringLiteral("Movito")))
            movitoId = movito->FieldByName(QStringLiteral("MovitoId"))->AsInteger();
        operacion = AResults.values(QStringLiteral("Operacion"));
    });
    ASSERT_NE(f, nullptr);
    ASSERT_NO_FATAL_FAILURE(fill(f));
    ASSERT_EQ(typeInto(f, "dbDescripcion", "CONSUMO MARZO"), QString());

    // A refusal of the server leaves the note as typed, the editor open.
    server.on(QStringLiteral("TInventar.CrearConsumoAutomatico"), StandInReply::exception(QStringLiteral("Periodo cerrado")));
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: Periodo cerrado"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(text(dataset(f, "tbRegistro"), "Descripcion"), QStringLiteral("CONSUMO MARZO"));
    EXPECT_EQ(movitoId, 0);

    reply(QStringLiteral("TInventar.CrearConsumoAutomatico"),
          Reply().table("result", {"MovitoId:I", "TipoDocId:S4", "Documento:I"}, {{8801, "NI", 1032}}).json());
    EXPECT_EQ(accept(f), QStringLiteral("Se creó la Nota de Inventario NI - 1032"));
    EXPECT_EQ(lastParamNames(QStringLiteral("TInventar.CrearConsumoAutomatico")),
              (QStringList{"Registro", "Operacion", "TipoDocIdComp", "DocumentoComp"}));
    const QStringList sent = lastParams(QStringLiteral("TInventar.CrearConsumoAutomatico"));
    EXPECT_TRUE(sent.contains(QStringLiteral("Operacion=0")));
    EXPECT_TRUE(sent.contains(QStringLiteral("TipoDocIdComp=FC1")));
    EXPECT_TRUE(sent.contains(QStringLiteral("DocumentoComp=16")));
    const QVariantMap note = savedRecord(QStringLiteral("TInventar.CrearConsumoAutomatico"));
    EXPECT_EQ(note.value(QStringLiteral("TipoDocId")).toString(), QStringLiteral("NI"));
    EXPECT_EQ(note.value(QStringLiteral("Alcance")).toString(), QStringLiteral("NI"));
    EXPECT_EQ(note.value(QStringLiteral("SucursalId")).toInt(), 2);
    EXPECT_EQ(note.value(QStringLiteral("BodegaId")).toInt(), 3);
    EXPECT_EQ(note.value(QStringLiteral("MotivoId")).toInt(), 12);
    EXPECT_EQ(note.value(QStringLiteral("Descripcion")).toString(), QStringLiteral("CONSUMO MARZO"));
    EXPECT_EQ(movitoId, 8801);
    EXPECT_EQ(operacion, QStringLiteral("0"));
}

TEST_F(ConsumptionNote, AnyOtherOpeningOrAnUnknownPurchaseIsRefused)
{
    const struct {
        QStringList lines;
        const char* message;
    } cases[] = {
        {{"TipoDocId=FC1", "Operacion=0"}, "La Nota de Inventario solo se puede generar como consumo automático de una Factura de Compra"},
        {{"TipoDocId=FC1", "Documento=0", "Operacion=0"},
         "La Nota de Inventario solo se puede generar como consumo automático de una Factura de Compra"},
        {{"Documento=16", "Operacion=0"}, "La Nota de Inventario solo se puede generar como consumo automático de una Factura de Compra"},
        {{"MovitoId=8801", "Operacion=1"}, "La Nota de Inventario solo se puede generar como consumo automático de una Factura de Compra"},
        {{"TipoDocId=FC1", "Documento=16", "Operacion=1"},
         "La Nota de Inventario solo se puede generar como consumo automático de una Factura de Compra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(',').toStdString());
        EXPECT_EQ(refusal(c.lines), QString::fromUtf8(c.message));
    }
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getFacturaCompraParams")).isEmpty());
    reply(QStringLiteral("TInventar.getFacturaCompraParams"), purchaseReply(false));
    EXPECT_EQ(refusal(kCompra), QStringLiteral("La Factura de Compra FC1-16 no se encuentra registrada"));
}

// The purchase list's "Generar Consumo Automático " on a closed invoice opens the editor
// with the invoice's key, and the note is created for that invoice.
TEST_F(ConsumptionNote, ThePurchaseListOpensItForAClosedInvoice)
{
    if (moduletest::builtModule(QStringLiteral("PURCHASEINVOICES.BPL")).isEmpty())
        GTEST_SKIP() << "PurchaseInvoices is not part of this build";
    ASSERT_NO_FATAL_FAILURE(addModule(QStringLiteral("PURCHASEINVOICES.BPL")));
    reply(QStringLiteral("TInventar.getFacturasCompra"),
          Reply().table("result",
                        {"TipoDocId:S4", "Documento:I", "FechaDoc:D", "NumeroNit:S20", "NombreTerc:S120", "TotalFacMon:C",
                         "TotalIvaMon:C", "Estado:S2", "Response:S10", "AnexosId:I", "Alcance:S2", "TipoFactId:I"},
                        {{"FC1", 16, naive::dateTime(2024, 3, 1), "800200300", "DROGUERIA CENTRAL", 1270.0, 190.0, "CE", "", 0,
                          "FC", 1}})
              .json());
    TfrmBase* list = open(QStringLiteral("TfrmPurchaseInvoicesView"), {}, QStringLiteral("PURCHASEINVOICES.BPL"));
    ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
    onModal(kEdit, [&](TfrmBase& f) {
        fill(&f);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acConsumo")));
    fd::processEvents();
    const auto* opened = request(kEdit);
    ASSERT_NE(opened, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(opened->library, QStringLiteral("STOCKMOVEMENTS.BPL"));
    EXPECT_EQ(opened->params, (QStringList{"TipoDocId=FC1", "Documento=16", "Operacion=0"}));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Se creó la Nota de Inventario NI - 1032")))
        << messages.texts().join('\n').toStdString();
    const QStringList sent = lastParams(QStringLiteral("TInventar.CrearConsumoAutomatico"));
    EXPECT_TRUE(sent.contains(QStringLiteral("TipoDocIdComp=FC1")));
    EXPECT_TRUE(sent.contains(QStringLiteral("DocumentoComp=16")));
}

} // namespace
