#include "platform/report/ReportRenderer.h"

#include "platform/report/ReportCodes.h"
#include "platform/report/ReportFormat.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QScopeGuard>

#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace report {

namespace {

// One MasterData band with what belongs to it.
struct Section {
    const ReportBand* master = nullptr;
    std::vector<const ReportBand*> groupHeaders;  // outermost first
    std::vector<const ReportBand*> groupFooters;  // innermost first, as placed in the design
    std::vector<const ReportBand*> details;
};

struct Accumulator {
    AggregateCall call;
    QString target;        // dataset whose rows feed it
    bool countRowsOnly = false;
    double sum = 0;
    qlonglong count = 0;
    std::optional<QVariant> min, max;

    void reset() {
        sum = 0;
        count = 0;
        min.reset();
        max.reset();
    }
    QVariant result() const {
        if (call.function == QLatin1String("SUM"))
            return sum;
        if (call.function == QLatin1String("COUNT"))
            return count;
        if (call.function == QLatin1String("AVG"))
            return count ? QVariant(sum / double(count)) : QVariant(0.0);
        if (call.function == QLatin1String("MIN"))
            return min.value_or(QVariant());
        return max.value_or(QVariant());
    }
};

int compareValues(const QVariant& a, const QVariant& b) {
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return QString::compare(a.toString(), b.toString());
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : x > y ? 1 : 0;
}

bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() != b.isNull())
        return false;
    if (a.isNull())
        return true;
    return compareValues(a, b) == 0 && a.toString() == b.toString();
}

// The first dataset named in an expression ("Datos" in "Datos."Valor" * 2"); empty when none.
QString firstDatasetIn(const QString& e) {
    for (int i = 0; i < e.size(); ++i) {
        const QChar c = e[i];
        if (c == QLatin1Char('\'')) {
            const int q = e.indexOf(c, i + 1);
            if (q < 0)
                break;
            i = q;
            continue;
        }
        if ((c.isLetter() || c == QLatin1Char('_')) && (i == 0 || !(e[i - 1].isLetterOrNumber() || e[i - 1] == QLatin1Char('_')))) {
            int j = i;
            while (j < e.size() && (e[j].isLetterOrNumber() || e[j] == QLatin1Char('_')))
                ++j;
            if (j < e.size() && e[j] == QLatin1Char('.'))
                return e.mid(i, j - i);
            i = j - 1;
        }
    }
    return {};
}

Qt::Alignment qtAlign(HAlign a) {
    switch (a) {
    case HAlign::Center:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    case HAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

}  // namespace

namespace {

QFont memoFont(const ReportTemplate& design, const ReportObject& o) {
    QFont f(o.fontFamily.isEmpty() ? design.fontFamily : o.fontFamily);
    f.setPointSizeF(o.fontSize > 0 ? o.fontSize : design.fontSize);
    f.setBold(o.bold);
    f.setItalic(o.italic);
    return f;
}

constexpr double kMemoPadMm = 0.5;

}  // namespace

double textHeightMm(const ReportTemplate& design, const ReportObject& o, const QString& text) {
    // Measured on a 300 dpi reference so the layout does not depend on the screen.
    static const QImage reference = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(11811);
        img.setDotsPerMeterY(11811);
        return img;
    }();
    const double dpmm = 11.811;
    const QFontMetricsF fm(memoFont(design, o), &reference);
    const double widthPx = std::max(1.0, (o.rect.width() - 2 * kMemoPadMm) * dpmm);
    const int flags = int(Qt::AlignLeft | Qt::AlignTop) | (o.wordWrap ? int(Qt::TextWordWrap) : 0);
    const QRectF r = fm.boundingRect(QRectF(0, 0, widthPx, 1e7), flags, text);
    return r.height() / dpmm + kMemoPadMm;
}

QStringList wrapText(const QString& text, int width, int maxLines) {
    QStringList out;
    if (width <= 0)
        return out;
    for (const QString& para : text.split(QLatin1Char('\n'))) {
        QString rest = para;
        do {
            if (rest.size() <= width) {
                out << rest;
                break;
            }
            int cut = int(rest.left(width + 1).lastIndexOf(QLatin1Char(' ')));
            if (cut <= 0)
                cut = width;
            out << rest.left(cut).trimmed();
            rest = rest.mid(cut).trimmed();
        } while (!rest.isEmpty());
    }
    if (maxLines > 0)
        while (out.size() > maxLines)
            out.removeLast();
    return out;
}

