// The "Servicio" line dialog: a service found by its code and priced by its tariff, the
// split of its charge between patient and insurer, the checks of a save in their order,
// a new line handed to the opener at once while the dialog starts the next one, the
// duplicate question, and deleting without checks.
#include "health/healthinvoices/tests/HealthFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QPointer>
#include <QLabel>
#include <QPushButton>

#include <string_view>

namespace healthinv {
namespace {

const QStringList kLineaCols{
    "TipoDocId:S4", "Documento:L", "ItemId:I", "PadreId:I", "FechaNov:D", "TipoSerId:S1", "ContratoId:I",
    "EntidadId:I", "PrecioId:I", "ProductoId:I", "CodigoProd:S20", "NombreProd", "Descripcion", "TipoRegId:S1",
    "Concepto:S2", "DetalleInv:S1", "LoteNro:S20", "UnidadVta:S10", "CodigoTar:S20", "Cantidad:F", "CantidadOrd:F",
    "PrecioVta:C", "PrecioRef:C", "PorcenCGO:C", "ValorTOT:C", "ValorCGO:C", "ValorUSR:C", "ValorEPS:C", "TarifaIVA:C",
    "TarifaIvaId:S5", "ProgPyPId:I", "CodigoPyP:S20", "NombrePyP", "RegistroPyP:I", "MedicoId:I", "CodigoUsr:S20",
    "NombreUsr", "OrdenaId:I", "CodigoOrd:S20", "NombreOrd", "ProyectoId:I", "CodigoProy:S20", "NombreProy",
    "ViaAcceso:S1", "TipoEspecial:S1", "AutorizaNro:S20", "FechaDoc:D"};

// A saved line as the server gives it back.
QVariantList savedLine(int item)
{
    QVariantList row(kLineaCols.size());
    row[kLineaCols.indexOf("TipoDocId:S4")] = "FV";
    row[kLineaCols.indexOf("Documento:L")] = 12;
    row[kLineaCols.indexOf("ItemId:I")] = item;
    row[kLineaCols.indexOf("CodigoProd:S20")] = "890201";
    return row;
}

class ProdForm : public HealthFixture {
protected:
    void SetUp() override
    {
        HealthFixture::SetUp();
        linea(header(12, "AC"));
        reply(QStringLiteral("THospital.getProductoXCodigoCCos"), producto("AC", "01"));
        reply(QStringLiteral("THospital.getTarifasParamsPyP"),
              Reply().table(QStringLiteral("result"), {"CodigoTar:S20", "Descripcion"},
                            {{"ISS01", "CONSULTA MEDICINA GENERAL"}, {"SOAT1", "CONSULTA SOAT"}}));
        precio(12345.67, 10);
        reply(QStringLiteral("THospital.getPersonalXCodigo"),
              Reply().table(QStringLiteral("result"), {"UsuarioId:I", "NombreUsr"}, {{44, "DRA. LINA"}}));
        reply(QStringLiteral("TContable.getProyectoXCodigo"),
              Reply().table(QStringLiteral("result"), {"ProyectoId:I", "NombreProy"}, {{9, "CONSULTA EXTERNA"}}));
        reply(QStringLiteral("THospital.ActualizarFacturaItemHsp"),
              Reply()
                  .table(QStringLiteral("result"), kLineaCols, {savedLine(7)})
                  .table(QStringLiteral("Factura"), kFacturaCols, {header(12, "AC")})
                  .table(QStringLiteral("Registros"), kLineaCols, {savedLine(7)}));
    }

    // The reply of the dialog's opening: the template line, the header, the VAT rates.
    void linea(const QVariantList& h)
    {
        QVariantList template_ = savedLine(1);
        reply(QStringLiteral("THospital.getItemFacturaHsp"),
              Reply()
                  .table(QStringLiteral("result"), kLineaCols, {template_})
                  .table(QStringLiteral("Factura"), kFacturaCols, {h})
                  .table(QStringLiteral("Tarifas"), {"TarifaIvaId:S5", "TasaImpto:C"}, {{"0", 0}, {"19", 19}}));
    }

    // The reply of a stored line's opening with no VAT rates, services or programme tariffs
    // (a line opened to be deleted needs none).
    void lineaSinTarifas(const QVariantList& line)
    {
        reply(QStringLiteral("THospital.getItemFacturaHsp"),
              Reply()
                  .table(QStringLiteral("result"), kLineaCols, {line})
                  .table(QStringLiteral("Factura"), kFacturaCols, {header(12, "AC")})
                  .table(QStringLiteral("Tarifas"), {"TarifaIvaId:S5", "TasaImpto:C"}, {})
                  .table(QStringLiteral("Servicios"), {"RegistroId:I", "Descripcion"}, {}));
        reply(QStringLiteral("THospital.getTarifasParamsPyP"), Reply().table(QStringLiteral("result"), {"CodigoTar:S20"}, {}));
    }

    static QByteArray producto(const char* estado, const char* concepto)
    {
        return Reply().table(QStringLiteral("result"),
                             {"ProductoId:I", "NombreProd", "TipoRegId:S1", "ProyectoId:I", "CodigoProd:S20", "CodigoProy:S20",
                              "NombreProy", "Concepto:S2", "UnidadInv:S10", "TarifaIVA:C", "TarifaIvaId:S5", "Estado:S2",
                              "NivelComp:I", "DetalleInv:S1"},
                             {{101, "CONSULTA MEDICINA GENERAL", "", 0, "890201", "", "", concepto, "UND", 0, "0", estado, 1, "N"}});
    }

