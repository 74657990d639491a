#include "platform/report/Report.h"

#include "platform/report/ClientDataSetSource.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/report/ReportAutoLayout.h"
#include "platform/report/ReportDesigner.h"
#include "platform/report/ReportRenderer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/PrintFolder.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTableView>

namespace report {

namespace {

const ExpressionEvaluator* g_defaultEvaluator = nullptr;
ReportUi* g_ui = nullptr;

bool headless() {
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

}  // namespace

// ---------------------------------------------------------------- slots

ReportDataSlot::ReportDataSlot(QObject* parent, const QString& userName) : QObject(parent), m_userName(userName) {}
ReportDataSlot::~ReportDataSlot() = default;

TClientDataSet* ReportDataSlot::dataSet() const {
    return static_cast<TClientDataSet*>(m_dataSet.data());
}

void ReportDataSlot::setDataSet(TClientDataSet* ds) {
    m_dataSet = ds;
    m_source = nullptr;
    m_adapter = ds ? std::make_unique<ClientDataSetSource>(ds) : nullptr;
}

void ReportDataSlot::setSource(ReportDataSource* source) {
    m_dataSet = nullptr;
    m_adapter.reset();
    m_source = source;
}

ReportDataSource* ReportDataSlot::source() const {
    if (m_source)
        return m_source;
    if (m_adapter && m_dataSet)
        return m_adapter.get();
    return nullptr;
}

void ReportDataSlot::setRange(const QString& AMaster, const QString& ADetailField, const QString& AMasterField) {
    m_rangeMaster = AMaster;
    m_rangeField = AMaster.isEmpty() ? QString() : ADetailField;
    m_rangeMasterField = AMaster.isEmpty() ? QString() : AMasterField;
}

// ---------------------------------------------------------------- report

Report::Report(QObject* parent) : QObject(parent) {}
Report::~Report() = default;

void Report::setDesignTemplate(ReportTemplate t) {
    m_design = std::move(t);
    m_stale = true;
    m_textMode.reset();
    emit designChanged();
}

void Report::setTextMode(bool on) {
    m_textMode = on;
    m_stale = true;
}

bool Report::textMode() const {
    return m_textMode ? *m_textMode : m_design.mode == ReportMode::Text;
}

bool Report::isPrepared() const {
    return (m_prepared && !m_stale) || !m_parts.empty();
}

void Report::loadFromStream(QIODevice& in) {
    setDesignTemplate(ReportTemplate::read(in));
}

void Report::loadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No se pudo abrir el diseño del informe %1: %2").arg(fileName, f.errorString()));
    loadFromStream(f);
    m_fileName = fileName;
}

void Report::saveToStream(QIODevice& out) const {
    m_design.write(out);
}

void Report::saveToFile(const QString& fileName) const {
    // Written whole or not at all: a failed save keeps the previous design.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No se pudo guardar el diseño del informe %1: %2").arg(fileName, f.errorString()));
    saveToStream(f);
    if (!f.commit())
        throw FileError(QStringLiteral("No se pudo guardar el diseño del informe %1: %2").arg(fileName, f.errorString()));
}

void Report::clear() {
    m_design = ReportTemplate();
    m_fileName.clear();
    m_tag = 0;
    m_slots.clear();
    m_pictures.clear();
    m_stale = true;
    m_textMode.reset();
    m_errors.clear();
    emit designChanged();
}

void Report::clearPreparedPages() {
    m_parts.clear();
    m_prepared = false;
    m_preparedSlots.clear();
    m_preparedPages = 0;
    m_errors.clear();
}

void Report::clearDataSets() {
    m_slots.clear();
    m_stale = true;
}

void Report::addDataSet(ReportDataSlot* slot) {
    if (slot && !m_slots.contains(slot))
        m_slots.append(slot);
    m_stale = true;
}

void Report::setPicture(const QString& objectName, const QImage& image) {
    m_pictures[objectName] = image;
}

QImage Report::picture(const QString& objectName) const {
    const auto it = m_pictures.find(objectName);
    return it == m_pictures.end() ? QImage() : it->second;
}

void Report::addFunction(const QString& declaration, const QString& category, const QString& description) {
    static const QRegularExpression re(QStringLiteral("^\\s*(?:function|procedure)\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(declaration);
    const QString name = m.hasMatch() ? m.captured(1) : declaration.trimmed().section(QLatin1Char('('), 0, 0).trimmed();
    if (name.isEmpty())
        throw AppError(QStringLiteral("Declaración de función no válida: %1").arg(declaration));
    for (auto& f : m_functions)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
            f = {name, declaration, category, description};
            return;
        }
    m_functions.push_back({name, declaration, category, description});
}

void Report::setDefaultEvaluator(const ExpressionEvaluator* e) {
    g_defaultEvaluator = e;
}

QString Report::printerName() const {
    return m_printerName.isEmpty() ? m_design.printerName : m_printerName;
}

ReportTemplate Report::effectiveDesign() const {
    ReportTemplate design;
    if (!m_design.isEmpty()) {
        design = m_design;
    } else {
        std::vector<BoundDataSet> bound;
        for (const auto& s : m_slots)
            if (s)
                bound.push_back({s->userName(), s->source()});
        design = buildAutoLayout(bound, m_design.name.isEmpty()
                                            ? m_fileName.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0)
                                            : m_design.name);
    }
    if (m_textMode)
        return withMode(design, *m_textMode ? ReportMode::Text : ReportMode::Graphic);
    return design;
}

ReportTemplate Report::outputDesign() const {
    return m_parts.empty() ? effectiveDesign() : *m_parts.front().design;
}

namespace {

RenderInput makeInput(const Report& r, const ReportTemplate& design, const ExpressionEvaluator* evaluator,
                      const std::map<QString, QImage>& pictures, const QList<QPointer<ReportDataSlot>>* slotList = nullptr) {
    RenderInput in;
    in.design = &design;
    for (const auto& s : slotList ? *slotList : r.dataSets())
        if (s)
            in.datasets.push_back({.name = s->userName(),
                                   .source = s->source(),
                                   .rangeMaster = s->rangeMaster(),
                                   .rangeMasterField = s->rangeMasterField(),
                                   .rangeField = s->rangeField()});
    in.evaluator = evaluator ? evaluator : g_defaultEvaluator;
    in.pictures = pictures;
    const auto* fns = &r.functions();
    in.userFunction = [&r, fns](const QString& name, const QVariantList& args) -> std::optional<QVariant> {
        for (const auto& f : *fns)
            if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
                if (!r.OnUserFunction)
                    return QVariant();
                return r.OnUserFunction(name.toUpper(), args);
            }
        return std::nullopt;
    };
    return in;
}

}  // namespace

