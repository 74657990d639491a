// The voucher header editor: loading, the document type's numbering and currency, the
// third party, support documents and their electronic code, the required values, the
// save and the void.
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextCursor>

namespace avtest {
namespace {

const QStringList kTipoCols{"TipoDocId:S4", "NombreTDoc:S60", "Numeracion:S1", "Consecutivo:L", "IndSoporte:S1",
                            "Alcance:S2", "TipoFactId:I", "MonedaId:S3"};

class HeaderEditor : public VoucherFixture {
protected:
    void SetUp() override
    {
        VoucherFixture::SetUp();
        replyParams({});
        reply(QStringLiteral("TContable.getTipoDocumento"),
              Reply().table(QStringLiteral("result"), kTipoCols, {{"NC", "NOTA CONTABLE", "M", 41, "N", "CG", 0, ""}}));
        server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("CA")}},
                  Reply().table(QStringLiteral("result"), kTipoCols, {{"CA", "CAUSACION", "A", 900, "N", "CG", 0, ""}}));
        server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("EX")}},
                  Reply().table(QStringLiteral("result"), kTipoCols, {{"EX", "EXPORTACION", "A", 5, "N", "CG", 0, "USD"}}));
        server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("ZZ")}},
                  Reply().table(QStringLiteral("result"), kTipoCols, {}));
        reply(QStringLiteral("TContable.getTerceroXNit"),
              Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {{7, "ACME S.A."}}));
    }
    // getDocumentoParams: the header (none for a new voucher), the company, branches, currencies.
    void replyParams(const QList<QVariantList>& headers)
    {
        reply(QStringLiteral("TContable.getDocumentoParams"),
              Reply()
                  .table(QStringLiteral("result"), kHeaderCols, headers)
                  .table(QStringLiteral("Empresa"), {"EmpresaId:I", "MonedaId:S3"}, {{1, "COP"}})
                  .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc"}, {{3, "NORTE"}, {4, "SUR"}})
                  .table(QStringLiteral("Monedas"), {"MonedaId:S3", "NombreMon"}, {{"COP", "PESOS"}, {"USD", "DOLARES"}}));
    }
    static QWidget* w(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
    static QString value(TfrmBase& f, const char* field)
    {
        return text(&f, QStringLiteral("tbDocumento"), QLatin1String(field));
    }
};

TEST_F(HeaderEditor, TheDocumentTypeDecidesNumberingAndCurrency)
{
    runModal(QStringLiteral("TfrmAccountingVouchersEdit"), {"Operacion=0", "TipoDocId=", "Documento=0"}, [&](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoParams")), (QStringList{"TipoDocId=", "Documento=0"}));
        EXPECT_EQ(value(f, "Estado"), "AC");
        EXPECT_EQ(value(f, "MonedaId"), "COP");
        EXPECT_EQ(value(f, "SucursalId"), "3");
        EXPECT_EQ(value(f, "FechaDoc"), "01/03/2024");
        EXPECT_FALSE(w(f, "pnAnular")->isVisibleTo(&f));

        EXPECT_EQ(enter(w(f, "dbTipoDocId"), "NC"), "");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getTipoDocumento")), QStringList{"TipoDocId=NC"});
        EXPECT_EQ(value(f, "Documento"), "42");
        EXPECT_TRUE(w(f, "dbDocumento")->isEnabled());
        EXPECT_EQ(value(f, "NombreTDoc"), "NOTA CONTABLE");
        EXPECT_EQ(enter(w(f, "dbDocumento"), 77), "");   // the suggestion can be changed
        EXPECT_EQ(value(f, "Documento"), "77");

        EXPECT_EQ(enter(w(f, "dbTipoDocId"), "CA"), "");
        EXPECT_EQ(value(f, "Documento"), "0");
        EXPECT_FALSE(w(f, "dbDocumento")->isEnabled());

        EXPECT_EQ(enter(w(f, "dbTipoDocId"), "EX"), "");
        EXPECT_EQ(value(f, "MonedaId"), "USD");
        EXPECT_EQ(value(f, "TasaCambio"), "1");
        EXPECT_FALSE(w(f, "dbMoneda")->isEnabled());
        EXPECT_TRUE(w(f, "dbTasa")->isVisibleTo(&f));

        // A currency chosen by hand goes back to the company's with another type.
        EXPECT_EQ(enter(w(f, "dbTipoDocId"), "CA"), "");
        EXPECT_TRUE(w(f, "dbMoneda")->isEnabled());
        EXPECT_EQ(enter(w(f, "dbMoneda"), "USD"), "");
        EXPECT_TRUE(w(f, "dbTasa")->isVisibleTo(&f));
        EXPECT_EQ(enter(w(f, "dbTipoDocId"), "NC"), "");
        EXPECT_EQ(value(f, "MonedaId"), "COP");
        EXPECT_FALSE(w(f, "dbTasa")->isVisibleTo(&f));

        EXPECT_EQ(enter(w(f, "dbTipoDocId"), "ZZ"), "El Tipo de Documento especificado no es válido");
        reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {}));
        EXPECT_EQ(enter(w(f, "dbTerceroId"), "123"), "El Número de Identificación especificado no es válido");
        f.Close(mrCancel);
    });
}