void paintBand(QPainter& p, const ReportTemplate& design, const ReportBand& band, double topMm, double heightMm,
               double dotsPerMm,
               const std::function<QString(const ReportObject&)>& textOf,
               const std::function<QImage(const ReportObject&)>& pictureOf) {
    auto X = [&](double mm) { return (design.marginLeft + mm) * dotsPerMm; };
    auto Y = [&](double mm) { return (design.marginTop + topMm + mm) * dotsPerMm; };
    for (const ReportObject& o : band.objects) {
        if (o.type == ObjectType::Line) {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(0.05, o.lineWidth) * dotsPerMm);
            p.setPen(pen);
            p.drawLine(QPointF(X(o.rect.left()), Y(o.rect.top())), QPointF(X(o.rect.right()), Y(o.rect.bottom())));
            continue;
        }
        // A stretching memo reaches down to its band's bottom, like the rest of its row.
        const double bottom = o.stretch ? std::max(o.rect.bottom(), heightMm) : o.rect.bottom();
        const QRectF r(QPointF(X(o.rect.left()), Y(o.rect.top())), QPointF(X(o.rect.right()), Y(bottom)));
        switch (o.type) {
        case ObjectType::Memo: {
            p.setFont(memoFont(design, o));
            p.setPen(Qt::black);
            const QString text = textOf(o);
            const double pad = kMemoPadMm * dotsPerMm;
            const QRectF inner = r.adjusted(pad, 0, -pad, 0);
            int flags = int(qtAlign(o.align)) | Qt::AlignTop;
            if (o.wordWrap)
                flags |= Qt::TextWordWrap;
            p.save();
            p.setClipRect(r);
            p.drawText(inner, flags, text);
            p.restore();
            if (o.frame) {
                QPen pen(Qt::black);
                pen.setWidthF(std::max(0.05, o.lineWidth) * dotsPerMm);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
            }
            break;
        }
        case ObjectType::Picture: {
            const QImage img = pictureOf(o);
            if (img.isNull())
                break;
            QRectF target = r;
            if (o.keepRatio) {
                const QSizeF s = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
                target = QRectF(r.topLeft(), s);
                if (o.align == HAlign::Center)
                    target.moveLeft(r.left() + (r.width() - s.width()) / 2);
                else if (o.align == HAlign::Right)
                    target.moveRight(r.right());
            }
            p.drawImage(target, img);
            break;
        }
        case ObjectType::BarCode:
            paintBarCode(p, r, o.symbology, textOf(o));
            break;
        case ObjectType::QrCode:
            paintQrCode(p, r, textOf(o));
            break;
        case ObjectType::Line:
            break;
        }
    }
}

class ReportRenderer::Impl : public ExpressionContext {
public:
    explicit Impl(RenderInput in) : input(std::move(in)) {
        if (!input.design)
            throw AppError(QStringLiteral("El informe no tiene diseño"));
        evaluator = input.evaluator ? input.evaluator : &builtIn;
        analyse();
    }

    RenderInput input;
    BuiltInEvaluator builtIn;
    const ExpressionEvaluator* evaluator = nullptr;

    const ReportBand* title = nullptr;
    const ReportBand* pageHeader = nullptr;
    const ReportBand* pageFooter = nullptr;
    const ReportBand* summary = nullptr;
    std::vector<Section> sections;

    // Layout state.
    PageSink* sink = nullptr;
    int pageNo = 0;
    int totalPages = 0;
    double y = 0;
    double bodyTop = 0;
    bool pageOpen = false;
    qlonglong line = 0;
    QDateTime started;

    // Aggregates: per section, per group level; and the summary's.
    std::vector<std::vector<std::vector<Accumulator>>> groupAcc;  // [section][level]
    std::vector<Accumulator> summaryAcc;
    std::vector<Accumulator>* currentAcc = nullptr;

    // Last printed row of a dataset, read by footers once the cursor has moved on.
    std::map<QString, QVariantList> snapshots;  // key: lower-case dataset name
    std::map<QString, QStringList> snapshotTexts;

    void analyse() {
        std::vector<const ReportBand*> pendingHeaders;
        Section* last = nullptr;
        for (const ReportBand& b : input.design->bands) {
            switch (b.type) {
            case BandType::ReportTitle:
                if (!title)
                    title = &b;
                break;
            case BandType::PageHeader:
                if (!pageHeader)
                    pageHeader = &b;
                break;
            case BandType::PageFooter:
                if (!pageFooter)
                    pageFooter = &b;
                break;
            case BandType::Summary:
                if (!summary)
                    summary = &b;
                break;
            case BandType::GroupHeader:
                pendingHeaders.push_back(&b);
                break;
            case BandType::MasterData:
                sections.push_back(Section{&b, std::move(pendingHeaders), {}, {}});
                pendingHeaders.clear();
                last = &sections.back();
                break;
            case BandType::DetailData:
                if (!last)
                    throw AppError(QStringLiteral("La banda de detalle de \"%1\" no tiene banda maestra").arg(b.dataset));
                last->details.push_back(&b);
                break;
            case BandType::GroupFooter:
                if (!last || last->groupFooters.size() >= last->groupHeaders.size())
                    throw AppError(QStringLiteral("El pie de grupo no corresponde a ningún encabezado de grupo"));
                last->groupFooters.push_back(&b);
                break;
            }
        }
        if (!pendingHeaders.empty())
            throw AppError(QStringLiteral("El encabezado de grupo no tiene banda de datos"));
        for (const Section& s : sections)
            dataSource(s.master->dataset, true);
    }