bool Report::prepare(bool clearPrepared) {
    m_errors.clear();
    if (!clearPrepared) {
        // A report prepared with clearing is laid out now, with the design and datasets
        // it was prepared with, before this one follows it.
        if (m_prepared) {
            m_prepared = false;
            if (!recordPart(m_preparedDesign, &m_preparedSlots))
                return false;
        }
        return recordPart(effectiveDesign(), nullptr);
    }
    m_parts.clear();
    m_prepared = false;
    m_stale = false;
    m_preparedPages = 0;
    try {
        m_preparedDesign = effectiveDesign();
        m_preparedSlots = m_slots;
        ReportRenderer r(makeInput(*this, m_preparedDesign, m_evaluator, m_pictures));
        m_preparedPages = r.countPages();
        m_prepared = true;
    } catch (const AppError& e) {
        m_errors << e.message();
    }
    return m_prepared;
}

bool Report::recordPart(const ReportTemplate& design, const QList<QPointer<ReportDataSlot>>* slotList) {
    try {
        m_parts.push_back(ReportRenderer::record(design, makeInput(*this, design, m_evaluator, m_pictures, slotList)));
    } catch (const AppError& e) {
        m_errors << e.message();
        return false;
    }
    m_preparedPages = 0;
    for (const PreparedReport& part : m_parts)
        m_preparedPages += int(part.pages.size());
    return true;
}

