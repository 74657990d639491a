// The received electronic invoices: the first load and the event marks of the rows, which
// events each row offers and to whom, the receipts asked first and put back in place,
// the rejection with its cause and the mail to the supplier with that invoice alone, a
// new invoice from its file, the supporting files, the export and the kept search.
#include "purchasing/purchaseinvoices/tests/PurchaseFixture.h"

#include "framework/formfoundation/FormHelpers.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace pitest {
namespace {

const QStringList kFecCols{"RegistroId:I",   "TipoDocId:S4",  "Documento:I",     "FechaDoc:D",      "NumeroNitVen:S20",
                           "NombreTercVen:S120", "SubTotal:C", "TotalIva:C",      "TotalFac:C",      "MonedaId:S3",
                           "Descripcion:S250", "AnexosId:I",  "CUFE:S96",        "Response030:S10", "Response031:S10",
                           "Response032:S10", "Response033:S10"};

QVariantList fec(const QVariantMap& values = {})
{
    const QVariantMap defaults{{"RegistroId", 5},        {"TipoDocId", "FV"},        {"Documento", 1234},
                               {"FechaDoc", naive::dateTime(2024, 2, 27)}, {"NumeroNitVen", "800200300"},
                               {"NombreTercVen", "DROGUERIA CENTRAL"}, {"SubTotal", 1000.0}, {"TotalIva", 190.0},
                               {"TotalFac", 1190.0},     {"MonedaId", "COP"},       {"Descripcion", "MEDICAMENTOS"},
                               {"AnexosId", 0},          {"CUFE", "cufe-5"},        {"Response030", ""},
                               {"Response031", ""},      {"Response032", ""},       {"Response033", ""}};
    QVariantList out;
    for (const QString& col : kFecCols) {
        const QString name = col.section(QLatin1Char(':'), 0, 0);
        out << (values.contains(name) ? values.value(name) : defaults.value(name));
    }
    return out;
}

class ElectronicInvoices : public PurchaseFixture {
protected:
    void replyRows(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TInventar.getFacturasCompraXML"), Reply().table(QStringLiteral("result"), kFecCols, rows));
    }
    // The call's reply: one row put back.
    void replyRow(const QString& classMethod, const QVariantMap& values)
    {
        reply(classMethod, Reply().table(QStringLiteral("result"), kFecCols, {fec(values)}));
    }
    // The same for a call that uploads the file `stream` first.
    void replyUpload(const QString& classMethod, const QString& stream, const QVariantMap& values)
    {
        StandInReply r = StandInReply::object(Reply().table(QStringLiteral("result"), kFecCols, {fec(values)}));
        r.askUploads = QStringList{stream};
        server.on(classMethod, r);
    }
    TfrmBase* openFecE() { return open(QStringLiteral("TfrmPurchaseInvoicesFecE")); }
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_F(ElectronicInvoices, TheFirstLoadSendsNoCriteriaAndTheRowsTakeTheirEventMarks)
{
    // (030, 031, 032, 033) answered -> marks (030, 031, 032): an acceptance wins over a rejection.
    const struct {
        const char* r030;
        const char* r031;
        const char* r032;
        const char* r033;
        int i030, i031, i032;
    } cases[] = {{"x", "x", "", "x", 1, 1, 0}, {"", "x", "", "", 0, 2, 0}, {"", "", "", "", 0, 0, 0}, {"x", "", "x", "", 1, 0, 1}};
    QList<QVariantList> rows;
    int id = 1;
    for (const auto& c : cases)
        rows << fec({{"RegistroId", id++}, {"Response030", c.r030}, {"Response031", c.r031}, {"Response032", c.r032},
                     {"Response033", c.r033}, {"AnexosId", id % 2 ? 0 : 9}});
    replyRows(rows);
    TfrmBase* list = openFecE();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), QStringLiteral("Facturas Electrónicas de Compras"));
    const QList<StandInRequest> loads = calls(QStringLiteral("TInventar.getFacturasCompraXML"));
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads.first().paramNames(), QStringList{"Params"});
    EXPECT_TRUE(fd::tableRows(loads.first().param(QStringLiteral("Params"))).isEmpty());
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PURCHASEINVOICESFEC"))) << s(programsAsked().join(','));
    EXPECT_EQ(column(list, QStringLiteral("IndAnexo")), (QStringList{"1", "0", "1", "0"}));
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(column(list, QStringLiteral("IndAnexo030")).value(r).toInt(), cases[r].i030);
        EXPECT_EQ(column(list, QStringLiteral("IndAnexo031")).value(r).toInt(), cases[r].i031);
        EXPECT_EQ(column(list, QStringLiteral("IndAnexo032")).value(r).toInt(), cases[r].i032);
    }
    EXPECT_EQ(grid(list)->columnByField(QStringLiteral("IndAnexo031"))->HeaderHint,
              QStringLiteral("Aceptación / Rechazo de la Factura"));
}