    void precio(double unit, double pct)
    {
        reply(QStringLiteral("THospital.LiquidarServicioOrden"),
              Reply().value(QStringLiteral("ValorUNT"), unit).value(QStringLiteral("PorcenCGO"), pct));
    }

    // Opens the dialog as the invoice window does, the opener's finish callback kept.
    TfrmBase* openProd(const QStringList& lines)
    {
        return shell->open(QStringLiteral("TfrmHealthInvoicesProd"), lines, library,
                           [this](QObject*, StringList& results) {
                               handed << results.toStringList();
                               if (openerFails)
                                   throw AppError(QStringLiteral("El llamador no pudo tomar el resultado."));
                           });
    }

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

    // A complete new line: service, quantity, professional and cost centre.
    static void complete(QObject* form, double cantidad = 1)
    {
        EXPECT_EQ(enter(form, "dbProcedimId", "890201"), QString());
        EXPECT_EQ(enter(form, "dbCantidad", cantidad), QString());
        EXPECT_EQ(enter(form, "dbMedicoId", "MED44"), QString());
        EXPECT_EQ(enter(form, "dbProyectoId", "11.05"), QString());
    }

    QString aceptar(QObject* form)
    {
        const int before = int(messages.texts().size());
        fd::clickButton(form, QStringLiteral("btAceptar"));
        const QStringList shown = messages.texts().mid(before);
        return shown.isEmpty() ? QString() : shown.last();
    }

    TClientDataSet* registro(QObject* form) { return table(form, "tbRegistro"); }
    Currency money(QObject* form, const char* field) { return registro(form)->FieldByName(field)->AsCurrency(); }