TEST_F(HeaderEditor, RequiredValuesInOrderThenTheSave)
{
    reply(QStringLiteral("TContable.ActualizarDocumento"),
          Reply().table(QStringLiteral("result"), kHeaderCols, {header({{"Documento", 42}})}));
    const QStringList results =
        runModal(QStringLiteral("TfrmAccountingVouchersEdit"), {"Operacion=0", "TipoDocId=NC", "Documento=0"}, [&](TfrmBase& f) {
            auto* ok = fd::find<QPushButton>(&f, QStringLiteral("btAceptar"));
            ok->click();
            EXPECT_EQ(messages.lastText(), "No se ha especificado el Tipo de Documento");
            EXPECT_EQ(enter(w(f, "dbTipoDocId"), "NC"), "");
            ok->click();
            EXPECT_EQ(messages.lastText(), "No se ha especificado un tercero para el Documento");
            EXPECT_EQ(enter(w(f, "dbTerceroId"), "900123456"), "");
            EXPECT_EQ(value(f, "NombreTerc"), "ACME S.A.");
            EXPECT_EQ(value(f, "TerceroId"), "7");
            ok->click();
            EXPECT_EQ(messages.lastText(), "No se ha especificado un concepto para el Documento");
            EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumento")).isEmpty());
            EXPECT_EQ(enter(w(f, "dbDescripcion"), "AJUSTE"), "");
            ok->click();
        });
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarDocumento")).size(), 1);
    const StandInRequest save = calls(QStringLiteral("TContable.ActualizarDocumento")).first();
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), "0");
    const QList<QVariantMap> sent = fd::tableRows(save.param(QStringLiteral("Registro")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value(QStringLiteral("TipoDocId")).toString(), "NC");
    EXPECT_EQ(sent.first().value(QStringLiteral("Documento")).toString(), "42");
    EXPECT_EQ(sent.first().value(QStringLiteral("NumeroNit")).toString(), "900123456");
    EXPECT_EQ(sent.first().value(QStringLiteral("Descripcion")).toString(), "AJUSTE");
    EXPECT_EQ(results, (QStringList{"Documento", "Operacion=0"}));
    EXPECT_EQ(returned.value(QStringLiteral("Documento")).value(QStringLiteral("Documento")).toLongLong(), 42);
}

