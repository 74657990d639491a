// Merging two records of one third party, as an accountant runs it: the right asked by
// server generation, the question before anything else, the parties required, found and
// different, the call with the two ids, and both boxes emptied once the server has moved
// the documents.
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/EditorDriving.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

class ThirdPartyMerge : public moduletest::ModuleFixture {
protected:
    ThirdPartyMerge() : ModuleFixture(QStringLiteral("THIRDPARTYREGISTRY.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        const QStringList cols{"TerceroId:I", "NumeroNit", "NombreTerc"};
        reply("TContable.getTerceroXNit", Reply().table("result", cols, {}).json());
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("900")}},
                  StandInReply::object(Reply().table("result", cols, {{12, "900", "ZAPATA Y CIA"}}).json()));
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("9001")}},
                  StandInReply::object(Reply().table("result", cols, {{15, "9001", "ZAPATA Y COMPAÑIA"}}).json()));
        reply("TContable.UnificarDocumentosTer", Reply().value("result", "true").json());
    }

    ProcessPanel* merge()
    {
        auto* f = qobject_cast<ProcessPanel*>(open(QStringLiteral("TfrmThirdPartyRegistryUnif")));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    // Runs the merge answering its question: the texts shown.
    QStringList runMerge(ProcessPanel* f, TModalResult AAnswer = mrYes)
    {
        messages.clear();
        messages.answerDialog(AAnswer);
        run(f, QStringLiteral("acUnificarTer"));
        return messages.texts();
    }
};

// The program asked follows the server's generation; a refused right leaves the button off.
TEST_F(ThirdPartyMerge, TheRightFollowsTheServersGeneration)
{
    struct Case {
        const char* version;
        const char* program;
    };
    permisos(QStringLiteral("RUN=S,TER=S"));
    for (const Case& c : {Case{"3.0", "THIRDPARTYREGISTRY.BPL"}, Case{"4.0", "THIRDPARTYREGISTRYTER"}}) {
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        ProcessPanel* f = merge();
        ASSERT_TRUE(f) << c.version;
        f->action(0)->update();
        EXPECT_TRUE(f->action(0)->isEnabled()) << c.version;
        EXPECT_TRUE(programsAsked().contains(QLatin1String(c.program))) << c.version << programsAsked().join(',').toStdString();
        f->Close();
    }
}

TEST_F(ThirdPartyMerge, WithoutTheRightTheButtonIsOffAndNothingIsSent)
{
    permisos(QStringLiteral("RUN=S"));
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("3.0"));
    ProcessPanel* f = merge();
    ASSERT_TRUE(f);
    f->action(0)->update();
    EXPECT_FALSE(f->action(0)->isEnabled());
    EXPECT_FALSE(run(f, QStringLiteral("acUnificarTer")));
    EXPECT_TRUE(calls("TContable.UnificarDocumentosTer").isEmpty());
}

TEST_F(ThirdPartyMerge, NothingIsCheckedOrSentUnlessTheQuestionIsAnsweredYes)
{
    permisos(QStringLiteral("RUN=S,TER=S"));
    ProcessPanel* f = merge();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Unificar Terceros"));
    const QStringList shown = runMerge(f, mrNo);
    EXPECT_EQ(shown, QStringList{"Este proceso unifica los documentos de dos terceros. Confirma ejecutar este proceso?"});
    EXPECT_TRUE(calls("TContable.UnificarDocumentosTer").isEmpty());
}

TEST_F(ThirdPartyMerge, BothPartiesAreRequiredFoundAndDifferent)
{
    permisos(QStringLiteral("RUN=S,TER=S"));
    ProcessPanel* f = merge();
    ASSERT_TRUE(f);
    struct Case {
        const char* oldNit;
        const char* newNit;
        const char* refused;
    };
    const Case cases[] = {
        {"", "", "No se especificó la Identificación del Tercero a Unificar."},
        {"900", "", "No se especificó la Identificación del Tercero a Unificar."},
        {"900", "900", "Los números de identificación deben ser diferentes"},
        {"900", "777", "El Número de Identificación especificado no es válido"},
    };
    for (const Case& c : cases) {
        moduletest::typeAndLeave(f, QStringLiteral("edTerceroOldId"), QLatin1String(c.oldNit));
        moduletest::typeAndLeave(f, QStringLiteral("edTerceroNewId"), QLatin1String(c.newNit));
        const QStringList shown = runMerge(f);
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.refused))) << c.oldNit << "/" << c.newNit << shown.join('|').toStdString();
        EXPECT_TRUE(calls("TContable.UnificarDocumentosTer").isEmpty());
    }
}

TEST_F(ThirdPartyMerge, TheDocumentsMoveToTheSecondPartyAndTheBoxesEmpty)
{
    permisos(QStringLiteral("RUN=S,TER=S"));
    ProcessPanel* f = merge();
    ASSERT_TRUE(f);
    ASSERT_EQ(moduletest::typeAndLeave(f, QStringLiteral("edTerceroOldId"), QStringLiteral("900")), QString());
    ASSERT_EQ(moduletest::typeAndLeave(f, QStringLiteral("edTerceroNewId"), QStringLiteral("9001")), QString());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbTerceroNewId"))->text(), QStringLiteral("ZAPATA Y COMPAÑIA"));

    // A server error keeps both parties for another try.
    server.on(QStringLiteral("TContable.UnificarDocumentosTer"), StandInReply::exception(QStringLiteral("Bloqueado")));
    runMerge(f);
    EXPECT_EQ(find<LookupComboBox>(f, QStringLiteral("edTerceroOldId"))->Tag(), 12);
    EXPECT_EQ(find<LookupComboBox>(f, QStringLiteral("edTerceroNewId"))->Text(), QStringLiteral("9001"));

    server.on(QStringLiteral("TContable.UnificarDocumentosTer"), Reply().value("result", "true").json());
    const QStringList shown = runMerge(f);
    EXPECT_EQ(lastParams("TContable.UnificarDocumentosTer"), (QStringList{"TerceroId=12", "TerceroOt=15"}));
    EXPECT_EQ(shown.last(), QStringLiteral("Se ha finalizado con exito el proceso de unificar los documentos de ZAPATA Y "
                                           "CIA Y ZAPATA Y COMPAÑIA"));
    for (const char* box : {"edTerceroOldId", "edTerceroNewId"}) {
        EXPECT_TRUE(find<LookupComboBox>(f, QLatin1String(box))->Text().isEmpty()) << box;
        EXPECT_EQ(find<LookupComboBox>(f, QLatin1String(box))->Tag(), 0) << box;
    }
    EXPECT_TRUE(find<QLabel>(f, QStringLiteral("lbTerceroOldId"))->text().isEmpty());
    EXPECT_EQ(f->FocusCtl(), find<LookupComboBox>(f, QStringLiteral("edTerceroOldId")));
}

} // namespace
