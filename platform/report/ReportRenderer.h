// Lays a template's bands out on pages and draws them, in one forward pass over the
// data: each page is drawn and handed to the device before the next one starts, so
// memory does not grow with the number of pages.
#pragma once

#include "platform/report/ReportExpression.h"
#include "platform/report/ReportTemplate.h"

#include <QImage>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

namespace report {

struct BoundDataSet {
    QString name;                 // the name the design uses
    ReportDataSource* source = nullptr;
    // Rows that follow a master, as a detail table kept on its master's current row: a
    // detail band of this dataset naming no keys of its own, under a band of the dataset
    // rangeMaster, prints only its rows whose rangeField equals the master row's
    // rangeMasterField ("" = rangeField). No rangeMaster: every row.
    QString rangeMaster{};
    QString rangeMasterField{};
    QString rangeField{};
};

using UserFunction = std::function<std::optional<QVariant>(const QString& name, const QVariantList& args)>;

struct RenderInput {
    const ReportTemplate* design = nullptr;
    std::vector<BoundDataSet> datasets;
    const ExpressionEvaluator* evaluator = nullptr;  // nullptr: the built-in one
    UserFunction userFunction;
    std::map<QString, QImage> pictures;              // by object name, filled by the form
};

// One band as it was laid out: where, how tall, and what its objects showed then
// (texts of memos, bar and QR codes; images of pictures), by object index.
struct PlacedBand {
    const ReportBand* band = nullptr;
    double y = 0;
    double height = 0;
    std::vector<QString> texts;
    std::vector<QImage> pictures;
};
struct PreparedPage {
    std::vector<PlacedBand> bands;
};
// A report laid out over its data when it was prepared, kept to be drawn later on any
// device whatever happens to the data meanwhile (several reports in one document).
struct PreparedReport {
    std::shared_ptr<const ReportTemplate> design;
    std::vector<PreparedPage> pages;
};

// Receives the laid-out bands page by page.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void beginPage(int pageNo) = 0;
    // y: millimetres (lines in text mode) from the top of the printable area;
    // height: the band's height on this row (more than designed when it stretched).
    virtual void drawBand(const ReportBand& band, double y, double height) = 0;
    virtual void endPage(int pageNo) = 0;
};

class ReportRenderer {
public:
    explicit ReportRenderer(RenderInput input);
    ~ReportRenderer();

    // Lays the report out without drawing: the number of pages it prints.
    int countPages();
    // Draws every page onto the device (QPdfWriter, QPrinter); the device's page
    // size and margins are set from the template first. Returns the pages drawn.
    int render(QPagedPaintDevice& device);
    // One page as an image (the designer's preview); null image past the last page.
    QImage renderPage(int pageNo, double dpi, int* totalPages = nullptr);
    // Text mode: the pages as plain text, "\f" between pages.
    int renderText(QIODevice& out);

    // Lays the design out over the input's data now and keeps every page.
    static PreparedReport record(const ReportTemplate& design, RenderInput input);

    // Sets page size, orientation and zero device margins from the template.
    static void setupDevice(const ReportTemplate& design, QPagedPaintDevice& device);
    static QPageLayout pageLayout(const ReportTemplate& design);

    class Impl;

private:
    bool usesTotalPages() const;
    std::unique_ptr<Impl> d;
};

// Recorded pages drawn back: page `index` (from 0) with a painter whose units are
// device pixels; as an image; all pages as text ("\f" before every page numbered
// above 1).
void paintPreparedPage(QPainter& p, const PreparedReport& report, int index, double dotsPerMm);
QImage preparedPageImage(const PreparedReport& report, int index, double dpi);
void preparedText(const PreparedReport& report, QIODevice& out, int firstPageNumber = 1);

// Height in millimetres a memo's text needs at its width (graphic mode).
double textHeightMm(const ReportTemplate& design, const ReportObject& memo, const QString& text);
// Lines of at most width characters (text mode); at most maxLines, none when 0 or less.
QStringList wrapText(const QString& text, int width, int maxLines);

// Draws one band's objects with a painter whose units are device pixels; used by
// the renderer and by the designer's preview.
void paintBand(QPainter& p, const ReportTemplate& design, const ReportBand& band, double topMm, double heightMm,
               double dotsPerMm,
               const std::function<QString(const ReportObject&)>& textOf,
               const std::function<QImage(const ReportObject&)>& pictureOf);

}  // namespace report
