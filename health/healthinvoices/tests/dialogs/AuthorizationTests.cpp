// The moderating fee of an invoice (an amount or a percentage, never both) and the
// authorization number of an invoice or of one of its lines.
#include "health/healthinvoices/tests/dialogs/DialogFixture.h"

#include "platform/widgets/Editors.h"

#include <QLineEdit>
#include <QTest>

namespace healthinv {

namespace {

const QStringList kAutCols{"TipoDocId:S4", "Documento:L", "Estado:S2", "CuotaMod:C", "PorcenMod:C", "IndCuotaMod:S1",
                           "AutorizaNro:S20"};

class FeeDialog : public DialogFixture {
protected:
    // Types into the editor and leaves it for the close button, as a click there would.
    static QString leave(TfrmBase& f, const char* control, const QString& text)
    {
        const QString refused = typeAndLeave(&f, QLatin1String(control), text);
        fd::focus(w(f, "btCerrar"));
        fd::processEvents();
        return refused;
    }
    void header(double cuota, double porcen, const char* ind = "")
    {
        reply(QStringLiteral("THospital.GetFacturaVentaHspAut"),
              Reply().table(QStringLiteral("result"), kAutCols, {{"FV", 13, "AC", cuota, porcen, ind, "AUT-1"}}).json());
        reply(QStringLiteral("THospital.setCuotaModeradora"),
              Reply().table(QStringLiteral("result"), kAutCols, {{"FV", 13, "AC", 0, 10, "N", "AUT-1"}}).json());
        reply(QStringLiteral("THospital.ActualizarAutFactura"),
              Reply().table(QStringLiteral("result"), kAutCols, {{"FV", 13, "AC", 0, 0, "N", "AUT-2"}}).json());
    }
    const QStringList kLines{"TipoDocId=FV", "Documento=13"};
};

TEST_F(FeeDialog, OnlyTheEditorOfTheValueNotGivenIsOpen)
{
    struct Case {
        double cuota, porcen;
        bool cuotaOpen, porcenOpen;
    };
    for (const Case& c : {Case{0, 0, true, true}, Case{3500, 0, true, false}, Case{0, 10, false, true}, Case{3500, 10, false, false}}) {
        header(c.cuota, c.porcen);
        runModal(QStringLiteral("TfrmHealthInvoicesCMod"), kLines, [&c](TfrmBase& f) {
            EXPECT_EQ(w(f, "dbCuotaMod")->isEnabled(), c.cuotaOpen) << c.cuota << "/" << c.porcen;
            EXPECT_EQ(w(f, "dbPorcenMod")->isEnabled(), c.porcenOpen) << c.cuota << "/" << c.porcen;
            EXPECT_FALSE(w(f, "dbIndCuotaMod")->isVisible());
        });
    }
}

TEST_F(FeeDialog, AnAmountSetTo0OpensThePercentageAndANegativePercentageIsRefused)
{
    header(3500, 0, "");
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesCMod"), kLines, [this](TfrmBase& f) {
        EXPECT_EQ(leave(f, "dbCuotaMod", QStringLiteral("0")), QString());
        EXPECT_TRUE(w(f, "dbPorcenMod")->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), w(f, "dbPorcenMod"));
        messages.clear();
        leave(f, "dbPorcenMod", QStringLiteral("-5"));
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("El valor especificado no es un valor válido para el Porcentaje")));
        EXPECT_EQ(QApplication::focusWidget(), w(f, "dbPorcenMod"));
        // Nor does Aceptar send it.
        EXPECT_EQ(acceptRefused(f), QStringLiteral("El valor especificado no es un valor válido para el Porcentaje"));
        EXPECT_TRUE(calls(QStringLiteral("THospital.setCuotaModeradora")).isEmpty());
        leave(f, "dbPorcenMod", QStringLiteral("10"));
        EXPECT_FALSE(w(f, "dbCuotaMod")->isEnabled());
        accept(f);
    });
    EXPECT_EQ(lastParamNames(QStringLiteral("THospital.setCuotaModeradora")), QStringList{"Registro"});
    const QVariantMap sent = savedRecord(QStringLiteral("THospital.setCuotaModeradora"));
    EXPECT_EQ(sent.value(QStringLiteral("IndCuotaMod")).toString(), QStringLiteral("N")) << "an empty flag goes as N";
    EXPECT_EQ(sent.value(QStringLiteral("PorcenMod")).toDouble(), 10.0);
    EXPECT_EQ(sent.value(QStringLiteral("AutorizaNro")).toString(), QStringLiteral("AUT-1")) << "the whole row goes back";
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=1"}));
}

