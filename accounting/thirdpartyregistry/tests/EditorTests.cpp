// The third party editor: the new record of a role list, delete mode, the checks of
// its boxes, the saving rules, the pick lists, the photo and the contacts.
#include "accounting/thirdpartyregistry/tests/ThirdPartyFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QBuffer>
#include <QGroupBox>
#include <QImage>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QThread>

namespace tprtest {
namespace {

const QStringList kRegistroCols{
    "TerceroId:I",  "NumeroNit:S15", "TipoDoc:S2",    "NitFiscal:S15", "Chequeo:S1",   "TipoTercero:S1", "Apellido1:S30",
    "Apellido2:S30", "Nombre1:S30",  "Nombre2:S30",   "NombreTerc",    "NombreComr",   "RepresLegal",    "Genero:S1",
    "TipoSangre:S3", "FechaNac:D",   "Direccion",     "CiudadId:S10",  "NombreCiudad", "Telefono:S20",   "Fax:S20",
    "Celular:S20",  "EMail",         "TipoRegimen:S1", "AutoRetFte:S1", "GranContrib:S1", "RetieneIVA:S1", "RetieneICA:S1",
    "Cliente:S1",   "Proveedor:S1",  "Vendedor:S1",   "Empleado:S1",   "Socio:S1",     "Transportador:S1",
    "CodigoCAlt1:S10", "CodigoCAlt2:S10", "CodigoCAlt3:S10", "CodigoCAlt4:S10", "NombreClas1", "NombreClas2",
    "NombreClas3",  "NombreClas4",   "CodigoClas1:I", "CodigoClas2:I", "CodigoClas3:I", "CodigoClas4:I",
    "CodRtaVta:S10", "NomRtaVta",    "TarifaRtaVta:I", "CodIvaVta:S10", "NomIvaVta",   "TarifaIvaVta:I", "CodIcaVta:S10",
    "NomIcaVta",    "TarifaIcaVta:I", "CodCreVta:S10", "NomCreVta",     "TarifaCreVta:I", "Descuento:F",  "Plazo:I",
    "Cupo:C",       "ctlCartVen:S1", "CodigoBod:S10", "NombreBod",     "BodegaId:I",   "NitAgente:S15",  "NombreAgen",
    "AgenteId:I",   "Comision:F",    "LimiteFact:I",  "CodigoPlan:S10", "NombrePlan",  "PlantillaId:I",  "CodigoLst:S10",
    "NombreLst",    "PrecioId:I",    "FechaFac:D",    "CodRtaCom:S10", "NomRtaCom",    "TarifaRtaCom:I", "CodIvaCom:S10",
    "NomIvaCom",    "TarifaIvaCom:I", "CodIcaCom:S10", "NomIcaCom",    "TarifaIcaCom:I", "CuentaNro:S20", "BancoId:S5",
    "TipoCta:S1",   "Naturaleza:S1", "CiuuId:S10",    "NombreAct",     "Procedencia:S2", "CodigoRec:S10", "Estado:S2"};

const QStringList kContactoCols{"ContactoId:I", "TerceroId:I", "NumeroNit:S15", "TipoDoc:S2", "NombreTerc",
                                "Cargo",        "Telefono:S20", "EMail"};

// Third party 12, a supplier that saves as it is.
QVariantMap zapata()
{
    return {{"TerceroId", 12},        {"NumeroNit", "900"},          {"TipoDoc", "NI"},        {"NitFiscal", "900"},
            {"TipoTercero", "J"},     {"NombreTerc", "ZAPATA Y CIA"}, {"Direccion", "CALLE 1"}, {"CiudadId", "11001"},
            {"NombreCiudad", "BOGOTA"}, {"Telefono", "6011234"},     {"TipoRegimen", "C"},     {"Cliente", "N"},
            {"Proveedor", "S"},       {"Vendedor", "N"},             {"Empleado", "N"},        {"Socio", "N"},
            {"Transportador", "N"},   {"AutoRetFte", "N"},           {"GranContrib", "N"},     {"RetieneIVA", "N"},
            {"RetieneICA", "N"},      {"ctlCartVen", "N"},           {"Estado", "AC"}};
}

QByteArray cargaTercero(const QVariantMap& registro, const QList<QVariantList>& contactos = {})
{
    return Reply()
        .table("result", kRegistroCols, {fd::rowOf(kRegistroCols, registro)})
        .table("TipoDocs", {"TipoDoc:S2", "NombreTipDoc"}, {{"CC", "CEDULA"}, {"NI", "NIT"}, {"E", "EXTRANJERIA"}})
        .table("Contactos", kContactoCols, contactos)
        .table("Empresa", {"CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "TerceroId:I", "CiudadId:S10", "NombreCiudad"},
               {{"Tipo Cliente", "Canal", "", "", 1, "05001", "MEDELLIN"}})
        .table("Bancos", {"BancoId:S5", "NombreBco"}, {{"01", "BANCO UNO"}})
        .table("Ciuu", {"CiuuId:S10", "NombreAct"}, {{"4711", "COMERCIO"}});
}

class EditorTest : public ThirdPartyFixture {
protected:
    void SetUp() override
    {
        ThirdPartyFixture::SetUp();
        reply(QStringLiteral("TContable.getTerceroParams"), cargaTercero(zapata()));
        reply(QStringLiteral("TContable.ActualizarTercero"), Reply().table("result", kRegistroCols, {fd::rowOf(kRegistroCols, zapata())}));
        reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    }
    TfrmBase* openEditor(int operacion, int terceroId = 12, const QString& tipo = QString())
    {
        QStringList lines{QStringLiteral("Operacion=%1").arg(operacion), QStringLiteral("TerceroId=%1").arg(terceroId)};
        if (!tipo.isEmpty())
            lines << QStringLiteral("TIPOTER=") + tipo;
        return open(QStringLiteral("TfrmThirdPartyRegistryEdit"), lines);
    }
    static TClientDataSet* registro(TfrmBase* f) { return find<TClientDataSet>(f, QStringLiteral("tbTercero")); }
    static QString campo(TfrmBase* f, const QString& field) { return registro(f)->FieldByName(field)->AsString(); }
    static void set(TfrmBase* f, const QString& field, const QVariant& value)
    {
        TClientDataSet* t = registro(f);
        if (t->State() == dsBrowse)
            t->Edit();
        t->FieldByName(field)->SetValue(value);
        t->Post();
    }
    // Presses "Aceptar": the messages it showed.
    QStringList aceptar(TfrmBase* f)
    {
        const int before = int(messages.texts().size());
        fd::clickButton(f, QStringLiteral("btAceptar"));
        return messages.texts().mid(before);
    }
    static bool pestana(TfrmBase* f, const QString& sheet) { return find<TabSheet>(f, sheet)->TabVisible(); }
};

TEST_F(EditorTest, ANewCustomerOfACustomersListStartsWithItsDefaults)
{
    CatalogListForm* list = openList({QStringLiteral("TIPOTER=C")});
    focus(list, 12);
    bool checked = false;
    onModal(QStringLiteral("TfrmThirdPartyRegistryEdit"), [&](TfrmBase& f) {
        checked = true;
        EXPECT_EQ(campo(&f, "Cliente"), QStringLiteral("S"));
        EXPECT_EQ(campo(&f, "Proveedor"), QStringLiteral("N"));
        EXPECT_EQ(campo(&f, "TipoRegimen"), QStringLiteral("C"));
        EXPECT_EQ(campo(&f, "CiudadId"), QStringLiteral("05001"));
        EXPECT_EQ(campo(&f, "NombreCiudad"), QStringLiteral("MEDELLIN"));
        EXPECT_EQ(campo(&f, "TerceroId"), QStringLiteral("0"));
        EXPECT_TRUE(pestana(&f, "tsCliente"));
        EXPECT_TRUE(pestana(&f, "tsFacturacion"));
        EXPECT_FALSE(pestana(&f, "tsProveedor"));
        EXPECT_FALSE(find<QPushButton>(&f, "btNuevoBen")->isHidden());
        EXPECT_EQ(find<TClientDataSet>(&f, "tbContacto")->RecordCount(), 0);
        f.Close(mrCancel);
    });
    fd::trigger(list, QStringLiteral("acNuevo"));
    EXPECT_TRUE(checked);
    EXPECT_EQ(params(QStringLiteral("TfrmThirdPartyRegistryEdit")),
              (QStringList{"Operacion=0", "TerceroId=12", "TIPOTER=C"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroParams")), QStringList{"TerceroId=12"});
}

TEST_F(EditorTest, TheRolesShowTheirPagesAndTheNatureItsNames)
{
    TfrmBase* f = openEditor(1);
    EXPECT_TRUE(pestana(f, "tsProveedor"));
    EXPECT_FALSE(pestana(f, "tsCliente"));
    // A legal entity: its names, no gender.
    EXPECT_TRUE(find<QWidget>(f, "gbNatural")->isHidden());
    EXPECT_FALSE(find<QWidget>(f, "gbJuridica")->isHidden());
    find<PageControl>(f, "pcCaptura")->setCurrentWidget(find<QWidget>(f, "tsAdministrativo"));
    auto* cliente = find<CheckBox>(f, "dbCliente");
    cliente->click();
    fd::processEvents();
    EXPECT_EQ(campo(f, "Cliente"), QStringLiteral("S"));
    EXPECT_TRUE(pestana(f, "tsCliente"));
    EXPECT_TRUE(pestana(f, "tsFacturacion"));
    find<ImageComboBox>(f, "dbTipoTerc")->setItemIndex(0);
    fd::processEvents();
    EXPECT_FALSE(find<QWidget>(f, "gbNatural")->isHidden());
}

TEST_F(EditorTest, RightsMakeTheEditorReadOnlyOrHideTheCommercialTerms)
{
    const struct {
        const char* rights;
        bool modifica;
        bool condiciones;
    } cases[] = {{"RUN=S", false, false}, {"RUN=S,MOD=S", true, false}, {"RUN=S,MOD=S,CNF=S", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rights);
        clock->advanceSecs(120);
        permisos(QLatin1String(c.rights));
        TfrmBase* f = openEditor(1);
        EXPECT_EQ(find<QPushButton>(f, "btAceptar")->isEnabled(), c.modifica);
        EXPECT_EQ(find<QWidget>(f, "tsCaptura")->isEnabled(), c.modifica);
        EXPECT_EQ(find<QWidget>(f, "tsAdministrativo")->isEnabled(), c.modifica);
        EXPECT_EQ(find<QWidget>(f, "pnCliente")->isEnabled(), c.condiciones);
        EXPECT_EQ(find<QWidget>(f, "tsFacturacion")->isEnabled(), c.condiciones);
        EXPECT_EQ(find<QWidget>(f, "tsProveedor")->isEnabled(), c.condiciones);
        f->Close(mrCancel);
    }
}

TEST_F(EditorTest, DeleteModeAsksInTheCaptionAndSendsOperationTwo)
{
    TfrmBase* f = openEditor(2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Tercero?"));
    EXPECT_FALSE(find<QWidget>(f, "tsCaptura")->isEnabled());
    EXPECT_FALSE(find<QWidget>(f, "tsAdministrativo")->isEnabled());
    EXPECT_TRUE(find<QPushButton>(f, "btNuevoBen")->isHidden());
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarTercero")).value(1), QStringLiteral("Operacion=2"));
    EXPECT_EQ(results(QStringLiteral("TfrmThirdPartyRegistryEdit")), (QStringList{"Tercero", "Operacion=2"}));
}

TEST_F(EditorTest, ACodeOfAnotherPartyIsRefusedAndTheRecordsOwnPasses)
{
    TfrmBase* f = openEditor(1);
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{15, "COMERCIAL ANDINA SAS"}}));
    EXPECT_EQ(typeAndLeave(f, "dbNumeroNit", "830500600"),
              QStringLiteral("El número de Identificación especificado se encuentra registrado a nombre de otro tercero. "
                             "(COMERCIAL ANDINA SAS)"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=830500600"});
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{12, "ZAPATA Y CIA"}}));
    EXPECT_EQ(typeAndLeave(f, "dbNumeroNit", "900"), QString());
}

TEST_F(EditorTest, SavingAsksACustomersEMailAndCopiesTheCodeAsIdentification)
{
    // A supplier without e-mail saves; the code is its identification too.
    TfrmBase* f = openEditor(1);
    set(f, "NitFiscal", "");
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarTercero")).value("NitFiscal").toString(), QStringLiteral("900"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarTercero")).value(1), QStringLiteral("Operacion=1"));
    EXPECT_EQ(results(QStringLiteral("TfrmThirdPartyRegistryEdit")), (QStringList{"Tercero", "Operacion=1"}));

