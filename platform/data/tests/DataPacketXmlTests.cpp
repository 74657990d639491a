// The XML data packet: a dataset of every field type saved and loaded back equal, a
// packet with nested rows read and written back byte for byte, and damaged packets
// refused with the reason, leaving the dataset as it was.
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacketXml.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "testing/testmain/FileModes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct FieldCase {
    const char* name;
    TFieldType type;
    int size;
    QVariant value;
};

const QList<FieldCase>& everyType()
{
    static const QList<FieldCase> cases = {
        {"Nombre", ftString, 40, QStringLiteral("Niño & \"Peña\" <A>\r\n\tfin")},
        {"Codigo", ftFixedChar, 4, QStringLiteral("AB")},
        {"Griego", ftWideString, 30, QStringLiteral("Ωμέγα €")},
        {"Corto", ftShortint, 0, -128},
        {"Pequeño", ftSmallint, 0, -32768},
        {"Documento", ftInteger, 0, 2147483647},
        {"Id", ftAutoInc, 0, 17},
        {"Grande", ftLargeint, 0, QVariant(qlonglong(-9223372036854775807LL - 1))},
        {"Octeto", ftByte, 0, 255},
        {"Palabra", ftWord, 0, 65535},
        {"Largo", ftLongWord, 0, QVariant(qlonglong(4294967295LL))},
        {"Activo", ftBoolean, 0, true},
        {"Tasa", ftFloat, 0, 0.1 + 0.2},
        {"Valor", ftCurrency, 0, QVariant(qlonglong(-922337203685477LL * 10000 - 5807))},
        {"Bcd", ftBCD, 2, QVariant(qlonglong(123456789))},
        {"Fmt", ftFMTBcd, 4, QVariant(qlonglong(-1))},
        {"Fecha", ftDate, 0, naive::dateTime(2024, 2, 29)},
        {"Hora", ftTime, 0, naive::timeOnly(QTime(23, 59, 58, 7))},
        {"FechaAdm", ftDateTime, 0, naive::dateTime(1899, 12, 29, 6, 5, 4, 321)},
        {"Sello", ftTimeStamp, 0, naive::dateTime(2038, 1, 19, 3, 14, 8)},
        {"Nota", ftMemo, 0, QStringLiteral("línea 1\r\nlínea 2")},
        {"NotaW", ftWideMemo, 0, QStringLiteral("Ünïcødé ✓")},
        {"Foto", ftGraphic, 0, QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10)},
        {"Archivo", ftBlob, 0, QByteArray(300, '\xAB')},
        {"Varios", ftVarBytes, 16, QByteArray("\0\1\2", 3)},
        {"Fijos", ftBytes, 4, QByteArray("abcd")},
        {"Libre", ftVariant, 0, QStringLiteral("cualquiera")},
    };
    return cases;
}

void fill(TClientDataSet& ds)
{
    for (const FieldCase& c : everyType())
        ds.FieldDefs().Add(QString::fromUtf8(c.name), c.type, c.size, c.type == ftInteger);
    ds.CreateDataSet();
    // Every value; every value null; empty texts and bytes.
    ds.Append();
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField* f = ds.Fields(i);
        const QVariant& v = everyType()[i].value;
        if (f->kind() == TField::Kind::Money)
            f->SetAsCurrency(Currency::fromRaw(v.toLongLong())); // the cases hold the raw amount
        else
            f->SetValue(v);
    }
    ds.FieldByName(QStringLiteral("Documento"))->SetAsInteger(1);
    ds.Post();
    ds.Append();
    ds.FieldByName(QStringLiteral("Documento"))->SetAsInteger(2);
    ds.Post();
    ds.Append();
    ds.FieldByName(QStringLiteral("Documento"))->SetAsInteger(3);
    for (const char* f : {"Nombre", "Nota", "Libre"})
        ds.FieldByName(QString::fromLatin1(f))->SetAsString(QString(""));
    for (const char* f : {"Archivo", "Foto"})
        ds.FieldByName(QString::fromLatin1(f))->SetAsBytes(QByteArray(""));
    ds.Post();
}

QString refusal(const QByteArray& bytes)
{
    try {
        DataPacketXml::read(bytes, QStringLiteral("Factura.xml"));
    } catch (const FileError& e) {
        return e.message();
    }
    return QStringLiteral("<aceptado>");
}

