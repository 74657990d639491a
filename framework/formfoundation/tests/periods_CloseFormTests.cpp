// The close/reopen form of a book: each reload shows the periods that reply offers, so a
// reply that leaves out one of the lists offers nothing there, never the period the load
// before offered (one already closed, or no longer the last to reopen).
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/periods/PeriodCloseForm.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kPeriodCols{"PeriodoId:I", "NombrePer"};

const PeriodCloseDef kCloseTest{.formClass = "TfrmPeriodCloseTest",
                                .caption = "Cierre de prueba",
                                .library = "PERIODCLOSETEST",
                                .dataModule = [](QObject* o) { return new ModuleData(o, {"tbPeriodoAC", "tbPeriodoCE"}); },
                                .serverClass = "TNomina",
                                .closeMethod = "CerrarPeriodoNomina",
                                .openMethod = "AbrirPeriodoNomina"};

class TfrmPeriodCloseTest : public PeriodCloseForm {
public:
    explicit TfrmPeriodCloseTest(QObject* AOwner = nullptr) : PeriodCloseForm(kCloseTest, AOwner) {}
};
QUORLA_REGISTER_FORM(TfrmPeriodCloseTest);

class PeriodCloseFormTest : public moduletest::ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
    }
    static QComboBox* combo(ProcessPanel* p, const char* name) { return p->choice<QComboBox>(QString::fromLatin1(name)); }
    static QStringList texts(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
};

TEST_F(PeriodCloseFormTest, AReloadWithoutOneListOffersNoPeriodThereInsteadOfTheOneOfTheLoadBefore)
{
    const QStringList none{PeriodCombo::noPeriodText()};
    struct Case {
        const char* name;
        Reply reload;
        QStringList cerrar, abrir;
    };
    const Case cases[] = {
        {"without the periods to reopen", Reply().table("result", kPeriodCols, {{13, "Febrero 2024"}}), {"Febrero 2024"}, none},
        {"without the periods to close", Reply().table("PerAbrir", kPeriodCols, {{12, "Enero 2024"}}), none, {"Enero 2024"}},
        {"without either", Reply().value("Mensaje", "sin periodos"), none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply("TNomina.getPeriodoACerrarAbrir", Reply()
                                                    .table("result", kPeriodCols, {{12, "Enero 2024"}})
                                                    .table("PerAbrir", kPeriodCols, {{11, "Diciembre 2023"}}));
        auto* p = dynamic_cast<ProcessPanel*>(open(QStringLiteral("TfrmPeriodCloseTest")));
        ASSERT_TRUE(p);
        ASSERT_EQ(texts(combo(p, "cbPeriodoAC")), QStringList{"Enero 2024"});
        ASSERT_EQ(texts(combo(p, "cbPeriodoCE")), QStringList{"Diciembre 2023"});

        reply("TNomina.getPeriodoACerrarAbrir", c.reload);
        StringList params;
        p->doUpdateForm(params);
        EXPECT_EQ(texts(combo(p, "cbPeriodoAC")), c.cerrar);
        EXPECT_EQ(texts(combo(p, "cbPeriodoCE")), c.abrir);
        EXPECT_EQ(action(p, "acCerrarPer")->isEnabled(), c.cerrar != none);
        EXPECT_EQ(action(p, "acAbrirPer")->isEnabled(), c.abrir != none);
        p->close();
    }
}

} // namespace