    QList<QStringList> handed;
    bool openerFails = false;   // the invoice window cannot take what it is handed
};

TEST_F(ProdForm, AServiceIsPricedByItsTariffAndSplitBetweenPatientAndInsurer)
{
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1", "TipoFactura="});
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getItemFacturaHsp")), (QStringList{"TipoDocId=FV", "Documento=12", "ItemId=1"}));
    ASSERT_EQ(enter(form, "dbProcedimId", "890201"), QString());
    EXPECT_EQ(calls(QStringLiteral("THospital.getProductoXCodigoCCos")).first().paramNames(),
              (QStringList{"CodigoProd", "FormulaNro", "HistoriaId", "BodegaId"}));
    const StandInRequest priced = calls(QStringLiteral("THospital.LiquidarServicioOrden")).last();
    EXPECT_EQ(priced.paramNames(),
              (QStringList{"HistoriaId", "ContratoId", "TipoSerId", "ProductoId", "CodigoTar", "ProgPyPId", "FechaDoc"}));
    EXPECT_EQ(priced.param(QStringLiteral("CodigoTar")), QStringLiteral("ISS01"));
    EXPECT_EQ(priced.param(QStringLiteral("ProgPyPId")), QStringLiteral("0"));
    EXPECT_EQ(registro(form)->FieldByName("Descripcion")->AsString(), QStringLiteral("CONSULTA MEDICINA GENERAL"));
    EXPECT_EQ(money(form, "PrecioVta"), Currency::fromDouble(12345.67));

    ASSERT_EQ(enter(form, "dbCantidad", 3), QString());
    EXPECT_EQ(money(form, "ValorTOT"), Currency::fromDouble(37037.01));
    EXPECT_EQ(money(form, "PorcenCGO"), Currency::fromInt(10));
    EXPECT_EQ(money(form, "ValorCGO"), Currency::fromInt(3704));
    EXPECT_EQ(money(form, "ValorUSR"), Currency::fromInt(3704));
    EXPECT_EQ(money(form, "ValorEPS"), Currency::fromDouble(33333.01));
}

TEST_F(ProdForm, APrivatePatientPaysAllAndCannotPayMoreThanTheCoPayment)
{
    QVariantList h = header(12, "AC");
    h[kFacturaCols.indexOf("TipoAtenId:S1")] = "P";
    linea(h);
    precio(101, 10);
    reply(QStringLiteral("THospital.getProductoXCodigoCCos"), producto("AC", "02"));
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1"});
    complete(form, 2.5);
    EXPECT_EQ(money(form, "ValorTOT"), Currency::fromDouble(252.5));
    EXPECT_EQ(money(form, "PorcenCGO"), Currency::fromInt(100));
    EXPECT_EQ(money(form, "ValorCGO"), Currency::fromInt(252));
    EXPECT_EQ(money(form, "ValorUSR"), Currency::fromDouble(252.5));
    EXPECT_EQ(money(form, "ValorEPS"), Currency());
    EXPECT_EQ(aceptar(form), QStringLiteral("El valor especificado es mayor al valor requerido (252)"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).isEmpty());
}

TEST_F(ProdForm, ACapitatedInvoiceIsNotPricedHere)
{
    linea(header(12, "AC", "C"));
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1", "TipoFactura=C"});
    ASSERT_EQ(enter(form, "dbProcedimId", "890201"), QString());
    EXPECT_TRUE(calls(QStringLiteral("THospital.LiquidarServicioOrden")).isEmpty());
    ASSERT_EQ(enter(form, "dbValorUNT", 5000), QString());
    ASSERT_EQ(enter(form, "dbCantidad", 2), QString());
    EXPECT_EQ(money(form, "ValorTOT"), Currency::fromInt(10000));
    EXPECT_EQ(money(form, "ValorCGO"), Currency());
    EXPECT_EQ(money(form, "ValorUSR"), Currency());
    EXPECT_EQ(money(form, "ValorEPS"), Currency::fromInt(10000));
}

TEST_F(ProdForm, CodesAreRefusedWithTheirTexts)
{
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1"});
    const int asked = int(calls(QStringLiteral("TContable.getProyectoXCodigo")).size());
    EXPECT_EQ(enter(form, "dbProyectoId", "1105"),
              QStringLiteral("Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no "
                             "permite movimientos contables"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getProyectoXCodigo")).size(), asked);

    reply(QStringLiteral("THospital.getProductoXCodigoCCos"), producto("SU", "01"));
    EXPECT_EQ(enter(form, "dbProcedimId", "890201"), QStringLiteral("El servicio / producto especificado se encuentra bloqueado"));
    reply(QStringLiteral("THospital.getProductoXCodigoCCos"), Reply().table(QStringLiteral("result"), {"ProductoId:I"}, {}));
    EXPECT_EQ(enter(form, "dbProcedimId", "999999"), QStringLiteral("El código de Servicio especificado no fue encontrado"));
    reply(QStringLiteral("THospital.getPersonalXCodigo"), Reply().table(QStringLiteral("result"), {"UsuarioId:I"}, {}));
    EXPECT_EQ(enter(form, "dbMedicoId", "X1"), QStringLiteral("El código del Profesional especificado no fue encontrado"));
    EXPECT_EQ(enter(form, "dbOrdenaId", "X1"), QStringLiteral("El código de usuario especificado no es un código de usuario válido"));
}

TEST_F(ProdForm, ASaveChecksTheLineInOrderAndSendsNothingWhenRefused)
{
    struct Case { const char* field; const char* message; };
    const Case cases[] = {
        {"TipoSerId", "No se ha especificado el Tipo de Atención"},
        {"CodigoProd", "No se ha especificado el código de un procedimiento"},
        {"CodigoTar", "No se ha especificado una Tarifa para el Procedimiento"},
        {"CodigoUsr", "No se ha especificado Identificación del médico / profesional"},
        {"CodigoProy", "No se ha especificado el centro de Costo"},
        {"TarifaIvaId", "No se ha especificado el Tipo de I.V.A"},
    };
    for (const Case& c : cases) {
        TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1"});
        complete(form);
        TClientDataSet* r = registro(form);
        r->Edit();
        r->FieldByName(QString::fromLatin1(c.field))->Clear();
        r->Post();
        EXPECT_EQ(aceptar(form), QString::fromUtf8(c.message)) << c.field;
        EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).isEmpty()) << c.field;
        form->Close();
    }
}

// Quantities and amounts below zero cannot be meant: each is refused on its editor,
// whatever share of the charge falls to the patient, and nothing is sent.
TEST_F(ProdForm, AQuantityPrescriptionOrPriceBelowZeroIsRefused)
{
    struct Case {
        const char* kind;
        const char* attention;
        const char* editor;
        double value;
        const char* message;
    };
    const Case cases[] = {
        {"", "C", "dbCantidad", -1, "La cantidad especificada no es una cantidad válida"},
        {"P", "C", "dbCantidadOrd", 0, "No se ha especificado la Prescripción"},
        {"P", "C", "dbCantidadOrd", -2, "La cantidad especificada no es una cantidad válida"},
        {"", "E", "dbValorUNT", -100, "El valor especificado no es un valor Válido"},
        {"", "C", "dbValorUNT", -100, "El valor especificado no es un valor Válido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.editor) + " " + std::to_string(c.value) + " " + c.attention);
        QVariantList h = header(12, "AC", c.kind);
        h[kFacturaCols.indexOf("TipoAtenId:S1")] = c.attention;
        linea(h);
        TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1",
                                   QStringLiteral("TipoFactura=") + QLatin1String(c.kind)});
        complete(form);
        if (std::string_view(c.editor) != "dbCantidadOrd")
            ASSERT_EQ(enter(form, "dbCantidadOrd", 1), QString());
        ASSERT_EQ(enter(form, c.editor, c.value), QString());
        const auto sent = calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).size();
        EXPECT_EQ(aceptar(form), QString::fromUtf8(c.message));
        EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).size(), sent);
        form->Close();
    }
}

TEST_F(ProdForm, ANewLineGoesToTheOpenerAtOnceAndTheNextStartsFromIt)
{
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1"});
    complete(form);
    ASSERT_EQ(enter(form, "dbFechaNov", naive::dateTime(2024, 2, 27)), QString());
    EXPECT_EQ(aceptar(form), QString());
    ASSERT_EQ(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).size(), 1);
    const StandInRequest saved = calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).first();
    EXPECT_EQ(saved.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(saved.param(QStringLiteral("Operacion")), QStringLiteral("0"));
    const QVariantMap sent = formdriver::tableRows(saved.param(QStringLiteral("Registro"))).value(0);
    EXPECT_EQ(sent.value(QStringLiteral("ProductoId")).toInt(), 101);
    EXPECT_EQ(sent.value(QStringLiteral("MedicoId")).toInt(), 44);
    EXPECT_EQ(sent.value(QStringLiteral("OrdenaId")).toInt(), 44);   // the professional ordered it too
    EXPECT_EQ(sent.value(QStringLiteral("ProyectoId")).toInt(), 9);
    EXPECT_EQ(sent.value(QStringLiteral("PrecioId")).toInt(), 1);

    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0], (QStringList{"Factura", "Registro", "Registros", "Operacion=0"}));
    EXPECT_TRUE(form->isVisible());
    TClientDataSet* r = registro(form);
    EXPECT_EQ(r->RecordCount(), 1);
    EXPECT_EQ(r->FieldByName("Cantidad")->AsFloat(), 1.0);
    EXPECT_TRUE(r->FieldByName("CodigoProd")->AsString().isEmpty());
    EXPECT_EQ(r->FieldByName("FechaNov")->AsDateTime(), naive::dateTime(2024, 2, 27));
    EXPECT_EQ(r->FieldByName("MedicoId")->AsInteger(), 44);
    EXPECT_EQ(r->FieldByName("OrdenaId")->AsInteger(), 44);
    EXPECT_EQ(r->FieldByName("ProyectoId")->AsInteger(), 9);
}