void Report::ensurePrepared() {
    if (m_parts.empty() && (!m_prepared || m_stale) && !prepare())
        throw AppError(m_errors.join(QLatin1Char('\n')));
}

namespace {

// The pages of one output document, each with its own size: the painter starts on
// the first page and every later page takes its layout just before it begins.
class DocumentPages {
public:
    explicit DocumentPages(QPagedPaintDevice& device) : m_device(device) {}
    ~DocumentPages() { finish(); }
    QPagedPaintDevice& device() { return m_device; }
    QPainter& newPage(const QPageLayout& layout) {
        m_device.setPageLayout(layout);
        if (m_count == 0) {
            if (!m_painter.begin(&m_device))
                throw AppError(QStringLiteral("No se pudo abrir el dispositivo de impresión"));
            m_painter.setRenderHint(QPainter::Antialiasing);
        } else if (!m_device.newPage()) {
            throw AppError(QStringLiteral("No se pudo iniciar la página %1 del informe").arg(m_count + 1));
        }
        ++m_count;
        return m_painter;
    }
    int finish() {
        if (m_painter.isActive())
            m_painter.end();
        return m_count;
    }

private:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
    int m_count = 0;
};

// A text report (receipts, dot-matrix forms) on a page printer: its lines in a
// fixed-pitch font on paper cut to the text, so a roll printer prints a receipt of
// the right width and length.
void drawTextPages(DocumentPages& doc, const ReportTemplate& design, const QString& text) {
    QPagedPaintDevice& device = doc.device();
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(9);
    const QFontMetricsF fm(f, &device);
    const double dpmm = device.logicalDpiY() / 25.4;
    const double lineMm = fm.lineSpacing() / dpmm;
    const double margin = 2;
    const double widthMm = design.pageWidth * fm.horizontalAdvance(QLatin1Char('M')) / dpmm + 2 * margin;
    const QStringList pages = text.split(QLatin1Char('\f'));
    int maxLines = 1;
    for (const QString& page : pages)
        maxLines = std::max<int>(maxLines, int(page.split(QLatin1Char('\n')).size()));
    // PDF and drivers refuse pages longer than about five metres.
    const int linesPerPage = std::max(1, std::min(maxLines, int(5000 / lineMm)));
    const double heightMm = (design.pageHeight > 0 ? design.pageHeight : linesPerPage) * lineMm + 2 * margin;
    const QPageLayout layout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const double pageH = (heightMm - margin) * dpmm;
    for (const QString& page : pages) {
        QPainter* p = &doc.newPage(layout);
        p->setFont(f);
        double y = margin * dpmm;
        for (const QString& l : page.split(QLatin1Char('\n'))) {
            if (y + fm.lineSpacing() > pageH + 0.5) {
                p = &doc.newPage(layout);
                p->setFont(f);
                y = margin * dpmm;
            }
            p->drawText(QPointF(margin * dpmm, y + fm.ascent()), l);
            y += fm.lineSpacing();
        }
    }
}

}  // namespace

int Report::renderParts(QPagedPaintDevice& device) {
    DocumentPages doc(device);
    for (const PreparedReport& part : m_parts) {
        if (part.pages.empty())
            continue;
        if (part.design->mode == ReportMode::Text) {
            QByteArray text;
            QBuffer buf(&text);
            buf.open(QIODevice::WriteOnly);
            preparedText(part, buf);
            drawTextPages(doc, *part.design, QString::fromUtf8(text));
            continue;
        }
        const QPageLayout layout = ReportRenderer::pageLayout(*part.design);
        for (int i = 0; i < int(part.pages.size()); ++i) {
            QPainter& p = doc.newPage(layout);
            paintPreparedPage(p, part, i, device.logicalDpiX() / 25.4);
        }
    }
    return doc.finish();
}

