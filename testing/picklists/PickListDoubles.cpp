#include "testing/picklists/PickListDoubles.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QTimer>

namespace picklists {
namespace {

struct State {
    QHash<QString, QStringList> scripts;           // upper-case class -> result lines
    QHash<QString, QList<QStringList>> openings;   // upper-case class -> parameter lines
};

State& state()
{
    static State s;
    return s;
}

class PickListDouble : public TfrmBase {
public:
    PickListDouble(const QString& cls, QObject* owner) : TfrmBase(owner), m_cls(cls)
    {
        setObjectName(cls);
        setCaption(cls);
    }

    void doCreateForm(StringList& AParams) override
    {
        QStringList lines;
        for (int i = 0; i < AParams.count(); ++i)
            lines << AParams[i];
        state().openings[m_cls.toUpper()].append(lines);
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        // Answer once the modal loop runs, as a user choosing a row would.
        QPointer<PickListDouble> self(this);
        QTimer::singleShot(0, this, [self] {
            if (!self)
                return;
            const QStringList lines = state().scripts.value(self->m_cls.toUpper());
            if (lines.isEmpty()) {
                self->Close(mrCancel);
                return;
            }
            self->Results().clear();
            for (const QString& line : lines)
                self->Results().add(line);
            self->Close(mrOk);
        });
    }

private:
    QString m_cls;
};

const QStringList kClasses = {
    QStringLiteral("TfrmChartOfAccountsView"),   QStringLiteral("TfrmDocumentTypesView"),
    QStringLiteral("TfrmCostCentresView"),       QStringLiteral("TfrmProductCatalogView"),
    QStringLiteral("TfrmPriceListsFndI"),        QStringLiteral("TfrmHealthFundAdminsView"),
    QStringLiteral("TfrmGeneralSettingsCiud"),   QStringLiteral("TfrmGeneralSettingsOcup"),
    QStringLiteral("TfrmGeneralSettingsConc"),
};

} // namespace

void install()
{
    static const bool done = [] {
        for (const QString& cls : kClasses)
            FormRegistry::registerClass(cls, [cls](QObject* owner) -> TfrmBase* { return new PickListDouble(cls, owner); });
        return true;
    }();
    (void)done;
}

QStringList classNames()
{
    return kClasses;
}

void script(const QString& cls, const QStringList& resultLines)
{
    state().scripts.insert(cls.toUpper(), resultLines);
}

QList<QStringList> openings(const QString& cls)
{
    return state().openings.value(cls.toUpper());
}

void reset()
{
    state().scripts.clear();
    state().openings.clear();
}

} // namespace picklists
