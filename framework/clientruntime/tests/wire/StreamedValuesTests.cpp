// Values read from a reply as it arrives: the reader takes common shapes (short
// numbers, texts without escapes) in one pass over its window and leaves the rest
// to the general reading. Whatever the shape, and wherever the window's refills
// cut a value, each value must come out exactly as the general reading gives it,
// and each malformed one must be refused.
#include "framework/clientruntime/BlockingSocket.h"
#include "framework/clientruntime/JSONTools.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

// A reply arriving in pieces of at most `piece` bytes (0: all at once), of a size
// not told in advance (so its table goes straight into the dataset).
class Pieces : public ByteSource {
public:
    Pieces(QByteArray text, size_t piece) : m_text(std::move(text)), m_piece(piece) {}
    size_t read(char* dst, size_t max) override
    {
        size_t n = std::min(max, size_t(m_text.size()) - m_pos);
        if (m_piece > 0)
            n = std::min(n, m_piece);
        std::memcpy(dst, m_text.constData() + m_pos, n);
        m_pos += n;
        return n;
    }
    int64_t totalSize() const override { return -1; }

private:
    QByteArray m_text;
    size_t m_piece;
    size_t m_pos = 0;
};

const size_t kPieces[] = {0, 1, 2, 3, 5, 7, 13, 64};

// The table (one column of that type, the given cells as its rows) read in pieces.
void loadInPieces(TFieldType type, const QByteArray& cells, size_t piece, TClientDataSet& ds)
{
    const QByteArray reply =
        R"({"result":{"table":[["V",)" + QByteArray::number(int(type)) + R"(,0]],"data":[)" + cells + "]}}";
    Pieces src(reply, piece);
    TTableTarget target;
    target.target = &ds;
    target.name = QStringLiteral("result");
    TJSONReply r;
    r.read(src, &target);
    ASSERT_TRUE(r.holdsTable(target));
    r.commitTable();
}

// The value the general reading of the text gives for the type, or nothing when it
// refuses it.
std::optional<QString> generalReading(TFieldType type, const QByteArray& text)
{
    const std::string_view t(text.constData(), size_t(text.size()));
    int64_t i = 0;
    double d = 0;
    switch (type) {
    case ftInteger:
        if (NumberText::toInt64(t, i) != NumberText::Result::Ok || i < INT32_MIN || i > INT32_MAX)
            return std::nullopt;
        return QString::number(i);
    case ftLargeint:
        if (NumberText::toInt64(t, i) != NumberText::Result::Ok)
            return std::nullopt;
        return QString::number(i);
    case ftCurrency:
        if (NumberText::toScaled4(t, i) != NumberText::Result::Ok)
            return std::nullopt;
        return QString::number(i);
    default:
        if (NumberText::toDoubleRounded4(t, d) != NumberText::Result::Ok)
            return std::nullopt;
        return QString::number(d, 'g', 17);
    }
}

QString heldValue(TField* f)
{
    switch (f->DataType()) {
    case ftCurrency: return QString::number(f->AsCurrency().raw());
    case ftFloat: return QString::number(f->AsFloat(), 'g', 17);
    default: return QString::number(f->AsLargeInt());
    }
}

} // namespace