const char* const kPrefix = "El archivo \"Factura.xml\" no es un paquete de datos válido: ";

// A packet with a nested dataset two levels deep, written as this writer writes it.
const QByteArray kNested =
    "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"TipoDocId\" fieldtype=\"string\" WIDTH=\"4\" required=\"true\"/>"
    "<FIELD fieldname=\"N\xfamero Doc\" attrname=\"N\xfamero_Doc\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"Detalle\" fieldtype=\"nested\"><FIELDS>"
    "<FIELD attrname=\"ItemId\" fieldtype=\"i4\"/><FIELD attrname=\"Valor\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
    "<FIELD attrname=\"Lotes\" fieldtype=\"nested\"><FIELDS><FIELD attrname=\"Lote\" fieldtype=\"string\" WIDTH=\"10\"/>"
    "</FIELDS><PARAMS/></FIELD></FIELDS><PARAMS/></FIELD>"
    "<FIELD attrname=\"Nota\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\" LINKS=\"x\"/>"
    "</FIELDS><PARAMS LCID=\"3082\"/></METADATA><ROWDATA>"
    "<ROW TipoDocId=\"FV\" N\xfamero_Doc=\"1\" Nota=\"a &amp; b&#013;&#010;c &#937; \xe9\x80\"><Detalle>"
    "<ROWDetalle ItemId=\"1\" Valor=\"1234.5\"><Lotes><ROWLotes Lote=\"L-1\"/><ROWLotes/></Lotes></ROWDetalle>"
    "<ROWDetalle ItemId=\"2\"/></Detalle></ROW>"
    "<ROW TipoDocId=\"\" Nota=\"\"/>"
    "<ROW/>"
    "</ROWDATA></DATAPACKET>\r\n";

} // namespace

TEST(DataPacketXml, ADatasetOfEveryFieldTypeLoadsBackEqual)
{
    TClientDataSet ds;
    fill(ds);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Factura.xml"));
    {
        Umask022 usual;
        DataPacketXml::saveToFile(ds, file);
    }
    EXPECT_EQ(modeOf(file), 0600); // exchanged data is the user's alone

    TClientDataSet back;
    DataPacketXml::loadFromFile(back, file);
    ASSERT_EQ(back.FieldCount(), ds.FieldCount());
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const TField* a = ds.Fields(i);
        const TField* b = back.Fields(i);
        EXPECT_EQ(b->FieldName(), a->FieldName());
        EXPECT_EQ(b->DataType(), a->DataType()) << a->FieldName().toStdString();
        EXPECT_EQ(b->Size(), a->Size()) << a->FieldName().toStdString();
        EXPECT_EQ(b->Required(), a->Required()) << a->FieldName().toStdString();
    }
    ASSERT_EQ(back.RecordCount(), 3);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < ds.FieldCount(); ++i) {
            EXPECT_EQ(back.cellIsNull(row, i), ds.cellIsNull(row, i)) << row << " " << ds.Fields(i)->FieldName().toStdString();
            EXPECT_EQ(back.cellValue(row, i), ds.cellValue(row, i)) << row << " " << ds.Fields(i)->FieldName().toStdString();
        }
    }
    // Written again, the same bytes.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(DataPacketXml::write(DataPacketXml::fromDataSet(back)), f.readAll());
}