// A voucher or a voucher line to change, void or remove whose read brings no row opens no
// editor: an empty one shows what is not there and saves or voids nothing the user meant.
TEST_F(HeaderEditor, AVoucherOrLineReadWithoutItsRowOpensNoEditor)
{
    struct Case {
        const char* cls;
        const char* method;
        const char* operacion;
        bool withTable; // the reply names the table, with no row
        const char* message;
    };
    const Case cases[] = {
        {"TfrmAccountingVouchersEdit", "getDocumentoParams", "1", false, "El servidor no devolvió el documento contable."},
        {"TfrmAccountingVouchersEdit", "getDocumentoParams", "1", true, "El servidor no devolvió el documento contable."},
        {"TfrmAccountingVouchersEdit", "getDocumentoParams", "3", true, "El servidor no devolvió el documento contable."},
        {"TfrmAccountingVouchersMovt", "getRegistroDocm", "1", false, "El servidor no devolvió el registro contable."},
        {"TfrmAccountingVouchersMovt", "getRegistroDocm", "2", true, "El servidor no devolvió el registro contable."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.operacion + (c.withTable ? " empty" : " missing"));
        const bool line = QLatin1String(c.method) == QLatin1String("getRegistroDocm");
        Reply r;
        if (c.withTable)
            r.table(QStringLiteral("result"), line ? kLineCols : kHeaderCols, {});
        if (line)
            r.table(QStringLiteral("Documento"), kHeaderCols, {header()});
        r.table(QStringLiteral("Empresa"), {"EmpresaId:I", "MonedaId:S3"}, {{1, "COP"}})
            .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc"}, {{3, "NORTE"}})
            .table(QStringLiteral("Monedas"), {"MonedaId:S3", "NombreMon"}, {{"COP", "PESOS"}});
        reply(QStringLiteral("TContable.") + QLatin1String(c.method), r);
        bool shown = false;
        onModal(QLatin1String(c.cls), [&](TfrmBase& f) {
            shown = true;
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
        StringList params(QStringList{QStringLiteral("Operacion=") + QLatin1String(c.operacion), "TipoDocId=NC",
                                      "Documento=4294967301", "RegistroId=2"});
        // The opener's action shows what the opening raised.
        QString refused;
        try {
            if (TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QLatin1String(c.cls), &params,
                                                       [](QObject*, StringList&) {}))
                form->showModal();
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what());
        }
        fd::processEvents();
        EXPECT_FALSE(shown);
        EXPECT_EQ(refused, QString::fromUtf8(c.message));
        for (const char* save : {"TContable.ActualizarDocumento", "TContable.AnularDocumento", "TContable.ActualizarRegistro"})
            EXPECT_TRUE(calls(QLatin1String(save)).isEmpty()) << save;
    }
}

TEST_F(HeaderEditor, SupportDocumentsAndTheirElectronicCode)
{
    replyParams({header({{"IndSoporte", "S"}, {"Alcance", "DC"}, {"TipoFactId", 4}, {"Soporte", "DS-77"}})});
    reply(QStringLiteral("TContable.getDocumentoContable"), Reply().table(QStringLiteral("result"), {"Cufe:S120"}, {{"CUFE-77"}}));
    server.on(QStringLiteral("TContable.getDocumentoContable"), {{QStringLiteral("Documento"), QStringLiteral("0")}},
              Reply().table(QStringLiteral("result"), {"Cufe:S120"}, {}));
    reply(QStringLiteral("TContable.ActualizarDocumento"), Reply().table(QStringLiteral("result"), kHeaderCols, {header()}));
    const QStringList results =
        runModal(QStringLiteral("TfrmAccountingVouchersEdit"), {"Operacion=1", "TipoDocId=NC", "Documento=4294967301"},
                 [&](TfrmBase& f) {
                     EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoContable")),
                               (QStringList{"TipoDocId=DS", "Documento=77"}));
                     auto* pages = fd::find<QStackedWidget>(&f, QStringLiteral("pcCufe"));
                     EXPECT_EQ(pages->currentIndex(), 1);
                     EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("edCufe"))->text(), "CUFE-77");
                     EXPECT_TRUE(w(f, "dbConceptoDIAN")->isVisibleTo(&f));
                     EXPECT_FALSE(w(f, "dbTipoDocId")->isEnabled());   // modifying: the key stays
                     EXPECT_EQ(enter(w(f, "dbSoporte"), "DS-ABC"), "");
                     EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoContable")),
                               (QStringList{"TipoDocId=DS", "Documento=0"}));
                     EXPECT_EQ(pages->currentIndex(), 2);
                     auto* ok = fd::find<QPushButton>(&f, QStringLiteral("btAceptar"));
                     ok->click();
                     EXPECT_EQ(messages.lastText(), "No se ha especificado el Concepto");
                     EXPECT_EQ(enter(w(f, "dbConceptoDIAN"), "2"), "");
                     ok->click();
                     EXPECT_EQ(messages.lastText(), "No se ha especificado el Cufe");
                     EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumento")).isEmpty());
                     EXPECT_EQ(enter(w(f, "dbCufeOt"), "CUFE-ABC"), "");
                     ok->click();
                 });
    EXPECT_EQ(results, (QStringList{"Documento", "Operacion=1"}));
    const QList<QVariantMap> sent =
        fd::tableRows(calls(QStringLiteral("TContable.ActualizarDocumento")).first().param(QStringLiteral("Registro")));
    EXPECT_EQ(sent.first().value(QStringLiteral("CufeOt")).toString(), "CUFE-ABC");
    EXPECT_EQ(sent.first().value(QStringLiteral("ConceptoDIAN")).toString(), "2");
}