    // A customer without one is refused, and nothing is sent.
    QVariantMap cliente = zapata();
    cliente["Cliente"] = "S";
    reply(QStringLiteral("TContable.getTerceroParams"), cargaTercero(cliente));
    const int sent = int(calls(QStringLiteral("TContable.ActualizarTercero")).size());
    f = openEditor(1);
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado una dirección de Correo Electrónico"});
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarTercero")).size(), sent);

    // Required values in order: the first empty one is told.
    const struct {
        const char* field;
        const char* message;
    } order[] = {{"NumeroNit", "No se ha especificado Número de Identificación"},
                 {"TipoDoc", "No se ha especificado el Tipo de Identificación"},
                 {"NombreTerc", "No se ha especificado el Nombre del Tercero"},
                 {"Direccion", "No se ha especificado la Dirección del Tercero"}};
    for (const auto& c : order) {
        SCOPED_TRACE(c.field);
        reply(QStringLiteral("TContable.getTerceroParams"), cargaTercero(zapata()));
        f = openEditor(1);
        set(f, QLatin1String(c.field), QVariant());
        EXPECT_EQ(aceptar(f), QStringList{QString::fromUtf8(c.message)});
    }
}

TEST_F(EditorTest, ACustomersTermsAreRefusedBelowZeroAndSharesAboveTheWhole)
{
    QVariantMap cliente = zapata();
    cliente["Cliente"] = "S";
    cliente["EMail"] = "pagos@zapata.co";
    const QString descuento = QStringLiteral("El porcentaje de descuento especificado no es un valor válido");
    const QString cupo = QStringLiteral("El cupo de cartera especificado no es un valor válido");
    const QString comision = QStringLiteral("El porcentaje de comisión especificado no es un valor válido");
    const struct {
        const char* field;
        QVariant value;
        QString message;   // "" saves
    } cases[] = {{"Descuento", -5, descuento},      {"Descuento", 100.01, descuento}, {"Descuento", 100, QString()},
                 {"Cupo", "-0.01", cupo},           {"Cupo", "2500000", QString()},   {"Comision", -1, comision},
                 {"Comision", 150, comision},       {"Comision", 0, QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.value.toString().toStdString());
        reply(QStringLiteral("TContable.getTerceroParams"), cargaTercero(cliente));
        const int sent = int(calls(QStringLiteral("TContable.ActualizarTercero")).size());
        QPointer<TfrmBase> f = openEditor(1);
        set(f, QLatin1String(c.field), c.value);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(aceptar(f).isEmpty());
            EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarTercero")).size(), sent + 1);
        } else {
            EXPECT_EQ(aceptar(f), QStringList{c.message});
            EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarTercero")).size(), sent);
            if (f)
                f->Close(mrCancel);
        }
    }

    // A supplier's record carries no customer terms to hold, nor do terms the user may not change.
    QVariantMap proveedor = zapata();
    proveedor["Descuento"] = -5;
    reply(QStringLiteral("TContable.getTerceroParams"), cargaTercero(proveedor));
    EXPECT_TRUE(aceptar(openEditor(1)).isEmpty());
    cliente["Cupo"] = "-1";
    permisos(QStringLiteral("RUN=S,MOD=S"));
    clock->advanceSecs(120);
    reply(QStringLiteral("TContable.getTerceroParams"), cargaTercero(cliente));
    EXPECT_TRUE(aceptar(openEditor(1)).isEmpty());
}