TEST(DataPacketXml, NestedRowsAndEmptyValuesReadAndWriteBackUnchanged)
{
    const DataPacketXml::Packet p = DataPacketXml::read(kNested, QStringLiteral("Proceso.xml"));
    ASSERT_EQ(p.fields.size(), 4);
    EXPECT_EQ(p.fields[1].name, QStringLiteral("Número Doc"));
    EXPECT_EQ(p.fields[2].fields[2].fields[0].width, 10);
    ASSERT_EQ(p.rows.size(), 3u);
    const DataPacketXml::Value& nota = p.rows[0].values[3];
    EXPECT_EQ(nota.text, QStringLiteral("a & b\r\nc Ω é€"));
    const auto& detalle = p.rows[0].values[2].rows;
    ASSERT_EQ(detalle.size(), 2u);
    EXPECT_EQ(detalle[0].values[2].rows.size(), 2u);
    EXPECT_TRUE(detalle[0].values[2].rows[1].values[0].null);
    EXPECT_TRUE(detalle[1].values[2].null);
    // Empty is not null.
    EXPECT_FALSE(p.rows[1].values[0].null);
    EXPECT_EQ(p.rows[1].values[0].text, QString(""));
    EXPECT_TRUE(p.rows[1].values[1].null);
    EXPECT_TRUE(p.rows[2].values[0].null);

    EXPECT_EQ(DataPacketXml::write(p), kNested);
    EXPECT_EQ(DataPacketXml::read(DataPacketXml::write(p), QStringLiteral("Proceso.xml")), p);
    // A flat dataset cannot hold it, and says why.
    TClientDataSet ds;
    try {
        DataPacketXml::toDataSet(p, ds, QStringLiteral("Proceso.xml"));
        ADD_FAILURE() << "nested rows loaded into a flat dataset";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("El archivo \"Proceso.xml\" no es un paquete de datos válido: el campo \"Detalle\" "
                                              "es una tabla anidada, que este conjunto de datos no admite"));
    }
}

// A flat packet of the usual types, hand-written as the format has it, through a
// dataset and back: each field takes its type, each value its exact value (the amount
// and the times to the thousandth), absent values are null, and the writer gives the
// same bytes again.
TEST(DataPacketXml, AHandWrittenPacketLoadsWithItsTypesAndValuesAndIsWrittenBackAsItWas)
{
    const QByteArray golden =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"Nombre\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "<FIELD attrname=\"Documento\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"Tasa\" fieldtype=\"r8\"/>"
        "<FIELD attrname=\"Valor\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"32\"/>"
        "<FIELD attrname=\"Fecha\" fieldtype=\"date\"/>"
        "<FIELD attrname=\"FechaAdm\" fieldtype=\"dateTime\"/>"
        "<FIELD attrname=\"Activo\" fieldtype=\"boolean\"/>"
        "<FIELD attrname=\"Nota\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW Nombre=\"Pe\xf1" "a &amp; C\xed" "a\" Documento=\"-2147483648\" Tasa=\"0.125\" Valor=\"98765432109876.54\" "
        "Fecha=\"20240229\" FechaAdm=\"20241231T23:59:58999\" Activo=\"TRUE\" Nota=\"l\xednea 1&#013;&#010;l\xednea 2\"/>"
        "<ROW Documento=\"0\" Activo=\"FALSE\"/>"
        "<ROW Nombre=\"\" Valor=\"-0.01\" FechaAdm=\"18991230T00:00:00000\" Nota=\"\"/>"
        "</ROWDATA></DATAPACKET>\r\n";
    TClientDataSet ds;
    DataPacketXml::toDataSet(DataPacketXml::read(golden, QStringLiteral("Factura.xml")), ds, QStringLiteral("Factura.xml"));

    const QList<std::pair<const char*, TFieldType>> types = {
        {"Nombre", ftString}, {"Documento", ftInteger}, {"Tasa", ftFloat}, {"Valor", ftBCD},
        {"Fecha", ftDate}, {"FechaAdm", ftDateTime}, {"Activo", ftBoolean}, {"Nota", ftMemo}};
    ASSERT_EQ(ds.FieldCount(), types.size());
    for (int i = 0; i < types.size(); ++i) {
        EXPECT_EQ(ds.Fields(i)->FieldName(), QString::fromLatin1(types[i].first));
        EXPECT_EQ(ds.Fields(i)->DataType(), types[i].second) << types[i].first;
    }
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Nombre"))->Size(), 20);
    ASSERT_EQ(ds.RecordCount(), 3);

    const auto f = [&ds](const char* name) { return ds.FieldByName(QString::fromLatin1(name)); };
    ds.First();
    EXPECT_EQ(f("Nombre")->AsString(), QStringLiteral("Peña & Cía"));
    EXPECT_EQ(f("Documento")->AsInteger(), -2147483647 - 1);
    EXPECT_EQ(f("Tasa")->AsFloat(), 0.125);
    EXPECT_EQ(f("Valor")->AsCurrency(), Currency::fromRaw(987654321098765400LL));
    EXPECT_EQ(f("Fecha")->AsDateTime(), naive::dateTime(2024, 2, 29));
    EXPECT_EQ(f("FechaAdm")->AsDateTime(), naive::dateTime(2024, 12, 31, 23, 59, 58, 999));
    EXPECT_TRUE(f("Activo")->AsBoolean());
    EXPECT_EQ(f("Nota")->AsString(), QStringLiteral("línea 1\r\nlínea 2"));
    ds.Next();
    EXPECT_FALSE(f("Activo")->AsBoolean());
    EXPECT_FALSE(f("Activo")->IsNull());
    EXPECT_EQ(f("Documento")->AsInteger(), 0);
    for (const char* name : {"Nombre", "Tasa", "Valor", "Fecha", "FechaAdm", "Nota"})
        EXPECT_TRUE(f(name)->IsNull()) << name;
    ds.Next();
    EXPECT_FALSE(f("Nombre")->IsNull()); // empty is not null
    EXPECT_EQ(f("Valor")->AsCurrency(), Currency::fromRaw(-100));
    EXPECT_EQ(f("FechaAdm")->AsDateTime(), naive::dateTime(1899, 12, 30));
    for (const char* name : {"Documento", "Tasa", "Fecha", "Activo"})
        EXPECT_TRUE(f(name)->IsNull()) << name;

    // The packet as read is written back as it was; through the dataset too, but for the
    // fixed field's precision, which the dataset does not keep.
    EXPECT_EQ(DataPacketXml::write(DataPacketXml::read(golden, QStringLiteral("Factura.xml"))).toStdString(), golden.toStdString());
    QByteArray withoutPrecision = golden;
    withoutPrecision.replace(" DECIMALS=\"2\" WIDTH=\"32\"", " DECIMALS=\"2\"");
    EXPECT_EQ(DataPacketXml::write(DataPacketXml::fromDataSet(ds)).toStdString(), withoutPrecision.toStdString());
}