// A look-up or a save answered without its row takes none of the look-up before: another
// support document shows no electronic code of the one before, and the save hands back no
// header (the list keeps its row) rather than the support document's.
TEST_F(HeaderEditor, AReplyWithoutItsRowTakesNoneOfTheSupportDocumentBefore)
{
    replyParams({header({{"IndSoporte", "S"}, {"Alcance", "DC"}, {"TipoFactId", 4}, {"Soporte", "DS-77"}})});
    reply(QStringLiteral("TContable.getDocumentoContable"),
          Reply().table(QStringLiteral("result"), kHeaderCols + QStringList{"Cufe:S120"}, {header() + QVariantList{"CUFE-77"}}));
    reply(QStringLiteral("TContable.ActualizarDocumento"), "{}");
    runModal(QStringLiteral("TfrmAccountingVouchersEdit"), {"Operacion=1", "TipoDocId=NC", "Documento=4294967301"},
             [&](TfrmBase& f) {
                 auto* pages = fd::find<QStackedWidget>(&f, QStringLiteral("pcCufe"));
                 EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("edCufe"))->text(), "CUFE-77");
                 reply(QStringLiteral("TContable.getDocumentoContable"), "{}");
                 EXPECT_EQ(enter(w(f, "dbSoporte"), "DS-78"), "");
                 EXPECT_EQ(pages->currentIndex(), 2);
                 EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("edCufe"))->text(), "");
                 // Back to the support document with a code, then saved.
                 reply(QStringLiteral("TContable.getDocumentoContable"),
                       Reply().table(QStringLiteral("result"), kHeaderCols + QStringList{"Cufe:S120"},
                                     {header() + QVariantList{"CUFE-77"}}));
                 EXPECT_EQ(enter(w(f, "dbSoporte"), "DS-77"), "");
                 EXPECT_EQ(pages->currentIndex(), 1);
                 EXPECT_EQ(enter(w(f, "dbConceptoDIAN"), "2"), "");
                 fd::clickButton(&f, QStringLiteral("btAceptar"));
             });
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarDocumento")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_FALSE(returned.contains(QStringLiteral("Documento")));
}

