// The header editor of a new treasury document against the stand-in: its opening, the
// document type and its templates, the fields each choice shows, the checks of Aceptar,
// and what an accepted header becomes through the list (the application form, or a
// deposit voucher created at once).
#include "accounting/payablesreceivables/tests/PayablesFixture.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/picklists/PickListDoubles.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace prtest {
namespace {

const QStringList kParamsCols{"TipoDocId:S4",   "Documento:L",    "FechaDoc:D",     "SucursalId:I",   "NumeroNit:S20",
                              "NombreTerc:S120", "BeneficiNit:S20", "BeneficiNom:S120", "CodigoProy:S20", "NombreProy:S120",
                              "Descripcion:S250", "NombreTDoc:S60", "OrigenId:I",     "TerceroId:I",    "ProyectoId:I",
                              "BeneficiId:I",   "Alcance:S2"};
const QStringList kBancoCols{"CuentaId:S20", "NombreCuenta:S120", "TipoCtaId:I", "Proyecto:S1"};
const QStringList kListCols{"TipoDocId:S4", "Documento:L", "Descripcion:S250", "Estado:S2"};

class PayablesEdit : public PayablesFixture {
protected:
    void SetUp() override
    {
        PayablesFixture::SetUp();
        picklists::reset();
        reply(QStringLiteral("TContable.getDocumentoParams"),
              Reply()
                  .table(QStringLiteral("result"), kParamsCols, {})
                  .table(QStringLiteral("Empresa"), {"EmpresaId:I", "NombreEmp:S60"}, {{1, "IPS DEMO"}})
                  .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc:S60"}, {{4, "PRINCIPAL"}, {5, "NORTE"}})
                  .table(QStringLiteral("Monedas"), {"MonedaId:S3"}, {{"COP"}}));
        reply(QStringLiteral("TContable.getCuentasTipoCuenta"),
              Reply().table(QStringLiteral("result"), kBancoCols,
                            {{"110505", "CAJA GENERAL", 1, "N"},
                             {"111005", "BANCO X", 2, "N"},
                             {"111010", "BANCO Y", 2, "S"}}));
        tipo("RC", "RC", "A", {{3, "ABONOS", "N"}, {4, "ANTICIPO", "S"}});
        tipo("RC2", "RC", "M", {});
        tipo("CE", "CE", "A", {});
        tipo("CE1", "CE", "A", {});
        tipo("AP", "AP", "A", {{3, "CRUCE", "N"}});
        server.on(QStringLiteral("TContable.getTipoDocumentoCart"), {{QStringLiteral("TipoDocId"), QStringLiteral("ZZ")}},
                  StandInReply::object(Reply()
                                           .table(QStringLiteral("result"), {"Alcance:S2", "Numeracion:S1", "NombreTDoc:S60"}, {})
                                           .table(QStringLiteral("Plantillas"), {"PlantillaId:I", "NombrePlnt:S60", "IndAbono:S1"}, {})));
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("900123456")}},
                  StandInReply::object(Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc:S120"},
                                                     {{77, "ACME S.A."}})));
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("1")}},
                  StandInReply::object(Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc:S120"}, {})));
        reply(QStringLiteral("TContable.getChequerasCuenta"),
              Reply().table(QStringLiteral("result"), {"ChequeraId:I", "NombreCheq:S60", "ChequeNro:L", "Estado:S2"},
                            {{9, "BANCO X", 100, "AC"}, {10, "BANCO X VIEJA", 400, "AN"}}));
    }
    void TearDown() override
    {
        picklists::reset();
        PayablesFixture::TearDown();
    }
    void tipo(const char* id, const char* alcance, const char* numeracion, const QList<QVariantList>& plantillas)
    {
        server.on(QStringLiteral("TContable.getTipoDocumentoCart"), {{QStringLiteral("TipoDocId"), QLatin1String(id)}},
                  StandInReply::object(
                      Reply()
                          .table(QStringLiteral("result"), {"Alcance:S2", "Numeracion:S1", "NombreTDoc:S60"},
                                 {{alcance, numeracion, QStringLiteral("TIPO ") + QLatin1String(id)}})
                          .table(QStringLiteral("Plantillas"), {"PlantillaId:I", "NombrePlnt:S60", "IndAbono:S1"}, plantillas)));
    }
    TfrmBase* openEdit(const QString& alcance = QStringLiteral("RC"))
    {
        return (
            open(QStringLiteral("TfrmPayablesReceivablesEdit"), {QStringLiteral("ALCANCE=") + alcance}));
    }
    static bool visible(QWidget* w) { return w->isVisibleTo(w->parentWidget()); }
    static void choose(ImageComboBox* combo, const QVariant& value)
    {
        const int i = combo->Items().indexOfValue(value);
        ASSERT_GE(i, 0) << s(value.toString());
        combo->setItemIndex(i);
    }
    static QStringList items(ImageComboBox* combo)
    {
        QStringList out;
        for (int i = 0; i < combo->Items().Count(); ++i)
            out << combo->Items()[i].Description;
        return out;
    }
    // A receipt filled until Aceptar passes: type RC, third party, bank 111005, description.
    void fill(TfrmBase* e, const QString& tipoDoc = QStringLiteral("RC"))
    {
        EXPECT_EQ(typeAndLeave(e, QStringLiteral("dbTipoDocId"), tipoDoc), QString());
        EXPECT_EQ(typeAndLeave(e, QStringLiteral("dbTerceroId"), QStringLiteral("900123456")), QString());
        if (fd::find<ImageComboBox>(e, QStringLiteral("cbTipoCaja"))->isEnabled())
            choose(fd::find<ImageComboBox>(e, QStringLiteral("cbTipoCaja")), 2);
        fd::find<CalcEdit>(e, QStringLiteral("dbMonto"))->setValue(500);
        fd::find<Memo>(e, QStringLiteral("dbDescripcion"))->setText(QStringLiteral("ABONO"));
    }
    // The message Aceptar shows ("" when it showed none).
    QString accept(TfrmBase* e)
    {
        const int before = messages.texts().size();
        fd::click(fd::find<QPushButton>(e, QStringLiteral("btAceptar")));
        fd::processEvents();
        return messages.texts().size() > before ? messages.texts().last() : QString();
    }
};

