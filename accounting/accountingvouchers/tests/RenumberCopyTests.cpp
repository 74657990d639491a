// Renumbering a document and copying a voucher: the type each dialog starts with, the
// type checks, the numbering a type gives the copy, its support number, the required
// values, what is sent and what goes back, and a refused request.
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>

namespace avtest {
namespace {

const QStringList kCopyTypeCols{
    "TipoDocId:S4", "NombreTDoc:S60", "Numeracion:S1", "Consecutivo:L", "IndSoporte:S1", "Alcance:S2"};

class RenumberCopy : public VoucherFixture {
protected:
    void SetUp() override
    {
        VoucherFixture::SetUp();
        reply(QStringLiteral("TContable.getTipoDocumento"), Reply().table(QStringLiteral("result"), kCopyTypeCols, {}));
        const auto type = [this](const char* code, QVariantList row) {
            server.on(QStringLiteral("TContable.getTipoDocumento"),
                {{QStringLiteral("TipoDocId"), QLatin1String(code)}},
                Reply().table(QStringLiteral("result"), kCopyTypeCols, {row}));
        };
        type("NC", {"NC", "NOTA CONTABLE", "M", 120, "N", "CG"});
        type("CA", {"CA", "CAUSACION", "A", 900, "N", "CG"});
        type("DS", {"DS", "DOCUMENTO SOPORTE", "M", 7, "S", "DC"});
        type("CT", {"CT", "COTIZACION", "A", 3, "N", "PF"});
        reply(QStringLiteral("TContable.CambiarNumeroDocumento"),
            Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"TipoDocId", "CA"}, {"Documento", 55}})}));
        reply(QStringLiteral("TContable.DuplicarDocumento"),
            Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"TipoDocId", "NC"}, {"Documento", 121}})}));
    }
    static QWidget* w(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
    static QString shown(TfrmBase& f, const char* name) { return DataEditor::of(w(f, name))->editValue().toString(); }
    static void accept(TfrmBase& f) { fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->click(); }
    QVariantMap copySent() const
    {
        const QList<StandInRequest> all = calls(QStringLiteral("TContable.DuplicarDocumento"));
        return all.isEmpty() ? QVariantMap() : fd::tableRows(all.last().param(QStringLiteral("NuevoDoc"))).value(0);
    }
    QStringList copy(std::function<void(TfrmBase&)> script)
    {
        return runModal(QStringLiteral("TfrmAccountingVouchersCopy"),
            {"TipoDocId=NC", "Documento=4294967301", "Descripcion=AJUSTE DE MARZO"}, std::move(script));
    }
};

TEST_F(RenumberCopy, RenumberingSendsTheNewTypeAndNumber)
{
    const struct {
        const char* name;
        QStringList lines;
        const char* startType;
        const char* typed; // nullptr: the type is left as it starts
        const char* sentType;
    } cases[] = {
        {"same type", {"TipoDocId=NC", "Documento=4294967301"}, "NC", nullptr, "NC"},
        {"other type", {"TipoDocId=NC", "Documento=4294967301"}, "NC", "CA", "CA"},
        // A scope starts with no type; a type of another scope still passes the check.
        {"scope", {"TipoDocId=NC", "Documento=4294967301", "Alcance=PF"}, "", "CA", "CA"},
    };
    for (const auto& c : cases) {
        const QStringList got = runModal(QStringLiteral("TfrmAccountingVouchersCNum"), c.lines, [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), "Cambiar número de Documento");
            EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbDocumento"))->text(), "NC-4294967301") << c.name;
            EXPECT_EQ(shown(f, "dbTipoDocId"), c.startType) << c.name;
            if (c.typed) {
                EXPECT_EQ(enter(w(f, "dbTipoDocId"), c.typed), "") << c.name;
            }
            EXPECT_EQ(enter(w(f, "dbDocumento"), 55), "");
            accept(f);
        });
        EXPECT_EQ(lastParams(QStringLiteral("TContable.CambiarNumeroDocumento")),
            (QStringList{
                "TipoDocId=NC", "Documento=4294967301", QStringLiteral("TipoDocAf=") + c.sentType, "DocumentoAf=55"}))
            << c.name;
        EXPECT_EQ(got, (QStringList{"Operacion=1", "Documento"})) << c.name;
        EXPECT_EQ(returned.value(QStringLiteral("Documento")).value(QStringLiteral("Documento")).toLongLong(), 55)
            << c.name;
    }
}

