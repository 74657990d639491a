// The line that settles one open document: which amount it edits, the document checked and
// its balance taken, the accept and the delete.
#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tdtest {
namespace {

const QStringList kMDocCols{"RegistroId:I", "TipoDocAf:S4",  "DocumentoAf:L",  "naturaleza:S1", "SaldoDocAf:C",
                            "FechaDocAf:D", "VencimientoAf:D", "ValorConMon:C", "ValorDesMon:C", "ValorCon:C",
                            "MonedaId:S3",  "CuentaId:S20",  "ConceptoId:I",   "TerceroId:I",   "NumeroNit:S20",
                            "NombreTerc:S120"};

QVariantList mdocLine(const QVariantMap& v = {})
{
    return row(kMDocCols,
               {{"RegistroId", 2}, {"TipoDocAf", "FV"}, {"DocumentoAf", 1100}, {"naturaleza", "D"}, {"SaldoDocAf", 900.0},
                {"FechaDocAf", naive::dateTime(2024, 2, 1)}, {"VencimientoAf", naive::dateTime(2024, 3, 1)},
                {"ValorConMon", 300.0}, {"ValorDesMon", 0.0}, {"ValorCon", 300.0}, {"MonedaId", "COP"},
                {"CuentaId", "1305.05"}, {"ConceptoId", 4}, {"TerceroId", 7}, {"NumeroNit", "900123456"},
                {"NombreTerc", "ACME S.A."}},
               v);
}

const QStringList kMDocCarteraCols{"MovtoDebMon:C", "MovtoCreMon:C", "naturaleza:S1", "CuentaId:S20", "ConceptoId:I",
                               "TerceroId:I", "NumeroNit:S20", "NombreTerc:S120"};

class SettlingLine : public TreasuryFixture {
protected:
    void replyLine(const QVariantMap& line = {}, const QVariantMap& head = {})
    {
        QVariantMap h{{"TipoDocId", "RC"}, {"Documento", 15}, {"Alcance", "RC"}, {"MonedaId", "COP"}, {"MonedaEmp", "COP"},
                      {"Estado", "AC"}, {"TerceroId", 7}};
        for (auto it = head.begin(); it != head.end(); ++it)
            h.insert(it.key(), it.value());
        reply(QStringLiteral("TContable.getRegistroDocmTes"),
              Reply()
                  .table(QStringLiteral("result"), kMDocCols, {mdocLine(line)})
                  .table(QStringLiteral("Documento"), kMovtHeaderCols, {row(kMovtHeaderCols, h, {})}));
    }
    void replyCartera(double debito, double credito, const char* naturaleza)
    {
        reply(QStringLiteral("TContable.getDocumentoCartera"),
              Reply().table(QStringLiteral("result"), kMDocCarteraCols,
                            {{debito, credito, naturaleza, "1305.10", 9, 7, "900123456", "ACME S.A."}}));
    }
    QStringList openLine(int operacion, const char* alcance, std::function<void(TfrmBase&)> script)
    {
        return runDialog(QStringLiteral("TfrmTreasuryDocumentsMDoc"),
                         {QStringLiteral("Operacion=%1").arg(operacion), QStringLiteral("TipoDocId=") + alcance,
                          "Documento=15", "RegistroId=2", "SucursalId=1", QStringLiteral("Alcance=") + alcance},
                         std::move(script));
    }
    static QString value(TfrmBase& f, const char* field) { return text(&f, QStringLiteral("tbRegistro"), QLatin1String(field)); }
    static CalcEdit* monto(TfrmBase& f) { return fd::find<CalcEdit>(&f, QStringLiteral("dbDebitoMon")); }
};

TEST_F(SettlingLine, TheAmountEditedFollowsTheNatureTheDocumentSettles)
{
    struct Case {
        const char* alcance;
        const char* naturaleza;
        const char* field;
    };
    const Case cases[] = {{"RC", "D", "ValorConMon"}, {"RC", "C", "ValorDesMon"}, {"CE", "C", "ValorConMon"}, {"CE", "D", "ValorDesMon"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.alcance) + c.naturaleza);
        replyLine({{"naturaleza", c.naturaleza}, {"SaldoDocAf", -1250.0}}, {{"Alcance", c.alcance}});
        openLine(1, c.alcance, [&](TfrmBase& f) {
            EXPECT_EQ(lastParams(QStringLiteral("TContable.getRegistroDocmTes")),
                      (QStringList{QStringLiteral("TipoDocId=") + c.alcance, "Documento=15", "RegistroId=2"}));
            EXPECT_EQ(monto(f)->DataField(), QLatin1String(c.field));
            EXPECT_EQ(fd::find<Label>(&f, QStringLiteral("lbSaldoDocAf"))->text(), "1,250.00");
            EXPECT_EQ(fd::find<TextEdit>(&f, QStringLiteral("dbNumeroDoc"))->Text(), "FV-1100");
            EXPECT_TRUE(fd::find<CalcEdit>(&f, QStringLiteral("dbDebito"))->isHidden());
            EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbDebitoMon"))->text(), "&Monto (COP) :");
            f.Close(mrCancel);
        });
    }
    // A line in another currency types both amounts; a closed document is only shown.
    replyLine({{"MonedaId", "USD"}}, {{"Estado", "CE"}});
    openLine(1, "RC", [&](TfrmBase& f) {
        EXPECT_FALSE(fd::find<CalcEdit>(&f, QStringLiteral("dbDebito"))->isHidden());
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbDebito"))->text(), "&Monto (COP) :");
        EXPECT_FALSE(fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->isEnabled());
        EXPECT_FALSE(monto(f)->isEnabled());
        f.Close(mrCancel);
    });
}