TEST_F(EditorTest, CodeBoxesAreCheckedWhenLeft)
{
    reply(QStringLiteral("TInventar.getTarifaImptoXCod"),
          Reply().table("result", {"TarifaId:I", "NombreTarf"}, {{8, "RETE RENTA 2.5"}}));
    reply(QStringLiteral("TInventar.getClasificaProdXCodigo"),
          Reply().table("result", {"CodigoClas:I", "NombreClas"}, {{5, "CANAL A"}}));
    QVariantMap cliente = zapata();
    cliente["Cliente"] = "S";
    reply(QStringLiteral("TContable.getTerceroParams"), cargaTercero(cliente));
    TfrmBase* f = openEditor(1);
    // A warehouse is a number: anything else is refused before asking.
    EXPECT_FALSE(typeAndLeave(f, "dbBodegaId", "AB").isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getBodega")).isEmpty());
    EXPECT_EQ(typeAndLeave(f, "dbRetRtaVta", "R01"), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getTarifaImptoXCod")), QStringList{"CodigoTar=R01"});
    EXPECT_EQ(campo(f, "TarifaRtaVta"), QStringLiteral("8"));
    EXPECT_EQ(campo(f, "NomRtaVta"), QStringLiteral("RETE RENTA 2.5"));
    reply(QStringLiteral("TInventar.getTarifaImptoXCod"), Reply().table("result", {"TarifaId:I", "NombreTarf"}, {}));
    EXPECT_EQ(typeAndLeave(f, "dbRetRtaVta", "ZZ"), QStringLiteral("La tarifa de Impuesto especificada no es una tarifa válida"));
    EXPECT_NE(campo(f, "TarifaRtaVta"), QStringLiteral("8"));
    EXPECT_EQ(typeAndLeave(f, "dbCodigoClas2", "A1"), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getClasificaProdXCodigo")), (QStringList{"CodClasif=12", "CodigoAlt=A1"}));
    EXPECT_EQ(campo(f, "NombreClas2"), QStringLiteral("CANAL A"));
    // Emptied, the classification no longer stands in the record under its old id.
    auto* clas = find<LookupComboBox>(f, "dbCodigoClas2");
    fd::focus(clas);
    fd::pressKey(clas, Qt::Key_Backspace);
    fd::pressKey(clas, Qt::Key_Backspace);
    QString error;
    EXPECT_TRUE(DataEditor::of(clas)->validateEdit(&error)) << error.toStdString();
    EXPECT_EQ(campo(f, "CodigoCAlt2"), QString());
    EXPECT_EQ(campo(f, "CodigoClas2"), QStringLiteral("0"));
    EXPECT_EQ(campo(f, "NombreClas2"), QString());
}

// A warehouse, seller, template, price list or withholding taken away leaves the
// party with id 0, "none", as it is saved.
TEST_F(EditorTest, AnEmptiedCodeBoxLeavesItsIdAtZero)
{
    QVariantMap cliente = zapata();
    cliente["Cliente"] = "S";
    const struct {
        const char* box;
        const char* code;
        const char* id;
        int value;
    } cases[] = {{"dbBodegaId", "CodigoBod", "BodegaId", 3},          {"dbAgenteId", "NitAgente", "AgenteId", 7},
                 {"dbPlantillaId", "CodigoPlan", "PlantillaId", 4},   {"dbPrecioId", "CodigoLst", "PrecioId", 5},
                 {"dbRetRtaVta", "CodRtaVta", "TarifaRtaVta", 8},     {"dbRetIcaCom", "CodIcaCom", "TarifaIcaCom", 9}};
    for (const auto& c : cases) {
        cliente[QLatin1String(c.code)] = QStringLiteral("K1");
        cliente[QLatin1String(c.id)] = c.value;
    }
    reply(QStringLiteral("TContable.getTerceroParams"), cargaTercero(cliente));
    TfrmBase* f = openEditor(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ASSERT_EQ(campo(f, QLatin1String(c.id)), QString::number(c.value));
        // Emptied as the user does: the code's two characters taken back.
        auto* box = find<LookupComboBox>(f, QLatin1String(c.box));
        fd::focus(box);
        fd::pressKey(box, Qt::Key_End);
        fd::pressKey(box, Qt::Key_Backspace);
        fd::pressKey(box, Qt::Key_Backspace);
        QString error;
        EXPECT_TRUE(DataEditor::of(box)->validateEdit(&error)) << error.toStdString();
        EXPECT_EQ(campo(f, QLatin1String(c.code)), QString());
        EXPECT_EQ(campo(f, QLatin1String(c.id)), QStringLiteral("0"));
    }
}

TEST_F(EditorTest, APickListFillsItsBoxWhichIsCheckedOnLeaving)
{
    picklists::script(QStringLiteral("TfrmInventorySettingsTImp"), {"result=RIV10"});
    reply(QStringLiteral("TInventar.getTarifaImptoXCod"),
          Reply().table("result", {"TarifaId:I", "NombreTarf"}, {{21, "RETE IVA 15"}}));
    TfrmBase* f = openEditor(1);
    auto* box = find<LookupComboBox>(f, "dbRetIvaCom");
    find<PageControl>(f, "pcCaptura")->setCurrentWidget(find<QWidget>(f, "tsAdministrativo"));
    find<PageControl>(f, "pcTipoTercero")->setCurrentWidget(find<QWidget>(f, "tsProveedor"));
    fd::focus(box);
    fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmInventorySettingsTImp")).value(0),
              (QStringList{"RETURN=SI", "OpcionId=RIV"}));
    EXPECT_EQ(campo(f, "CodIvaCom"), QStringLiteral("RIV10"));
    fd::focus(find<QWidget>(f, "dbCuentaNro"));
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getTarifaImptoXCod")), QStringList{"CodigoTar=RIV10"});
    EXPECT_EQ(campo(f, "TarifaIvaCom"), QStringLiteral("21"));
}

QByteArray bmp()
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "BMP");
    return bytes;
}