    ReportDataSource* dataSource(const QString& name, bool required) const {
        for (const auto& b : input.datasets)
            if (b.name.compare(name, Qt::CaseInsensitive) == 0 && b.source)
                return b.source;
        if (required)
            throw AppError(QStringLiteral("El informe usa el conjunto de datos \"%1\", que no fue agregado al informe").arg(name));
        return nullptr;
    }

    std::vector<Accumulator> makeAccumulators(const std::vector<const ReportBand*>& bands, const QString& defaultTarget) {
        std::vector<Accumulator> out;
        for (const ReportBand* b : bands)
            for (const ReportObject& o : b->objects) {
                if (o.type == ObjectType::Line || o.type == ObjectType::Picture)
                    continue;
                for (const QString& e : textExpressions(o.text))
                    for (const AggregateCall& c : findAggregates(e)) {
                        if (std::any_of(out.begin(), out.end(), [&](const Accumulator& a) { return a.call == c; }))
                            continue;
                        Accumulator a;
                        a.call = c;
                        a.target = firstDatasetIn(c.argument);
                        if (c.argument.isEmpty()) {
                            a.target = defaultTarget;
                            a.countRowsOnly = true;
                        } else if (a.target.isEmpty() && dataSource(c.argument, false)) {
                            a.target = c.argument;  // COUNT(Datos)
                            a.countRowsOnly = true;
                        } else if (a.target.isEmpty()) {
                            a.target = defaultTarget;
                        }
                        out.push_back(std::move(a));
                    }
            }
        return out;
    }

    void prepareAccumulators() {
        groupAcc.clear();
        for (const Section& s : sections) {
            std::vector<std::vector<Accumulator>> levels;
            for (size_t level = 0; level < s.groupHeaders.size(); ++level) {
                // Footers close groups innermost first: footer k belongs to level (n-1-k).
                const size_t k = s.groupHeaders.size() - 1 - level;
                std::vector<const ReportBand*> fb;
                if (k < s.groupFooters.size())
                    fb.push_back(s.groupFooters[k]);
                levels.push_back(makeAccumulators(fb, s.master->dataset));
            }
            groupAcc.push_back(std::move(levels));
        }
        std::vector<const ReportBand*> sb;
        if (summary)
            sb.push_back(summary);
        summaryAcc = makeAccumulators(sb, sections.empty() ? QString() : sections.front().master->dataset);
    }

    void accumulate(std::vector<Accumulator>& accs, const QString& dataset) {
        for (Accumulator& a : accs) {
            if (a.target.compare(dataset, Qt::CaseInsensitive) != 0)
                continue;
            if (a.countRowsOnly) {
                ++a.count;
                continue;
            }
            const QVariant v = evaluator->evaluate(a.call.argument, *this);
            if (a.call.function == QLatin1String("COUNT")) {
                if (!v.isNull())
                    ++a.count;
                continue;
            }
            if (v.isNull())
                continue;
            a.sum += v.toDouble();
            ++a.count;
            if (!a.min || compareValues(v, *a.min) < 0)
                a.min = v;
            if (!a.max || compareValues(v, *a.max) > 0)
                a.max = v;
        }
    }

    void accumulateRow(size_t section, const QString& dataset) {
        for (auto& level : groupAcc[section])
            accumulate(level, dataset);
        accumulate(summaryAcc, dataset);
    }