int Report::renderTo(QPagedPaintDevice& device) {
    ensurePrepared();
    if (!m_parts.empty())
        return renderParts(device);
    const ReportTemplate design = effectiveDesign();
    if (design.mode == ReportMode::Text) {
        QByteArray text;
        QBuffer buf(&text);
        buf.open(QIODevice::WriteOnly);
        ReportRenderer(makeInput(*this, design, m_evaluator, m_pictures)).renderText(buf);
        DocumentPages doc(device);
        drawTextPages(doc, design, QString::fromUtf8(text));
        return doc.finish();
    }
    ReportRenderer r(makeInput(*this, design, m_evaluator, m_pictures));
    ReportRenderer::setupDevice(design, device);
    return r.render(device);
}

QImage Report::renderPage(int pageNo, double dpi, int* totalPages) {
    const ReportTemplate design = effectiveDesign();
    ReportRenderer r(makeInput(*this, design, m_evaluator, m_pictures));
    return r.renderPage(pageNo, dpi, totalPages);
}

void Report::exportPdf(QIODevice& out) {
    ensurePrepared();
    if (!out.isOpen() && !out.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No se pudo abrir la salida del PDF: %1").arg(out.errorString()));
    if (!out.isWritable())
        throw FileError(QStringLiteral("La salida del PDF no admite escritura"));
    QPdfWriter w(&out);
    w.setResolution(300);
    w.setCreator(QStringLiteral("Quorla"));
    w.setTitle(outputDesign().name);
    renderTo(w);
}

void Report::exportPdf(const QString& fileName) {
    // Reports carry patient and company data: the file is the user's alone.
    PrivateFile::SaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No se pudo crear el archivo %1: %2").arg(fileName, f.errorString()));
    exportPdf(f);
    if (!f.commit())
        throw FileError(QStringLiteral("No se pudo escribir el archivo %1: %2").arg(fileName, f.errorString()));
}

void Report::exportTo(ReportPdfExport& filter) {
    if (filter.stream()) {
        exportPdf(*filter.stream());
        return;
    }
    if (filter.fileName().isEmpty())
        throw AppError(QStringLiteral("No se indicó a dónde exportar el informe"));
    exportPdf(filter.fileName());
}

void Report::exportText(QIODevice& out) {
    ensurePrepared();
    if (!out.isOpen() && !out.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No se pudo abrir la salida del texto: %1").arg(out.errorString()));
    if (!m_parts.empty()) {
        int first = 1;
        for (const PreparedReport& part : m_parts) {
            preparedText(part, out, first);
            first += int(part.pages.size());
        }
        return;
    }
    const ReportTemplate design = effectiveDesign();
    ReportRenderer(makeInput(*this, design, m_evaluator, m_pictures)).renderText(out);
}

bool Report::print() {
    ensurePrepared();
    return ReportUi::instance().print(*this, printerName(), m_showPrintDialog);
}

void Report::showPreview() {
    ensurePrepared();
    ReportUi::instance().preview(*this);
}

void Report::design() {
    ReportUi::instance().design(*this);
}

// ---------------------------------------------------------------- windows

ReportUi& ReportUi::instance() {
    if (g_ui)
        return *g_ui;
    // A folder named by the environment stands for the printers (the demo).
    static const QString folder = PrintFolder::fromEnvironment();
    if (!folder.isEmpty()) {
        static FolderReportUi toFolder(folder);
        return toFolder;
    }
    static QtReportUi qt;
    return qt;
}

void ReportUi::setInstance(ReportUi* ui) {
    g_ui = ui;
}

bool QtReportUi::print(Report& report, const QString& printerName, bool showDialog) {
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
        if (info.isNull())
            throw AppError(QStringLiteral("No se encontró la impresora \"%1\"").arg(printerName));
        printer.setPrinterName(printerName);
    }
    printer.setFullPage(true);
    printer.setDocName(report.outputDesign().name);
    if (showDialog) {
        if (headless())
            return false;
        QPrintDialog dlg(&printer);
        dlg.setMinMax(1, std::max(1, report.preparedPages()));
        if (dlg.exec() != QDialog::Accepted)
            return false;
        // The printer picked in the dialog is the report's from now on.
        report.setPrinterName(printer.printerName());
    }
    report.renderTo(printer);
    return true;
}

bool FolderReportUi::print(Report& report, const QString& printerName, bool) {
    QByteArray pdf;
    QBuffer buf(&pdf);
    buf.open(QIODevice::WriteOnly);
    report.exportPdf(buf);
    PrintFolder::write(m_folder, printerName, report.outputDesign().name, QStringLiteral("pdf"), pdf);
    return true;
}

void QtReportUi::preview(Report& report) {
    if (headless())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    const QString name = report.printerName();
    if (!name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull())
        printer.setPrinterName(name);
    ReportRenderer::setupDevice(report.outputDesign(), printer);
    QPrintPreviewDialog dlg(&printer);
    dlg.setWindowTitle(QStringLiteral("Vista preliminar"));
    QString failure;
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&](QPrinter* p) {
        // No exception may cross the dialog's event loop.
        try {
            report.renderTo(*p);
        } catch (const AppError& e) {
            failure = e.message();
        }
    });
    dlg.resize(1000, 800);
    dlg.exec();
    if (!failure.isEmpty())
        throw AppError(failure);
}