TEST_F(EditorTest, ThePhotoComesInTheBackgroundAndABitmapGoesUpAsJpeg)
{
    StandInReply foto = StandInReply::object(R"({"files":1})");
    foto.files["Foto"] = bmp();
    server.on(QStringLiteral("TContable.getFotoTercero"), foto);
    TfrmBase* f = openEditor(1);
    auto* image = find<ImageBox>(f, "imFotoTerc");
    for (int i = 0; i < 100 && image->imageData().isEmpty(); ++i) {
        fd::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getFotoTercero")), QStringList{"TerceroId=12"});
    EXPECT_EQ(image->imageData(), bmp());
    EXPECT_EQ(find<QGroupBox>(f, "gbFoto")->title(), QStringLiteral("Fotografia"));

    // Changed by the user, it goes up after the record, as a JPEG.
    StandInReply upload = StandInReply::value("ok");
    upload.askUploads = QStringList{"Foto"};
    server.on(QStringLiteral("TContable.ActualizarFotoTerc"), upload);
    const QString path = folder.path() + QStringLiteral("/foto.bmp");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bmp());
    }
    messages.answerFile(path);
    fd::clickButton(f, QStringLiteral("btCargarFoto"));
    EXPECT_TRUE(aceptar(f).isEmpty());
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarFotoTerc")).size(), 1);
    const StandInRequest sent = calls(QStringLiteral("TContable.ActualizarFotoTerc")).first();
    EXPECT_EQ(sent.param("TerceroId"), QStringLiteral("12"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_TRUE(sent.uploads.first().second.startsWith("\xFF\xD8"));

    // A picture chosen before the stored one arrives is kept; a failed upload is told and
    // the editor still closes with the record.
    server.on(QStringLiteral("TContable.ActualizarFotoTerc"), StandInReply::exception("sin espacio"));
    QImage verde(8, 8, QImage::Format_RGB32);
    verde.fill(Qt::green);
    const QString png = folder.path() + QStringLiteral("/foto.png");
    ASSERT_TRUE(verde.save(png, "PNG"));
    foto.delayMs = 200;
    server.on(QStringLiteral("TContable.getFotoTercero"), foto);
    f = openEditor(1);
    messages.answerFile(png);
    fd::clickButton(f, QStringLiteral("btCargarFoto"));
    const QByteArray elegida = find<ImageBox>(f, "imFotoTerc")->imageData();
    for (int i = 0; i < 50; ++i) {
        fd::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(find<ImageBox>(f, "imFotoTerc")->imageData(), elegida);
    EXPECT_NE(elegida, bmp());
    const QStringList shown = aceptar(f);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Los datos del Tercero fueron actualizados correctamente pero\r"
                                                         "no fue posible actualizar la Fotografia del Tercero.\r")))
        << s(shown.first());
    EXPECT_TRUE(request(QStringLiteral("TfrmThirdPartyRegistryEdit"))->finished);
    EXPECT_EQ(results(QStringLiteral("TfrmThirdPartyRegistryEdit")), (QStringList{"Tercero", "Operacion=1"}));
}