TEST_F(PayablesEdit, OpeningLoadsTheDefaultsAndTheAccountsAndTheScopeNamesIt)
{
    TfrmBase* e = openEdit();
    ASSERT_TRUE(e);
    const QList<StandInRequest> all = server.requests();
    QStringList methods;
    for (const StandInRequest& r : all)
        if (r.cls == QLatin1String("TContable"))
            methods << r.classMethod();
    EXPECT_EQ(methods, (QStringList{"TContable.getDocumentoParams", "TContable.getCuentasTipoCuenta"}));
    EXPECT_TRUE(calls(QStringLiteral("TContable.getDocumentoParams")).first().paramNames().isEmpty());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentasTipoCuenta")), QStringList{"TipoCtaId=1,2"});
    EXPECT_EQ(fd::find<DateEdit>(e, QStringLiteral("dbFechaDoc"))->Date(), naive::dateTime(2024, 3, 15));
    EXPECT_EQ(fd::find<ImageComboBox>(e, QStringLiteral("dbSucursalId"))->editValue().toInt(), 4);
    EXPECT_EQ(fd::find<ImageComboBox>(e, QStringLiteral("dbTipoPago"))->ItemIndex(), 1);
    EXPECT_EQ(e->Caption(), QStringLiteral("Recibo de Caja"));
    EXPECT_FALSE(visible(fd::find<LookupComboBox>(e, QStringLiteral("dbTerceroId"))));
    EXPECT_FALSE(visible(fd::find<ImageComboBox>(e, QStringLiteral("dbPlantillaId"))));
    EXPECT_EQ(openEdit(QStringLiteral("CE"))->Caption(), QStringLiteral("Comprobante de Pago"));
    EXPECT_EQ(openEdit(QStringLiteral("AP"))->Caption(), QStringLiteral("Documento Tesorería"));
}