TEST(DataPacketXml, ReadsTheCodePageOrUtf8AsDeclaredAndMergesChangeLogs)
{
    const QByteArray head = "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"N\" fieldtype=\"string\" WIDTH=\"9\"/>"
                            "</FIELDS><PARAMS CHANGE_LOG=\"1 0 4 2 0 8\"/></METADATA><ROWDATA>";
    const auto text = [](const QByteArray& bytes) {
        const DataPacketXml::Packet p = DataPacketXml::read(bytes, QStringLiteral("x.xml"));
        QStringList out;
        for (const auto& r : p.rows)
            out << (r.values[0].null ? QStringLiteral("<null>") : r.values[0].text);
        return out;
    };
    EXPECT_EQ(text("<?xml version=\"1.0\" standalone=\"yes\"?>" + head + "<ROW N=\"Pe\xf1\x61\"/></ROWDATA></DATAPACKET>"),
              QStringList{QStringLiteral("Peña")});
    EXPECT_EQ(text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + head + "<ROW N=\"Pe\xc3\xb1\x61\"/></ROWDATA></DATAPACKET>"),
              QStringList{QStringLiteral("Peña")});
    // Inserted, modified (original then new values), deleted.
    EXPECT_EQ(text(head + "<ROW RowState=\"4\" N=\"nuevo\"/><ROW RowState=\"1\" N=\"antes\"/><ROW RowState=\"8\"/>"
                          "<ROW RowState=\"1\" N=\"viejo\"/><ROW RowState=\"8\" N=\"cambiado\"/><ROW RowState=\"2\" N=\"borrado\"/>"
                          "</ROWDATA></DATAPACKET>"),
              (QStringList{"nuevo", "antes", "cambiado"}));
    // The change log itself is not kept.
    EXPECT_TRUE(DataPacketXml::read(head + "</ROWDATA></DATAPACKET>", QStringLiteral("x.xml")).params.isEmpty());
}