TEST_F(ElectronicInvoices, EachRowOffersTheEventsNotAnsweredYetAndDecisionsNeedBothReceiptsAndMod)
{
    replyRows({fec(), fec({{"Response030", "R1"}}), fec({{"Response030", "R1"}, {"Response032", "R2"}}),
               fec({{"Response030", "R1"}, {"Response032", "R2"}, {"Response033", "A"}}),
               fec({{"Response030", "R1"}, {"Response032", "R2"}, {"Response031", "X"}})});
    const struct {
        int row;
        bool fe, bs, decide;
    } cases[] = {{0, true, true, false}, {1, false, true, false}, {2, false, false, true}, {3, false, false, false},
                 {4, false, false, false}};
    TfrmBase* list = openFecE();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        select(list, {c.row});
        EXPECT_EQ(action(list, QStringLiteral("acRecibidoFE"))->isEnabled(), c.fe);
        EXPECT_EQ(action(list, QStringLiteral("acRecibidoBS"))->isEnabled(), c.bs);
        EXPECT_EQ(action(list, QStringLiteral("acAceptar"))->isEnabled(), c.decide);
        EXPECT_EQ(action(list, QStringLiteral("acRechazar"))->isEnabled(), c.decide);
        EXPECT_TRUE(action(list, QStringLiteral("acVerificar"))->isEnabled());
    }

}

TEST_F(ElectronicInvoices, WithoutModNoEventGoesOutAndNothingIsLoadedButFilesCanBeAdded)
{
    permisos(QStringLiteral("RUN=S"));
    replyRows({fec(), fec({{"Response030", "R1"}}), fec({{"Response030", "R1"}, {"Response032", "R2"}})});
    TfrmBase* readOnly = openFecE();
    for (int row : {0, 2}) {
        select(readOnly, {row});
        for (const char* name : {"acNuevo", "acRecibidoFE", "acRecibidoBS", "acAceptar", "acRechazar", "acEditarArc", "acEliminarArc"})
            EXPECT_FALSE(action(readOnly, QLatin1String(name))->isEnabled()) << name;
        for (const char* name : {"acBuscar", "acVerificar", "acExcel", "acNuevoArc"})
            EXPECT_TRUE(action(readOnly, QLatin1String(name))->isEnabled()) << name;
    }
}