TEST_F(ProdForm, AConsultationAlreadyOnTheInvoiceIsAskedFor)
{
    TClientDataSet detalle(QStringLiteral("Detalle"));
    detalle.FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
    detalle.FieldDefs().Add(QStringLiteral("ProductoId"), ftInteger);
    detalle.CreateDataSet();
    detalle.AppendRecord({1, 101});
    detalle.AppendRecord({2, 555});
    // Opened with the lines object, as the invoice window does.
    StringList params{QStringLiteral("Operacion=0"), QStringLiteral("TipoDocId=FV"), QStringLiteral("Documento=12"),
                      QStringLiteral("ItemId=1")};
    params.addObject(QStringLiteral("Detalle"), &detalle);
    TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmHealthInvoicesProd"), &params, {}, nullptr);
    ASSERT_TRUE(form);
    form->show();
    complete(form);
    messages.answerDialog(mrNo);
    aceptar(form);
    EXPECT_TRUE(messages.texts().contains(
        QStringLiteral("El servicio especificado YA se encuentra cargado en la Factura de Venta. Confirma que desea agregarlo?")));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).isEmpty());
    EXPECT_EQ(detalle.RecNo(), 2);   // the opener's cursor did not move
    messages.answerDialog(mrYes);
    aceptar(form);
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).size(), 1);
    form->Close();
}

TEST_F(ProdForm, TheServiceListFillsTheCodeWhichIsCheckedOnLeaving)
{
    picklists::script(QStringLiteral("TfrmProductCatalogView"), {QStringLiteral("result=890201")});
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1"});
    auto* code = fd::find<QWidget>(form, QStringLiteral("dbProcedimId"));
    fd::pressKey(code, Qt::Key_Space);
    const QList<QStringList> opened = picklists::openings(QStringLiteral("TfrmProductCatalogView"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], (QStringList{"RETURN=SI", "MODULO=SALUD"}));
    DataEditor* editor = DataEditor::of(code);
    EXPECT_EQ(editor->displayValue().toString(), QStringLiteral("890201"));
    // Checked as the focus leaves the box (the dialog's closing may already have moved it).
    if (editor->Modified())
        editor->postEditValue();
    EXPECT_EQ(registro(form)->FieldByName("NombreProd")->AsString(), QStringLiteral("CONSULTA MEDICINA GENERAL"));
    EXPECT_EQ(calls(QStringLiteral("THospital.getProductoXCodigoCCos")).size(), 1);
}

TEST_F(ProdForm, WithTheRightThePatientsShareIsTypedUpToTheTotal)
{
    permisos(QStringLiteral("RUN=S,MOD=S,ETM=S,CON=S,DES=S,CPG=S"));
    QVariantList h = header(12, "AC");
    h[kFacturaCols.indexOf("IndActPago:S1")] = "S";
    linea(h);
    reply(QStringLiteral("THospital.getProductoXCodigoCCos"), producto("AC", "02"));
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1"});
    complete(form, 3);
    EXPECT_FALSE(fd::find<CalcEdit>(form, QStringLiteral("dbValorUSR"))->isReadOnly());
    ASSERT_EQ(enter(form, "dbValorUSR", 40000), QString());
    EXPECT_EQ(aceptar(form), QStringLiteral("El valor especificado es mayor al valor requerido (37,037)"));
    ASSERT_EQ(enter(form, "dbValorUSR", 5000), QString());
    EXPECT_EQ(aceptar(form), QString());
    const QVariantMap sent =
        formdriver::tableRows(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).first().param(QStringLiteral("Registro"))).value(0);
    EXPECT_EQ(sent.value(QStringLiteral("ValorUSR")).toDouble(), 5000.0);
    EXPECT_EQ(sent.value(QStringLiteral("ValorCGO")).toDouble(), 5000.0);
    EXPECT_DOUBLE_EQ(sent.value(QStringLiteral("ValorEPS")).toDouble(), 32037.01);
}

