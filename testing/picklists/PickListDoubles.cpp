#include "testing/picklists/PickListDoubles.h"

#include "framework/clientruntime/JSONTools.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Json.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "testing/formdriver/ReplyTables.h"

#include <QHash>
#include <QSet>
#include <QPointer>
#include <QTimer>

#include <stdexcept>

namespace picklists {
namespace {

struct State {
    QHash<QString, QList<ResultLine>> scripts;     // upper-case class -> result lines
    QHash<QString, QList<QStringList>> openings;   // upper-case class -> parameter lines
    QSet<QString> staying;                         // upper-case classes that stay open
    QHash<QString, QList<QMap<QString, std::shared_ptr<TClientDataSet>>>> objects;   // the same, datasets
};

std::shared_ptr<TClientDataSet> copyOf(const TClientDataSet& source)
{
    auto copy = std::make_shared<TClientDataSet>();
    copy->setObjectName(source.objectName());
    if (source.Active())
        copy->loadFromJson(source.saveToJson());
    return copy;
}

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
        QMap<QString, std::shared_ptr<TClientDataSet>> objects;
        for (int i = 0; i < AParams.count(); ++i) {
            lines << AParams[i];
            if (auto* ds = qobject_cast<TClientDataSet*>(AParams.objects(i)))
                objects.insert(AParams.names(i).isEmpty() ? AParams[i] : AParams.names(i), copyOf(*ds));
        }
        state().openings[m_cls.toUpper()].append(lines);
        state().objects[m_cls.toUpper()].append(objects);
        m_pending = true;
        if (state().staying.contains(m_cls.toUpper()))
            return;
        // A form opened in a tab (or kept unshown) answers as soon as the opener is done;
        // one shown modally answers from its modal loop.
        QPointer<PickListDouble> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && !self->isShownModally())
                self->answer();
        });
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        if (state().staying.contains(m_cls.toUpper()))
            return;
        // Answer once the modal loop runs, as a user choosing a row would.
        m_pending = true;
        QPointer<PickListDouble> self(this);
        QTimer::singleShot(0, this, [self] {
            if (!self)
                return;
            // As a user's click would: an error raised while the opener takes the
            // answer is shown, never thrown across the modal loop; the user then gives
            // up on the dialog instead of leaving it open for ever.
            guarded([&] { self->answer(); });
            if (self && self->isShownModally() && self->isVisible())
                self->Close(mrCancel);
        });
    }

public:
    bool pendingAnswer() const { return m_pending; }

    void answer()
    {
        if (!m_pending)
            return;
        m_pending = false;
        const QList<ResultLine> lines = state().scripts.value(m_cls.toUpper());
        if (lines.isEmpty()) {
            Close(mrCancel);
            return;
        }
        Results().clear();
        for (const ResultLine& line : lines) {
            if (line.object)
                Results().addObject(line.text, line.object.get());
            else
                Results().add(line.text);
        }
        Close(mrOk);
    }

private:
    QString m_cls;
    bool m_pending = false;   // opened or shown, not answered yet
};

const QStringList kClasses = {
    QStringLiteral("TfrmChartOfAccountsView"),   QStringLiteral("TfrmDocumentTypesView"),
    QStringLiteral("TfrmCostCentresView"),       QStringLiteral("TfrmProductCatalogView"),
    QStringLiteral("TfrmPriceListsFndI"),        QStringLiteral("TfrmHealthFundAdminsView"),
    QStringLiteral("TfrmGeneralSettingsCiud"),   QStringLiteral("TfrmGeneralSettingsOcup"),
    QStringLiteral("TfrmGeneralSettingsConc"),   QStringLiteral("TfrmThirdPartyRegistryView"),
};

} // namespace

ResultLine ResultLine::value(const QString& nameValue) { return {nameValue, nullptr}; }

ResultLine ResultLine::table(const QString& name, const QStringList& columns, const QList<QVariantList>& rows)
{
    JsonDocument doc;
    QString error;
    if (!doc.parse(formdriver::tableJson(columns, rows), &error))
        throw std::invalid_argument("bad table for " + name.toStdString() + ": " + error.toStdString());
    auto records = std::make_shared<TClientDataSet>();
    records->setObjectName(QStringLiteral("tb") + name);
    TJSONTools::JSONToDataset(doc.root(), records.get(), nullptr, true);
    return {name, records};
}

void install()
{
    static const bool done = [] {
        for (const QString& cls : kClasses)
            installDouble(cls);
        return true;
    }();
    (void)done;
}

QStringList classNames()
{
    return kClasses;
}

bool installDouble(const QString& className, unsigned marks)
{
    return FormRegistry::registerClass(
        className, [className](QObject* owner) -> TfrmBase* { return new PickListDouble(className, owner); },
        QString(), marks);
}

void stayOpen(const QString& cls, bool on)
{
    if (on)
        state().staying.insert(cls.toUpper());
    else
        state().staying.remove(cls.toUpper());
}

bool answerNow(QObject* form)
{
    auto* dbl = dynamic_cast<PickListDouble*>(form);
    if (!dbl || !dbl->pendingAnswer())
        return false;
    dbl->answer();
    return true;
}

void script(const QString& cls, const QStringList& resultLines)
{
    QList<ResultLine> lines;
    for (const QString& l : resultLines)
        lines << ResultLine::value(l);
    scriptResults(cls, lines);
}

void scriptResults(const QString& cls, const QList<ResultLine>& resultLines)
{
    state().scripts.insert(cls.toUpper(), resultLines);
}

QList<QStringList> openings(const QString& cls)
{
    return state().openings.value(cls.toUpper());
}

QList<QMap<QString, std::shared_ptr<TClientDataSet>>> openingObjects(const QString& cls)
{
    return state().objects.value(cls.toUpper());
}

void reset()
{
    state().scripts.clear();
    state().openings.clear();
    state().staying.clear();
    state().objects.clear();
}

} // namespace picklists