TEST_F(HeaderEditor, AnotherTypeWithoutSupportNoLongerAsksForTheElectronicCode)
{
    server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("NA")}},
              Reply().table(QStringLiteral("result"), kTipoCols, {{"NA", "NOTA AJUSTE SOPORTE", "A", 3, "S", "DC", 4, ""}}));
    reply(QStringLiteral("TContable.getDocumentoContable"), Reply().table(QStringLiteral("result"), {"Cufe:S120"}, {}));
    reply(QStringLiteral("TContable.ActualizarDocumento"), Reply().table(QStringLiteral("result"), kHeaderCols, {header()}));
    const QStringList results =
        runModal(QStringLiteral("TfrmAccountingVouchersEdit"), {"Operacion=0", "TipoDocId=", "Documento=0"}, [&](TfrmBase& f) {
            auto* pages = fd::find<QStackedWidget>(&f, QStringLiteral("pcCufe"));
            EXPECT_EQ(enter(w(f, "dbTipoDocId"), "NA"), "");
            EXPECT_TRUE(w(f, "dbConceptoDIAN")->isVisibleTo(&f));
            EXPECT_EQ(enter(w(f, "dbSoporte"), "DS-78"), "");
            EXPECT_EQ(pages->currentIndex(), 2);   // no code on the server: it is typed
            EXPECT_EQ(enter(w(f, "dbConceptoDIAN"), "2"), "");
            EXPECT_EQ(enter(w(f, "dbCufeOt"), "CUFE-78"), "");
            // The user turns to an ordinary note: neither the concept nor the code belongs to it.
            EXPECT_EQ(enter(w(f, "dbTipoDocId"), "NC"), "");
            EXPECT_FALSE(w(f, "dbConceptoDIAN")->isVisibleTo(&f));
            EXPECT_EQ(pages->currentIndex(), 0);
            EXPECT_EQ(enter(w(f, "dbTerceroId"), "900123456"), "");
            EXPECT_EQ(enter(w(f, "dbDescripcion"), "AJUSTE"), "");
            messages.clear();
            fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->click();
            EXPECT_EQ(messages.lastText(), "");
        });
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarDocumento")).size(), 1);
    EXPECT_EQ(results, (QStringList{"Documento", "Operacion=0"}));
    // Nor is the ordinary note saved with the concept and code typed for the adjustment note.
    const QList<QVariantMap> sent = fd::tableRows(
        calls(QStringLiteral("TContable.ActualizarDocumento")).value(0).param(QStringLiteral("Registro")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value(QStringLiteral("ConceptoDIAN")).toString(), "");
    EXPECT_EQ(sent.first().value(QStringLiteral("CufeOt")).toString(), "");
}

TEST_F(HeaderEditor, VoidingNeedsACauseAndSendsTheReceivedKey)
{
    replyParams({header()});
    reply(QStringLiteral("TContable.AnularDocumento"), Reply().table(QStringLiteral("result"), kHeaderCols, {header({{"Estado", "AN"}})}));
    const QStringList results =
        runModal(QStringLiteral("TfrmAccountingVouchersEdit"), {"Operacion=3", "TipoDocId=NC", "Documento=4294967301"},
                 [&](TfrmBase& f) {
                     EXPECT_EQ(f.Caption(), "Anular Documento Contable?");
                     EXPECT_TRUE(w(f, "pnAnular")->isVisibleTo(&f));
                     EXPECT_FALSE(w(f, "dbDescripcion")->isEnabled());
                     EXPECT_TRUE(w(f, "dbCausaAnul")->isEnabled());
                     auto* ok = fd::find<QPushButton>(&f, QStringLiteral("btAceptar"));
                     ok->click();
                     EXPECT_EQ(messages.lastText(), "No se ha especificado la Causa de la Anulación");
                     EXPECT_TRUE(calls(QStringLiteral("TContable.AnularDocumento")).isEmpty());
                     EXPECT_EQ(enter(w(f, "dbCausaAnul"), "DUPLICADO"), "");
                     ok->click();
                 });
    EXPECT_EQ(lastParams(QStringLiteral("TContable.AnularDocumento")),
              (QStringList{"TipoDocId=NC", "Documento=4294967301", "CausaAnul=DUPLICADO"}));
    EXPECT_EQ(results, (QStringList{"Documento", "Operacion=1"}));
    EXPECT_EQ(returned.value(QStringLiteral("Documento")).value(QStringLiteral("Estado")).toString(), "AN");
}