TEST_F(ProdForm, TheServicesNoticesVatProgrammeAndLotChecks)
{
    reply(QStringLiteral("THospital.getProductoXCodigoCCos"),
          Reply()
              .table(QStringLiteral("result"),
                     {"ProductoId:I", "NombreProd", "TipoRegId:S1", "Concepto:S2", "UnidadInv:S10", "TarifaIVA:C",
                      "TarifaIvaId:S5", "Estado:S2", "NivelComp:I", "DetalleInv:S1", "SaldoBod:C"},
                     {{300, "GASA ESTERIL", "M", "02", "UND", 19, "19", "AC", 5, "L", 40}})
              .table(QStringLiteral("Formulas"), {"TipoDocId:S4", "Documento:L"}, {{"FV", 88}}));
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1"});
    ASSERT_EQ(enter(form, "dbProcedimId", "GASA01"), QString());
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Producto Despachado en la FV-88")));
    EXPECT_TRUE(messages.texts().contains(
        QStringLiteral("El contrato de salud no cubre servicios de nivel de atención del Servicio especificado")));
    EXPECT_TRUE(fd::find<QWidget>(form, QStringLiteral("cbtipoivaId"))->isVisibleTo(form));
    EXPECT_TRUE(fd::find<QWidget>(form, QStringLiteral("dbLoteNro"))->isVisibleTo(form));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbSaldo"))->text(), QStringLiteral("Saldo : 40.00"));

    // Another VAT rate: the tariffs again, and the line priced again.
    const int priced = int(calls(QStringLiteral("THospital.LiquidarServicioOrden")).size());
    DataEditor::of(fd::find<QWidget>(form, QStringLiteral("cbtipoivaId")))->setEditValue(QStringLiteral("0"));
    EXPECT_EQ(registro(form)->FieldByName("TarifaIvaId")->AsString(), QStringLiteral("0"));
    EXPECT_EQ(calls(QStringLiteral("THospital.LiquidarServicioOrden")).size(), priced + 1);

    reply(QStringLiteral("THospital.getProgPyPXCodigoServ"),
          Reply().table(QStringLiteral("result"), {"ProgPyPId:I", "NombrePyP", "Estado:S2"}, {{4, "CONTROL PRENATAL", "IN"}}));
    EXPECT_EQ(enter(form, "dbProgPyPId", "CPN"),
              QStringLiteral("El Programa de Promoción y Prevención especificado no se encuentra activo"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getProgPyPXCodigoServ")), (QStringList{"CodigoPyP=CPN", "ProductoId=300"}));
    reply(QStringLiteral("THospital.getProductoXLote"), Reply().table(QStringLiteral("result"), {"Cantidad:F"}, {}));
    EXPECT_EQ(enter(form, "dbLoteNro", "L-9"), QStringLiteral("El Lote de Servicio especificado no fue encontrado"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getProductoXLote")), (QStringList{"ProductoId=300", "BodegaId=3", "LoteNro=L-9"}));
}

// A lot is one of its product's: choosing another service, kept by lots or not, leaves
// no lot of the service chosen before in the line; the same service typed again keeps it.
TEST_F(ProdForm, TheLotGoesWithTheServiceItWasChosenFor)
{
    const QStringList productCols{"ProductoId:I", "NombreProd", "TipoRegId:S1", "ProyectoId:I", "CodigoProy:S20",
                                  "NombreProy",   "Concepto:S2", "UnidadInv:S10", "TarifaIVA:C", "TarifaIvaId:S5",
                                  "Estado:S2",    "NivelComp:I", "DetalleInv:S1"};
    const struct {
        const char* code;
        int id;
        const char* detalleInv;
    } products[] = {{"GASA01", 300, "L"}, {"SUTURA", 301, "L"}, {"890201", 101, "N"}};
    for (const auto& p : products)
        server.on(QStringLiteral("THospital.getProductoXCodigoCCos"), {{QStringLiteral("CodigoProd"), QLatin1String(p.code)}},
                  Reply().table(QStringLiteral("result"), productCols,
                                {{p.id, "PRODUCTO", "M", 9, "11.05", "HOSPITAL", "02", "UND", 0, "0", "AC", 1, p.detalleInv}}));
    reply(QStringLiteral("THospital.getProductoXLote"),
          Reply().table(QStringLiteral("result"), {"Cantidad:F", "ProduceId:I", "NombreTerc"}, {{12, 5, "LABORATORIO SUR"}}));
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1"});
    auto* proveedor = fd::find<QLabel>(form, QStringLiteral("lbProveedor"));
    // The line's lot, "(null)" when it has none.
    const auto lote = [&] {
        const TField* f = registro(form)->FieldByName(QStringLiteral("LoteNro"));
        return f->IsNull() ? QStringLiteral("(null)") : f->AsString();
    };
    struct Case {
        const char* code;
        bool lotShown;
        const char* lote;
    };
    const Case cases[] = {
        {"GASA01", true, "L-1"},   // the same service again keeps its lot
        {"SUTURA", true, "(null)"},
        {"890201", false, "(null)"},
    };
    ASSERT_EQ(enter(form, "dbProcedimId", "GASA01"), QString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(enter(form, "dbLoteNro", "L-1"), QString());
        EXPECT_TRUE(proveedor->isVisibleTo(form));
        ASSERT_EQ(enter(form, "dbProcedimId", QLatin1String(c.code)), QString());
        EXPECT_EQ(fd::find<QWidget>(form, QStringLiteral("dbLoteNro"))->isVisibleTo(form), c.lotShown);
        EXPECT_EQ(lote(), QLatin1String(c.lote));
        EXPECT_EQ(proveedor->isVisibleTo(form), c.lote == std::string_view("L-1"));
    }
    EXPECT_EQ(enter(form, "dbMedicoId", "MED44"), QString());
    EXPECT_EQ(aceptar(form), QString());
    const QVariantMap sent =
        formdriver::tableRows(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).last().param(QStringLiteral("Registro"))).value(0);
    EXPECT_EQ(sent.value(QStringLiteral("ProductoId")).toInt(), 101);
    EXPECT_TRUE(sent.value(QStringLiteral("LoteNro")).isNull());
}

TEST_F(ProdForm, MoreThanOneConsultationOrStayIsAskedFor)
{
    reply(QStringLiteral("THospital.getProductoXCodigoCCos"), producto("AC", "06"));
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1"});
    complete(form, 2);
    EXPECT_EQ(aceptar(form), QStringLiteral("La cantidad especificada para este servicio no puede ser mayor de 1, Confirma "
                                            "que desea agregar la cantidad especificada?"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).isEmpty());
}

TEST_F(ProdForm, DeletingSendsTheLineWithoutChecks)
{
    QVariantList line = savedLine(4);
    line[kLineaCols.indexOf("CodigoTar:S20")] = "ISS01";
    line[kLineaCols.indexOf("Descripcion")] = "CONSULTA";
    lineaSinTarifas(line);
    TfrmBase* form = openProd({"Operacion=2", "TipoDocId=FV", "Documento=12", "ItemId=4"});
    EXPECT_EQ(form->Caption(), QStringLiteral("Eliminar Servicio?"));
    EXPECT_EQ(aceptar(form), QString());
    ASSERT_EQ(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).size(), 1);
    const StandInRequest sent = calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).first();
    EXPECT_EQ(sent.param(QStringLiteral("Operacion")), QStringLiteral("2"));
    EXPECT_EQ(formdriver::tableRows(sent.param(QStringLiteral("Registro"))).value(0).value(QStringLiteral("ItemId")).toInt(), 4);
    EXPECT_EQ(handed.size(), 1);
}

// A line is saved once: an invoice window failing with it is told, and no editor keeps
// the saved line for a second Aceptar that would add it again or delete another one.
TEST_F(ProdForm, ASavedLineIsNotOfferedAgainWhenTheOpenerFailsWithIt)
{
    openerFails = true;
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1"});
    ASSERT_NE(form, nullptr);
    complete(form);
    EXPECT_EQ(aceptar(form), QStringLiteral("El llamador no pudo tomar el resultado."));
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).size(), 1);
    // A new line stays open for the next one, which starts empty.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(registro(form)->FieldByName("CodigoProd")->AsString().isEmpty());
    EXPECT_EQ(aceptar(form), QStringLiteral("No se ha especificado el código de un procedimiento"));
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).size(), 1);
    openerFails = false;
    form->Close();
    openerFails = true;

    QVariantList line = savedLine(4);
    line[kLineaCols.indexOf("CodigoTar:S20")] = "ISS01";
    lineaSinTarifas(line);
    QPointer<TfrmBase> borrar = openProd({"Operacion=2", "TipoDocId=FV", "Documento=12", "ItemId=4"});
    ASSERT_TRUE(borrar);
    EXPECT_EQ(aceptar(borrar), QStringLiteral("El llamador no pudo tomar el resultado."));
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).size(), 2);
    EXPECT_TRUE(!borrar || !borrar->isVisible()) << "the editor of a line the server deleted stayed open";
}