    // ExpressionContext
    std::optional<QVariant> fieldValue(const QString& dataset, const QString& field) const override {
        ReportDataSource* src = dataSource(dataset, false);
        if (!src)
            return std::nullopt;
        const int i = src->indexOf(field);
        if (i < 0)
            return std::nullopt;
        if (auto it = snapshots.find(dataset.toLower()); it != snapshots.end())
            return it->second.value(i);
        return src->value(i);
    }
    std::optional<QString> fieldText(const QString& dataset, const QString& field) const override {
        ReportDataSource* src = dataSource(dataset, false);
        if (!src)
            return std::nullopt;
        const int i = src->indexOf(field);
        if (i < 0)
            return std::nullopt;
        if (auto it = snapshotTexts.find(dataset.toLower()); it != snapshotTexts.end())
            return it->second.value(i);
        return src->displayText(i);
    }
    std::optional<QVariant> variable(const QString& name) const override {
        const QString n = name.toUpper();
        if (n == QLatin1String("PAGE"))
            return pageNo;
        if (n == QLatin1String("TOTALPAGES"))
            return totalPages;
        if (n == QLatin1String("LINE"))
            return line;
        if (n == QLatin1String("DATE"))
            return QVariant(QDateTime(started.date(), QTime(0, 0), Qt::UTC).date());
        if (n == QLatin1String("TIME"))
            return started.time();
        if (n == QLatin1String("NOW"))
            return started;
        if (n == QLatin1String("REPORTNAME"))
            return input.design->name;
        return std::nullopt;
    }
    std::optional<QVariant> aggregate(const QString& function, const QString& argument) const override {
        if (!currentAcc)
            return std::nullopt;
        for (const Accumulator& a : *currentAcc)
            if (a.call.function == function && a.call.argument == argument)
                return a.result();
        return std::nullopt;
    }
    std::optional<QVariant> callFunction(const QString& name, const QVariantList& args) const override {
        if (input.userFunction)
            return input.userFunction(name, args);
        return std::nullopt;
    }

    QString textOf(const ReportObject& o) const {
        return expandText(o.text, o.format, *evaluator, *this);
    }
    QImage pictureOf(const ReportObject& o) const {
        if (!o.field.isEmpty()) {
            QString ds, f;
            if (!parseFieldReference(o.field, ds, f))
                throw AppError(QStringLiteral("El campo de la imagen \"%1\" no es válido").arg(o.field));
            const auto v = fieldValue(ds, f);
            if (!v)
                throw AppError(QStringLiteral("No existe el campo \"%1\" en \"%2\"").arg(f, ds));
            QImage img;
            if (!v->isNull())
                img.loadFromData(v->toByteArray());
            return img;
        }
        for (const auto& [name, img] : input.pictures)
            if (name.compare(o.name, Qt::CaseInsensitive) == 0)
                return img;
        return {};
    }

    // ---- layout
    double usableHeight() const {
        const double h = input.design->printableHeight();
        return input.design->pageHeight > 0 ? h : std::numeric_limits<double>::infinity();
    }
    double footerHeight() const { return pageFooter ? pageFooter->height : 0; }

    // The band's height on the current row: stretching memos may ask for more.
    double heightOf(const ReportBand& band) const {
        double h = band.height;
        const bool text = input.design->mode == ReportMode::Text;
        for (const ReportObject& o : band.objects) {
            if (!o.stretch || o.type != ObjectType::Memo)
                continue;
            const QString t = textOf(o);
            const double need = text ? double(std::max<qsizetype>(1, wrapText(t, int(std::lround(o.rect.width())), 0).size()))
                                     : textHeightMm(*input.design, o, t);
            h = std::max(h, o.rect.top() + need);
        }
        return h;
    }

    void startPage() {
        ++pageNo;
        y = 0;
        pageOpen = true;
        sink->beginPage(pageNo);
        if (pageHeader) {
            sink->drawBand(*pageHeader, y, pageHeader->height);
            y += pageHeader->height;
        }
        bodyTop = y;
    }
    void finishPage() {
        if (!pageOpen)
            return;
        if (pageFooter) {
            const double at = std::isinf(usableHeight()) ? y : usableHeight() - pageFooter->height;
            sink->drawBand(*pageFooter, at, pageFooter->height);
        }
        sink->endPage(pageNo);
        pageOpen = false;
    }
    void place(const ReportBand& band) {
        if (!pageOpen)
            startPage();
        if (band.startNewPage && y > bodyTop) {
            finishPage();
            startPage();
        }
        // A band taller than a whole page prints clipped on a page of its own
        // rather than asking for new pages for ever.
        const double h = heightOf(band);
        if (y + h > usableHeight() - footerHeight() + 1e-9 && y > bodyTop) {
            finishPage();
            startPage();
        }
        sink->drawBand(band, y, h);
        y += h;
    }

    void dropSnapshot(const QString& dataset) {
        snapshots.erase(dataset.toLower());
        snapshotTexts.erase(dataset.toLower());
    }

    void printFooters(size_t si, size_t fromLevel) {
        const Section& s = sections[si];
        const size_t n = s.groupHeaders.size();
        for (size_t level = n; level-- > fromLevel;) {
            const size_t k = n - 1 - level;
            if (k < s.groupFooters.size()) {
                currentAcc = &groupAcc[si][level];
                place(*s.groupFooters[k]);
                currentAcc = nullptr;
            }
        }
    }