TEST(DataPacketXml, RefusesDamagedPacketsAndLeavesTheDatasetAsItWas)
{
    const QByteArray head = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                            "<FIELD attrname=\"Documento\" fieldtype=\"i4\"/><FIELD attrname=\"Fecha\" fieldtype=\"date\"/>"
                            "<FIELD attrname=\"Activo\" fieldtype=\"boolean\"/><FIELD attrname=\"Valor\" fieldtype=\"fixed\" DECIMALS=\"2\"/>"
                            "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    const QByteArray tail = "</ROWDATA></DATAPACKET>";
    QByteArray deep = "<?xml version=\"1.0\"?><DATAPACKET><METADATA><FIELDS>";
    for (int i = 0; i < 40; ++i)
        deep += "<FIELD attrname=\"N" + QByteArray::number(i) + "\" fieldtype=\"nested\"><FIELDS>";
    struct Case { QByteArray bytes; const char* why; };
    const Case cases[] = {
        {head + "<ROW Documento=\"1\" Cliente=\"5\"/>" + tail, "la fila 1 tiene el campo \"Cliente\", que el paquete no declara"},
        {head + "<ROW Documento=\"12a\"/>" + tail, "el valor \"12a\" del campo \"Documento\" (fila 1) no es un número entero"},
        {head + "<ROW Documento=\"1\"/><ROW Documento=\"2147483648\"/>" + tail,
         "el valor \"2147483648\" del campo \"Documento\" (fila 2) está fuera del rango del campo"},
        {head + "<ROW Valor=\"1,5\"/>" + tail, "el valor \"1,5\" del campo \"Valor\" (fila 1) no es un número decimal válido"},
        {head + "<ROW Valor=\"1e3\"/>" + tail, "el valor \"1e3\" del campo \"Valor\" (fila 1) no es un número decimal válido"},
        {head + "<ROW Fecha=\"20230229\"/>" + tail, "el valor \"20230229\" del campo \"Fecha\" (fila 1) no es una fecha válida"},
        {head + "<ROW Activo=\"S\"/>" + tail, "el valor \"S\" del campo \"Activo\" (fila 1) no es TRUE ni FALSE"},
        {head + "<ROW Documento=\"1\" Documento=\"2\"/>" + tail, "el XML está dañado"},
        {head + "<ROW>texto</ROW>" + tail, "texto fuera de lugar"},
        {head + "<FILA/>" + tail, "se esperaba ROW y hay FILA"},
        {head.left(head.indexOf("<FIELD ")) + "<FIELD attrname=\"A\" fieldtype=\"money\"/></FIELDS></METADATA><ROWDATA/></DATAPACKET>",
         "el campo \"A\" es de un tipo desconocido (\"money\")"},
        {head.left(head.indexOf("<FIELD ")) + "<FIELD attrname=\"A\" fieldtype=\"i4\"/><FIELD attrname=\"A\" fieldtype=\"i4\"/>"
                                              "</FIELDS></METADATA><ROWDATA/></DATAPACKET>",
         "el campo \"A\" está declarado dos veces"},
        {"<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
         "<DATAPACKET><METADATA/></DATAPACKET>",
         "declara entidades, que un paquete no usa"},
        {deep, "las tablas anidadas pasan de 16 niveles"},
        {"{\"qcds\":1}", "el XML está dañado"},
        {"", "el archivo está cortado"},
        {"<DATAPACKET><ROWDATA/></DATAPACKET>", "falta la definición de los campos (METADATA)"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(refusal(c.bytes).startsWith(QString::fromUtf8(kPrefix) + QString::fromUtf8(c.why)))
            << refusal(c.bytes).toStdString() << "\n  for " << c.bytes.left(300).toStdString();

    // Cut anywhere before its end, a packet is refused.
    const QByteArray whole = head + "<ROW Documento=\"1\" Fecha=\"20240131\"/><ROW Activo=\"TRUE\"/>" + tail;
    for (qsizetype n = 0; n < whole.size(); ++n)
        EXPECT_TRUE(refusal(whole.left(n)).startsWith(QString::fromUtf8(kPrefix))) << n;
    EXPECT_EQ(refusal(whole), QStringLiteral("<aceptado>"));

    // A refused file leaves the dataset with what it had.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Factura.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(head + "<ROW Documento=\"1\"/><ROW Documento=\"x\"/>" + tail);
    f.close();
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 10);
    ds.CreateDataSet();
    ds.AppendRecord({QStringLiteral("queda")});
    EXPECT_THROW(DataPacketXml::loadFromFile(ds, f.fileName()), FileError);
    ASSERT_EQ(ds.FieldCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("queda"));
    EXPECT_THROW(DataPacketXml::loadFromFile(ds, dir.filePath(QStringLiteral("falta.xml"))), FileError);
}