// A renumbering or a copy answered without the document hands back none: never the type
// its box checked (the list would take it as the renumbered or the new document).
TEST_F(RenumberCopy, AReplyWithoutTheDocumentHandsBackNone)
{
    const struct {
        const char* cls;
        const char* method;
        QStringList lines;
    } cases[] = {
        {"TfrmAccountingVouchersCNum", "TContable.CambiarNumeroDocumento", {"TipoDocId=NC", "Documento=4294967301"}},
        {"TfrmAccountingVouchersCopy", "TContable.DuplicarDocumento",
         {"TipoDocId=NC", "Documento=4294967301", "Descripcion=AJUSTE DE MARZO"}},
    };
    for (const auto& c : cases) {
        reply(QLatin1String(c.method), "{}");
        const int before = int(calls(QLatin1String(c.method)).size());
        runModal(QLatin1String(c.cls), c.lines, [&](TfrmBase& f) {
            EXPECT_EQ(enter(w(f, "dbTipoDocId"), "CA"), "") << c.cls;
            accept(f);
        });
        ASSERT_EQ(calls(QLatin1String(c.method)).size(), before + 1) << c.cls << s(messages.texts().join('\n'));
        EXPECT_FALSE(returned.contains(QStringLiteral("Documento"))) << c.cls;
    }
}

TEST_F(RenumberCopy, RenumberingRefusesAnUnknownTypeAndStaysOpenOnAServerError)
{
    server.on(
        QStringLiteral("TContable.CambiarNumeroDocumento"), StandInReply::exception(QStringLiteral("Numero repetido")));
    const QStringList got
        = runModal(QStringLiteral("TfrmAccountingVouchersCNum"), {"TipoDocId=NC", "Documento=9"}, [&](TfrmBase& f) {
              EXPECT_EQ(enter(w(f, "dbTipoDocId"), "ZZ"), "El Tipo de Documento especificado no es válido");
              EXPECT_EQ(enter(w(f, "dbTipoDocId"), "NC"), "");
              accept(f);
              EXPECT_EQ(messages.lastText(), "Server Error: Numero repetido");
              EXPECT_NE(f.ModalResult(), mrOk);
          });
    EXPECT_TRUE(got.isEmpty());
}