TEST_F(ProdForm, AClosedInvoicesLineIsOnlyShown)
{
    linea(header(12, "CE"));
    TfrmBase* form = openProd({"Operacion=1", "TipoDocId=FV", "Documento=12", "ItemId=1"});
    EXPECT_FALSE(fd::find<QPushButton>(form, QStringLiteral("btAceptar"))->isEnabled());
    EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("tsServicio"))->isEnabled());
    EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("dbProcedimId"))->isEnabled());
}

// The first key typed into a stored line's quantity is what opens the line for editing:
// a one-key quantity must total and split the line all the same.
TEST_F(ProdForm, AStoredLineIsTotalledAgainFromTheFirstKeyOfItsQuantity)
{
    QVariantList stored = savedLine(4);
    const auto set = [&stored](const char* column, const QVariant& value) { stored[kLineaCols.indexOf(QLatin1String(column))] = value; };
    set("ProductoId:I", 101);
    set("NombreProd", "CONSULTA MEDICINA GENERAL");
    set("TipoSerId:S1", "A");
    set("CodigoTar:S20", "ISS01");
    set("Cantidad:F", 1);
    set("PrecioVta:C", 20000);
    set("PorcenCGO:C", 10);
    set("ValorTOT:C", 20000);
    set("ValorCGO:C", 2000);
    set("ValorUSR:C", 2000);
    set("ValorEPS:C", 18000);
    set("TarifaIvaId:S5", "0");
    set("CodigoUsr:S20", "MED44");
    set("CodigoProy:S20", "11.05");
    reply(QStringLiteral("THospital.getItemFacturaHsp"),
          Reply()
              .table(QStringLiteral("result"), kLineaCols, {stored})
              .table(QStringLiteral("Factura"), kFacturaCols, {header(12, "AC")})
              .table(QStringLiteral("Tarifas"), {"TarifaIvaId:S5", "TasaImpto:C"}, {{"0", 0}, {"19", 19}}));
    TfrmBase* form = openProd({"Operacion=1", "TipoDocId=FV", "Documento=12", "ItemId=4"});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(registro(form)->State(), dsBrowse);
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("dbCantidad"), QStringLiteral("2")), QString());
    EXPECT_EQ(money(form, "ValorTOT"), Currency::fromInt(40000));
    EXPECT_EQ(aceptar(form), QString());
    const QVariantMap sent =
        formdriver::tableRows(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).value(0).param(QStringLiteral("Registro"))).value(0);
    const struct {
        const char* field;
        int value;
    } expected[] = {{"Cantidad", 2}, {"ValorTOT", 40000}, {"ValorCGO", 4000}, {"ValorUSR", 4000}, {"ValorEPS", 36000}};
    for (const auto& e : expected)
        EXPECT_EQ(sent.value(QLatin1String(e.field)).toInt(), e.value) << e.field;
}

} // namespace
} // namespace healthinv

