// The report template: a small declarative document of bands and printed objects,
// kept in an XML file of ours (see ReportTemplate.cpp for the format).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

namespace report {

enum class BandType {
    ReportTitle,
    PageHeader,
    GroupHeader,
    MasterData,
    DetailData,
    GroupFooter,
    Summary,
    PageFooter,
};

QString bandTypeName(BandType t);
bool bandTypeFromName(const QString& name, BandType& out);

enum class ObjectType { Memo, Line, Picture, BarCode, QrCode };

enum class HAlign { Left, Center, Right };

// One printed object. Positions are millimetres from the band's top-left corner
// (characters and lines in text mode).
struct ReportObject {
    ObjectType type = ObjectType::Memo;
    QString name;
    QRectF rect;              // Line: from topLeft to bottomRight
    QString text;             // Memo: text with [expressions]; BarCode/QrCode: the encoded text
    QString format;           // display format of the expression values
    QString fontFamily;       // empty = the report's font
    double fontSize = 0;      // points; 0 = the report's size
    bool bold = false;
    bool italic = false;
    HAlign align = HAlign::Left;
    bool wordWrap = true;
    bool frame = false;       // box around a memo
    bool stretch = false;     // memo grows with its text; its band grows with it
    double lineWidth = 0.2;   // mm
    QString field;            // Picture: "Dataset.Field" holding the image bytes
    bool keepRatio = true;    // Picture
    QString symbology;        // BarCode: "code128", "ean13", "code39", "itf", "upca"...
};

struct ReportBand {
    BandType type = BandType::MasterData;
    QString name;
    double height = 5;        // mm (lines in text mode)
    QString dataset;          // MasterData, DetailData: the dataset's report name
    QString condition;        // GroupHeader: the expression whose change starts a group
    QString masterField;      // DetailData: field of the master row ...
    QString detailField;      // ... equal to this field of the detail row
    bool startNewPage = false;
    std::vector<ReportObject> objects;
};

enum class ReportMode { Graphic, Text };

struct ReportTemplate {
    QString name;
    ReportMode mode = ReportMode::Graphic;
    QString printerName;      // empty = the default printer
    double pageWidth = 210;   // mm; text mode: columns
    double pageHeight = 297;  // mm; text mode: lines per page, 0 = one endless page (receipts)
    bool landscape = false;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9;
    QStringList datasets;     // the dataset names the design refers to (for the designer)
    std::vector<ReportBand> bands;

    bool isEmpty() const { return bands.empty(); }
    double printableWidth() const;
    double printableHeight() const;

    // Throws AppError with the reason when the document is not a template of ours.
    static ReportTemplate fromXml(const QByteArray& xml);
    static ReportTemplate read(QIODevice& in);
    QByteArray toXml() const;
    void write(QIODevice& out) const;
};

// The design in the given mode. To text, graphic millimetres become columns of 10 per
// inch and lines of 6 per inch over the printable area (margins drop out); back to
// graphic, columns and lines become millimetres in a fixed-pitch font, an endless text
// page an A4 length. A design already in that mode comes back as it is.
ReportTemplate withMode(const ReportTemplate& design, ReportMode mode);

}  // namespace report