    void saveRow(const QString& dataset, ReportDataSource* src) {
        QVariantList values;
        QStringList texts;
        values.reserve(src->fieldCount());
        texts.reserve(src->fieldCount());
        for (int i = 0; i < src->fieldCount(); ++i) {
            values << src->value(i);
            texts << src->displayText(i);
        }
        savedRows[dataset.toLower()] = {std::move(values), std::move(texts)};
    }
    // Footers print after the cursor has left the group: they read the row printed last.
    void useSavedRow(const QString& dataset) {
        if (auto it = savedRows.find(dataset.toLower()); it != savedRows.end()) {
            snapshots[dataset.toLower()] = it->second.first;
            snapshotTexts[dataset.toLower()] = it->second.second;
        }
    }
    std::map<QString, std::pair<QVariantList, QStringList>> savedRows;

    void runSection(size_t si) {
        const Section& s = sections[si];
        const QString& dsName = s.master->dataset;
        ReportDataSource* src = dataSource(dsName, true);
        const size_t levels = s.groupHeaders.size();
        std::vector<QVariant> groupValues(levels);
        bool firstRow = true;
        line = 0;
        dropSnapshot(dsName);
        src->first();
        while (!src->eof()) {
            size_t changed = levels;
            std::vector<QVariant> now(levels);
            for (size_t level = 0; level < levels; ++level) {
                now[level] = evaluator->evaluate(s.groupHeaders[level]->condition, *this);
                if (changed == levels && (firstRow || !sameValue(now[level], groupValues[level])))
                    changed = level;
            }
            if (!firstRow && changed < levels) {
                useSavedRow(dsName);
                printFooters(si, changed);
                dropSnapshot(dsName);
            }
            for (size_t level = changed; level < levels; ++level) {
                for (Accumulator& a : groupAcc[si][level])
                    a.reset();
                groupValues[level] = now[level];
                place(*s.groupHeaders[level]);
            }
            firstRow = false;
            ++line;
            place(*s.master);
            accumulateRow(si, dsName);
            for (const ReportBand* detail : s.details)
                runDetail(si, *detail, src);
            saveRow(dsName, src);
            src->next();
        }
        if (!firstRow) {
            // From here on (closing footers, summary, page footers) the dataset reads as its last row.
            useSavedRow(dsName);
            printFooters(si, 0);
        }
    }

    // The rows of a detail source by the text of their key field (null keys apart), made
    // on the first master row of a run. Equal values always read alike, so a master's
    // rows are among those under its key's text.
    struct DetailIndex {
        std::unordered_map<QString, std::vector<int>> byText;
        std::vector<int> nulls;
    };
    std::map<std::pair<ReportDataSource*, int>, DetailIndex> detailIndexes;

    const DetailIndex& detailIndex(ReportDataSource* src, int field) {
        auto [it, made] = detailIndexes.try_emplace({src, field});
        if (made) {
            int row = 0;
            for (src->first(); !src->eof(); src->next(), ++row) {
                const QVariant v = src->value(field);
                (v.isNull() ? it->second.nulls : it->second.byText[v.toString()]).push_back(row);
            }
        }
        return it->second;
    }

    // The dataset bound under a name, or nullptr.
    const BoundDataSet* bound(const QString& name) const {
        for (const auto& b : input.datasets)
            if (b.name.compare(name, Qt::CaseInsensitive) == 0 && b.source)
                return &b;
        return nullptr;
    }

    void runDetail(size_t si, const ReportBand& detail, ReportDataSource* master) {
        ReportDataSource* src = dataSource(detail.dataset, true);
        // The band's own keys; without them, the range the dataset follows under this master.
        QString masterField = detail.masterField;
        QString detailField = detail.detailField;
        if (masterField.isEmpty() && detailField.isEmpty())
            if (const BoundDataSet* b = bound(detail.dataset);
                b && !b->rangeMaster.isEmpty() && !b->rangeField.isEmpty()
                && b->rangeMaster.compare(sections[si].master->dataset, Qt::CaseInsensitive) == 0) {
                detailField = b->rangeField;
                masterField = b->rangeMasterField.isEmpty() ? b->rangeField : b->rangeMasterField;
            }
        int mi = -1, di = -1;
        if (!masterField.isEmpty() || !detailField.isEmpty()) {
            mi = master->indexOf(masterField);
            di = src->indexOf(detailField.isEmpty() ? masterField : detailField);
            if (mi < 0 || di < 0)
                throw AppError(QStringLiteral("La relación maestro-detalle de \"%1\" usa campos que no existen")
                                   .arg(detail.dataset));
        }
        const QVariant key = mi >= 0 ? master->value(mi) : QVariant();
        if (mi >= 0 && src != master && src->rowCount() >= 0) {
            // Only the rows whose key reads as the master's are looked at, in their order.
            const DetailIndex& index = detailIndex(src, di);
            const std::vector<int>* rows = key.isNull() ? &index.nulls : nullptr;
            if (!rows)
                if (auto it = index.byText.find(key.toString()); it != index.byText.end())
                    rows = &it->second;
            if (rows)
                for (const int row : *rows) {
                    src->seek(row);
                    if (sameValue(src->value(di), key)) {
                        place(detail);
                        accumulateRow(si, detail.dataset);
                    }
                }
            src->seek(src->rowCount());
            return;
        }
        src->first();
        while (!src->eof()) {
            if (mi < 0 || sameValue(src->value(di), key)) {
                place(detail);
                accumulateRow(si, detail.dataset);
            }
            src->next();
        }
    }