void QtReportUi::design(Report& report) {
    if (headless())
        return;
    ReportDesigner dlg(report);
    dlg.exec();
}

void QtReportUi::showData(Report& report) {
    if (headless())
        return;
    QDialog dlg;
    dlg.setWindowTitle(QStringLiteral("Datos del informe"));
    auto* layout = new QVBoxLayout(&dlg);
    auto* tabs = new QTabWidget(&dlg);
    layout->addWidget(tabs);
    for (const auto& s : report.dataSets()) {
        if (!s || !s->dataSet())
            continue;
        auto* view = new QTableView(tabs);
        view->setModel(new DataSetModel(s->dataSet(), view));
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tabs->addTab(view, s->userName());
    }
    if (tabs->count() == 0)
        throw AppError(QStringLiteral("El informe no tiene datos para mostrar"));
    dlg.resize(900, 600);
    dlg.exec();
}

namespace {

RecordingReportUi::Entry recorded(RecordingReportUi::Kind kind, Report& report, const QString& printerName,
                                  bool showDialog, int pages) {
    RecordingReportUi::Entry e;
    e.kind = kind;
    e.printerName = printerName;
    e.showDialog = showDialog;
    e.pages = pages;
    e.design = report.designTemplate().name;
    for (const auto& slot : report.dataSets())
        if (slot)
            e.dataSets << slot->userName();
    e.pictures = report.pictures();
    return e;
}

}  // namespace

bool RecordingReportUi::print(Report& report, const QString& printerName, bool showDialog) {
    Entry e = recorded(Kind::Print, report, printerName, showDialog, 0);
    if (showDialog && cancelPrintDialog) {
        entries.push_back(e);
        return false;
    }
    QBuffer buf(&e.pdf);
    buf.open(QIODevice::WriteOnly);
    report.exportPdf(buf);
    e.pages = report.preparedPages();
    entries.push_back(std::move(e));
    return true;
}

void RecordingReportUi::preview(Report& report) {
    Entry e = recorded(Kind::Preview, report, report.printerName(), false, report.preparedPages());
    QBuffer buf(&e.pdf);
    buf.open(QIODevice::WriteOnly);
    report.exportPdf(buf);
    entries.push_back(std::move(e));
}

void RecordingReportUi::showData(Report& report) {
    int rows = 0;
    for (const auto& s : report.dataSets())
        if (s && s->dataSet())
            rows += s->dataSet()->RecordCount();
    entries.push_back(recorded(Kind::ShowData, report, {}, false, rows));
}

void RecordingReportUi::design(Report& report) {
    entries.push_back(recorded(Kind::Design, report, report.printerName(), false, report.pagesCount()));
    if (onDesign)
        onDesign(report);
}

}  // namespace report
