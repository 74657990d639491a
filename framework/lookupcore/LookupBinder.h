#pragma once
// The engine under every type-ahead binder (general, health and process lookups).
//
// A form creates a binder with the session's "Find" connection and binds lookup
// combos to it. Each change of a bound combo's text queues a search; one worker
// thread per binder runs the server query and the rows come back on the main thread
// into the combo's list, which then opens. Only the newest request waits: a burst of
// keystrokes costs at most the query running plus one for the latest text.
//
// The worker never touches a widget: everything a query needs (the text, the Tag or
// text of attached combos, the dates of attached date edits) is copied on the main
// thread when the request is queued. Results go back queued to the binder, so a
// binder destroyed meanwhile receives nothing; its destructor stops and joins the
// worker. Queries of every binder share one connection; the connection's own lock
// keeps them from overlapping.
#include "platform/data/ClientDataSet.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class LookupComboBox;
#include "platform/rtl/StringList.h"
class TDataSource;
class TTCPClient;

namespace lookup {

// One field of a binding's list dataset.
struct ListField {
    QString name;
    TFieldType type = ftString;
    int size = 0;
};

// One column of a binding's drop-down list.
struct ListColumn {
    QString field;
    QString caption;
    int width = 64;
    Qt::Alignment headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The list of one binding: fields, columns, key and drop-down width.
struct ListLayout {
    QList<ListField> fields;
    QList<ListColumn> columns;
    QString key;
    int dropDownWidth = 400;
    // Runs each time the list dataset is opened (display formats of non-text fields).
    std::function<void(TClientDataSet&)> afterOpen;
};

// A line of a combo's parameter list as copied on the main thread when the request
// is queued: the value of a Name=Value line, or what the control riding on a line
// holds.
struct CapturedLine {
    QString value;         // Name=Value lines
    bool hasValue = false;
    bool hasControl = false;
    qint64 tag = 0;        // attached control's Tag
    QString text;          // attached control's text
    QDateTime date;        // attached date edit's date (null when none or not a date edit)
};

// One queued search.
struct Request {
    int findType = 0;
    QPointer<LookupComboBox> combo;
    QString text;                       // the combo's text without its selected part
    QHash<QString, CapturedLine> lines; // keyed by the line's name, lower case

    const CapturedLine* line(const QString& name) const;
};

// A server call ready to run: class, method and the parameters in order. A value's
// type picks the encoding: QString as text, qint64/int as an integer, QDateTime as a
// date.
struct Query {
    QString cls;
    QString method;
    QList<std::pair<QString, QVariant>> params;
    bool skip = false; // no call (too short a text); the list keeps its rows
};

// Builds the query of a find type from a request; nullopt for a find type the family
// does not know (nothing happens). Runs on the worker thread; throws to abandon.
using QueryBuilder = std::function<std::optional<Query>(const Request&)>;

// How a family hands rows over.
enum class OpenList { Always, OnlyWhenFocused };
enum class TrimText { Yes, No };

struct Family {
    QString name;
    QueryBuilder build;
    OpenList openList = OpenList::Always;
    TrimText trim = TrimText::Yes;
};

} // namespace lookup

class LookupBinder : public QObject {
    Q_OBJECT
public:
    LookupBinder(QObject* owner, TTCPClient* svrConn, lookup::Family family);
    ~LookupBinder() override;

    // While false, typing queues nothing.
    bool Active() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    TTCPClient* SvrConn() const { return m_svrConn; }
    QString LastError() const;

    // The list dataset and parameter list of a bound combo (nullptr when unbound).
    TClientDataSet* listDataSet(LookupComboBox* combo) const;
    StringList* params(LookupComboBox* combo) const;
    // The combo's find type (0 when unbound).
    int findTypeOf(LookupComboBox* combo) const;

    // Unbinds a combo (it may then be bound to another find type, with other lines):
    // typing queues nothing for it any more, its list and parameter lines go. Nothing
    // happens for a combo this binder does not hold.
    void unbind(LookupComboBox* combo);

    // The value of AField in the list row whose code (the list's key) equals the
    // combo's text: the highlighted row when its code matches, else the first row that
    // does. Null when no row matches (a row left from an earlier text never counts),
    // when the value is null or the list has no such field.
    QVariant highlightedValue(LookupComboBox* combo, const QString& AField) const;
    // The same for a column of the drop-down list (0 = the first).
    QVariant highlightedValue(LookupComboBox* combo, int AListColumn) const;

    // Number of queries answered so far (for tests and diagnostics).
    int deliveredCount() const { return m_delivered; }

    // Waits until the worker is idle with nothing pending and every answer has been
    // handed over (tests).
    bool waitIdle(int timeoutMs = 5000);

protected:
    // Binds a combo: builds its list dataset and columns, keeps its parameter list
    // (nullptr: none) and installs the typing handlers for the find type. A combo
    // that already has a parameter list refuses a second binding.
    TClientDataSet* bindCombo(LookupComboBox* combo, int findType, const lookup::ListLayout& layout,
                              std::unique_ptr<StringList> params = nullptr);
    // The update path: when the combo is already bound, sets one value of its
    // parameter list and returns true; false when the combo is not bound yet.
    bool updateParam(LookupComboBox* combo, const QString& name, const QString& value);

    // Queues a search for the combo (main thread; the typing handler).
    void queueSearch(LookupComboBox* combo, int findType);

private:
    struct Binding;
    void workerLoop();
    void handOver(const lookup::Request& request, std::shared_ptr<TClientDataSet> rows);
    lookup::Request capture(LookupComboBox* combo, int findType) const;
    void runQuery(const lookup::Request& request);

    TTCPClient* m_svrConn;
    lookup::Family m_family;
    bool m_active = false;
    std::vector<std::unique_ptr<Binding>> m_bindings;

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::condition_variable m_idleCv;
    bool m_findEvent = false;
    bool m_endEvent = false;
    bool m_busy = false;
    std::optional<lookup::Request> m_pending;
    QString m_lastError;
    std::atomic<int> m_inFlightHandOvers{0};
    int m_delivered = 0;
    std::thread m_thread;
};