namespace healthinv {
namespace {

// The invoice window takes each new line while the dialog stays open for the next.
TEST_F(ProdForm, TheInvoiceWindowTakesEachNewLineAtOnce)
{
    factura(header(12, "AC"), {line(5, 0, "902210", "HEMOGRAMA", "", "02", "E")});
    QVariantList saved = savedLine(7);
    saved[kLineaCols.indexOf("PadreId:I")] = 0;
    saved[kLineaCols.indexOf("NombreProd")] = "CONSULTA MEDICINA GENERAL";
    QVariantList h = header(12, "AC");
    h[kFacturaCols.indexOf("ValorTOT:C")] = 60000;
    reply(QStringLiteral("THospital.ActualizarFacturaItemHsp"),
          Reply()
              .table(QStringLiteral("result"), kLineaCols, {saved})
              .table(QStringLiteral("Factura"), kFacturaCols, {h})
              .table(QStringLiteral("Registros"), kLineaCols, {}));
    reply(QStringLiteral("THospital.getProductoXCodigoCCos"), producto("AC", "02"));
    TfrmBase* fact = open(QStringLiteral("TfrmHealthInvoicesFact"), {"TipoDocId=FV", "Documento=12"});
    int linesWhileOpen = -1;
    QStringList opening;
    onModal(QStringLiteral("TfrmHealthInvoicesProd"), [&](TfrmBase& prod) {
        complete(&prod);
        fd::clickButton(&prod, QStringLiteral("btAceptar"));
        linesWhileOpen = table(fact, "tbDetalle")->RecordCount();
        EXPECT_TRUE(prod.isVisible());
    });
    ASSERT_TRUE(fd::trigger(fact, QStringLiteral("acNuevo")));
    opening = request(QStringLiteral("TfrmHealthInvoicesProd"))->params;
    EXPECT_EQ(opening, (QStringList{"TipoDocId=FV", "Documento=12", "ItemId=5", "Operacion=0", "TipoFactura=", "Detalle"}));
    EXPECT_EQ(linesWhileOpen, 2) << s(messages.texts().join(QLatin1Char(10)));
    EXPECT_EQ(table(fact, "tbFactura")->FieldByName("ValorTOT")->AsCurrency(), Currency::fromInt(60000));
    EXPECT_EQ(fact->Results().toStringList(), (QStringList{"Factura", "Operacion=1"}));
}

// A code answered without its service is refused, instead of taking the service of the
// code typed before.
TEST_F(ProdForm, ACodeAnsweredWithoutItsServiceIsRefused)
{
    TfrmBase* form = openProd({"Operacion=0", "TipoDocId=FV", "Documento=12", "ItemId=1"});
    ASSERT_EQ(enter(form, "dbProcedimId", "890201"), QString());
    reply(QStringLiteral("THospital.getProductoXCodigoCCos"), Reply().value(QStringLiteral("Total"), 0));
    EXPECT_EQ(enter(form, "dbProcedimId", "999999"), QStringLiteral("El código de Servicio especificado no fue encontrado"));
    EXPECT_EQ(calls(QStringLiteral("THospital.getProductoXCodigoCCos")).last().param(QStringLiteral("CodigoProd")),
              QStringLiteral("999999"));
}

// Lines saved one after another: a save answered without its line adds none to the
// invoice window, instead of the line saved before a second time.
TEST_F(ProdForm, ALineSavedInARowAndAnsweredWithoutItAddsNoneOfTheOneBefore)
{
    factura(header(12, "AC"), {line(5, 0, "902210", "HEMOGRAMA", "", "02", "E")});
    QVariantList saved = savedLine(7);
    saved[kLineaCols.indexOf("PadreId:I")] = 0;
    QVariantList h = header(12, "AC");
    h[kFacturaCols.indexOf("ValorTOT:C")] = 60000;
    reply(QStringLiteral("THospital.ActualizarFacturaItemHsp"),
          Reply()
              .table(QStringLiteral("result"), kLineaCols, {saved})
              .table(QStringLiteral("Factura"), kFacturaCols, {h})
              .table(QStringLiteral("Registros"), kLineaCols, {}));
    server.queue(QStringLiteral("THospital.ActualizarFacturaItemHsp"),
                 StandInReply::object(Reply().value(QStringLiteral("Total"), 0)));
    reply(QStringLiteral("THospital.getProductoXCodigoCCos"), producto("AC", "02"));
    TfrmBase* fact = open(QStringLiteral("TfrmHealthInvoicesFact"), {"TipoDocId=FV", "Documento=12"});
    QList<int> lines;
    onModal(QStringLiteral("TfrmHealthInvoicesProd"), [&](TfrmBase& prod) {
        for (int i = 0; i < 2; ++i) {
            complete(&prod);
            fd::clickButton(&prod, QStringLiteral("btAceptar"));
            lines << table(fact, "tbDetalle")->RecordCount();
        }
    });
    ASSERT_TRUE(fd::trigger(fact, QStringLiteral("acNuevo")));
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).size(), 2);
    EXPECT_EQ(lines, (QList<int>{2, 2})) << s(messages.texts().join(QLatin1Char(10)));
    EXPECT_EQ(table(fact, "tbFactura")->FieldByName("ValorTOT")->AsCurrency(), Currency::fromInt(60000));
}