TEST_F(PayablesEdit, TheDocumentTypeIsCheckedAndBringsItsNumberingAndTemplates)
{
    struct Case {
        const char* tipo;
        const char* error;
        bool numero, plantillas;
    };
    const Case cases[] = {
        {"CE1", "El tipo de documento especificado no corresponde a Recibo de Caja. Verifique el tipo de documento e "
                "intente nuevamente hacer esta operación",
         false, false},
        {"ZZ", "El Tipo de Documento especificado no es válido", false, false},
        {"RC2", "", true, false},
        {"RC", "", false, true},
    };
    for (const Case& c : cases) {
        TfrmBase* e = openEdit();
        EXPECT_EQ(typeAndLeave(e, QStringLiteral("dbTipoDocId"), QLatin1String(c.tipo)), QString::fromUtf8(c.error)) << c.tipo;
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getTipoDocumentoCart")), QStringList{QStringLiteral("TipoDocId=") + c.tipo});
        EXPECT_EQ(fd::find<TextEdit>(e, QStringLiteral("dbDocumento"))->isEnabled(), c.numero) << c.tipo;
        EXPECT_EQ(visible(fd::find<ImageComboBox>(e, QStringLiteral("dbPlantillaId"))), c.plantillas) << c.tipo;
        EXPECT_EQ(visible(fd::find<LookupComboBox>(e, QStringLiteral("dbTerceroId"))), !*c.error) << c.tipo;
        if (c.plantillas) {
            EXPECT_EQ(items(fd::find<ImageComboBox>(e, QStringLiteral("dbPlantillaId"))), (QStringList{"ABONOS", "ANTICIPO"}));
            EXPECT_EQ(fd::find<ImageComboBox>(e, QStringLiteral("dbPlantillaId"))->ItemIndex(), 0);
            EXPECT_EQ(fd::find<QLabel>(e, QStringLiteral("lbNombreTDoc"))->text(), QStringLiteral("TIPO RC"));
        }
        e->Close(mrCancel);
    }
}

TEST_F(PayablesEdit, ATypeRetypedIsJudgedByItsOwnReplyNotByTheTypeBefore)
{
    // RC2 answers its row without templates, RC9 answers nothing at all.
    server.on(QStringLiteral("TContable.getTipoDocumentoCart"), {{QStringLiteral("TipoDocId"), QStringLiteral("RC2")}},
              StandInReply::object(Reply().table(QStringLiteral("result"), {"Alcance:S2", "Numeracion:S1", "NombreTDoc:S60"},
                                                 {{"RC", "M", "TIPO RC2"}})));
    server.on(QStringLiteral("TContable.getTipoDocumentoCart"), {{QStringLiteral("TipoDocId"), QStringLiteral("RC9")}},
              StandInReply::object(Reply()));
    TfrmBase* e = openEdit();
    ASSERT_EQ(typeAndLeave(e, QStringLiteral("dbTipoDocId"), QStringLiteral("RC")), QString());
    ASSERT_EQ(items(fd::find<ImageComboBox>(e, QStringLiteral("dbPlantillaId"))), (QStringList{"ABONOS", "ANTICIPO"}));
    EXPECT_EQ(typeAndLeave(e, QStringLiteral("dbTipoDocId"), QStringLiteral("RC2")), QString());
    EXPECT_FALSE(visible(fd::find<ImageComboBox>(e, QStringLiteral("dbPlantillaId"))));
    EXPECT_EQ(items(fd::find<ImageComboBox>(e, QStringLiteral("dbPlantillaId"))), QStringList{});
    EXPECT_EQ(typeAndLeave(e, QStringLiteral("dbTipoDocId"), QStringLiteral("RC9")),
              QStringLiteral("El Tipo de Documento especificado no es válido"));
    EXPECT_FALSE(visible(fd::find<LookupComboBox>(e, QStringLiteral("dbTerceroId"))));

    // Nor is a third party the server answers nothing for the one found before.
    server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("555")}},
              StandInReply::object(Reply()));
    ASSERT_EQ(typeAndLeave(e, QStringLiteral("dbTipoDocId"), QStringLiteral("RC")), QString());
    ASSERT_EQ(typeAndLeave(e, QStringLiteral("dbTerceroId"), QStringLiteral("900123456")), QString());
    EXPECT_EQ(typeAndLeave(e, QStringLiteral("dbTerceroId"), QStringLiteral("555")),
              QStringLiteral("El Número de Identificación especificado no es válido"));
}