TEST(StreamedValues, NumbersOfEveryShapeReadAsTheGeneralReadingWhereverTheyAreCut)
{
    const QByteArray numbers[] = {
        "0", "-0", "7", "-7", "10", "2147483647", "-2147483648", "2147483648", "-2147483649",
        // 18 digits (the one-pass limit) and 19 on either side of it.
        "123456789012345678", "-999999999999999999", "1234567890123456789", "-1000000000000000000",
        "9223372036854775807", "-9223372036854775808",
        // Decimals up to four and beyond (amounts round by halves past the fourth).
        "0.5", "-12.25", "0.0001", "-0.0001", "0.00005", "0.00015", "-0.00025", "1.2345", "123.4567", "0.1", "0.3",
        "12.0", "12.50", "-0.0", "00000.5e1",
        // Amounts at the edges of the one-pass range and of the currency.
        "99999999999999.9999", "99999999999999.99999", "100000000000000", "999999999999999", "922337203685477.5807",
        "922337203685477.5808", "-922337203685477.5808",
        // Floats at the edge of the exact doubles.
        "9007199254740992", "9007199254740993", "900719925474099.3", "-90071992547409.93", "4503599627370.49",
        // Exponents.
        "1e3", "-2.5E-3", "1E+2", "12e-1", "1e400", "1e-400"};
    for (const TFieldType type : {ftInteger, ftLargeint, ftFloat, ftCurrency}) {
        QByteArray cells;
        std::vector<QString> expected;
        std::vector<QByteArray> refused;
        for (const QByteArray& n : numbers) {
            if (n.startsWith("00000"))
                continue;   // not JSON: below
            if (const std::optional<QString> v = generalReading(type, n)) {
                // Each number at several places relative to the pieces' ends.
                for (const char* pad : {"", " ", "  ", "   "}) {
                    cells += (cells.isEmpty() ? "[" : ",[") + QByteArray(pad) + n + "]";
                    expected.push_back(*v);
                }
            } else {
                refused.push_back(n);
            }
        }
        for (const size_t piece : kPieces) {
            TClientDataSet ds;
            loadInPieces(type, cells, piece, ds);
            ASSERT_EQ(ds.RecordCount(), int(expected.size())) << "type " << int(type) << " piece " << piece;
            for (const QString& want : expected) {
                EXPECT_EQ(heldValue(ds.Fields(0)), want) << "type " << int(type) << " piece " << piece;
                ds.Next();
            }
            // A number the type cannot hold stops the load at its row, naming the field.
            for (const QByteArray& n : refused) {
                TClientDataSet bad;
                try {
                    loadInPieces(type, "[1],[" + n + "],[2]", piece, bad);
                    ADD_FAILURE() << n.constData() << " taken by type " << int(type);
                } catch (const ConversionError& e) {
                    EXPECT_TRUE(e.message().endsWith(QStringLiteral("' no es un valor válido para el campo V")))
                        << e.message().toStdString();
                }
                EXPECT_EQ(bad.RecordCount(), 1) << n.constData();
            }
        }
    }

    // Texts that are no JSON number are refused as malformed, however they arrive.
    const char* malformed[] = {"01", "-01", "00", "1.", "-", "1.5.3", "1e", "1e+", "--1", "+1", ".5", "1-2", "-.5", "0x1",
                               "1.2e3.4", "00000.5e1", "2.", "-x"};
    for (const char* m : malformed) {
        for (const TFieldType type : {ftInteger, ftLargeint, ftFloat, ftCurrency}) {
            for (const size_t piece : kPieces) {
                TClientDataSet ds;
                EXPECT_THROW(loadInPieces(type, "[1],[" + QByteArray(m) + "],[2]", piece, ds), JsonSyntaxError)
                    << m << " type " << int(type) << " piece " << piece;
            }
        }
    }
}