// A new sub-line of a surgical act joins the act, and the lines the server recalculated
// replace theirs by number.
TEST_F(ProdForm, ANewSubLineJoinsItsActAndRecalculatedLinesAreApplied)
{
    factura(header(12, "AC"), {line(1, 0, "890201", "CONSULTA", "", "01", "E"), line(2, 0, "470100", "APENDICECTOMIA", "Q"),
                                line(3, 2, "S41101", "SALA DE CIRUGIA")});
    QVariantList sub = savedLine(7);
    sub[kLineaCols.indexOf("PadreId:I")] = 2;
    sub[kLineaCols.indexOf("NombreProd")] = "ANESTESIA";
    QVariantList act = savedLine(2);
    act[kLineaCols.indexOf("PadreId:I")] = 0;
    act[kLineaCols.indexOf("ValorTOT:C")] = 950000;
    QVariantList room = savedLine(3);
    room[kLineaCols.indexOf("PadreId:I")] = 2;
    room[kLineaCols.indexOf("ValorTOT:C")] = 400000;
    reply(QStringLiteral("THospital.ActualizarFacturaItemHsp"),
          Reply()
              .table(QStringLiteral("result"), kLineaCols, {sub})
              .table(QStringLiteral("Factura"), kFacturaCols, {header(12, "AC")})
              .table(QStringLiteral("Registros"), kLineaCols, {act, room, savedLine(99)}));
    reply(QStringLiteral("THospital.getProductoXCodigoCCos"), producto("AC", "02"));
    TfrmBase* fact = open(QStringLiteral("TfrmHealthInvoicesFact"), {"TipoDocId=FV", "Documento=12"});
    TClientDataSet* lines = table(fact, "tbDetalle");
    TClientDataSet* subs = table(fact, "tbDetalleQx");
    ASSERT_TRUE(lines->Locate("ItemId", 2));
    ASSERT_TRUE(subs->Locate("ItemId", 3));
    messages.answerDialog(mrYes);   // the consultation's product is on the invoice already
    onModal(QStringLiteral("TfrmHealthInvoicesProd"), [&](TfrmBase& prod) {
        complete(&prod);
        fd::clickButton(&prod, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(fact, QStringLiteral("acNuevoQx")));
    EXPECT_EQ(request(QStringLiteral("TfrmHealthInvoicesProd"))->params,
              (QStringList{"TipoDocId=FV", "Documento=12", "ItemId=3", "Operacion=0", "PadreId=2", "TipoFactura=", "Detalle"}));
    QStringList shown;
    for (subs->First(); !subs->Eof(); subs->Next())
        shown << subs->FieldByName("ItemId")->AsString();
    EXPECT_EQ(shown, (QStringList{"3", "7"}));
    ASSERT_TRUE(subs->Locate("ItemId", 3));
    EXPECT_EQ(subs->FieldByName("ValorTOT")->AsCurrency(), Currency::fromInt(400000));
    EXPECT_EQ(lines->RecordCount(), 2);   // the unknown line 99 is skipped
    ASSERT_TRUE(lines->Locate("ItemId", 2));
    EXPECT_EQ(lines->FieldByName("ValorTOT")->AsCurrency(), Currency::fromInt(950000));
    EXPECT_EQ(fact->Results().toStringList(), (QStringList{"Factura", "Operacion=1"}));
}

// What the dialog shows by the invoice's kind and the line's.
TEST_F(ProdForm, EachKindShowsItsEditors)
{
    struct Case { const char* kind; const char* tipoReg; bool priced; bool dispatch; bool actPage; };
    const Case cases[] = {
        {"", "", true, false, false},
        {"C", "", false, false, false},
        {"D", "", false, false, false},
        {"P", "", true, true, false},
        {"", "Q", true, false, true},
    };
    permisos(QStringLiteral("RUN=S,MOD=S,ETM=S,CON=S,DES=S"));   // no price right
    for (const Case& c : cases) {
        QVariantList line = savedLine(4);
        line[kLineaCols.indexOf("TipoRegId:S1")] = c.tipoReg;
        line[kLineaCols.indexOf("ProductoId:I")] = 101;
        reply(QStringLiteral("THospital.getItemFacturaHsp"),
              Reply()
                  .table(QStringLiteral("result"), kLineaCols, {line})
                  .table(QStringLiteral("Factura"), kFacturaCols, {header(12, "AC", c.kind)})
                  .table(QStringLiteral("Tarifas"), {"TarifaIvaId:S5", "TasaImpto:C"}, {{"0", 0}})
                  .table(QStringLiteral("Servicios"), {"RegistroId:I", "Descripcion"}, {{3, "VALORACION"}}));
        TfrmBase* form = openProd({"Operacion=1", "TipoDocId=FV", "Documento=12", "ItemId=4"});
        SCOPED_TRACE(std::string(c.kind) + "/" + c.tipoReg);
        EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("dbProcedimId"))->isEnabled());   // the code stays
        for (const char* name : {"dbFechaNov", "dbTarifaId", "dbMedicoId", "dbOrdenaId", "dbAutorizaNro", "dbProgPyPId"})
            EXPECT_EQ(fd::find<QWidget>(form, QString::fromLatin1(name))->isVisibleTo(form), c.priced) << name;
        EXPECT_EQ(fd::find<QWidget>(form, QStringLiteral("dbCantidadOrd"))->isVisibleTo(form), c.dispatch);
        auto* pages = fd::find<PageControl>(form, QStringLiteral("nbDetalle"));
        EXPECT_EQ(pages->ActivePage()->objectName(), QString::fromLatin1(c.actPage ? "tsPgActoQx" : "tsPgServicio"));
        // Without the price right the unit value is typed only on capitated invoices and notes.
        EXPECT_EQ(fd::find<CalcEdit>(form, QStringLiteral("dbValorUNT"))->isReadOnly(), c.priced);
        EXPECT_EQ(fd::find<ImageComboBox>(form, QStringLiteral("dbRegistroPyP"))->Items().Count(), 1);
        form->Close();
    }
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getTarifasParamsPyP")), (QStringList{"PrecioId=1", "ProductoId=101"}));
}

} // namespace
} // namespace healthinv