TEST_F(PayablesEdit, TheChoicesShowTheirFields)
{
    TfrmBase* rc = openEdit();
    ASSERT_EQ(typeAndLeave(rc, QStringLiteral("dbTipoDocId"), QStringLiteral("RC")), QString());
    choose(fd::find<ImageComboBox>(rc, QStringLiteral("cbTipoCaja")), 2);
    EXPECT_EQ(items(fd::find<ImageComboBox>(rc, QStringLiteral("dbTipoPago"))), (QStringList{"CHEQUE", "EFECTIVO", "TRANSFERENCIA"}));
    EXPECT_TRUE(visible(fd::find<DateEdit>(rc, QStringLiteral("dbFechaTrans"))));
    EXPECT_EQ(fd::find<QLabel>(rc, QStringLiteral("lbFechaTrans"))->text(), QStringLiteral("F. Consignación :"));
    EXPECT_EQ(items(fd::find<ImageComboBox>(rc, QStringLiteral("dbBanco"))), (QStringList{"BANCO X - (111005)", "BANCO Y - (111010)"}));
    EXPECT_FALSE(visible(fd::find<LookupComboBox>(rc, QStringLiteral("dbProyectoId"))));
    choose(fd::find<ImageComboBox>(rc, QStringLiteral("dbBanco")), QStringLiteral("111010"));
    EXPECT_TRUE(visible(fd::find<LookupComboBox>(rc, QStringLiteral("dbProyectoId"))));
    EXPECT_EQ(fd::find<QLabel>(rc, QStringLiteral("lbProyecto"))->text(), QStringLiteral("C. Costo :"));
    choose(fd::find<ImageComboBox>(rc, QStringLiteral("dbTipoPago")), QStringLiteral("B"));
    choose(fd::find<ImageComboBox>(rc, QStringLiteral("cbTipoCaja")), 1);
    EXPECT_EQ(items(fd::find<ImageComboBox>(rc, QStringLiteral("dbTipoPago"))), (QStringList{"CHEQUE", "EFECTIVO"}));
    EXPECT_EQ(fd::find<ImageComboBox>(rc, QStringLiteral("dbTipoPago"))->editValue().toString(), QStringLiteral("T"));
    EXPECT_FALSE(visible(fd::find<DateEdit>(rc, QStringLiteral("dbFechaTrans"))));
    EXPECT_EQ(items(fd::find<ImageComboBox>(rc, QStringLiteral("dbBanco"))), QStringList{"CAJA GENERAL - (110505)"});
    EXPECT_FALSE(visible(fd::find<TextEdit>(rc, QStringLiteral("dbChequeNro"))));
    choose(fd::find<ImageComboBox>(rc, QStringLiteral("dbTipoPago")), QStringLiteral("C"));
    EXPECT_TRUE(visible(fd::find<TextEdit>(rc, QStringLiteral("dbChequeNro"))));
    EXPECT_EQ(fd::find<QLabel>(rc, QStringLiteral("lbChequeNro"))->text(), QStringLiteral("Cheque Nro :"));

    TfrmBase* ce = openEdit(QStringLiteral("CE"));
    ASSERT_EQ(typeAndLeave(ce, QStringLiteral("dbTipoDocId"), QStringLiteral("CE")), QString());
    choose(fd::find<ImageComboBox>(ce, QStringLiteral("cbTipoCaja")), 2);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getChequerasCuenta")), QStringList{"CuentaId=111005"});
    EXPECT_EQ(items(fd::find<ImageComboBox>(ce, QStringLiteral("dbChequeraId"))), QStringList{"BANCO X(Cheque Nro: 101)"});
    choose(fd::find<ImageComboBox>(ce, QStringLiteral("dbTipoPago")), QStringLiteral("C"));
    EXPECT_TRUE(visible(fd::find<ImageComboBox>(ce, QStringLiteral("dbChequeraId"))));
    EXPECT_TRUE(visible(fd::find<LookupComboBox>(ce, QStringLiteral("dbBeneficiId"))));
    EXPECT_EQ(fd::find<QLabel>(ce, QStringLiteral("lbChequera"))->text(), QStringLiteral("Chequera Nro :"));
    EXPECT_EQ(fd::find<QLabel>(ce, QStringLiteral("lbBeneficiario"))->text(), QStringLiteral("Girado a :"));
    EXPECT_FALSE(visible(fd::find<TextEdit>(ce, QStringLiteral("dbChequeNro"))));

    TfrmBase* ap = openEdit(QStringLiteral("AP"));
    ASSERT_EQ(typeAndLeave(ap, QStringLiteral("dbTipoDocId"), QStringLiteral("AP")), QString());
    for (QWidget* w : std::initializer_list<QWidget*>{fd::find<CalcEdit>(ap, QStringLiteral("dbMonto")), fd::find<ImageComboBox>(ap, QStringLiteral("cbTipoCaja")), fd::find<ImageComboBox>(ap, QStringLiteral("dbBanco")), fd::find<DateEdit>(ap, QStringLiteral("dbFechaTrans"))})
        EXPECT_FALSE(w->isEnabled()) << s(w->objectName());
    EXPECT_EQ(fd::find<QLabel>(ap, QStringLiteral("lbTercero"))->text(), QStringLiteral("Documentos de :"));
}