TEST_F(EditorTest, AnEditorClosedBeforeItsPhotoArrivesRunsNothingOfIt)
{
    StandInReply foto = StandInReply::object(R"({"files":1})");
    foto.files["Foto"] = bmp();
    foto.delayMs = 300;
    server.on(QStringLiteral("TContable.getFotoTercero"), foto);
    TfrmBase* f = openEditor(1);
    QPointer<TfrmBase> guard(f);
    f->Close(mrCancel);
    for (int i = 0; i < 60; ++i) {
        fd::processEvents();
        QThread::msleep(10);
    }
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(dm->transferCount(), 0);
}

TEST_F(EditorTest, ContactsAskTheirPositionAndNotTheirEMail)
{
    reply(QStringLiteral("TContable.getTerceroCnt"),
          Reply()
              .table("result", kContactoCols, {})
              .table("TipoDocs", {"TipoDoc:S2", "NombreTipDoc"}, {{"CC", "CEDULA"}}));
    reply(QStringLiteral("TContable.ActualizarTerceroCnt"),
          Reply().table("result", kContactoCols, {{3, 12, "5011", "CC", "LUIS ROJAS", "TESORERO", "300", ""}}));
    TfrmBase* f = openEditor(1);
    const auto llenar = [](TfrmBase& c, const QString& cargo) {
        for (const auto& [box, text] : {std::pair{"dbNumeroNit", "5011"}, std::pair{"dbNombreTerc", "LUIS ROJAS"},
                                        std::pair{"dbTelefono", "300"}})
            typeAndLeave(&c, QLatin1String(box), QLatin1String(text));
        find<ImageComboBox>(&c, "dbTipoDoc")->setItemIndex(0);
        typeAndLeave(&c, QStringLiteral("dbCargo"), cargo);
    };
    QStringList sinCargo;
    onModal(QStringLiteral("TfrmThirdPartyRegistryCont"), [&](TfrmBase& c) {
        llenar(c, QString());
        const int before = int(messages.texts().size());
        fd::clickButton(&c, QStringLiteral("btAceptar"));
        sinCargo = messages.texts().mid(before);
        c.Close(mrCancel);
    });
    fd::trigger(f, QStringLiteral("acNuevo"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroCnt")), (QStringList{"TerceroId=12", "ContactoId=0"}));
    EXPECT_EQ(sinCargo, QStringList{"No se ha especificado el cargo del contacto"});
    EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarTerceroCnt")).isEmpty());

    onModal(QStringLiteral("TfrmThirdPartyRegistryCont"), [&](TfrmBase& c) {
        llenar(c, QStringLiteral("TESORERO"));
        fd::clickButton(&c, QStringLiteral("btAceptar"));
    });
    fd::trigger(f, QStringLiteral("acNuevo"));
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarTerceroCnt")).size(), 1);
    const QVariantMap contacto = savedRecord(QStringLiteral("TContable.ActualizarTerceroCnt"));
    EXPECT_EQ(contacto.value("Cargo").toString(), QStringLiteral("TESORERO"));
    EXPECT_EQ(contacto.value("TerceroId").toInt(), 12);
    EXPECT_EQ(find<TClientDataSet>(f, "tbContacto")->RecordCount(), 1);
}

// Every contact action names the contact focused, a new one too.
TEST_F(EditorTest, EachContactActionNamesTheFocusedContact)
{
    reply(QStringLiteral("TContable.getTerceroParams"),
          cargaTercero(zapata(), {{3, 12, "5011", "CC", "LUIS ROJAS", "TESORERO", "300", ""},
                                  {7, 12, "5022", "CC", "ANA GIL", "CONTADORA", "301", ""}}));
    reply(QStringLiteral("TContable.getTerceroCnt"),
          Reply()
              .table("result", kContactoCols, {{7, 12, "5022", "CC", "ANA GIL", "CONTADORA", "301", ""}})
              .table("TipoDocs", {"TipoDoc:S2", "NombreTipDoc"}, {{"CC", "CEDULA"}}));
    TfrmBase* f = openEditor(1);
    auto* contactos = find<GridView>(f, QStringLiteral("tvContacto"));
    const struct {
        const char* action;
        const char* operacion;
    } cases[] = {{"acNuevo", "Operacion=0"}, {"acModificar", "Operacion=1"}, {"acEliminar", "Operacion=2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        focusCell(contactos, 1);
        const QString focused = find<TClientDataSet>(f, "tbContacto")->FieldByName(QStringLiteral("ContactoId"))->AsString();
        ASSERT_NE(focused, QStringLiteral("0"));
        onModal(QStringLiteral("TfrmThirdPartyRegistryCont"), [](TfrmBase& dialog) { dialog.Close(mrCancel); });
        fd::trigger(f, QLatin1String(c.action));
        EXPECT_EQ(params(QStringLiteral("TfrmThirdPartyRegistryCont")),
                  (QStringList{QLatin1String(c.operacion), "TerceroId=12", QStringLiteral("ContactoId=") + focused}));
    }
}

TEST_F(EditorTest, ANewPartyTakesNoContactUntilItIsSaved)
{
    // The contact would be stored under no third party: the dialog is not even opened.
    TfrmBase* f = openEditor(0);
    bool abierto = false;
    onModal(QStringLiteral("TfrmThirdPartyRegistryCont"), [&](TfrmBase& c) {
        abierto = true;
        c.Close(mrCancel);
    });
    const int before = int(messages.texts().size());
    fd::trigger(f, QStringLiteral("acNuevo"));
    EXPECT_FALSE(abierto);
    EXPECT_EQ(messages.texts().mid(before), QStringList{"Guarde primero el tercero para poder agregarle contactos."});
    EXPECT_TRUE(calls(QStringLiteral("TContable.getTerceroCnt")).isEmpty());
}

} // namespace
} // namespace tprtest

namespace tprtest {
namespace {

TEST_F(EditorTest, TheSellerIsPickedFromTheRegisterItselfFilteredToSellers)
{
    QVariantMap cliente = zapata();
    cliente["Cliente"] = "S";
    reply(QStringLiteral("TContable.getTerceroParams"), cargaTercero(cliente));
    TfrmBase* f = openEditor(1);
    find<PageControl>(f, "pcCaptura")->setCurrentWidget(find<QWidget>(f, "tsAdministrativo"));
    find<PageControl>(f, "pcTipoTercero")->setCurrentWidget(find<QWidget>(f, "tsFacturacion"));
    QString caption;
    fd::whenModal([&](QWidget* w) {
        auto* list = qobject_cast<CatalogListForm*>(w);
        if (!list && w)
            list = w->findChild<CatalogListForm*>();
        ASSERT_NE(list, nullptr);
        caption = list->Caption();
        focus(list, 15);
        fd::pressKey(list->tvDatos, Qt::Key_Tab);
    });
    fd::focus(find<QWidget>(f, "dbAgenteId"));
    fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
    fd::processEvents();
    EXPECT_EQ(caption, QStringLiteral("Terceros - (Vendedores)"));
    EXPECT_EQ(campo(f, "NitAgente"), QStringLiteral("830500600"));
    // Checked on leaving: the seller's id and name come from the register.
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{15, "COMERCIAL ANDINA SAS"}}));
    fd::focus(find<QWidget>(f, "dbComision"));
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=830500600"});
    EXPECT_EQ(campo(f, "AgenteId"), QStringLiteral("15"));
    EXPECT_EQ(campo(f, "NombreAgen"), QStringLiteral("COMERCIAL ANDINA SAS"));
}

} // namespace
} // namespace tprtest
