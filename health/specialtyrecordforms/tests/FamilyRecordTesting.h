#pragma once
// What the tests of the family records (social work, family orientation) share: a double
// of the care-route eco-map editor, registered once for the whole test program before any
// module could bring the real one, that keeps the operations its host asked of it, gives
// its map's text, takes a text given and draws a red picture; the check of the editor's
// docked page; and a table of family APGAR answers with the total and band each shows.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/SubFormProtocol.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/TestShell.h"

#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

#include <span>

namespace srf {

class EcoMapaDouble : public TfrmBase {
public:
    explicit EcoMapaDouble(QObject* AOwner) : TfrmBase(AOwner)
    {
        setFormClassName(QStringLiteral("TfrmCareRouteFormsEcom"));
        last = this;
    }
    void doUpdateForm(StringList& AParams) override
    {
        const int op = SubForm::operation(AParams);
        ops << op;
        if (op == SubForm::Give) {
            Results().clear();
            AddResultParam(QStringLiteral("EcoMapa"), mapa);
        } else if (op == SubForm::Set) {
            mapa = AParams.values(QStringLiteral("EcoMapa"));
            setLine = AParams.count() > 1 ? AParams.names(1) : QString();
        } else if (op == SubForm::Render) {
            if (QImage* image = SubForm::picture(AParams))
                image->fill(Qt::red);
        }
    }
    QList<int> ops;
    QString mapa = QStringLiteral("TUFQQS1WQUNJTw==");
    QString setLine;   // the name of the line that carried the map in, as sent
    static inline QPointer<EcoMapaDouble> last;
};

inline const bool kEcoMapaDouble =
    FormRegistry::registerClass(QStringLiteral("TfrmCareRouteFormsEcom"), [](QObject* o) { return new EcoMapaDouble(o); });

// The editor was asked once of "CAREROUTEFORMS.BPL" without parameters or callback, made
// editable, and docked as the page ACaption between the pages ABefore and AAfter.
inline void expectEcoMapaPage(const formdriver::TestShell& AShell, QWidget* AForm, const QString& ACaption,
                              const QString& ABefore, const QString& AAfter)
{
    const auto* pedido = AShell.last(QStringLiteral("TfrmCareRouteFormsEcom"));
    ASSERT_NE(pedido, nullptr);
    EXPECT_EQ(pedido->library, QStringLiteral("CAREROUTEFORMS.BPL"));
    EXPECT_TRUE(pedido->params.isEmpty());
    EXPECT_FALSE(pedido->hasFinish);
    ASSERT_FALSE(EcoMapaDouble::last.isNull());
    EXPECT_EQ(EcoMapaDouble::last->ops, QList<int>{SubForm::Enable});
    auto* pages = formdriver::find<PageControl>(AForm, QStringLiteral("pcAtencion"));
    const int mapa = pages->indexOf(EcoMapaDouble::last);
    EXPECT_EQ(pages->tabText(mapa), ACaption);
    EXPECT_EQ(pages->tabText(mapa - 1), ABefore);
    EXPECT_EQ(pages->tabText(mapa + 1), AAfter);
}

struct ApgarCase {
    const char* answers;   // the five codes, "-" unanswered
    const char* total;
    const char* band;
};

// Answers the five statements of each case in turn and checks the total and the band.
inline void expectApgar(QWidget* AForm, std::span<const ApgarCase> ACases)
{
    for (const ApgarCase& c : ACases) {
        SCOPED_TRACE(c.answers);
        for (int i = 0; i < 5; ++i) {
            const QChar code = QLatin1Char(c.answers[i]);
            formdriver::find<TCheckGroup>(AForm, QStringLiteral("ApgarP%1").arg(i + 1))
                ->setValue(code == QLatin1Char('-') ? QString() : QString(code));
        }
        EXPECT_EQ(formdriver::find<CalcEdit>(AForm, QStringLiteral("TotalApgarDF"))->editValue().toString(),
                  QString::fromLatin1(c.total));
        EXPECT_EQ(formdriver::find<TextEdit>(AForm, QStringLiteral("ResultadoApgaDF"))->Text(), QString::fromUtf8(c.band));
    }
}

} // namespace srf