TEST_F(PayablesEdit, ABankWhoseChequebooksDoNotComeOffersNoneOfTheBankBefore)
{
    server.on(QStringLiteral("TContable.getChequerasCuenta"), {{QStringLiteral("CuentaId"), QStringLiteral("111010")}},
              StandInReply::object(Reply()));
    TfrmBase* ce = openEdit(QStringLiteral("CE"));
    ASSERT_EQ(typeAndLeave(ce, QStringLiteral("dbTipoDocId"), QStringLiteral("CE")), QString());
    choose(fd::find<ImageComboBox>(ce, QStringLiteral("cbTipoCaja")), 2);
    ASSERT_EQ(items(fd::find<ImageComboBox>(ce, QStringLiteral("dbChequeraId"))), QStringList{"BANCO X(Cheque Nro: 101)"});
    choose(fd::find<ImageComboBox>(ce, QStringLiteral("dbBanco")), QStringLiteral("111010"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getChequerasCuenta")), QStringList{"CuentaId=111010"});
    EXPECT_EQ(items(fd::find<ImageComboBox>(ce, QStringLiteral("dbChequeraId"))), QStringList{});
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('|'));
}

TEST_F(PayablesEdit, AceptarRefusesWhatIsMissingInOrderAndFocusesIt)
{
    struct Case {
        const char* name;
        std::function<void(TfrmBase*)> spoil;
        const char* message;
        const char* control;
    };
    const Case cases[] = {
        {"type", [](TfrmBase* e) { fd::find<LookupComboBox>(e, QStringLiteral("dbTipoDocId"))->setText(QString()); },
         "No se ha especificado el tipo de Documento que se desea crear", "dbTipoDocId"},
        {"template", [](TfrmBase* e) { fd::find<ImageComboBox>(e, QStringLiteral("dbPlantillaId"))->setItemIndex(-1); },
         "No se ha especificado la Plantilla para crear el Documento", "dbPlantillaId"},
        {"consignment", [](TfrmBase* e) { fd::find<DateEdit>(e, QStringLiteral("dbFechaTrans"))->setDate(QDateTime()); },
         "No se ha especificado la fecha de la consignación", "dbFechaTrans"},
        {"later consignment", [](TfrmBase* e) { fd::find<DateEdit>(e, QStringLiteral("dbFechaTrans"))->setDate(naive::dateTime(2024, 3, 16)); },
         "La fecha de la consignación no puede ser mayor a la fecha del documento", "dbFechaTrans"},
        {"third party", [](TfrmBase* e) { fd::find<LookupComboBox>(e, QStringLiteral("dbTerceroId"))->setText(QString()); },
         "No se ha especificado el tercero (Cédula o NIT)", "dbTerceroId"},
        {"negative amount", [](TfrmBase* e) { fd::find<CalcEdit>(e, QStringLiteral("dbMonto"))->setValue(-500); },
         "El monto del documento no puede ser negativo", "dbMonto"},
        {"account", [](TfrmBase* e) { fd::find<ImageComboBox>(e, QStringLiteral("dbBanco"))->setItemIndex(-1); },
         "No se ha especificado la caja/banco para el movimiento", "dbBanco"},
        {"description", [](TfrmBase* e) { fd::find<Memo>(e, QStringLiteral("dbDescripcion"))->setText(QString()); },
         "No se ha especificado la descripción del movimiento", "dbDescripcion"},
    };
    for (const Case& c : cases) {
        TfrmBase* e = openEdit();
        fill(e);
        c.spoil(e);
        EXPECT_EQ(accept(e), QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), QLatin1String(c.control))
            << c.name;
        EXPECT_TRUE(calls(QStringLiteral("TContable.CrearDocumentoContable")).isEmpty());
        e->Close(mrCancel);
    }
    // A payment by cheque needs its chequebook.
    reply(QStringLiteral("TContable.getChequerasCuenta"),
          Reply().table(QStringLiteral("result"), {"ChequeraId:I", "NombreCheq:S60", "ChequeNro:L", "Estado:S2"}, {}));
    TfrmBase* ce = openEdit(QStringLiteral("CE"));
    fill(ce, QStringLiteral("CE"));
    choose(fd::find<ImageComboBox>(ce, QStringLiteral("dbTipoPago")), QStringLiteral("C"));
    EXPECT_EQ(accept(ce), QStringLiteral("No se ha especificado la chequera para generar el Cheque"));
    ce->Close(mrCancel);
    // A number typed by hand is a whole number above zero; refused, it stays typed.
    for (const char* typed : {"12A", "-3", "1.5"}) {
        TfrmBase* e = openEdit();
        fill(e, QStringLiteral("RC2"));
        auto* numero = fd::find<TextEdit>(e, QStringLiteral("dbDocumento"));
        numero->setText(QLatin1String(typed));
        EXPECT_EQ(accept(e), QStringLiteral("El número del documento debe ser un número entero mayor que cero")) << typed;
        EXPECT_EQ(QApplication::focusWidget(), numero) << typed;
        EXPECT_EQ(numero->Text(), QLatin1String(typed));
        EXPECT_TRUE(calls(QStringLiteral("TContable.CrearDocumentoContable")).isEmpty()) << typed;
        e->Close(mrCancel);
    }
}