TEST_F(FeeDialog, ANegativeAmountIsSentAsTyped)
{
    header(0, 0, "S");
    runModal(QStringLiteral("TfrmHealthInvoicesCMod"), kLines, [](TfrmBase& f) {
        typeAndLeave(&f, QStringLiteral("dbCuotaMod"), QStringLiteral("-1200"));
        accept(f);
    });
    const QVariantMap sent = savedRecord(QStringLiteral("THospital.setCuotaModeradora"));
    EXPECT_EQ(sent.value(QStringLiteral("CuotaMod")).toDouble(), -1200.0);
    EXPECT_EQ(sent.value(QStringLiteral("IndCuotaMod")).toString(), QStringLiteral("S"));
}

TEST_F(FeeDialog, AnAuthorizationNumberIsRequiredButABlankIsANumber)
{
    header(0, 0);
    const QStringList kItemCols{"TipoDocId:S4", "Documento:L", "ItemId:I", "CodigoProd:S20", "AutorizaNro:S20"};
    reply(QStringLiteral("THospital.getItemFacturaHsp"),
          Reply()
              .table(QStringLiteral("result"), kItemCols, {{"FV", 13, 4, "902210", ""}})
              .table(QStringLiteral("Factura"), kAutCols, {{"FV", 13, "AC", 0, 0, "N", "AUT-1"}})
              .json());
    reply(QStringLiteral("THospital.ActualizarAutDetFactura"),
          Reply().table(QStringLiteral("result"), kItemCols, {{"FV", 13, 4, "902210", "FROM-SERVER"}}).json());
    struct Case {
        const char* cls;
        QStringList lines;
        const char* save;
        const char* result;
    };
    const Case cases[] = {
        {"TfrmHealthInvoicesAutr", {"Operacion=1", "TipoDocId=FV", "Documento=13"}, "THospital.ActualizarAutFactura", "Factura"},
        {"TfrmHealthInvoicesAutD", {"Operacion=1", "TipoDocId=FV", "Documento=13", "ItemId=4"}, "THospital.ActualizarAutDetFactura",
         "Registro"}};
    for (const Case& c : cases) {
        QString returned;
        StringList lines(c.lines);
        onModal(QLatin1String(c.cls), [this, &c](TfrmBase& f) {
            SCOPED_TRACE(c.cls);
            // The number the invoice had, erased as the user does.
            auto* numero = fd::find<QLineEdit>(&f, QStringLiteral("dbAutorizaNro"));
            fd::focus(numero);
            numero->selectAll();
            QTest::keyClick(numero, Qt::Key_Backspace);
            EXPECT_EQ(acceptRefused(f), QStringLiteral("Debe especificar un número de autorización"));
            qDebug() << "DBG2" << messages.texts() << calls(QStringLiteral("THospital.ActualizarAutFactura")).size();
            EXPECT_EQ(QApplication::focusWidget(), w(f, "dbAutorizaNro"));
            typeAndLeave(&f, QStringLiteral("dbAutorizaNro"), QStringLiteral(" "));
            accept(f);
        });
        QStringList names;
        if (TfrmBase* f = shell->createForm(library, QLatin1String(c.cls), &lines,
                                            [&](QObject*, StringList& r) {
                                                for (int i = 0; i < r.count(); ++i)
                                                    names << r[i];
                                                if (TClientDataSet* ds = TfrmBase::getClientDataSet(r, QLatin1String(c.result)))
                                                    returned = ds->FieldByName(QStringLiteral("AutorizaNro"))->AsString();
                                            },
                                            nullptr))
            f->showModal();
        EXPECT_EQ(names, (QStringList{QLatin1String(c.result), "Operacion=1"})) << c.cls;
        EXPECT_EQ(savedRecord(QLatin1String(c.save)).value(QStringLiteral("AutorizaNro")).toString(), QStringLiteral(" ")) << c.cls;
        EXPECT_EQ(lastParamNames(QLatin1String(c.save)), (QStringList{"Registro", "Operacion"})) << c.cls;
        // The invoice comes back as stored; a line as edited and sent.
        EXPECT_EQ(returned, QLatin1String(QLatin1String(c.cls) == QLatin1String("TfrmHealthInvoicesAutr") ? "AUT-2" : " ")) << c.cls;
    }
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getItemFacturaHsp")), (QStringList{"TipoDocId=FV", "Documento=13", "ItemId=4"}));
}

} // namespace

} // namespace healthinv