    int run(PageSink& s) {
        sink = &s;
        pageNo = 0;
        y = 0;
        pageOpen = false;
        line = 0;
        snapshots.clear();
        snapshotTexts.clear();
        detailIndexes.clear();
        savedRows.clear();
        started = Clock::instance().now();
        prepareAccumulators();
        std::vector<ReportDataSource*> opened;
        auto closeAll = qScopeGuard([&] {
            for (ReportDataSource* d : opened)
                d->endRead();
        });
        for (const auto& b : input.datasets)
            if (b.source && std::find(opened.begin(), opened.end(), b.source) == opened.end()) {
                b.source->beginRead();
                opened.push_back(b.source);
                b.source->first();
            }
        startPage();
        if (title)
            place(*title);
        for (size_t i = 0; i < sections.size(); ++i)
            runSection(i);
        if (summary) {
            currentAcc = &summaryAcc;
            place(*summary);
            currentAcc = nullptr;
        }
        finishPage();
        sink = nullptr;
        return pageNo;
    }
};

namespace {

using TextOf = std::function<QString(const ReportObject&)>;
using PictureOf = std::function<QImage(const ReportObject&)>;

class CountingSink : public PageSink {
public:
    explicit CountingSink(ReportRenderer::Impl& impl) : impl(impl) {}
    void beginPage(int) override {}
    // Texts are still worked out so that a wrong expression shows up when preparing.
    void drawBand(const ReportBand& band, double, double) override {
        for (const ReportObject& o : band.objects)
            if (o.type == ObjectType::Memo || o.type == ObjectType::BarCode || o.type == ObjectType::QrCode)
                impl.textOf(o);
    }
    void endPage(int) override {}

private:
    ReportRenderer::Impl& impl;
};

class PainterSink : public PageSink {
public:
    PainterSink(const ReportTemplate& design, TextOf textOf, PictureOf pictureOf, QPainter& p, double dotsPerMm,
                QPagedPaintDevice* device)
        : design(design), textOf(std::move(textOf)), pictureOf(std::move(pictureOf)), p(p), dpmm(dotsPerMm), device(device) {}
    void beginPage(int pageNo) override {
        if (pageNo > 1 && device && !device->newPage())
            throw AppError(QStringLiteral("No se pudo iniciar la página %1 del informe").arg(pageNo));
    }
    void drawBand(const ReportBand& band, double y, double height) override {
        paintBand(p, design, band, y, height, dpmm, textOf, pictureOf);
    }
    void endPage(int) override {}

private:
    const ReportTemplate& design;
    TextOf textOf;
    PictureOf pictureOf;
    QPainter& p;
    double dpmm;
    QPagedPaintDevice* device;
};

class ImageSink : public PageSink {
public:
    ImageSink(const ReportTemplate& design, TextOf textOf, PictureOf pictureOf, int target, double dpi)
        : design(design), textOf(std::move(textOf)), pictureOf(std::move(pictureOf)), target(target), dpi(dpi) {}
    QImage image;

    void beginPage(int pageNo) override {
        current = pageNo;
        if (pageNo != target)
            return;
        const double w = design.landscape ? design.pageHeight : design.pageWidth;
        const double h = design.landscape ? design.pageWidth : design.pageHeight;
        const double dpmm = dpi / 25.4;
        image = QImage(QSize(int(std::ceil(w * dpmm)), int(std::ceil(h * dpmm))), QImage::Format_RGB32);
        image.setDotsPerMeterX(int(std::lround(dpmm * 1000)));
        image.setDotsPerMeterY(int(std::lround(dpmm * 1000)));
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
    }
    void drawBand(const ReportBand& band, double y, double height) override {
        if (current != target || !painter)
            return;
        paintBand(*painter, design, band, y, height, dpi / 25.4, textOf, pictureOf);
    }
    void endPage(int pageNo) override {
        if (pageNo == target)
            painter.reset();
    }

private:
    const ReportTemplate& design;
    TextOf textOf;
    PictureOf pictureOf;
    int target;
    double dpi;
    int current = 0;
    std::unique_ptr<QPainter> painter;
};

// Receipt and dot-matrix printers: characters on a grid of columns and lines.
class TextSink : public PageSink {
public:
    TextSink(const ReportTemplate& design, TextOf textOf, QIODevice& out) : design(design), textOf(std::move(textOf)), out(out) {}