TEST_F(PayablesEdit, CodesAreCheckedWhenLeftAndAgainOnAceptar)
{
    TfrmBase* e = openEdit();
    ASSERT_EQ(typeAndLeave(e, QStringLiteral("dbTipoDocId"), QStringLiteral("RC")), QString());
    choose(fd::find<ImageComboBox>(e, QStringLiteral("cbTipoCaja")), 2);
    choose(fd::find<ImageComboBox>(e, QStringLiteral("dbBanco")), QStringLiteral("111010"));
    const int before = calls(QStringLiteral("TContable.getProyectoXCodigo")).size();
    auto* proyecto = fd::find<LookupComboBox>(e, QStringLiteral("dbProyectoId"));
    proyecto->setText(QStringLiteral("13"));
    DataEditor::of(proyecto)->setEditModified(true);
    QString refused;
    EXPECT_FALSE(DataEditor::of(proyecto)->validateEdit(&refused));
    EXPECT_EQ(refused,
              QStringLiteral("Solo se permite movimientos contables con proyectos Auxiliares.El proyecto especificado no "
                             "permite movimientos contables"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getProyectoXCodigo")).size(), before);
    EXPECT_EQ(typeAndLeave(e, QStringLiteral("dbTerceroId"), QStringLiteral("1")),
              QStringLiteral("El Número de Identificación especificado no es válido"));

    // A third party typed and not left is checked by Aceptar itself.
    TfrmBase* other = openEdit();
    fill(other);
    fd::find<LookupComboBox>(other, QStringLiteral("dbTerceroId"))->setText(QString());
    fd::focus(fd::find<LookupComboBox>(other, QStringLiteral("dbTerceroId")));
    fd::typeText(fd::find<LookupComboBox>(other, QStringLiteral("dbTerceroId")), QStringLiteral("1"));
    EXPECT_EQ(accept(other), QStringLiteral("El Número de Identificación especificado no es válido"));
}

class PayablesNew : public PayablesEdit {
protected:
    CatalogListForm* list = nullptr;
    void SetUp() override
    {
        PayablesEdit::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S"));
        reply(QStringLiteral("TContable.getDocumentos"),
              Reply().table(QStringLiteral("result"), kListCols, {{"RC", 15, "ABONO", "AC"}}));
        list = qobject_cast<CatalogListForm*>(open(QStringLiteral("TfrmPayablesReceivablesView"), {"ALCANCE=RC"}));
        ASSERT_TRUE(list);
    }
    QStringList numbers() const { return column(list->tbDatos(), QStringLiteral("Documento")); }
};

TEST_F(PayablesNew, AnOrdinaryHeaderOpensTheApplicationFormWhoseDocumentJoinsTheList)
{
    replyTemplate(standardTemplate());
    replyOpenItems(QStringLiteral("1305,1310"), {item()});
    replyOpenItems(QStringLiteral("2205"), {});
    onModal(QStringLiteral("TfrmPayablesReceivablesEdit"), [this](TfrmBase& f) {
        auto* e = &f;
        fill(e);
        EXPECT_EQ(accept(e), QString());
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    const auto* editor = request(QStringLiteral("TfrmPayablesReceivablesEdit"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->params, QStringList{"ALCANCE=RC"});
    EXPECT_TRUE(editor->form.isNull());   // freed once closed
    EXPECT_EQ(editor->results.value(0), QStringLiteral("INDABONO=N"));
    EXPECT_EQ(editor->resultObjects, QStringList{"Documento"});

    const auto* docm = request(QStringLiteral("TfrmPayablesReceivablesDocm"));
    ASSERT_NE(docm, nullptr) << s(messages.texts().join('|'));
    EXPECT_TRUE(docm->sameForm);
    EXPECT_EQ(docm->params, (QStringList{"Documento", "ALCANCE=RC"}));
    ASSERT_TRUE(docm->form);
    TClientDataSet* head = dataset(docm->form, QStringLiteral("tbDocumento"));
    const auto field = [head](const char* f) { return head->FieldByName(QLatin1String(f))->AsString(); };
    EXPECT_EQ(field("OrigenId"), "3");
    EXPECT_EQ(field("TerceroId"), "77");
    EXPECT_EQ(field("TipoDocId"), "RC");
    EXPECT_EQ(field("PlantillaId"), "3");
    EXPECT_EQ(head->FieldByName(QStringLiteral("FechaTrans"))->AsDateTime(), naive::dateTime(2024, 3, 15));
    EXPECT_EQ(field("CuentaBanco"), "111005");
    EXPECT_EQ(field("NombreCuenta"), "BANCO X");
    EXPECT_EQ(head->FieldByName(QStringLiteral("MontoDoc"))->AsCurrency(), Currency::fromDouble(500));
    EXPECT_EQ(head->FieldByName(QStringLiteral("SaldoDoc"))->AsCurrency(), Currency::fromDouble(500));
    EXPECT_EQ(field("Alcance"), "RC");
    EXPECT_EQ(numbers(), QStringList{"15"});

    // The application form finishes: its document joins the list.
    fillTable(headerTable, kListCols, {{"RC", 17, "NUEVO", "AC"}});
    docm->form->AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(&headerTable), true);
    docm->form->AddResultParam(QStringLiteral("Operacion"), 0);
    docm->form->Close();
    fd::processEvents();
    EXPECT_EQ(numbers(), (QStringList{"15", "17"}));
}

TEST_F(PayablesNew, ADepositTemplateCreatesItsVoucherAtOnce)
{
    replyTemplate(standardTemplate());
    replyEmptyStructure();
    replyCreated(18);
    // First the balance form is cancelled: the editor stays, nothing is sent.
    bool stayed = false;
    onModal(QStringLiteral("TfrmPayablesReceivablesEdit"), [&](TfrmBase& f) {
        auto* e = &f;
        fill(e);
        choose(fd::find<ImageComboBox>(e, QStringLiteral("dbPlantillaId")), 4);
        onModal(QStringLiteral("TfrmPayablesReceivablesSald"), [](TfrmBase& sald) { sald.Close(mrCancel); });
        EXPECT_EQ(accept(e), QString());
        stayed = e->isVisible();
        EXPECT_TRUE(calls(QStringLiteral("TContable.CrearDocumentoContable")).isEmpty());
        onModal(QStringLiteral("TfrmPayablesReceivablesSald"),
                [](TfrmBase& sald) { fd::click(fd::find<QPushButton>(&sald, QStringLiteral("btAceptar"))); });
        EXPECT_EQ(accept(e), QString());
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(calls(QStringLiteral("TContable.getDetalleDocm")).size(), 2);
    const QList<QVariantMap> lines = sentLines();
    ASSERT_EQ(lines.size(), 2) << s(messages.texts().join('|'));
    EXPECT_EQ(lines.at(0).value("CuentaId").toString(), "111005");
    EXPECT_EQ(lines.at(0).value("DebitoMon").toDouble(), 500.0);
    EXPECT_EQ(lines.at(0).value("CreditoMon").toDouble(), 0.0);
    EXPECT_EQ(lines.at(1).value("CuentaId").toString(), "2805");
    EXPECT_EQ(lines.at(1).value("CreditoMon").toDouble(), 500.0);
    const auto* editor = request(QStringLiteral("TfrmPayablesReceivablesEdit"));
    EXPECT_EQ(editor->results.value(0), QStringLiteral("INDABONO=S"));
    EXPECT_EQ(request(QStringLiteral("TfrmPayablesReceivablesDocm")), nullptr);
    EXPECT_EQ(numbers(), (QStringList{"15", "18"}));
}

// The deposit voucher is created once: a list that fails to take it leaves no editor
// open for a second Aceptar that would create it again.
TEST_F(PayablesEdit, ADepositVoucherCreatedClosesTheEditorEvenWhenTheListFailsWithIt)
{
    replyTemplate(standardTemplate());
    replyEmptyStructure();
    replyCreated(18);
    const bool open = leftOpenWhenTheOpenerFails(QStringLiteral("TfrmPayablesReceivablesEdit"), {"ALCANCE=RC"},
                                                 [this](TfrmBase& f) {
                                                     fill(&f);
                                                     choose(fd::find<ImageComboBox>(&f, QStringLiteral("dbPlantillaId")), 4);
                                                     onModal(QStringLiteral("TfrmPayablesReceivablesSald"), [](TfrmBase& sald) {
                                                         fd::click(fd::find<QPushButton>(&sald, QStringLiteral("btAceptar")));
                                                     });
                                                     accept(&f);
                                                 });
    EXPECT_FALSE(open) << "the editor of a stored deposit stayed open";
    EXPECT_EQ(calls(QStringLiteral("TContable.CrearDocumentoContable")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << s(messages.texts().join('|'));
}

TEST_F(PayablesNew, ARetriedDepositSendsOnlyItsOwnLinesAndAnUnansweredOneAddsNoRow)
{
    replyTemplate(standardTemplate());
    replyEmptyStructure();
    onModal(QStringLiteral("TfrmPayablesReceivablesEdit"), [&](TfrmBase& f) {
        auto* e = &f;
        fill(e);
        choose(fd::find<ImageComboBox>(e, QStringLiteral("dbPlantillaId")), 4);
        onModal(QStringLiteral("TfrmPayablesReceivablesSald"), [](TfrmBase& sald) { sald.Close(mrCancel); });
        EXPECT_EQ(accept(e), QString());
        // The second attempt's structure names no lines, and the creation answers no row.
        reply(QStringLiteral("TContable.getDetalleDocm"), Reply().table(QStringLiteral("result"), kRegistroCols, {}));
        reply(QStringLiteral("TContable.CrearDocumentoContable"), Reply());
        onModal(QStringLiteral("TfrmPayablesReceivablesSald"),
                [](TfrmBase& sald) { fd::click(fd::find<QPushButton>(&sald, QStringLiteral("btAceptar"))); });
        EXPECT_EQ(accept(e), QString());
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    const QList<QVariantMap> lines = sentLines();
    ASSERT_EQ(lines.size(), 2) << "the cancelled attempt's cash line is not sent again";
    EXPECT_EQ(lines.at(0).value("CuentaId").toString(), "111005");
    EXPECT_EQ(lines.at(1).value("CuentaId").toString(), "2805");
    // No row of a look-up made before joins the list as the created document.
    EXPECT_EQ(numbers(), QStringList{"15"});
}

} // namespace
} // namespace prtest