TEST_F(HeaderEditor, AVoidCauseKeepsTo250CharactersDroppingWhatWentInPastThem)
{
    replyParams({header()});
    reply(QStringLiteral("TContable.AnularDocumento"), Reply().table(QStringLiteral("result"), kHeaderCols, {header({{"Estado", "AN"}})}));
    const QString typed = QStringLiteral("DUPLICADO ") + QString(230, QLatin1Char('A'));   // 240 characters
    struct Case {
        int at;          // where the paste goes in the typed text
        QString pasted;
        QString kept;
    };
    const Case cases[] = {
        {240, QString(20, QLatin1Char('B')), typed + QString(10, QLatin1Char('B'))},
        {0, QString(15, QLatin1Char('C')), QString(10, QLatin1Char('C')) + typed},
        {240, QStringLiteral("FIN"), typed + QStringLiteral("FIN")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        runModal(QStringLiteral("TfrmAccountingVouchersEdit"), {"Operacion=3", "TipoDocId=NC", "Documento=4294967301"},
                 [&](TfrmBase& f) {
                     auto* causa = fd::find<Memo>(&f, QStringLiteral("dbCausaAnul"));
                     EXPECT_EQ(enter(causa, typed), "");
                     QTextCursor cursor = causa->textCursor();
                     cursor.setPosition(c.at);
                     causa->setTextCursor(cursor);
                     causa->insertPlainText(c.pasted);
                     EXPECT_EQ(causa->Text(), c.kept);
                     DataEditor::of(causa)->setEditModified(true);
                     DataEditor::of(causa)->postEditValue();
                     fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->click();
                 });
        EXPECT_EQ(lastParams(QStringLiteral("TContable.AnularDocumento")).value(2), QStringLiteral("CausaAnul=") + c.kept);
    }
}

TEST_F(HeaderEditor, ReadOnlyWhenNotOpenOrWithoutTheRightAndCancelReturnsNothing)
{
    const struct {
        const char* estado;
        const char* rights;
        const char* op;
    } cases[] = {{"CE", "RUN=S,MOD=S", "Operacion=3"}, {"AC", "RUN=S", "Operacion=1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.estado);
        permisos(QLatin1String(c.rights));
        clock.advanceSecs(120);
        replyParams({header({{"Estado", QLatin1String(c.estado)}})});
        const QStringList results =
            runModal(QStringLiteral("TfrmAccountingVouchersEdit"), {QLatin1String(c.op), "TipoDocId=NC", "Documento=4294967301"},
                     [&](TfrmBase& f) {
                         EXPECT_FALSE(fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->isEnabled());
                         EXPECT_FALSE(w(f, "dbTerceroId")->isEnabled());
                         EXPECT_FALSE(w(f, "dbDescripcion")->isEnabled());
                         if (QLatin1String(c.estado) == "CE") {
                             EXPECT_FALSE(w(f, "dbCausaAnul")->isEnabled());
                         }
                         fd::clickButton(&f, QStringLiteral("btCancelar"));
                     });
        EXPECT_TRUE(results.isEmpty());
    }
}

TEST_F(HeaderEditor, PickListsFillTheFieldAndItsCheckRuns)
{
    picklists::script(QStringLiteral("TfrmThirdPartyRegistryView"), {"result=900123456"});
    bool ran = false;
    runModal(QStringLiteral("TfrmAccountingVouchersEdit"), {"Operacion=0"}, [&](TfrmBase& f) {
        ran = true;
        auto* tercero = fd::find<LookupComboBox>(&f, QStringLiteral("dbTerceroId"));
        fd::focus(tercero);
        fd::pressKey(tercero, Qt::Key_B, Qt::ControlModifier);
        fd::processEvents();
        fd::focus(w(f, "dbDescripcion"));
        fd::processEvents();
        EXPECT_EQ(picklists::openings(QStringLiteral("TfrmThirdPartyRegistryView")).value(0), QStringList{"RETURN=SI"});
        EXPECT_EQ(value(f, "NumeroNit"), "900123456");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=900123456"});
        EXPECT_EQ(value(f, "NombreTerc"), "ACME S.A.");
        f.Close(mrCancel);
    });
    EXPECT_TRUE(ran);
}

TEST_F(HeaderEditor, ATypeOrThirdPartyRefusedWhenTypedIsNotSaved)
{
    reply(QStringLiteral("TContable.ActualizarDocumento"),
        Reply().table(QStringLiteral("result"), kHeaderCols, {header()}));
    server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("123")}},
        Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {}));
    const QStringList results = runModal(
        QStringLiteral("TfrmAccountingVouchersEdit"), {"Operacion=0", "TipoDocId=", "Documento=0"}, [&](TfrmBase& f) {
            auto* ok = fd::find<QPushButton>(&f, QStringLiteral("btAceptar"));
            EXPECT_EQ(enter(w(f, "dbTipoDocId"), "NC"), "");
            EXPECT_EQ(enter(w(f, "dbTerceroId"), "900123456"), "");
            EXPECT_EQ(enter(w(f, "dbDescripcion"), "AJUSTE"), "");
            // A third party that is not found keeps the one checked before in the header.
            EXPECT_EQ(enter(w(f, "dbTerceroId"), "123"), "El Número de Identificación especificado no es válido");
            ok->click();
            EXPECT_EQ(messages.lastText(), "El Número de Identificación especificado no es válido");
            EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumento")).isEmpty());
            EXPECT_EQ(enter(w(f, "dbTerceroId"), "900123456"), "");
            EXPECT_EQ(enter(w(f, "dbTipoDocId"), "ZZ"), "El Tipo de Documento especificado no es válido");
            messages.clear();
            ok->click();
            EXPECT_EQ(messages.lastText(), "El Tipo de Documento especificado no es válido");
            EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumento")).isEmpty());
            EXPECT_EQ(enter(w(f, "dbTipoDocId"), "NC"), "");
            ok->click();
        });
    EXPECT_EQ(results, (QStringList{"Documento", "Operacion=0"}));
    const QList<QVariantMap> sent = fd::tableRows(
        calls(QStringLiteral("TContable.ActualizarDocumento")).value(0).param(QStringLiteral("Registro")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value(QStringLiteral("TipoDocId")).toString(), "NC");
    EXPECT_EQ(sent.first().value(QStringLiteral("NumeroNit")).toString(), "900123456");
    EXPECT_EQ(sent.first().value(QStringLiteral("TerceroId")).toString(), "7");
}