TEST_F(ElectronicInvoices, TheReceiptsAreAskedFirstAndTheRowComesBackInPlace)
{
    replyRows({fec({{"RegistroId", 4}, {"Documento", 1200}}), fec()});
    TfrmBase* list = openFecE();
    select(list, {1});
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acRecibidoFE")));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.NotificarEventoFacturaXML")).isEmpty());
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Confirma notificar a la DIAN el Recibido de la Factura Electrónica FV-1234 del proveedor DROGUERIA CENTRAL?"));

    replyRow(QStringLiteral("TInventar.NotificarEventoFacturaXML"), {{"Response030", "ACUSE-1"}});
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acRecibidoFE")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.NotificarEventoFacturaXML")), (QStringList{"RegistroId=5", "Evento=030"}));
    EXPECT_EQ(column(list, QStringLiteral("Documento")), (QStringList{"1200", "1234"}));
    EXPECT_EQ(column(list, QStringLiteral("IndAnexo030")), (QStringList{"0", "1"}));
    EXPECT_FALSE(action(list, QStringLiteral("acRecibidoFE"))->isEnabled());

    replyRow(QStringLiteral("TInventar.NotificarEventoFacturaXML"), {{"Response030", "ACUSE-1"}, {"Response032", "BS-1"}});
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acRecibidoBS")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.NotificarEventoFacturaXML")), (QStringList{"RegistroId=5", "Evento=032"}));
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Recibido de Bienes / Servicios")));
    // The acceptance goes as the user chose it, with no further question.
    replyRow(QStringLiteral("TInventar.NotificarEventoFacturaXML"),
             {{"Response030", "ACUSE-1"}, {"Response032", "BS-1"}, {"Response033", "ACEPTA"}});
    const size_t shown = messages.entries().size();
    ASSERT_TRUE(run(list, QStringLiteral("acAceptar")));
    EXPECT_EQ(messages.entries().size(), shown);
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.NotificarEventoFacturaXML")), (QStringList{"RegistroId=5", "Evento=033"}));
    EXPECT_EQ(column(list, QStringLiteral("IndAnexo031")), (QStringList{"0", "1"}));

    replyRow(QStringLiteral("TInventar.VerificarEventosDIAN"), {{"Descripcion", "VERIFICADA"}});
    ASSERT_TRUE(run(list, QStringLiteral("acVerificar")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.VerificarEventosDIAN")), QStringList{"CUFE=cufe-5"});
    EXPECT_EQ(column(list, QStringLiteral("Descripcion")).value(1), QStringLiteral("VERIFICADA"));
}

TEST_F(ElectronicInvoices, ARejectionNeedsItsCauseAndMailsTheSupplierThatInvoiceAlone)
{
    const QVariantMap answered{{"Response030", "R1"}, {"Response032", "R2"}};
    QVariantMap second = answered;
    second.insert(QStringLiteral("RegistroId"), 6);
    second.insert(QStringLiteral("Documento"), 77);
    replyRows({fec(answered), fec(second)});
    QVariantMap rejected = answered;
    rejected.insert(QStringLiteral("Response031"), QStringLiteral("RECHAZO"));
    replyRow(QStringLiteral("TInventar.NotificarEventoFacturaXML"), rejected);
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"},
                                                                     {{88, "DROGUERIA CENTRAL"}}));
    reply(QStringLiteral("TConsole.NotificarXCorreo"), Reply().value(QStringLiteral("result"), QStringLiteral("OK")));
    TfrmBase* list = openFecE();
    select(list, {0});

    onModal(QStringLiteral("TfrmPurchaseInvoicesRech"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Rechazar Factura"));
        EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la causal del Rechazo de la factura electrónica"));
        EXPECT_TRUE(f.isVisible());
        auto* causal = fd::find<ImageComboBox>(&f, QStringLiteral("cbCausal"));
        ASSERT_TRUE(FormHelpers::selectValue(causal, QStringLiteral("02")));
        EXPECT_EQ(accept(f), QString());
    });
    ASSERT_TRUE(run(list, QStringLiteral("acRechazar")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.NotificarEventoFacturaXML")),
              (QStringList{"RegistroId=5", "Evento=031", "Causal=02", "Descripcion=Mercancía no entregada totalmente"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=800200300"});
    const QList<StandInRequest> mails = calls(QStringLiteral("TConsole.NotificarXCorreo"));
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails.first().paramNames(), (QStringList{"TerceroId", "Plantilla", "Archivos", "Asunto", "Documento"}));
    EXPECT_EQ(mails.first().param(QStringLiteral("TerceroId")), QStringLiteral("88"));
    EXPECT_EQ(mails.first().param(QStringLiteral("Plantilla")), QStringLiteral("EVTO_RECHAZO"));
    EXPECT_EQ(mails.first().param(QStringLiteral("Archivos")), QStringLiteral("0"));
    EXPECT_EQ(mails.first().param(QStringLiteral("Asunto")), QStringLiteral("Rechazo de Factura de Compra "));
    const QList<QVariantMap> sent = fd::tableRows(mails.first().param(QStringLiteral("Documento")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value(QStringLiteral("RegistroId")).toInt(), 5);
    EXPECT_EQ(sent.first().value(QStringLiteral("Response031")).toString(), QStringLiteral("RECHAZO"));
    EXPECT_EQ(column(list, QStringLiteral("IndAnexo031")), (QStringList{"2", "0"}));
    EXPECT_EQ(messages.texts(), QStringList{"No se ha especificado la causal del Rechazo de la factura electrónica"});

    // A failed mail, or no supplier to mail (none found, or a reply naming none: never
    // the rejected invoice's own row read just before), leaves the rejection recorded
    // and says so.
    const struct {
        bool supplier;
        const char* shown;
        bool table = true;
    } failures[]
        = {{true, "Server Error: No hay plantilla"}, {false, "No se encontró el proveedor para notificar el rechazo"},
            {false, "No se encontró el proveedor para notificar el rechazo", false}};
    for (const auto& c : failures) {
        SCOPED_TRACE(c.shown);
        replyRows({fec(answered)});
        TfrmBase* again = openFecE();
        select(again, {0});
        server.on(QStringLiteral("TConsole.NotificarXCorreo"), StandInReply::exception(QStringLiteral("No hay plantilla")));
        reply(QStringLiteral("TContable.getTerceroXNit"),
            c.table ? Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"},
                c.supplier ? QList<QVariantList>{{88, "DROGUERIA CENTRAL"}} : QList<QVariantList>{})
                    : Reply());
        const qsizetype before = calls(QStringLiteral("TConsole.NotificarXCorreo")).size();
        onModal(QStringLiteral("TfrmPurchaseInvoicesRech"), [&](TfrmBase& f) {
            FormHelpers::selectValue(fd::find<ImageComboBox>(&f, QStringLiteral("cbCausal")), QStringLiteral("04"));
            accept(f);
        });
        run(again, QStringLiteral("acRechazar"));
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(column(again, QStringLiteral("IndAnexo031")), QStringList{"2"});
        EXPECT_EQ(calls(QStringLiteral("TConsole.NotificarXCorreo")).size(), before + (c.supplier ? 1 : 0));
    }
}

TEST_F(ElectronicInvoices, ANewInvoiceSendsItsFileUnderItsNameAloneAndAppendsTheRow)
{
    replyRows({fec()});
    TfrmBase* list = openFecE();
    const QByteArray xml("<?xml version=\"1.0\"?><AttachedDocument><cbc:ID>FV1234</cbc:ID></AttachedDocument>");
    const QString path = file(QStringLiteral("fv1234.xml"), xml);
    // The same invoice again is appended: refusing it is the server's.
    replyUpload(QStringLiteral("TInventar.ActualizarFacturaXML"), QStringLiteral("Factura"), {});
    messages.answerFile(path);
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    const QList<StandInRequest> sent = calls(QStringLiteral("TInventar.ActualizarFacturaXML"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(), QStringList{"NombreArch=fv1234.xml"});
    ASSERT_EQ(sent.first().uploads.size(), 1);
    EXPECT_EQ(sent.first().uploads.first().first, QStringLiteral("Factura"));
    EXPECT_EQ(sent.first().uploads.first().second, xml);
    EXPECT_EQ(docs(list)->RecordCount(), 2);

    // Cancelled, or a file that cannot be read: nothing is sent.
    messages.answerFile(QString());
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    messages.answerFile(folder.filePath(QStringLiteral("no-existe.xml")));
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("El archivo no existe"))) << s(messages.lastText());
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaXML")).size(), 1);
    EXPECT_EQ(docs(list)->RecordCount(), 2);
}

// A call whose reply names no row leaves the focused invoice as it was: never a copy of
// the invoice put back before it.
TEST_F(ElectronicInvoices, AReplyWithoutItsRowLeavesTheInvoiceAsItWas)
{
    replyRows({fec(), fec({{"RegistroId", 6}, {"Documento", 77}, {"CUFE", "cufe-6"}})});
    TfrmBase* list = openFecE();
    select(list, {0});
    replyRow(QStringLiteral("TInventar.VerificarEventosDIAN"), {{"Descripcion", "VERIFICADA"}});
    ASSERT_TRUE(run(list, QStringLiteral("acVerificar")));
    select(list, {1});
    reply(QStringLiteral("TInventar.VerificarEventosDIAN"), Reply());
    ASSERT_TRUE(run(list, QStringLiteral("acVerificar")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.VerificarEventosDIAN")), QStringList{"CUFE=cufe-6"});
    EXPECT_EQ(column(list, QStringLiteral("Documento")), (QStringList{"1234", "77"}));
    EXPECT_EQ(column(list, QStringLiteral("RegistroId")), (QStringList{"5", "6"}));
}

// A loaded file whose reply names no invoice adds no row: never a copy of the invoice
// whose row the check of its events put back just before.
TEST_F(ElectronicInvoices, ANewInvoiceTheServerNamesNoneOfAddsNoRow)
{
    replyRows({fec()});
    TfrmBase* list = openFecE();
    replyRow(QStringLiteral("TInventar.VerificarEventosDIAN"), {{"Descripcion", "VERIFICADA"}});
    ASSERT_TRUE(run(list, QStringLiteral("acVerificar")));
    StandInReply none = StandInReply::object(Reply());
    none.askUploads = QStringList{QStringLiteral("Factura")};
    server.on(QStringLiteral("TInventar.ActualizarFacturaXML"), none);
    messages.answerFile(file(QStringLiteral("fv9.xml"), QByteArray("<xml/>")));
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaXML")).size(), 1);
    EXPECT_EQ(docs(list)->RecordCount(), 1);
}

TEST_F(ElectronicInvoices, AFileAttachedComesBackOnTheRowAndRemovingOneIsAskedFirst)
{
    replyRows({fec({{"AnexosId", 9}})});
    reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
          Reply().table(QStringLiteral("result"), {"ArchivoId:I", "ItemId:I", "NombreArc", "Descripcion", "Tamano:I"},
                        {{9, 1, "remision.pdf", "REMISION", 2048}}));
    TfrmBase* list = openFecE();
    dblClickCell(grid(list), 0, QStringLiteral("tvDatosIndAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=9"});
    auto* files = fd::find<GridView>(list, QStringLiteral("tvArchivos"));
    EXPECT_EQ(files->DataSet()->RecordCount(), 1);

    const QString path = file(QStringLiteral("x.pdf"), QByteArray("%PDF-1.4 soporte"));
    replyUpload(QStringLiteral("TInventar.ActualizarSoporteXML"), QStringLiteral("Archivo"), {{"AnexosId", 9}, {"Descripcion", "CON SOPORTE"}});
    messages.answerFile(path);
    ASSERT_TRUE(run(list, QStringLiteral("acNuevoArc")));
    const StandInRequest sent = calls(QStringLiteral("TInventar.ActualizarSoporteXML")).value(0);
    EXPECT_EQ(sent.paramLines(), (QStringList{"RegistroId=5", "NombreArch=x.pdf"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(column(list, QStringLiteral("Descripcion")), QStringList{"CON SOPORTE"});
    // The panel is not read again.
    EXPECT_EQ(calls(QStringLiteral("TConsole.getArchivosAdjuntos")).size(), 1);

    focusCell(files, 0);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acEliminarArc")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del documento Contable?"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.EliminarArchivo")).isEmpty());
    reply(QStringLiteral("TConsole.EliminarArchivo"), Reply().table(QStringLiteral("result"), {"ArchivoId:I"}, {{9}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acEliminarArc")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.EliminarArchivo")), (QStringList{"ArchivoId=9", "ItemId=1"}));
    EXPECT_EQ(files->DataSet()->RecordCount(), 0);

    ASSERT_TRUE(run(list, QStringLiteral("acExcel")));
    ASSERT_FALSE(desktop.opened.isEmpty());
    EXPECT_EQ(QFileInfo(desktop.opened.last()).fileName(), QStringLiteral("FacturasElectronicas_1.xlsx"));
}

// A search whose reply names no invoices lists none, never those of the search before.
TEST_F(ElectronicInvoices, ASearchWithoutInvoicesInItsReplyListsNone)
{
    replyRows({fec()});
    TfrmBase* list = openFecE();
    ASSERT_EQ(column(list, QStringLiteral("RegistroId")).size(), 1);
    reply(QStringLiteral("TInventar.getFacturasCompraXML"), Reply().value(QStringLiteral("result"), QVariant()));
    onModal(QStringLiteral("TfrmPurchaseInvoicesFecF"), [&](TfrmBase& f) { EXPECT_EQ(accept(f), QString()); });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    ASSERT_EQ(calls(QStringLiteral("TInventar.getFacturasCompraXML")).size(), 2);
    EXPECT_EQ(column(list, QStringLiteral("RegistroId")), QStringList());
}

TEST_F(ElectronicInvoices, TheSearchSendsWhatIsGivenAndKeepsItsCriteria)
{
    replyRows({fec()});
    TfrmBase* list = openFecE();
    onModal(QStringLiteral("TfrmPurchaseInvoicesFecF"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Facturas Electrónicas de Compra"));
        EXPECT_EQ(fd::find<DateEdit>(&f, QStringLiteral("edFechaIni"))->Date(), naive::dateTime(2024, 1, 31));
        EXPECT_EQ(fd::find<DateEdit>(&f, QStringLiteral("edFechaFin"))->Date(), naive::dateTime(2024, 3, 1));
        EXPECT_EQ(fd::find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->currentText(), QStringLiteral("Todas las Facturas"));
        EXPECT_EQ(accept(f), QString());
        EXPECT_EQ(f.Results().toStringList(), (QStringList{"FECHAINI=31/01/2024", "FECHAFIN=01/03/2024", "DESCRIPCION="}));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    QList<StandInRequest> loads = calls(QStringLiteral("TInventar.getFacturasCompraXML"));
    ASSERT_EQ(loads.size(), 2);
    QList<QVariantMap> rows = fd::tableRows(loads.last().param(QStringLiteral("Params")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().value(QStringLiteral("Descripcion")).isNull());
    EXPECT_FALSE(loads.last().param(QStringLiteral("Params")).contains(QStringLiteral("Registros"), Qt::CaseInsensitive));

    // The dialog is kept with what was typed; a supplier goes as its id.
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {}));
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        TfrmBase& f = *modal->findChild<TfrmBase*>();
        EXPECT_EQ(fd::find<DateEdit>(&f, QStringLiteral("edFechaIni"))->Date(), naive::dateTime(2024, 1, 31));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTerceroId"), QStringLiteral("999")),
                  QStringLiteral("El Número de Identificación especificado no es válido"));
        EXPECT_EQ(fd::find<LookupComboBox>(&f, QStringLiteral("edTerceroId"))->Tag(), 0);
        reply(QStringLiteral("TContable.getTerceroXNit"),
              Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {{88, "DROGUERIA CENTRAL"}}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTerceroId"), QStringLiteral("800200300")), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTerceroId"))->text(), QStringLiteral("DROGUERIA CENTRAL"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QStringLiteral("fv")), QString());
        fd::find<LargeIntSpinEdit>(&f, QStringLiteral("edDocFinal"))->setValue(9);
        fd::find<CalcEdit>(&f, QStringLiteral("edRegistros"))->setValue(100);
        FormHelpers::selectValue(fd::find<ImageComboBox>(&f, QStringLiteral("cbEstado")), QStringLiteral("CE"));
        fd::find<DateEdit>(&f, QStringLiteral("edFechaIni"))->setFocus();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(f.Results().toStringList(),
                  (QStringList{"FECHAINI=31/01/2024", "FECHAFIN=01/03/2024", "TIPODOCID=FV", "DOCFINAL=9", "TERCEROID=88",
                               "DESCRIPCION=", "REGISTROS=100", "ESTADO=CE"}));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    loads = calls(QStringLiteral("TInventar.getFacturasCompraXML"));
    ASSERT_EQ(loads.size(), 3);
    rows = fd::tableRows(loads.last().param(QStringLiteral("Params")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("Estado")).toString(), QStringLiteral("CE"));
    EXPECT_EQ(rows.first().value(QStringLiteral("DocFinal")).toInt(), 9);
    EXPECT_TRUE(rows.first().value(QStringLiteral("Documento")).isNull());
}

} // namespace
} // namespace pitest