    void beginPage(int pageNo) override {
        lines.clear();
        if (pageNo > 1)
            write(QStringLiteral("\f"));
    }
    void drawBand(const ReportBand& band, double y, double bandHeight) override {
        const int width = int(design.pageWidth);
        const int top = int(std::lround(y));
        const int height = std::max(0, int(std::lround(bandHeight)));
        ensure(top + height);
        for (const ReportObject& o : band.objects) {
            const int x = std::max(0, int(std::lround(o.rect.left())));
            if (o.type == ObjectType::Line) {
                const int x2 = std::min(width, int(std::lround(o.rect.right())));
                const int row = top + int(std::lround(o.rect.top()));
                if (x2 > x && row >= 0)
                    put(row, x, QString(x2 - x, QLatin1Char('-')), x2 - x);
                continue;
            }
            if (o.type != ObjectType::Memo && o.type != ObjectType::BarCode && o.type != ObjectType::QrCode)
                continue;
            const int w = std::min(width - x, int(std::lround(o.rect.width())));
            const int h = std::max(1, int(std::lround(o.rect.height())));
            if (w <= 0)
                continue;
            const QString text = textOf(o);
            const QStringList wrapped = wrapText(text, w, o.stretch ? 0 : o.wordWrap ? h : 1);
            for (int k = 0; k < wrapped.size(); ++k) {
                QString t = wrapped[k];
                const int pad = w - int(t.size());
                if (o.align == HAlign::Right)
                    t = QString(pad, QLatin1Char(' ')) + t;
                else if (o.align == HAlign::Center)
                    t = QString(pad / 2, QLatin1Char(' ')) + t;
                put(top + int(std::lround(o.rect.top())) + k, x, t, w);
            }
        }
    }
    void endPage(int) override {
        for (QString l : lines) {
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            write(l + QLatin1Char('\n'));
        }
    }

private:
    const ReportTemplate& design;
    TextOf textOf;
    QIODevice& out;
    std::vector<QString> lines;

    void write(const QString& s) {
        const QByteArray b = s.toUtf8();
        if (out.write(b) != b.size())
            throw FileError(QStringLiteral("No se pudo escribir el informe: %1").arg(out.errorString()));
    }
    void ensure(int rows) {
        while (int(lines.size()) < rows)
            lines.emplace_back();
    }
    void put(int row, int col, const QString& text, int width) {
        ensure(row + 1);
        QString& l = lines[row];
        if (l.size() < col + width)
            l = l.leftJustified(col + width, QLatin1Char(' '));
        const QString t = text.left(width);
        l.replace(col, t.size(), t);
    }
};

// Keeps every band as laid out, with what its objects showed then.
class RecordingSink : public PageSink {
public:
    RecordingSink(ReportRenderer::Impl& impl, PreparedReport& out) : impl(impl), out(out) {}
    void beginPage(int) override { out.pages.emplace_back(); }
    void drawBand(const ReportBand& band, double y, double height) override {
        PlacedBand placed{&band, y, height, {}, {}};
        placed.texts.resize(band.objects.size());
        placed.pictures.resize(band.objects.size());
        for (size_t i = 0; i < band.objects.size(); ++i) {
            const ReportObject& o = band.objects[i];
            if (o.type == ObjectType::Memo || o.type == ObjectType::BarCode || o.type == ObjectType::QrCode)
                placed.texts[i] = impl.textOf(o);
            else if (o.type == ObjectType::Picture)
                placed.pictures[i] = impl.pictureOf(o);
        }
        out.pages.back().bands.push_back(std::move(placed));
    }
    void endPage(int) override {}

private:
    ReportRenderer::Impl& impl;
    PreparedReport& out;
};

// Plays recorded pages back into a sink: each band with the content it had.
class Replay {
public:
    explicit Replay(const PreparedReport& r) : report(r) {}
    TextOf textOf() const {
        return [this](const ReportObject& o) { return at(current->texts, o); };
    }
    PictureOf pictureOf() const {
        return [this](const ReportObject& o) { return at(current->pictures, o); };
    }
    // Pages [from, to) numbered from firstNumber.
    void play(PageSink& sink, int firstNumber, size_t from = 0, size_t to = std::numeric_limits<size_t>::max()) {
        int n = firstNumber;
        for (size_t i = from; i < std::min(to, report.pages.size()); ++i) {
            const PreparedPage& page = report.pages[i];
            sink.beginPage(n);
            for (const PlacedBand& b : page.bands) {
                current = &b;
                sink.drawBand(*b.band, b.y, b.height);
            }
            current = nullptr;
            sink.endPage(n);
            ++n;
        }
    }

private:
    template <class T>
    T at(const std::vector<T>& values, const ReportObject& o) const {
        if (!current)
            return T();
        const size_t i = size_t(&o - current->band->objects.data());
        return i < values.size() ? values[i] : T();
    }
    const PreparedReport& report;
    const PlacedBand* current = nullptr;
};

}  // namespace