// A voucher the server saved or voided is never sent twice: an opener that fails to take
// it (its list or window read again) has its error shown, and the editor closes all the same.
TEST_F(HeaderEditor, AVoucherSavedOrVoidedClosesTheEditorWhenTheOpenerFailsToTakeIt)
{
    replyParams({header()});
    reply(QStringLiteral("TContable.ActualizarDocumento"), Reply().table(QStringLiteral("result"), kHeaderCols, {header()}));
    reply(QStringLiteral("TContable.AnularDocumento"), Reply().table(QStringLiteral("result"), kHeaderCols, {header({{"Estado", "AN"}})}));
    const struct {
        const char* operacion;
        const char* method;
    } cases[] = {{"Operacion=1", "TContable.ActualizarDocumento"}, {"Operacion=3", "TContable.AnularDocumento"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        messages.clear();
        bool open = true;
        runModal(QStringLiteral("TfrmAccountingVouchersEdit"), {QLatin1String(c.operacion), "TipoDocId=NC", "Documento=4294967301"},
                 [&](TfrmBase& f) {
                     f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
                     if (QLatin1String(c.operacion) == QLatin1String("Operacion=3")) {
                         EXPECT_EQ(enter(w(f, "dbCausaAnul"), "DUPLICADO"), "");
                     }
                     fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->click();
                     open = f.isVisible();
                     if (open)
                         f.Close(mrCancel);
                 });
        EXPECT_FALSE(open);
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), 1);
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << s(messages.texts().join('\n'));
    }
}

} // namespace
} // namespace avtest
