#include "platform/report/ReportAutoLayout.h"

#include <cmath>

namespace report {

namespace {

constexpr double kCharMm = 1.75;   // average character at 8 points
constexpr double kRowMm = 4.5;
constexpr double kMinColMm = 10;
constexpr double kMaxColMm = 70;

QString ref(const QString& dataset, const QString& field) {
    return QStringLiteral("%1.\"%2\"").arg(dataset, field);
}

ReportObject memo(double x, double y, double w, double h, const QString& text, double size = 0, bool bold = false,
                  HAlign align = HAlign::Left) {
    ReportObject o;
    o.type = ObjectType::Memo;
    o.rect = QRectF(x, y, w, h);
    o.text = text;
    o.fontSize = size;
    o.bold = bold;
    o.align = align;
    o.wordWrap = false;
    return o;
}

ReportObject line(double x1, double y, double x2) {
    ReportObject o;
    o.type = ObjectType::Line;
    o.rect = QRectF(QPointF(x1, y), QPointF(x2, y));
    return o;
}

struct Column {
    int field;
    QString name;
    QString label;
    FieldKind kind;
    double width;
};

bool printable(ReportDataSource* src, int i) {
    const QString n = src->fieldName(i);
    return src->fieldVisible(i) && src->fieldKind(i) != FieldKind::Blob && !n.contains(QLatin1Char('"')) &&
           !n.contains(QLatin1Char(']'));
}

std::vector<Column> columnsOf(ReportDataSource* src) {
    std::vector<Column> cols;
    for (int i = 0; i < src->fieldCount(); ++i) {
        if (!printable(src, i))
            continue;
        const QString label = src->displayLabel(i);
        const int chars = std::max<int>(std::min(src->displayWidth(i), 40), int(label.size()));
        cols.push_back({i, src->fieldName(i), label, src->fieldKind(i),
                        std::clamp(chars * kCharMm + 2, kMinColMm, kMaxColMm)});
    }
    return cols;
}

double totalWidth(const std::vector<Column>& cols) {
    double w = 0;
    for (const auto& c : cols)
        w += c.width;
    return w;
}

bool isNumber(FieldKind k) {
    return k == FieldKind::Integer || k == FieldKind::Number || k == FieldKind::Currency;
}

// The company's name: a field called like a name, else the first text field.
int companyNameField(ReportDataSource* src) {
    static const char* const names[] = {"RazonSocial", "NombreEmp", "NombreEmpresa", "Nombre", "Empresa"};
    for (const char* n : names)
        if (const int i = src->indexOf(QLatin1String(n)); i >= 0)
            return i;
    for (int i = 0; i < src->fieldCount(); ++i)
        if (src->fieldKind(i) == FieldKind::Text)
            return i;
    return -1;
}

QStringList companyDetailFields(ReportDataSource* src) {
    QStringList out;
    static const char* const keys[] = {"nit", "direccion", "telefono", "ciudad"};
    for (const char* k : keys)
        for (int i = 0; i < src->fieldCount(); ++i)
            if (src->fieldName(i).contains(QLatin1String(k), Qt::CaseInsensitive) && src->fieldKind(i) == FieldKind::Text) {
                out << src->fieldName(i);
                break;
            }
    return out;
}

}  // namespace

ReportTemplate buildAutoLayout(const std::vector<BoundDataSet>& datasets, const QString& title,
                               const QString& companyName) {
    ReportTemplate t;
    t.name = title;
    t.fontSize = 8;

    ReportDataSource* company = nullptr;
    std::vector<std::pair<QString, std::vector<Column>>> tables;
    double widest = 0;
    for (const auto& b : datasets) {
        if (!b.source)
            continue;
        if (b.name.compare(companyName, Qt::CaseInsensitive) == 0) {
            company = b.source;
            continue;
        }
        auto cols = columnsOf(b.source);
        if (cols.empty())
            continue;
        widest = std::max(widest, totalWidth(cols));
        tables.emplace_back(b.name, std::move(cols));
    }
    if (widest > t.printableWidth())
        t.landscape = true;
    const double width = t.printableWidth();

    // Company header on every page.
    ReportBand header;
    header.type = BandType::PageHeader;
    double y = 0;
    if (company) {
        if (const int nameField = companyNameField(company); nameField >= 0) {
            header.objects.push_back(memo(0, y, width * 0.7, 6, QStringLiteral("[%1]").arg(ref(companyName, company->fieldName(nameField))),
                                          12, true));
            y += 6;
        }
        QStringList parts;
        for (const QString& f : companyDetailFields(company))
            parts << QStringLiteral("[%1]").arg(ref(companyName, f));
        if (!parts.isEmpty()) {
            header.objects.push_back(memo(0, y, width * 0.7, 4.5, parts.join(QStringLiteral("   "))));
            y += 4.5;
        }
    }
    header.objects.push_back(memo(width * 0.7, 0, width * 0.3, 4.5, QStringLiteral("[Date] [Time]"), 0, false, HAlign::Right));
    header.objects.push_back(memo(0, y, width, 6, title, 10, true, HAlign::Center));
    y += 6.5;
    header.objects.push_back(line(0, y, width));
    header.height = y + 1.5;
    t.bands.push_back(std::move(header));

    for (auto& [name, cols] : tables) {
        const double natural = totalWidth(cols);
        if (natural > width)
            for (auto& c : cols)
                c.width = c.width * width / natural;
        // A group on a constant prints the table's heading once, before its rows.
        ReportBand head;
        head.type = BandType::GroupHeader;
        head.condition = QStringLiteral("1");
        head.objects.push_back(memo(0, 1, width, 5, name, 9, true));
        double x = 0;
        for (const auto& c : cols) {
            head.objects.push_back(memo(x, 6.5, c.width, kRowMm, c.label, 0, true, isNumber(c.kind) ? HAlign::Right : HAlign::Left));
            x += c.width;
        }
        head.objects.push_back(line(0, 6.5 + kRowMm + 0.5, width));
        head.height = 6.5 + kRowMm + 1;
        t.bands.push_back(std::move(head));

        ReportBand rows;
        rows.type = BandType::MasterData;
        rows.dataset = name;
        rows.height = kRowMm;
        x = 0;
        for (const auto& c : cols) {
            ReportObject o = memo(x, 0, c.width, kRowMm, QStringLiteral("[%1]").arg(ref(name, c.name)), 0, false,
                                  isNumber(c.kind) ? HAlign::Right : HAlign::Left);
            if (c.kind == FieldKind::Currency)
                o.format = QStringLiteral("#,##0.00");
            x += c.width;
            rows.objects.push_back(std::move(o));
        }
        t.bands.push_back(std::move(rows));

        ReportBand foot;
        foot.type = BandType::GroupFooter;
        foot.objects.push_back(line(0, 0.5, width));
        foot.objects.push_back(memo(0, 1, width / 2, kRowMm, QStringLiteral("Registros: [COUNT()]")));
        x = 0;
        for (const auto& c : cols) {
            if (c.kind == FieldKind::Currency) {
                ReportObject o = memo(x, 1, c.width, kRowMm, QStringLiteral("[SUM(%1)]").arg(ref(name, c.name)), 0, true,
                                      HAlign::Right);
                o.format = QStringLiteral("#,##0.00");
                foot.objects.push_back(std::move(o));
            }
            x += c.width;
        }
        foot.height = kRowMm + 4;
        t.bands.push_back(std::move(foot));
    }

    if (tables.empty()) {
        ReportBand s;
        s.type = BandType::Summary;
        s.height = 8;
        s.objects.push_back(memo(0, 2, width, 5, QStringLiteral("No hay datos para imprimir."), 0, false, HAlign::Center));
        t.bands.push_back(std::move(s));
    }

    ReportBand footer;
    footer.type = BandType::PageFooter;
    footer.height = 5;
    footer.objects.push_back(memo(0, 0.5, width, 4.5, QStringLiteral("Página [Page] de [TotalPages]"), 7, false, HAlign::Right));
    t.bands.push_back(std::move(footer));

    for (const auto& b : datasets)
        if (b.source)
            t.datasets << b.name;
    return t;
}

}  // namespace report