ReportRenderer::ReportRenderer(RenderInput input) : d(std::make_unique<Impl>(std::move(input))) {}
ReportRenderer::~ReportRenderer() = default;

int ReportRenderer::countPages() {
    CountingSink sink(*d);
    d->totalPages = 0;
    d->totalPages = d->run(sink);
    return d->totalPages;
}

bool ReportRenderer::usesTotalPages() const {
    for (const ReportBand& b : d->input.design->bands)
        for (const ReportObject& o : b.objects)
            if (o.text.contains(QLatin1String("TotalPages"), Qt::CaseInsensitive))
                return true;
    return false;
}

QPageLayout ReportRenderer::pageLayout(const ReportTemplate& design) {
    const QPageSize size(QSizeF(design.pageWidth, design.pageHeight), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, design.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void ReportRenderer::setupDevice(const ReportTemplate& design, QPagedPaintDevice& device) {
    device.setPageLayout(pageLayout(design));
}

int ReportRenderer::render(QPagedPaintDevice& device) {
    if (d->input.design->mode == ReportMode::Text && d->input.design->pageHeight <= 0)
        throw AppError(QStringLiteral("Un informe de texto sin alto de página solo puede imprimirse como texto"));
    // Only a design that prints the page total needs a first pass to know it.
    d->totalPages = usesTotalPages() ? countPages() : 0;
    QPainter p;
    if (!p.begin(&device))
        throw AppError(QStringLiteral("No se pudo abrir el dispositivo de impresión"));
    p.setRenderHint(QPainter::Antialiasing);
    Impl& impl = *d;
    PainterSink sink(*impl.input.design, [&impl](const ReportObject& o) { return impl.textOf(o); },
                     [&impl](const ReportObject& o) { return impl.pictureOf(o); }, p, device.logicalDpiX() / 25.4, &device);
    const int pages = d->run(sink);
    p.end();
    return pages;
}

QImage ReportRenderer::renderPage(int pageNo, double dpi, int* totalPages) {
    d->totalPages = usesTotalPages() ? countPages() : 0;
    Impl& impl = *d;
    ImageSink sink(*impl.input.design, [&impl](const ReportObject& o) { return impl.textOf(o); },
                   [&impl](const ReportObject& o) { return impl.pictureOf(o); }, pageNo, dpi);
    const int pages = d->run(sink);
    if (totalPages)
        *totalPages = pages;
    return sink.image;
}

int ReportRenderer::renderText(QIODevice& out) {
    d->totalPages = usesTotalPages() ? countPages() : 0;
    Impl& impl = *d;
    TextSink sink(*impl.input.design, [&impl](const ReportObject& o) { return impl.textOf(o); }, out);
    return d->run(sink);
}

PreparedReport ReportRenderer::record(const ReportTemplate& design, RenderInput input) {
    PreparedReport out;
    // The recorded bands point into the design: it lives as long as the pages.
    out.design = std::make_shared<const ReportTemplate>(design);
    input.design = out.design.get();
    ReportRenderer r(std::move(input));
    r.d->totalPages = r.usesTotalPages() ? r.countPages() : 0;
    RecordingSink sink(*r.d, out);
    r.d->run(sink);
    return out;
}

void paintPreparedPage(QPainter& p, const PreparedReport& report, int index, double dotsPerMm) {
    Replay replay(report);
    PainterSink sink(*report.design, replay.textOf(), replay.pictureOf(), p, dotsPerMm, nullptr);
    replay.play(sink, 1, size_t(index), size_t(index) + 1);
}

QImage preparedPageImage(const PreparedReport& report, int index, double dpi) {
    Replay replay(report);
    ImageSink sink(*report.design, replay.textOf(), replay.pictureOf(), index + 1, dpi);
    replay.play(sink, index + 1, size_t(index), size_t(index) + 1);
    return sink.image;
}

void preparedText(const PreparedReport& report, QIODevice& out, int firstPageNumber) {
    Replay replay(report);
    TextSink sink(*report.design, replay.textOf(), out);
    replay.play(sink, firstPageNumber);
}

}  // namespace report