TEST_F(SettlingLine, ADocumentTypedIsCheckedAndItsBalanceBecomesTheAmount)
{
    replyLine();
    openLine(1, "RC", [&](TfrmBase& f) {
        replyCartera(2000.0, 750.0, "D");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroDoc"), QStringLiteral("FV-1200")), "");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoCartera")),
                  (QStringList{"TipoDocId=FV", "Documento=1200", "TerceroId=7"}));
        EXPECT_EQ(value(f, "DocumentoAf"), "1200");
        EXPECT_EQ(value(f, "ValorConMon"), "1250");
        EXPECT_EQ(value(f, "CuentaId"), "1305.10");
        // What the line showed of its old document stays.
        EXPECT_EQ(value(f, "SaldoDocAf"), "900");

        // A credit note: deducted, and the box shows what was deducted.
        replyCartera(0.0, 80.0, "C");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroDoc"), QStringLiteral("NC-7")), "");
        EXPECT_EQ(value(f, "ValorConMon"), "0");
        EXPECT_EQ(value(f, "ValorDesMon"), "80");
        EXPECT_EQ(monto(f)->Value(), 80.0);

        reply(QStringLiteral("TContable.getDocumentoCartera"), Reply().table(QStringLiteral("result"), kMDocCarteraCols, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroDoc"), QStringLiteral("1300")),
                  "El Documento especificado no fue encontrado");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoCartera")),
                  (QStringList{"TipoDocId=", "Documento=1300", "TerceroId=7"}));
        EXPECT_EQ(value(f, "DocumentoAf"), "7");
        f.Close(mrCancel);
    });
}