TEST_F(RenumberCopy, TheCopysTypeGivesItsNumberAndSupport)
{
    const QStringList got = copy([&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Copiar Documento");
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbDocumento"))->text(), "NC-4294967301");
        EXPECT_EQ(shown(f, "dbTipoDocId"), "NC");
        EXPECT_EQ(shown(f, "dbDocumento"), "121");
        EXPECT_TRUE(w(f, "dbDocumento")->isEnabled());
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTipoDocId"))->text(), "NOTA CONTABLE");
        EXPECT_FALSE(w(f, "dbSoporte")->isVisibleTo(&f));
        EXPECT_EQ(shown(f, "dbDescripcion"), "AJUSTE DE MARZO");

        EXPECT_EQ(enter(w(f, "dbTipoDocId"), "DS"), "");
        EXPECT_EQ(shown(f, "dbDocumento"), "8");
        EXPECT_TRUE(w(f, "dbSoporte")->isVisibleTo(&f));
        EXPECT_EQ(enter(w(f, "dbTipoDocId"), "ZZ"), "El Tipo de Documento especificado no es válido");
        EXPECT_EQ(enter(w(f, "dbTipoDocId"), "CA"), "");
        EXPECT_EQ(shown(f, "dbDocumento"), "0");
        EXPECT_FALSE(w(f, "dbDocumento")->isEnabled());
        EXPECT_FALSE(w(f, "dbSoporte")->isVisibleTo(&f));
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTipoDocId"))->text(), "CAUSACION");
        accept(f);
    });
    EXPECT_EQ(lastParamNames(QStringLiteral("TContable.DuplicarDocumento")),
        (QStringList{"TipoDocId", "Documento", "NuevoDoc"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.DuplicarDocumento")).mid(0, 2),
        (QStringList{"TipoDocId=NC", "Documento=4294967301"}));
    const QVariantMap sent = copySent();
    EXPECT_EQ(sent.value(QStringLiteral("TipoDocId")).toString(), "CA");
    EXPECT_EQ(sent.value(QStringLiteral("Documento")).toLongLong(), 0);
    EXPECT_EQ(sent.value(QStringLiteral("Descripcion")).toString(), "AJUSTE DE MARZO");
    // Today, without the time.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(sent.value(QStringLiteral("FechaDoc")).toLongLong(), Qt::UTC),
        QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(got, (QStringList{"Operacion=0", "Documento"}));
    EXPECT_EQ(returned.value(QStringLiteral("Documento")).value(QStringLiteral("Documento")).toLongLong(), 121);
}

TEST_F(RenumberCopy, ACopyFromATypeGoneOpensWithoutANumber)
{
    const QStringList got = runModal(QStringLiteral("TfrmAccountingVouchersCopy"),
        {"TipoDocId=XX", "Documento=3", "Descripcion=VIEJO"}, [&](TfrmBase& f) {
            EXPECT_EQ(shown(f, "dbTipoDocId"), "XX");
            EXPECT_EQ(shown(f, "dbDocumento"), "0");
            EXPECT_TRUE(messages.texts().isEmpty());
        });
    EXPECT_TRUE(got.isEmpty());
}

TEST_F(RenumberCopy, ACopyNeedsDateTypeAndConcept)
{
    const struct {
        const char* control;
        QVariant value;
        const char* message;
    } cases[] = {
        {"dbFechaDoc", QVariant(), "No se ha especificado la fecha del nuevo Documento"},
        {"dbTipoDocId", "", "No se ha especificado el Tipo de Documento"},
        {"dbDescripcion", "", "No se ha especificado un concepto para el nuevo Documento"},
    };
    for (const auto& c : cases) {
        copy([&](TfrmBase& f) {
            EXPECT_EQ(enter(w(f, c.control), c.value), "") << c.control;
            accept(f);
            EXPECT_EQ(messages.lastText(), c.message) << c.control;
            EXPECT_EQ(f.focusWidget(), w(f, c.control)) << c.control;
            EXPECT_NE(f.ModalResult(), mrOk);
        });
    }
    EXPECT_TRUE(calls(QStringLiteral("TContable.DuplicarDocumento")).isEmpty());
}

// A type refused when typed stays refused on accepting: neither the renumbering nor the
// copy is asked under it.
TEST_F(RenumberCopy, ATypeRefusedWhenTypedIsNotSent)
{
    const struct {
        const char* form;
        const char* method;
    } cases[] = {{"TfrmAccountingVouchersCNum", "TContable.CambiarNumeroDocumento"},
        {"TfrmAccountingVouchersCopy", "TContable.DuplicarDocumento"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const QStringList got = runModal(QLatin1String(c.form),
            {"TipoDocId=NC", "Documento=4294967301", "Descripcion=AJUSTE DE MARZO"}, [&](TfrmBase& f) {
                EXPECT_EQ(enter(w(f, "dbTipoDocId"), "ZZ"), "El Tipo de Documento especificado no es válido");
                messages.clear();
                accept(f);
                EXPECT_EQ(messages.lastText(), "El Tipo de Documento especificado no es válido");
                EXPECT_NE(f.ModalResult(), mrOk);
                if (f.ModalResult() != mrOk)
                    f.Close(mrCancel);
            });
        EXPECT_TRUE(got.isEmpty());
        EXPECT_TRUE(calls(QLatin1String(c.method)).isEmpty());
    }
}

// A renumbering or a copy the server made is never asked twice: an opener that fails to
// take it (its list read again) has its error shown, and the dialog closes all the same.
TEST_F(RenumberCopy, ADocumentRenumberedOrCopiedClosesItsDialogWhenTheOpenerFailsToTakeIt)
{
    const struct {
        const char* cls;
        const char* method;
    } cases[] = {{"TfrmAccountingVouchersCNum", "TContable.CambiarNumeroDocumento"},
        {"TfrmAccountingVouchersCopy", "TContable.DuplicarDocumento"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        messages.clear();
        const int before = int(calls(QLatin1String(c.method)).size());
        bool open = true;
        runModal(QLatin1String(c.cls), {"TipoDocId=NC", "Documento=4294967301", "Descripcion=AJUSTE DE MARZO"},
            [&](TfrmBase& f) {
                f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
                EXPECT_EQ(enter(w(f, "dbTipoDocId"), "CA"), "");
                accept(f);
                open = f.isVisible();
                if (open)
                    f.Close(mrCancel);
            });
        EXPECT_FALSE(open);
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), before + 1);
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << s(messages.texts().join('\n'));
    }
}

} // namespace
} // namespace avtest