TEST(StreamedValues, TextsComeOutExactlyWhereverTheirSpecialCharactersAndTheCutsFall)
{
    struct Special {
        const char* json;      // as written in the reply
        const char16_t* text;  // as decoded
    };
    const Special specials[] = {
        {"\\\"", u"\""},
        {"\\\\", u"\\"},
        {"\\\\\\\"", u"\\\""},   // an escaped backslash, then an escaped quote
        {"\\\"\\\\", u"\"\\"},
        {"\\n", u"\n"},
        {"\\u00e9", u"\u00E9"},
        {"\xC3\x91", u"\u00D1"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9D\x84\x9E", u"\U0001D11E"},
        {"\x7F", u"\u007F"},
    };
    for (const int length : {0, 1, 15, 16, 17, 31, 32, 33, 63, 64, 65}) {
        QByteArray cells;
        std::vector<QString> expected;
        // The plain text of that length, then each special character at every position.
        const auto add = [&](int at, const Special* sp) {
            QByteArray json;
            QString text;
            for (int k = 0; k <= length; ++k) {
                if (k == at) {
                    json += sp->json;
                    text += QString::fromUtf16(sp->text);
                }
                if (k < length) {
                    json += char('a' + k % 26);
                    text += QChar('a' + k % 26);
                }
            }
            cells += (cells.isEmpty() ? "[\"" : ",[\"") + json + "\"]";
            expected.push_back(text);
        };
        add(-1, nullptr);
        for (const Special& sp : specials)
            for (int at = 0; at <= length; ++at)
                add(at, &sp);
        for (const size_t piece : kPieces) {
            TClientDataSet ds;
            loadInPieces(ftMemo, cells, piece, ds);
            ASSERT_EQ(ds.RecordCount(), int(expected.size())) << "length " << length << " piece " << piece;
            for (const QString& want : expected) {
                EXPECT_EQ(ds.Fields(0)->AsString(), want) << "length " << length << " piece " << piece;
                ds.Next();
            }
        }
    }

    // Long plain texts, around the length read in one pass and well beyond it, one
    // after another in a column whose storage grows as they come.
    QByteArray cells;
    std::vector<QString> expected;
    for (const int length : {511, 512, 513, 600, 4096, 70000, 3}) {
        QByteArray t(length, 'x');
        t[length / 2] = 'y';
        cells += (cells.isEmpty() ? "[\"" : ",[\"") + t + "\"]";
        expected.push_back(QString::fromLatin1(t));
    }
    for (const size_t piece : kPieces) {
        TClientDataSet ds;
        loadInPieces(ftMemo, cells, piece, ds);
        ASSERT_EQ(ds.RecordCount(), int(expected.size()));
        for (const QString& want : expected) {
            EXPECT_EQ(ds.Fields(0)->AsString(), want) << want.size() << " piece " << piece;
            ds.Next();
        }
    }

    // What is not a valid text is refused wherever it falls, and a text left open
    // is refused whatever its length.
    const char* refused[] = {"\x01", "\x1F", "\xC0\x80", "\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\\x", "\\u12G4",
                             "\\u-123", "\xC3"};
    for (const char* bad : refused) {
        for (const int at : {0, 7, 15, 16, 17, 31, 32, 33, 63, 64}) {
            QByteArray text(70, 'a');
            text.insert(at, bad);
            for (const size_t piece : kPieces) {
                TClientDataSet ds;
                EXPECT_THROW(loadInPieces(ftMemo, "[\"" + text + "\"]", piece, ds), JsonSyntaxError)
                    << QByteArray(bad).toHex().constData() << " at " << at << " piece " << piece;
            }
        }
    }
    for (const int length : {0, 15, 16, 17, 32, 64, 65}) {
        for (const size_t piece : kPieces) {
            TClientDataSet ds;
            Pieces src(R"({"result":{"table":[["V",16,0]],"data":[[")" + QByteArray(length, 'a'), piece);
            TTableTarget target;
            target.target = &ds;
            target.name = QStringLiteral("result");
            TJSONReply r;
            EXPECT_THROW(r.read(src, &target), JsonSyntaxError) << length << " piece " << piece;
        }
    }
}

TEST(StreamedValues, ARefusedRowTakesItsTextsWithItAndALaterTextOfAFieldReplacesTheFirst)
{
    // A row refused after its texts were stored: the rows around it keep theirs.
    TClientDataSet ds;
    ds.FieldDefs().Add("T", ftString, 20);
    ds.FieldDefs().Add("N", ftInteger);
    ds.FieldDefs().Add("R", ftInteger, 0, true);
    ds.CreateDataSet();
    EXPECT_THROW(TJSONTools::JSONTextToDataset(
                     R"({"table":[["T",1,20],["N",3,0],["R",3,0]],"data":[["uno",1,1],["dos",2,null],["tres",3,3]]})", &ds,
                     nullptr, false),
                 ConversionError);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("T")->AsString(), "uno");

    // Two columns of one field: the later one's text stands, cut to the field's size.
    TClientDataSet twice;
    twice.FieldDefs().Add("T", ftString, 4);
    twice.CreateDataSet();
    TJSONTools::JSONTextToDataset(
        R"({"table":[["T",1,4],["t",1,4]],"data":[["primero","dos"],["a","segundo"],["x\u00e9y",null]]})", &twice, nullptr,
        false);
    ASSERT_EQ(twice.RecordCount(), 3);
    const char16_t* want[] = {u"dos", u"segu", u"x\u00e9y"};
    for (const char16_t* w : want) {
        EXPECT_EQ(twice.FieldByName("T")->AsString(), QString::fromUtf16(w));
        twice.Next();
    }
}