// A document refused when typed, or typed and not yet checked, is checked again on accept:
// the line never goes out with the document it had while the box shows another.
TEST_F(SettlingLine, ADocumentRefusedWhenTypedIsNotSavedBehindTheBox)
{
    replyLine();
    const QStringList got = openLine(1, "RC", [&](TfrmBase& f) {
        reply(QStringLiteral("TContable.getDocumentoCartera"),
            Reply().table(QStringLiteral("result"), kMDocCarteraCols, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroDoc"), QStringLiteral("FV-9999")),
            "El Documento especificado no fue encontrado");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), "El Documento especificado no fue encontrado");
        EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarRegistroTes")).isEmpty());

        // Typed and accepted at once: checked first, and its balance is what is sent.
        replyCartera(500.0, 0.0, "D");
        reply(QStringLiteral("TContable.ActualizarRegistroTes"),
            Reply()
                .table(QStringLiteral("result"), kMDocCols, {mdocLine({{"DocumentoAf", 1200}})})
                .table(QStringLiteral("Documento"), kMovtHeaderCols, {row(kMovtHeaderCols, {}, {})}));
        auto* box = fd::find<TextEdit>(&f, QStringLiteral("dbNumeroDoc"));
        retype(box, QStringLiteral("FV-1200"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(got, (QStringList{"Registro", "Documento", "Operacion=1"}));
    const QVariantMap sent = savedRecord(QStringLiteral("TContable.ActualizarRegistroTes"));
    EXPECT_EQ(sent.value("TipoDocAf").toString(), "FV");
    EXPECT_EQ(sent.value("DocumentoAf").toLongLong(), 1200);
    EXPECT_EQ(sent.value("ValorConMon").toDouble(), 500.0);
}

// A document picked is checked at once: the line takes its account and balance then, and an
// amount typed afterwards is the one sent.
TEST_F(SettlingLine, ADocumentPickedIsCheckedBeforeTheAmountIsTyped)
{
    replyLine();
    picklists::script(QStringLiteral("TfrmAccountingVouchersCart"),
        {"TipoDocId=FV", "Documento=1200", "CuotaNro=1", "SaldoDoc=500.0000", "Naturaleza=D"});
    replyCartera(500.0, 0.0, "D");
    reply(QStringLiteral("TContable.ActualizarRegistroTes"),
        Reply()
            .table(QStringLiteral("result"), kMDocCols, {mdocLine({{"DocumentoAf", 1200}})})
            .table(QStringLiteral("Documento"), kMovtHeaderCols, {row(kMovtHeaderCols, {}, {})}));
    const QStringList got = openLine(1, "RC", [&](TfrmBase& f) {
        fd::clickButton(&f, QStringLiteral("sbNumeroDoc"));
        EXPECT_EQ(
            picklists::openings(QStringLiteral("TfrmAccountingVouchersCart")).last(), (QStringList{"TerceroId=7"}));
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoCartera")),
            (QStringList{"TipoDocId=FV", "Documento=1200", "TerceroId=7"}));
        EXPECT_EQ(value(f, "CuentaId"), "1305.10");
        EXPECT_EQ(value(f, "ValorConMon"), "500");
        CalcEdit* ed = monto(f);
        retype(ed, QStringLiteral("450"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(got, (QStringList{"Registro", "Documento", "Operacion=1"}));
    const QVariantMap sent = savedRecord(QStringLiteral("TContable.ActualizarRegistroTes"));
    EXPECT_EQ(sent.value("DocumentoAf").toLongLong(), 1200);
    EXPECT_EQ(sent.value("CuentaId").toString(), "1305.10");
    EXPECT_EQ(sent.value("ValorConMon").toDouble(), 450.0);
}

// A check or a save answered without its row takes none of the document checked before:
// the document typed is not found, and the saved line hands back no row for the list.
TEST_F(SettlingLine, AReplyWithoutItsRowTakesNoneOfTheDocumentCheckedBefore)
{
    replyLine();
    openLine(1, "RC", [&](TfrmBase& f) {
        replyCartera(2000.0, 750.0, "D");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroDoc"), QStringLiteral("FV-1200")), "");
        reply(QStringLiteral("TContable.getDocumentoCartera"), "{}");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroDoc"), QStringLiteral("FV-1300")),
                  "El Documento especificado no fue encontrado");
        f.Close(mrCancel);
    });

    replyLine();
    reply(QStringLiteral("TContable.ActualizarRegistroTes"),
          Reply().table(QStringLiteral("Documento"), kMovtHeaderCols, {row(kMovtHeaderCols, {}, {})}));
    const QStringList got = openLine(1, "RC", [&](TfrmBase& f) {
        replyCartera(500.0, 0.0, "D");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroDoc"), QStringLiteral("FV-1200")), "");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarRegistroTes")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_FALSE(returned.contains(QStringLiteral("Registro")));
}

TEST_F(SettlingLine, AcceptSendsTheLineAndDeleteAsksFirst)
{
    reply(QStringLiteral("TContable.ActualizarRegistroTes"),
          Reply()
              .table(QStringLiteral("result"), kMDocCols, {mdocLine({{"ValorConMon", 450.0}})})
              .table(QStringLiteral("Documento"), kMovtHeaderCols, {row(kMovtHeaderCols, {{"ValorDocMon", 450.0}}, {})}));
    replyLine();
    const QStringList got = openLine(1, "RC", [&](TfrmBase& f) {
        CalcEdit* ed = monto(f);
        retype(ed, QStringLiteral("450"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(got, (QStringList{"Registro", "Documento", "Operacion=1"}));
    // One request each: the header riding on a reply is read from it, never asked again.
    EXPECT_EQ(calls(QStringLiteral("TContable.getRegistroDocmTes")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarRegistroTes")).size(), 1);
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarRegistroTes")).value("ValorConMon").toDouble(), 450.0);
    // In the company's own currency the company-currency amount is that amount, not the one loaded.
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarRegistroTes")).value("ValorCon").toDouble(), 450.0);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarRegistroTes")).last(), "Operacion=1");

    // No document: nothing is sent.
    replyLine({{"TipoDocAf", ""}, {"DocumentoAf", 0}});
    const int before = int(calls(QStringLiteral("TContable.ActualizarRegistroTes")).size());
    EXPECT_TRUE(openLine(1, "RC", [&](TfrmBase& f) {
                    fd::clickButton(&f, QStringLiteral("btAceptar"));
                    EXPECT_EQ(messages.lastText(), "No se ha especificado el documento a cancelar");
                    f.Close(mrCancel);
                }).isEmpty());
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarRegistroTes")).size(), before);

    replyLine();
    const QStringList deleted = openLine(2, "CE", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Eliminar Documento?");
        EXPECT_FALSE(monto(f)->isEnabled());
        EXPECT_FALSE(fd::find<TextEdit>(&f, QStringLiteral("dbNumeroDoc"))->isEnabled());
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(deleted.value(2), "Operacion=2");
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarRegistroTes")).last(), "Operacion=2");
}

// A settling line the server stored is never sent twice: a window that fails to take it
// has its error shown, and the line's dialog closes all the same.
TEST_F(SettlingLine, ALineStoredClosesTheDialogWhenTheWindowFailsToTakeIt)
{
    reply(QStringLiteral("TContable.ActualizarRegistroTes"),
          Reply()
              .table(QStringLiteral("result"), kMDocCols, {mdocLine({{"ValorConMon", 450.0}})})
              .table(QStringLiteral("Documento"), kMovtHeaderCols, {row(kMovtHeaderCols, {{"ValorDocMon", 450.0}}, {})}));
    replyLine();
    bool open = true;
    openLine(1, "RC", [&](TfrmBase& f) {
        open = acceptWhileTheWindowFails(f);
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarRegistroTes")).size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << messages.texts().join('\n').toStdString();
}

// Without "MOD" on the scope's program, or on a document that is not open, the line is
// only shown: neither its amount, its document nor "&Aceptar" can be used.
TEST_F(SettlingLine, WithoutModOrOnADocumentNotOpenTheLineIsOnlyShown)
{
    const struct {
        const char* version;
        const char* rights;
        const char* estado;
        const char* program;
        bool editable;
    } cases[] = {{"3.0", "RUN=S,MOD=S", "AC", "TreasuryDocuments.BPL", true},
                 {"3.0", "RUN=S", "AC", "TreasuryDocuments.BPL", false},
                 {"4.0", "RUN=S,MOD=S", "AC", "TreasuryDocumentsRC", true},
                 {"4.0", "RUN=S", "AC", "TreasuryDocumentsRC", false},
                 {"4.0", "RUN=S,MOD=S", "CE", "TreasuryDocumentsRC", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.rights << " " << c.estado);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        permisos(QLatin1String(c.rights));
        clock.advanceSecs(61);   // the session keeps the rights it was given for a minute
        replyLine({}, {{"Estado", c.estado}});
        openLine(1, "RC", [&](TfrmBase& f) {
            EXPECT_TRUE(programsAsked().contains(QLatin1String(c.program))) << programsAsked().join(' ').toStdString();
            for (const char* name : {"dbDebitoMon", "dbNumeroDoc", "btAceptar"})
                EXPECT_EQ(fd::find<QWidget>(&f, QLatin1String(name))->isEnabled(), c.editable) << name;
            f.Close(mrCancel);
        });
    }
    EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarRegistroTes")).isEmpty());
}

} // namespace
} // namespace tdtest
